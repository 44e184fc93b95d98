/*
 * Drives the barrage pattern window with a simulated player and checks two sides at once: what the
 * window shows, and what ends up in the monster's config record. The fixture builds a small tool
 * scene, puts monster m1 on a preview field, and offers helpers that tap, type, choose and read
 * back. A test binds the window through Open, and the lists are read during that binding, so shots
 * a test needs beforehand are put into the record first. Patterns are stored as JSON text in the
 * shot, which the tests parse again to see what was really saved. Preview tests watch the preview
 * tween and the overlay that covers the commands.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/EngineTime.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/json/JsonReader.h"
#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "tools/leveleditor/base/ToolListView.h"
#include "tools/leveleditor/base/ToolPropertyPanel.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"
#include "tools/leveleditor/windows/ToolFightBarragePatternEditor.h"
#include "tools/leveleditor/windows/ToolFightBarrageShooterDetailEditorView.h"
#include "tools/leveleditor/windows/ToolFightBarrageShooterTriggerDetailEditorView.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = FightBulletBarrageShooterType;
using Window = ToolFightBarragePatternEditor;

// Builds a monster with neither shots nor triggers, so the window has to create those lists on the
// first insert. The position (1, 2, 0) is the resting place that the preview tests expect the
// monster to return to, and the name is the key by which the field finds it.
std::shared_ptr<FightMonsterBuilderConfig> Monster(std::string name) {
    auto record = std::make_shared<FightMonsterBuilderConfig>();
    record->UniqueName = std::move(name);
    record->ViewResources = "001";
    record->Position = Vec3(1, 2, 0);
    record->Scale = Vec3(1);
    return record;
}

/// Walks right and jumps, one second each.
std::shared_ptr<TransformTweenSequenceConfig> WalkThenJump() {
    // The step names matter: the Motion drop-down lists them after a leading "NULL", so Walk is
    // option 1 and Jump is option 2. A trigger stores the name, not the index.
    auto motion = std::make_shared<TransformTweenSequenceConfig>();
    auto walk = std::make_shared<TransformTweenMovePos>();
    walk->Name = "Walk";
    walk->Offset = Vec3(2, 0, 0);
    walk->Duration = 1;
    motion->Insert(walk);
    auto jump = std::make_shared<TransformTweenJump>();
    jump->Name = "Jump";
    jump->Offset = Vec3(-2, 0, 0);
    jump->Duration = 1;
    jump->JumpPower = 1;
    motion->Insert(jump);
    return motion;
}

// A shot counts as saved once its JsonScript has text; a trigger refuses one whose script is
// empty. The script gives one shot of one bullet with a short life, so previews that use it end
// quickly.
std::shared_ptr<FightBulletBarrageShotConfig> SavedShot(std::string name) {
    auto shot = std::make_shared<FightBulletBarrageShotConfig>();
    shot->UniqueName = std::move(name);
    shot->ShooterType = Type::NWAY;
    shot->JsonScript = R"({"Life":0.5,"Scale":1,"Res":1,"Count":1,"ShotCount":1,"Speed":2})";
    return shot;
}

/// The tool's registry and message box with the barrage window, beside the preview field, in a window of 1600 x 900,
/// driven by a player's pointer and keyboard.
class BarragePatternEditor : public testing::Test {
protected:
    BarragePatternEditor() {
        Screen::SetWindowSize({1600, 900});
        // The message box starts inactive and has zero opening and closing seconds, so it appears
        // and goes without an animation and a test can read it after a step.
        tool_ = game_.Build(R"(<Node>
            <Node id="Camera"><Camera CoversWindow="true" Order="10"/></Node>
            <Node name="ToolCanvas">
              <Has.Canvas ViewCamera="#Camera" ReferenceSize="1120,900" Match="1"/>
              <Node id="Editor"><DevToolEditor OKMessageBox="#MessageBox" ChildView="#ChildView"/></Node>
              <Node id="ChildView" anchor="fill">
                <Use template="Prefab/Tool/ToolFightBarragePatternEditor" name="ToolFightBarragePatternEditor"/>
              </Node>
              <Node id="MessageBox" anchor="top-right" size="300,80" active="false">
                <MessageBox MainView="." MessageText="#Message" Buttons="#OK" OpenSeconds="0" Pops="false"
                            CloseSeconds="0"/>
                <ToolText id="Message"/><ToolButton id="OK" name="OK" anchor="bottom" text="확인"><ButtonControl/></ToolButton>
              </Node>
            </Node>
          </Node>)");
        fieldRoot_ = Instantiate("Prefab/Tool/FightField");
        field_ = Find(*fieldRoot_, "Preview")->Get<ToolFightFieldViewLogic>();
        field_->SetActiveLogic(FightPlayMode::FightNormal, true);
        // The motion is set before the monster is put on the field. Being on the field is itself a
        // precondition: for a monster that is not there the window shows empty lists, as the last
        // binding test checks.
        monster_->TransformTween = WalkThenJump();
        field_->OnCreateMonsterChar(monster_);
        game_.Step();
    }

    // Time scale and tweens are global and would outlive the fixture. A test may end while a
    // preview still runs, so both are reset here, in the destructor body, while the scene nodes
    // that the tweens move still exist.
    ~BarragePatternEditor() override {
        EngineTime::SetScale(1);
        Tweens::KillAll();
    }

    // Returns the first node of that name in visiting order, or null. The walk goes through the
    // whole tree, and the check on found keeps later nodes of the same name from replacing the
    // first.
    static Node* Find(Node& root, std::string_view name) {
        Node* found = nullptr;
        root.ForEachInTree([&](Node& node) {
            if (!found && node.Name == name) found = &node;
        });
        return found;
    }
    // Looks below the tool's root alone, so names in the preview field do not get in the way. A
    // missing node or component throws with the name in the message, which ends the test there
    // instead of letting it go on with a null pointer.
    template <class T>
    T& Named(std::string_view name) const {
        Node* node = Find(*tool_, name);
        if (!node || !node->Get<T>()) throw std::runtime_error("No " + std::string(name));
        return *node->Get<T>();
    }

    // Opens the window through the registry, as the tool does, and binds it in the callback. The
    // callback captures the parameter by reference, so it has to run before this method returns.
    // Calling it while the window is open binds again and reads the lists anew. The monster may be
    // null, which one test uses.
    Window& Open(std::shared_ptr<FightMonsterBuilderConfig> monster) {
        const Ref<Window> window = DevToolEditor::Instance()->OpenEditor<Window>(
            Window::WindowName, [&](Window& opened) { opened.TryInit(monster, field_); });
        game_.Step();
        return *window;
    }
    Window& Editor() const { return Named<Window>("ToolFightBarragePatternEditor"); }
    ToolFightBarrageShooterDetailEditorView& ShooterView() const {
        return Named<ToolFightBarrageShooterDetailEditorView>("ShooterView");
    }
    ToolFightBarrageShooterTriggerDetailEditorView& TriggerView() const {
        return Named<ToolFightBarrageShooterTriggerDetailEditorView>("TriggerView");
    }

    void Tap(std::string_view path) {
        player_.Tap(path);
        game_.Step(2);
    }
    /// Clicks into the input and types, as a user does.
    void TypeInto(std::string_view path, std::string_view text) {
        // The tap comes first because typed text goes to the input that has the focus. An empty
        // text types nothing, so it leaves the field as it was and does not clear it.
        Tap(path);
        player_.Type(text);
        game_.Step();
    }
    // Sets the value directly instead of opening the list and picking from it. The index is the
    // option's position, counted from 0.
    void Choose(std::string_view dropdown, int index) {
        Named<Dropdown>(dropdown).SetValue(index);
        game_.Step();
    }
    void InsertShooter(Type type, std::string_view name) {
        // The cast works because the drop-down lists the types in enum order, which the first test
        // checks. A type added in the middle of one and not the other would insert the wrong kind
        // here.
        Choose("ShooterType", static_cast<int>(type));
        TypeInto("ShooterName", name);
        Tap("InsertShooter");
    }
    void InsertTrigger(std::string_view name) {
        TypeInto("TriggerName", name);
        Tap("InsertTrigger");
    }

    /// One saved shot, fired by a trigger on the walk, and the walk's preview started.
    void PreviewAWalkThatShoots() {
        // The order counts. The shot must be in the record before the window binds, inserting the
        // trigger opens its view, and option 1 ties it to Walk. AddShooter then takes option 0,
        // shot A. Without a tied motion PreviewMotion is refused with a message.
        monster_->BarrageShot = ::Quondel::Rows<FightBulletBarrageShotConfig>{SavedShot("A")};
        Open(monster_);
        InsertTrigger("T");
        Choose("Motion", 1);
        Tap("AddShooter");
        Tap("PreviewMotion");
    }
    /// Replaces the text of a field of the open pattern.
    void Edit(std::string_view key, std::string text) {
        // Replaces the whole text at once, so the window gets one edit and not one for each key.
        // The open pattern must have a row for the key, since RowOf gives nothing for a field the
        // kind lacks. The edit reaches the stored script only after SaveShooter is tapped.
        ShooterView().Properties->RowOf(key)->Input->SetValue(std::move(text));
        game_.Step();
    }
    std::string Shows(std::string_view key) const { return ShooterView().Properties->RowOf(key)->Input->Value(); }
    // The text is read only while the box is active, so an empty result means that no message is
    // on show. The box keeps its last message until it is dismissed, which is why tests dismiss it
    // before expecting silence.
    std::string Message() const {
        const Node& box = DevToolEditor::Instance()->OKMessageBox->GetNode();
        return box.IsActiveInHierarchy() ? box.At<Text>("Message").Value : "";
    }
    void Dismiss() {
        DevToolEditor::Instance()->OKMessageBox->CloseDialog();
        game_.Step();
    }
    // This member hides the namespace's Rows template inside the fixture and its tests, which is
    // why they write ::Quondel::Rows in full when they fill a record.
    std::vector<std::string> Rows(std::string_view list) const {
        std::vector<std::string> labels;
        const ToolListView& view = Named<ToolListView>(list);
        for (int i = 0; i < view.RowCount(); ++i) labels.push_back(view.RowAt(i)->Label->Value);
        return labels;
    }
    // Presses the row's own button without the pointer, so the row need not be reachable on
    // screen. Removing can rebuild the list during the click; the row is therefore held by a Ref
    // and not used afterwards. The index counts from 0.
    void ClickRow(std::string_view list, int index, bool remove = false) {
        const Ref<ToolListRow> row = Named<ToolListView>(list).RowAt(index);
        (remove ? row->RemoveButton : row->SelectButton)->Click();
        game_.Step();
    }

    // Parses the script stored in the shot, so a test sees what was saved and not the copy that
    // the view is editing. Script must be the type that belongs to the shot's ShooterType.
    template <class Script>
    static Script Stored(const FightBulletBarrageShotConfig& shot) {
        return PX::JsonIO::JsonReader::ReadFromString<Script>(shot.JsonScript).value();
    }

    // Members are built in this order and destroyed in reverse. The log capture is in place before
    // the game starts and outlasts it, and the player comes after the game that it drives.
    LogCapture log_;
    TestGame game_;
    Player player_{*game_};
    Ref<Node> tool_;
    Ref<Node> fieldRoot_;
    Ref<ToolFightFieldViewLogic> field_;
    std::shared_ptr<FightMonsterBuilderConfig> monster_ = Monster("m1");
};

TEST_F(BarragePatternEditor, TheTypeNamesAreShortAndInTypeOrder) {
    EXPECT_THAT(ToolUtilExtensions::FightBulletBarrageShooterTypeStringList(),
                ElementsAre("NWay", "SEQUENCE_NWAY", "SPIRAL", "CIRCLE", "SHIFT_DISTANCE_NWAY", "CIRCLE_NWAY"));
    // The value 9 lies outside the six kinds; the lookup answers with an empty text instead of
    // failing.
    EXPECT_EQ(ToolUtilExtensions::ToShortString(static_cast<Type>(9)), "");
    Open(monster_);
    EXPECT_EQ(Named<Dropdown>("ShooterType").Options().size(), 6u);
}

// Patterns

TEST_F(BarragePatternEditor, ANewCircleIsListedShownWithItsDefaultsAndStoredAtOnce) {
    Open(monster_);
    // The list itself does not exist before the first insert, which is a different state from an
    // empty list. Code that reads it has to handle both.
    ASSERT_FALSE(monster_->BarrageShot);
    InsertShooter(Type::CIRCLE, "A");

    ASSERT_TRUE(monster_->BarrageShot);
    ASSERT_EQ(monster_->BarrageShot->size(), 1u);
    const FightBulletBarrageShotConfig& shot = *monster_->BarrageShot->front();
    EXPECT_EQ(shot.UniqueName, "A");
    EXPECT_EQ(shot.ShooterType, Type::CIRCLE);
    EXPECT_EQ(Message(), "저장하였습니다");
    EXPECT_THAT(Rows("Shooters"), ElementsAre("고유 이름 : A\n발사타입 : CIRCLE"));
    // A successful insert resets the form: the name is emptied and the type returns to option 0,
    // so the next insert starts fresh.
    EXPECT_EQ(Named<InputField>("ShooterName").Value(), "");
    EXPECT_EQ(Named<Dropdown>("ShooterType").Value(), 0);

    const auto stored = Stored<CircleShotScript>(shot);
    EXPECT_EQ(stored.StartAngle, 180);
    EXPECT_EQ(stored.Speed, 20);
    EXPECT_FLOAT_EQ(stored.Radius, 1.2f);
    EXPECT_EQ(stored.BulletCount, 10);
    EXPECT_EQ(stored.ShotCount, 1);
    EXPECT_EQ(stored.LifeTime, 5);
    EXPECT_EQ(stored.Damage, 10);
    EXPECT_TRUE(stored.IsBreakable);
    EXPECT_FALSE(stored.IsCCW);
    EXPECT_FALSE(stored.IsTraking);
    EXPECT_EQ(stored.Scale, 1);
    EXPECT_EQ(stored.ResNumber, 1);

    EXPECT_EQ(ShooterView().ShooterName->Value, "고유명 : A");
    EXPECT_EQ(Shows("Angle"), "180");
    EXPECT_EQ(Shows("Speed"), "20");
    EXPECT_EQ(Shows("Radius"), "1.2");
    EXPECT_EQ(Shows("Radius_s"), "0");
    EXPECT_TRUE(ShooterView().Properties->RowOf("Breakable")->Switch->IsOn());
    EXPECT_FALSE(ShooterView().Properties->RowOf("Traking")->Switch->IsOn());
    // The drop-down counts from 0 and the stored bullet number from 1, so the default ResNumber 1
    // shows as option 0.
    EXPECT_EQ(ShooterView().InputResNumber->Value(), 0);
    // The circle has no fan of its own.
    EXPECT_FALSE(ShooterView().Properties->RowOf("Shift"));
}

TEST_F(BarragePatternEditor, EachKindStartsFromItsOwnDefaults) {
    Open(monster_);
    InsertShooter(Type::SPIRAL, "spiral");
    InsertShooter(Type::SEQUENCE_NWAY, "sequence");
    InsertShooter(Type::SHIFT_DISTANCE_NWAY, "rows");
    InsertShooter(Type::CIRCLE_NWAY, "rings");
    // New shots are appended, so the indexes 0 to 3 follow the order of the inserts above.
    const auto& shots = *monster_->BarrageShot;
    const auto spiral = Stored<SpiralShotScript>(*shots[0]);
    EXPECT_EQ(spiral.StartAngle, 0);
    EXPECT_FLOAT_EQ(spiral.ShiftAngle, 10.5f);
    EXPECT_EQ(spiral.BulletCount, 50);
    EXPECT_EQ(spiral.SpiralWayCount, 4);
    EXPECT_EQ(spiral.Speed, 3.5f);
    EXPECT_EQ(Stored<SequenceNwayShotScript>(*shots[1]).ShotCount, 1.0f);
    EXPECT_FLOAT_EQ(Stored<ShiftDistanceNwayShotScript>(*shots[2]).ShiftDistance, 0.8f);
    EXPECT_FLOAT_EQ(Stored<ShiftDistanceNwayShotScript>(*shots[2]).BulletInterval, 0.2f);
    EXPECT_EQ(Stored<CircleNwayShotScript>(*shots[3]).NWayAngle, 180);
    EXPECT_FLOAT_EQ(Stored<CircleNwayShotScript>(*shots[3]).NWaySpeed, 0.5f);
    // The view shows the last one's own fields.
    EXPECT_EQ(Shows("NAngle"), "180");
    EXPECT_FALSE(ShooterView().Properties->RowOf("WCount"));
}

TEST_F(BarragePatternEditor, ANameMustBeGivenAndUniqueAmongTheShootersAlone) {
    Open(monster_);
    InsertShooter(Type::NWAY, "");
    EXPECT_EQ(Message(), "유효하지 않은 탄막이름이거나, 탄막 타입 에러입니다.");
    InsertShooter(Type::NWAY, "A");
    InsertShooter(Type::CIRCLE, "A");
    EXPECT_EQ(Message(), "이미 존재하는 고유명 입니다.");
    // Names are compared with case, so "a" stands beside "A", while the circle "A" was refused
    // although its kind differs. Four attempts therefore leave two shots.
    InsertShooter(Type::NWAY, "a");
    EXPECT_EQ(monster_->BarrageShot->size(), 2u);

    // A trigger may share a shooter's name, but not another trigger's.
    InsertTrigger("A");
    Dismiss();
    InsertTrigger("A");
    EXPECT_EQ(Message(), "이미 존재하는 고유명입니다..");
    Dismiss();
    // The field is emptied directly because typing an empty text would leave in it whatever the
    // refused insert left. An empty trigger name is ignored without a message, unlike an empty
    // shooter name.
    Named<InputField>("TriggerName").SetValue("");
    Tap("InsertTrigger");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(monster_->BarrageShotTrigger->size(), 1u);
}

TEST_F(BarragePatternEditor, WithoutAMonsterNothingIsInserted) {
    Open(nullptr);
    InsertShooter(Type::NWAY, "A");
    EXPECT_EQ(Message(), "몬스터 설정 오류입니다.");
    Dismiss();
    // The two inserts differ on a null monster: the shooter insert reports an error, the trigger
    // insert does nothing and stays silent.
    InsertTrigger("T");
    EXPECT_EQ(Message(), "");
    EXPECT_THAT(Rows("Triggers"), IsEmpty());
}

TEST_F(BarragePatternEditor, EditsChangeTheCopyUntilSavedAndBadTextChangesNothing) {
    Open(monster_);
    InsertShooter(Type::NWAY, "A");
    Dismiss();
    const auto shot = monster_->BarrageShot->front();

    // Each of these four is refused for its own reason: a shot count has to be whole, an empty
    // text and a lone minus are not numbers, and "nan" is not taken as a lifetime. After saving,
    // those fields still hold the defaults 1, 10, 1.5 and 5, and Scale alone has changed, to 2.
    Edit("ShotCount", "1.5");
    Edit("Count", "");
    Edit("Speed", "-");
    Edit("Life", "nan");
    Edit("Scale", "2");
    EXPECT_EQ(Message(), "");  // refused silently
    Tap("SaveShooter");
    EXPECT_EQ(Message(), "저장하였습니다");
    auto stored = Stored<NwayShotScript>(*shot);
    EXPECT_EQ(stored.ShotCount, 1);
    EXPECT_EQ(stored.BulletCount, 10);
    EXPECT_EQ(stored.Speed, 1.5f);
    EXPECT_EQ(stored.LifeTime, 5);
    EXPECT_EQ(stored.Scale, 2);

    // An edit that is not saved is dropped by opening another pattern, and not previewed meanwhile.
    Edit("Speed", "9");
    Tap("PreviewShooter");
    ASSERT_TRUE(shot->Shooter);
    // The preview runs the saved script: Speed is 1.5 here although the field shows 9.
    EXPECT_EQ(std::get<NwayShotScript>(*shot->Shooter).Speed, 1.5f);
    // The overlay covers the commands while the pattern fires, so the test waits for it to go
    // before it taps again.
    ASSERT_TRUE(player_.WaitUntil([this] { return !Editor().DisableCMDImageView->IsActive(); }, 5));
    // Inserting B opens it in the view and so drops the unsaved 9. Going back to A reads its
    // stored script, and the view works on the same shot object as the record.
    InsertShooter(Type::CIRCLE, "B");
    ClickRow("Shooters", 0);
    EXPECT_EQ(Editor().EditorShot(), shot);
    EXPECT_EQ(Shows("Speed"), "1.5");
    EXPECT_EQ(Shows("Scale"), "2");
}

TEST_F(BarragePatternEditor, EveryKindShowsItsSavedScaleAndStartWhenOpenedAgain) {
    Open(monster_);
    for (int kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(kind);
        const std::string name = Format("p{0}", kind);
        InsertShooter(static_cast<Type>(kind), name);
        Edit("Scale", "2");
        ShooterView().Properties->RowOf("StartPosition")->Input->SetValue("-0.5");
        Tap("SaveShooter");
        EXPECT_EQ(Message(), "저장하였습니다");
        Dismiss();
        // Scale was saved as 2 and is now 3 in the view alone. Clicking the row reloads the stored
        // script, so 2 comes back. The row index equals the kind because one shot is appended in
        // each round.
        Edit("Scale", "3");  // not saved
        ClickRow("Shooters", kind);
        EXPECT_EQ(ShooterView().ShooterName->Value, "고유명 : " + name);
        EXPECT_EQ(Shows("Scale"), "2");
        EXPECT_EQ(ShooterView().Properties->RowOf("StartPosition")->Input->Value(), "-0.5");
    }
}

// The script holds this count as a floating-point number, but the field takes whole numbers: "1.5"
// is refused, and "3" is stored as 3.0 and shown again as "3".
TEST_F(BarragePatternEditor, ASequencesShotCountIsTypedWhole) {
    Open(monster_);
    InsertShooter(Type::SEQUENCE_NWAY, "A");
    Edit("ShotCount", "1.5");
    EXPECT_EQ(Stored<SequenceNwayShotScript>(*monster_->BarrageShot->front()).ShotCount, 1.0f);
    Edit("ShotCount", "3");
    Tap("SaveShooter");
    EXPECT_EQ(Stored<SequenceNwayShotScript>(*monster_->BarrageShot->front()).ShotCount, 3.0f);
    EXPECT_EQ(Shows("ShotCount"), "3");
}

TEST_F(BarragePatternEditor, TheBulletIsChosenFromTheTemplatesAndAnUnknownNumberIsKept) {
    Open(monster_);
    const auto& bullets = ToolFightBarrageShooterDetailEditorView::ResNumbers();
    ASSERT_GE(bullets.size(), 3u);
    EXPECT_EQ(bullets[0], "001");
    InsertShooter(Type::NWAY, "A");
    // Option 2 is the third template, so the stored number becomes 3.
    Choose("Bullet", 2);
    Tap("SaveShooter");
    EXPECT_EQ(Stored<NwayShotScript>(*monster_->BarrageShot->front()).ResNumber, 3);

    auto odd = SavedShot("odd");
    // No template has the number 0, so the drop-down cannot represent it. Saving must not replace
    // it by the first option. The z of 3 is a similar case: the view has inputs for x and y, and
    // the save has to carry z along, giving (0, 0.5, 3).
    odd->JsonScript = R"({"Res":0,"Scale":1,"StartPosition":"0,0,3"})";
    monster_->BarrageShot->push_back(odd);
    Open(monster_);  // bound anew: the lists are read again
    Editor().InternalOnFireOpenShooterConfig(odd);
    game_.Step();
    // Only x and y of the start are edited.
    ShooterView().Properties->RowOf("StartPosition")->InputY->SetValue("0.5");
    Tap("SaveShooter");
    EXPECT_EQ(Stored<NwayShotScript>(*odd).ResNumber, 0);
    EXPECT_EQ(Stored<NwayShotScript>(*odd).StartPosition, Vec3(0, 0.5f, 3));
}

TEST_F(BarragePatternEditor, AShooterThatATriggerListsStaysAndAnOpenTriggerViewForgetsARemovedOne) {
    monster_->BarrageShot = ::Quondel::Rows<FightBulletBarrageShotConfig>{SavedShot("A"), SavedShot("B")};
    Open(monster_);
    InsertTrigger("T1");
    // The trigger's drop-down starts on option 0, so this adds A to T1, and the same happens for
    // T2 below. Both now hold A by name.
    Tap("AddShooter");  // A
    InsertTrigger("T2");
    Tap("AddShooter");
    Dismiss();

    ClickRow("Shooters", 0, true);
    EXPECT_EQ(Message(), "트리거에서 사용중입니다.");
    EXPECT_EQ(monster_->BarrageShot->size(), 2u);

    // Clears the references straight in the records, without the window. A removal must therefore
    // look at the records as they are at that moment, and now finds no trigger that uses A.
    for (const auto& trigger : *monster_->BarrageShotTrigger) trigger->BarrageShotScript.clear();
    ClickRow("Shooters", 0);
    ASSERT_TRUE(ShooterView().IsEditing());
    // A is open in the shooter view while it is removed. The view has to let go of it and hide, or
    // it would go on editing a shot that the monster no longer has.
    ClickRow("Shooters", 0, true);
    EXPECT_THAT(Rows("Shooters"), ElementsAre("고유 이름 : B\n발사타입 : NWay"));
    EXPECT_FALSE(ShooterView().IsEditing());
    EXPECT_FALSE(ShooterView().GetNode().IsActive());
    // The trigger view, open on T2, offers only B now.
    EXPECT_THAT(Named<Dropdown>("TriggerShooter").Options(), ElementsAre("B"));

    // Removing a trigger leaves the shooters alone and closes its view.
    ClickRow("Triggers", 1, true);
    EXPECT_EQ(monster_->BarrageShotTrigger->size(), 1u);
    EXPECT_EQ(monster_->BarrageShot->size(), 1u);
    EXPECT_FALSE(TriggerView().IsShown());
}

// Triggers

TEST_F(BarragePatternEditor, ATriggerIsTiedToOneFreeStepOfTheMotion) {
    monster_->BarrageShot = ::Quondel::Rows<FightBulletBarrageShotConfig>{SavedShot("A")};
    Open(monster_);
    InsertTrigger("walker");
    EXPECT_THAT(TriggerView().MotionTweenNames(), ElementsAre("NULL", "Walk", "Jump"));
    EXPECT_EQ(Named<Dropdown>("Motion").Value(), 0);
    // Options are "NULL", "Walk", "Jump", so option n above 0 is step n - 1 of the motion. The
    // choice goes into the record at once, without a save button.
    Choose("Motion", 1);
    EXPECT_EQ(monster_->BarrageShotTrigger->at(0)->TweenMotion, "Walk");

    InsertTrigger("jumper");
    Choose("Motion", 2);
    const auto jumper = monster_->BarrageShotTrigger->at(1);
    EXPECT_EQ(jumper->TweenMotion, "Jump");
    Dismiss();

    // Walk is taken: the trigger keeps Jump, and the drop-down shows it.
    Choose("Motion", 1);
    EXPECT_EQ(Message(), "해당 모션은 이미 사용중입니다.");
    EXPECT_EQ(jumper->TweenMotion, "Jump");
    EXPECT_EQ(Named<Dropdown>("Motion").Value(), 2);
    Dismiss();

    // Its own step changes nothing and says nothing.
    TriggerView().InternalInputChangeValueTweenMotionName(2);
    EXPECT_EQ(Message(), "");

    // Reopened, it shows its step; the rows show what was tied when they were filled.
    ClickRow("Triggers", 1);
    EXPECT_EQ(Named<Dropdown>("Motion").Value(), 2);
    EXPECT_THAT(Rows("Triggers"),
                ElementsAre("고유 이름 : walker\n연결된 모션 : ", "고유 이름 : jumper\n연결된 모션 : "));

    // Choosing NULL brings up a refusal, yet it does untie the step: TweenMotion goes from "Jump"
    // to empty. The shooter added next rules out an empty shooter list as the cause of the refused
    // preview.
    Choose("Motion", 0);
    EXPECT_EQ(Message(), "NULL을 선택할수는 없습니다.");
    EXPECT_EQ(jumper->TweenMotion, "");
    Dismiss();
    Tap("AddShooter");
    Tap("PreviewMotion");
    EXPECT_EQ(Message(), "해당 모션명이 유효하지 않습니다.");
}

TEST_F(BarragePatternEditor, ATriggersShootersAreSavedOnesAddedOnceInTheMonstersOrder) {
    auto unsaved = SavedShot("C");
    unsaved->JsonScript.clear();
    monster_->BarrageShot = ::Quondel::Rows<FightBulletBarrageShotConfig>{SavedShot("A"), SavedShot("B"), unsaved};
    auto trigger = std::make_shared<MonsterFightBulletBarrageShotTriggerConfig>();
    trigger->UniqueName = "T";
    // The rows follow the monster's order, so B, A is shown as A, B, and "gone", which no shot
    // matches, gets no row. Opening the trigger only reads the record: its order and the unknown
    // name stay as they are.
    trigger->BarrageShotScript = {"B", "A", "gone"};
    trigger->MotionAction = TweenMotionActionType::None;
    monster_->BarrageShotTrigger = ::Quondel::Rows<MonsterFightBulletBarrageShotTriggerConfig>{trigger};
    Open(monster_);
    ClickRow("Triggers", 0);
    EXPECT_THAT(Rows("TriggerShooters"), ElementsAre("고유 이름 : A", "고유 이름 : B"));
    // None has no option of its own and is shown as option 2. Showing it must not write it back,
    // so the record still says None until the user makes a choice.
    EXPECT_EQ(Named<Dropdown>("MotionAction").Value(), 2);
    EXPECT_EQ(trigger->MotionAction, TweenMotionActionType::None);

    Tap("AddShooter");  // A again
    EXPECT_THAT(trigger->BarrageShotScript, ElementsAre("B", "A", "gone"));
    // Option 2 is C, whose script is empty. It is offered in the list but refused when added, and
    // the record does not change.
    Choose("TriggerShooter", 2);
    Tap("AddShooter");
    EXPECT_EQ(Message(), "탄막 설정이 유효하지 않습니다. 오류이거나, 저장되지 않았을 수 있습니다.");
    EXPECT_THAT(trigger->BarrageShotScript, ElementsAre("B", "A", "gone"));
    Dismiss();

    // Row 1 is B, though B stands first in the record. The removal has to go by name and not by
    // row index, and it leaves "gone" in place.
    ClickRow("TriggerShooters", 1, true);
    EXPECT_THAT(trigger->BarrageShotScript, ElementsAre("A", "gone"));
    EXPECT_THAT(Rows("TriggerShooters"), ElementsAre("고유 이름 : A"));

    Choose("MotionAction", 1);
    EXPECT_EQ(trigger->MotionAction, TweenMotionActionType::OnStep);
    // Chosen by the user, option 2 is written as OnEnd, although the same option stood for None
    // when the trigger was opened.
    Choose("MotionAction", 2);
    EXPECT_EQ(trigger->MotionAction, TweenMotionActionType::OnEnd);
    Tap("CanMove");
    EXPECT_TRUE(trigger->IsCanMove);

    trigger->BarrageShotScript.clear();
    ClickRow("Triggers", 0);
    Tap("PreviewTrigger");
    EXPECT_EQ(Message(), "설정 정보가 유효하지 않습니다.");
    Dismiss();
    Tap("PreviewMotion");
    EXPECT_EQ(Message(), "해당 모션명이 유효하지 않습니다.");
}

TEST_F(BarragePatternEditor, AnAddedShooterGoesLastAndTheDropDownStaysOnIt) {
    monster_->BarrageShot = ::Quondel::Rows<FightBulletBarrageShotConfig>{SavedShot("A"), SavedShot("B")};
    Open(monster_);
    InsertTrigger("T");
    Choose("TriggerShooter", 1);
    Tap("AddShooter");
    EXPECT_EQ(Named<Dropdown>("TriggerShooter").Value(), 1);
    Choose("TriggerShooter", 0);
    Tap("AddShooter");
    const auto trigger = monster_->BarrageShotTrigger->front();
    // Adding appends to the record and to the rows, so choosing B and then A gives B, A in both.
    // The monster's order A, B is applied when the rows are next filled from scratch.
    EXPECT_THAT(trigger->BarrageShotScript, ElementsAre("B", "A"));
    EXPECT_THAT(Rows("TriggerShooters"), ElementsAre("고유 이름 : B", "고유 이름 : A"));
    EXPECT_EQ(Named<Dropdown>("TriggerShooter").Value(), 0);

    // Opened again, the rows follow the monster's order.
    ClickRow("Triggers", 0);
    EXPECT_THAT(Rows("TriggerShooters"), ElementsAre("고유 이름 : A", "고유 이름 : B"));
}

TEST_F(BarragePatternEditor, AMonsterWithoutShootersOffersNoneToATrigger) {
    Open(monster_);
    InsertTrigger("T");
    // With no shot list at all the drop-down is empty, and adding gives the same message as for an
    // unsaved shot.
    EXPECT_THAT(Named<Dropdown>("TriggerShooter").Options(), IsEmpty());
    Tap("AddShooter");
    EXPECT_EQ(Message(), "탄막 설정이 유효하지 않습니다. 오류이거나, 저장되지 않았을 수 있습니다.");
}

// Previews

TEST_F(BarragePatternEditor, AMotionPreviewThatEndsByItselfLeavesNothingToStop) {
    PreviewAWalkThatShoots();
    ASSERT_TRUE(Editor().ExecPreview());
    EXPECT_TRUE(Tweens::IsTweening(Window::PreviewTweenId));
    EXPECT_TRUE(Editor().DisableCMDImageView->IsActive());
    const Node& monster = field_->FindMonsterChar("m1")->GetNode();
    // The walk waits for its bullets, then goes.
    game_.Run(1.2f);
    EXPECT_NE(monster.LocalPosition(), Vec3(1, 2, 0));

    ASSERT_TRUE(player_.WaitUntil([] { return !Tweens::IsTweening(Window::PreviewTweenId); }, 10));
    // The window needs a frame after the tween has ended to notice it, lift the overlay and put
    // the monster back.
    game_.Step();
    EXPECT_FALSE(Editor().ExecPreview());
    EXPECT_FALSE(Editor().DisableCMDImageView->IsActive());
    EXPECT_EQ(monster.LocalPosition(), Vec3(1, 2, 0));

    // The stop button stops; it never starts one again.
    Editor().InternalOnFireStopPreviewButtonAction();
    game_.Step();
    EXPECT_FALSE(Tweens::IsTweening(Window::PreviewTweenId));
    EXPECT_FALSE(Editor().DisableCMDImageView->IsActive());
}

TEST_F(BarragePatternEditor, ClosingDuringAMotionPreviewStopsItAndPutsTheMonsterBack) {
    PreviewAWalkThatShoots();
    game_.Run(0.5f);
    ASSERT_TRUE(Tweens::IsTweening(Window::PreviewTweenId));

    // The overlay's button stops it.
    Tap("StopPreview");
    EXPECT_FALSE(Tweens::IsTweening(Window::PreviewTweenId));
    EXPECT_FALSE(Editor().ExecPreview());
    EXPECT_FALSE(Editor().DisableCMDImageView->IsActive());

    // Starting again after a stop also shows that the stop left the window ready for another
    // preview.
    Tap("PreviewMotion");
    game_.Run(0.5f);
    // Closing has to stop the tween before it lets go of the monster. Afterwards the monster is
    // back at (1, 2, 0) and the window holds no config.
    Editor().CloseEditor();
    game_.Step();
    EXPECT_FALSE(Tweens::IsTweening(Window::PreviewTweenId));
    EXPECT_FALSE(Editor().ExecPreview());
    EXPECT_FALSE(Editor().DisableCMDImageView->IsActive());
    EXPECT_EQ(field_->FindMonsterChar("m1")->GetNode().LocalPosition(), Vec3(1, 2, 0));
    EXPECT_FALSE(Editor().MonsterConfig());
}

TEST_F(BarragePatternEditor, AShooterPreviewCoversTheCommandsUntilItHasFired) {
    const auto shot = SavedShot("A");
    // Three shots at an interval of 1 make the firing last, so the overlay is still up after the
    // frames that follow the tap.
    shot->JsonScript = R"({"Life":0.5,"Scale":1,"Res":1,"Count":1,"ShotCount":3,"Interval":1,"Speed":2})";
    monster_->BarrageShot = ::Quondel::Rows<FightBulletBarrageShotConfig>{shot};
    Open(monster_);
    ClickRow("Shooters", 0);
    Tap("PreviewShooter");
    EXPECT_TRUE(Editor().DisableCMDImageView->IsActive());
    ASSERT_TRUE(player_.WaitUntil([this] { return !Editor().DisableCMDImageView->IsActive(); }, 5));

    // A trigger's preview waits for the stop button.
    InsertTrigger("T");
    Tap("AddShooter");
    Tap("PreviewTrigger");
    EXPECT_TRUE(Editor().DisableCMDImageView->IsActive());
    // Unlike the shooter preview, a trigger preview does not lift the overlay when the firing is
    // over: after two more seconds it still covers the commands, until StopPreview is tapped.
    game_.Run(2);
    EXPECT_TRUE(Editor().DisableCMDImageView->IsActive());
    Tap("StopPreview");
    EXPECT_FALSE(Editor().DisableCMDImageView->IsActive());
}

// Binding

TEST_F(BarragePatternEditor, OpeningForAnotherMonsterShowsItsOwnListsAndAMonsterOffTheFieldShowsNone) {
    monster_->BarrageShot = ::Quondel::Rows<FightBulletBarrageShotConfig>{SavedShot("A")};
    Open(monster_);
    ClickRow("Shooters", 0);
    auto other = Monster("m2");
    other->BarrageShot = ::Quondel::Rows<FightBulletBarrageShotConfig>{SavedShot("X"), SavedShot("Y")};
    // This monster is put on the field before the window opens for it; "away" below is not, so its
    // shot Z does not show.
    field_->OnCreateMonsterChar(other);
    Open(other);
    EXPECT_EQ(Editor().MonsterConfig(), other);
    EXPECT_THAT(Rows("Shooters"), ElementsAre("고유 이름 : X\n발사타입 : NWay", "고유 이름 : Y\n발사타입 : NWay"));
    EXPECT_FALSE(ShooterView().IsEditing());

    auto away = Monster("away");
    away->BarrageShot = ::Quondel::Rows<FightBulletBarrageShotConfig>{SavedShot("Z")};
    Open(away);
    EXPECT_THAT(Rows("Shooters"), IsEmpty());
}

// Random use

TEST_F(BarragePatternEditor, RandomUseKeepsEveryTriggerOnPatternsThatExist) {
    monster_->BarrageShot = ::Quondel::Rows<FightBulletBarrageShotConfig>{SavedShot("A"), SavedShot("B")};
    Open(monster_);
    InsertTrigger("T");
    Tap("AddShooter");
    // Fixed seeds make a failing run repeatable. The three runs share one window and one monster,
    // so each starts from what the one before left behind.
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        Monkey monkey(player_, seed);
        for (int i = 0; i < 400; ++i) {
            // Names to insert, which the monkey cannot type.
            if (i % 10 == 0) {
                // Seed and round are both in the name, as in s1_0 and s2_0, so no two names set
                // here are equal. Any duplicate found at the end would come from the window
                // itself.
                Named<InputField>("ShooterName").SetValue(Format("s{0}_{1}", seed, i));
                Named<InputField>("TriggerName").SetValue(Format("t{0}_{1}", seed, i));
            }
            monkey.Act();
            // The monkey can close the window as well. It is opened again for the same monster, so
            // the remaining rounds still have something to act on.
            if (!Editor().IsVisible()) Open(monster_);
        }
    }
    for (const auto& trigger : RowsOrNone(monster_->BarrageShotTrigger)) {
        for (const std::string& name : trigger->BarrageShotScript) {
            EXPECT_TRUE(monster_->TryFindShotConfig(name)) << name;
        }
    }
    std::vector<std::string> names;
    for (const auto& shot : RowsOrNone(monster_->BarrageShot)) names.push_back(shot->UniqueName);
    // Sorting puts equal names side by side, so one pass over neighbours finds any duplicate.
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
}

}  // namespace
}  // namespace Quondel
