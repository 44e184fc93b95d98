/*
 * Drives the level tool's pick windows for monsters and obstacles in the loaded scene, comparing
 * their cells with the templates on disk and checking what a click reports. The picker tests open
 * a window through the DevToolEditor registry and hand it a callback that appends to picked_. Taps
 * go through the player by node path, and the game has to run on before picked_ is read. One test
 * looks at the field that the scene registers instead of a picker.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "playtest/Player.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"
#include "tools/leveleditor/windows/ToolFieldPickEditor.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The tool's scene in a window of 1600 x 900, driven with real taps.
class ToolFieldPicker : public testing::Test {
protected:
    // The members are built before this body runs, so the window size and the scene load already
    // act on a live game.
    ToolFieldPicker() {
        Screen::SetWindowSize({1600, 900});
        Scenes::Load("LevelTool");
        game_.Run(0.5f);
    }

    template <class Picker>
    Ref<Picker> Open() {
        // The stored callback captures only the fixture and may outlive this call. The initialiser
        // below refers to this local, so it has to run before Open returns.
        const auto remember = [this](const std::string& name, ToolFieldPickEditor&) { picked_.push_back(name); };
        const auto picker = DevToolEditor::Instance()->OpenEditor<Picker>(
            Picker::WindowName, [&](Picker& window) { window.SelectedCallback = remember; });
        game_.Step();
        return picker;
    }

    /// The names of the templates directly in a folder, in the order that the resource store gives them.
    static std::vector<std::string> NamesIn(std::string_view folder) {
        std::vector<std::string> names;
        for (const std::string& path : Resources::List<Template>(folder)) {
            // The extra 1 skips the slash: "Fight/Monster" has 13 characters, so
            // "Fight/Monster/001" yields "001" from index 14. A slash still left in the name means
            // a subfolder, and that entry is skipped.
            const std::string name = path.substr(folder.size() + 1);
            if (name.find('/') == std::string::npos) names.push_back(name);
        }
        return names;
    }

    template <class Picker>
    static std::vector<std::string> CellNames(const Picker& picker) {
        std::vector<std::string> names;
        picker.BoxUIs().ForEach([&](const ToolFieldPickCell& cell) { names.push_back(cell.GetNode().Name); });
        return names;
    }

    // Declaration order matters: the log outlives the game, and player_ is built from game_, so it
    // has to follow it.
    LogCapture log_;
    TestGame game_;
    Player player_{*game_};
    std::vector<std::string> picked_;
};

TEST_F(ToolFieldPicker, ShowsEveryMonsterAsAStillPictureAndReportsTheClickedOne) {
    const auto picker = Open<ToolFieldMonsterPickEditor>();
    ASSERT_TRUE(picker);
    const auto monsters = NamesIn("Fight/Monster");
    ASSERT_GT(monsters.size(), 3u);
    // The match is ordered and exact, so a missing, extra or rearranged cell fails.
    EXPECT_THAT(CellNames(*picker), ElementsAreArray(monsters));

    // Cells sit beside their prefab under one parent and carry the template's name, and so does
    // the copy inside CharView.
    const ToolFieldPickCell& third =
        *picker->BoxUIs().Prefab()->GetNode().Parent()->Child(monsters[2])->Get<ToolFieldPickCell>();
    const Ref<Node> copy = third.CharView->Child(monsters[2]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->LocalScale().x, 90);
    EXPECT_EQ(copy->Layer.Name(), "DevToolUI");
    EXPECT_FALSE(copy->Get<FightMonsterCharObject>()->IsEnabled());
    const auto colliders = copy->GetAllInTree<Collider>();
    // Without this check the loop below would pass on a copy that has no colliders at all.
    ASSERT_FALSE(colliders.empty());
    for (const Ref<Collider>& collider : colliders) EXPECT_FALSE(collider->IsEnabled());

    // Two clicks, two reports; the picker stays open.
    player_.Tap(Format("ToolFieldMonsterPickEditor/{0}/Button", monsters[2]));
    game_.Run(0.3f);
    player_.Tap(Format("ToolFieldMonsterPickEditor/{0}/Button", monsters[0]));
    game_.Run(0.3f);
    EXPECT_THAT(picked_, ElementsAre(monsters[2], monsters[0]));
    EXPECT_TRUE(picker->IsVisible());
}

TEST_F(ToolFieldPicker, OpensAgainOnTheSameGridAndForgetsItsCallerOnClosing) {
    const auto picker = Open<ToolFieldObstaclePickEditor>();
    ASSERT_TRUE(picker);
    const auto obstacles = NamesIn("Fight/Obstacle");
    EXPECT_THAT(CellNames(*picker), ElementsAreArray(obstacles));
    const Ref<Node> first = picker->BoxUIs().Prefab()->GetNode().Parent()->Child(obstacles.at(0));
    EXPECT_EQ(first->Get<ToolFieldPickCell>()->CharView->Child(obstacles[0])->LocalScale().x, 50);

    // Closing clears the callback, and the reopening passes no initialiser, so the window comes
    // back without a caller. The grid must then hold the same nodes, neither rebuilt nor doubled.
    picker->CloseEditor();
    EXPECT_FALSE(picker->SelectedCallback);
    DevToolEditor::Instance()->OpenEditor<ToolFieldObstaclePickEditor>(ToolFieldObstaclePickEditor::WindowName);
    game_.Step();
    EXPECT_EQ(picker->BoxUIs().LiveCount(), static_cast<int>(obstacles.size()));
    EXPECT_EQ(picker->BoxUIs().Prefab()->GetNode().Parent()->Child(obstacles[0]), first);

    // Without a caller a click does nothing.
    player_.Tap(Format("ToolFieldObstaclePickEditor/{0}/Button", obstacles[0]));
    game_.Run(0.3f);
    EXPECT_TRUE(picked_.empty());
}

TEST_F(ToolFieldPicker, TheSceneHandsTheRegistryItsFieldHiddenUntilAStageSwitchesItOn) {
    const Ref<ToolFightFieldViewLogic> field = DevToolEditor::Instance()->FieldViewLogic();
    ASSERT_TRUE(field);
    EXPECT_FALSE(field->GetNode().IsActive());
    field->SetActiveLogic(FightPlayMode::FightNormal, true);
    EXPECT_TRUE(field->IsActiveLogic());
}

TEST_F(ToolFieldPicker, APickThatClosesThePickerEndsCleanly) {
    const auto picker = DevToolEditor::Instance()->OpenEditor<ToolFieldMonsterPickEditor>(
        ToolFieldMonsterPickEditor::WindowName, [&](ToolFieldMonsterPickEditor& window) {
            // The callback closes the picker that is calling it, and closing clears
            // SelectedCallback. The picker therefore has to keep the running function and the name
            // alive until the push_back is done.
            window.SelectedCallback = [this](const std::string& name, ToolFieldPickEditor& from) {
                from.CloseEditor();
                picked_.push_back(name);
            };
        });
    game_.Step();
    picker->InternalMonsterSelectAction("001");
    EXPECT_THAT(picked_, ElementsAre("001"));
    EXPECT_FALSE(picker->IsVisible());
}

}  // namespace
}  // namespace Quondel
