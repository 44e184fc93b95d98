/*
 * Checks that the templates the level editor finds by folder, path or number are there and have
 * the shape it expects. LevelEditorContentFindings gathers everything into one list: monsters
 * first, then obstacles, the collision part, the enemy bullets and last the backgrounds passed in.
 * NamesIn gives the folder checks their names, and WithRoot loads a template and tests the class
 * at its root. One test reports the findings over the shipped content; the other adds broken
 * templates and expects exactly the findings that they cause.
 */
#include <gmock/gmock.h>

#include "base/TypeName.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "fight/world/field/FightLayers.h"
#include "fight/world/monsters/FightMonsterCharCollisionObject.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"
#include "main/content/ContentCheck.h"
#include "main/content/Findings.h"
#include "tools/leveleditor/stages/FightStageBackgrounds.h"

// What the level editor finds by folder and by number, which no row names: its pickers list the templates of a
// folder, and its shooters count bullets.

namespace Quondel {
namespace {

using testing::Contains;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The templates directly in a folder, by their names.
std::vector<std::string> NamesIn(std::string_view folder) {
    std::vector<std::string> names;
    for (const std::string& path : Resources::List<Template>(folder)) {
        // The cut drops the folder and the slash after it, so "Fight/Monster/Old/902" becomes
        // "Old/902", whose remaining slash keeps it out. A folder passed with a slash at its end
        // would lose the first letter of each name.
        const std::string name = path.substr(folder.size() + 1);
        if (name.find('/') == std::string::npos) names.push_back(name);
    }
    return names;
}

// Wants the exact length and plain digits: with three digits "001" passes, while "A12" and "0012"
// do not. The length test also turns an empty name away, which all_of alone would accept.
bool IsNumber(std::string_view name, std::size_t digits) {
    return name.size() == digits && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

// Adds at most one finding, and answers the template only when it has a Root at its root. Null
// means missing, not built or of another class, so a caller that reads the root tests for it
// first.
template <class Root>
std::shared_ptr<Template> WithRoot(const std::string& path, Findings& findings) {
    if (!Resources::Exists<Template>(path)) {
        findings.push_back({path, "", "the level editor needs the template"});
        return nullptr;
    }
    const auto loaded = Resources::TryLoad<Template>(path);  // one that does not build is the template check's finding
    if (loaded && !loaded->Root().Get<Root>()) {
        findings.push_back({path + ".xml", ShortTypeName(typeid(Root)), "lacks at its root"});
        return nullptr;
    }
    return loaded;
}

// A wrong name does not end the check of a monster, so it can be reported for its name and its
// parts alike. A missing class does end it, as the tests after it read the loaded root.
void MonsterFindings(Findings& findings) {
    for (const std::string& name : NamesIn("Fight/Monster")) {
        const std::string path = "Fight/Monster/" + name;
        if (!IsNumber(name, 3)) findings.push_back({path + ".xml", name, "a monster is named with three digits, not"});
        const auto loaded = WithRoot<FightMonsterCharObject>(path, findings);
        if (!loaded) continue;
        const Node& root = loaded->Root();
        // Notes the lack and goes on, so that a monster lacking several parts is reported for each
        // of them in one run.
        const auto needs = [&](bool holds, std::string_view what) {
            if (!holds) findings.push_back({path + ".xml", std::string(what), "a monster needs"});
        };
        needs(root.Get<Collider>() != nullptr, "a collider");
        needs(root.Tag == "Monster", "the tag Monster");
        needs(root.Layer == Layer(FightLayers::FieldView), "the layer FightFieldView");
        // A SkeletonRenderer on View is not enough by itself: the 900 fixture below has one that
        // names no skeleton, and still gets this finding.
        needs(SkeletonRenderer::AnimationNamesIn(path, "View").has_value(), "a skeleton on View");
        needs(root.Find("View/Shadow") != nullptr, "View/Shadow");
    }
}

// Compares the names in the order of the list with 001, 002, 003 and so on, which relies on the
// list being sorted by name. Names 001, 002 and 004 give one finding, at 004, with 003 as the name
// that is missing.
void NumberedFindings(std::string_view folder, Findings& findings) {
    const std::vector<std::string> names = NamesIn(folder);
    // The loop below finds nothing wrong in an empty folder, so that case needs a finding of its
    // own.
    if (names.empty()) findings.push_back({std::string(folder), "", "the level editor needs templates in"});
    for (int number = 1; const std::string& name : names) {
        const std::string expected = Format("{0:D3}", number++);
        if (name != expected) {
            findings.push_back(
                {Format("{0}/{1}.xml", folder, name), expected, "numbered with a gap, where there is no"});
            // Past the first gap the later names no longer match their count either, and going on
            // would report the same gap again for each.
            break;
        }
    }
}

/// The templates that the level editor lists, previews and offers: the monsters and obstacles of its pickers, the
/// collision part that it adds, the enemy bullets that its shooters count, and its backgrounds.
Findings LevelEditorContentFindings(std::span<const std::string> backgrounds) {
    Findings findings;
    MonsterFindings(findings);
    for (const std::string& name : NamesIn("Fight/Obstacle"))
        WithRoot<MapObstacleSpriteObject>("Fight/Obstacle/" + name, findings);
    // An empty folder gives the loop above nothing to check, and would otherwise pass.
    if (NamesIn("Fight/Obstacle").empty())
        findings.push_back({"Fight/Obstacle", "", "the level editor needs templates in"});
    WithRoot<FightMonsterCharCollisionObject>("Fight/CollisionObject/01", findings);
    NumberedFindings("Fight/Bullet/Enemy", findings);
    for (const std::string& background : backgrounds) {
        // A background is only asked for and not loaded, so its root does not matter here. An
        // empty name is passed over.
        if (!background.empty() && !Resources::Exists<Template>(background))
            findings.push_back({background, "", "the stage window offers a background that is missing:"});
    }
    return findings;
}

TEST_F(ContentCheck, TheLevelEditorFindsEveryTemplateThatItListsOrOffers) {
    // A name that drops out of the list leaves no finding behind, so the count is pinned here.
    // Adding or removing a background means changing this number.
    EXPECT_EQ(FightStageBackgroundNames().size(), 33u);
    Report(LevelEditorContentFindings(FightStageBackgroundNames()));
}

TEST_F(ContentCheck, EachBrokenTemplateOfTheLevelEditorIsFound) {
    const std::vector<std::string> backgrounds = FightStageBackgroundNames();
    // With no findings at the start, each one expected below comes from a template that this test
    // adds.
    ASSERT_THAT(LevelEditorContentFindings(backgrounds), IsEmpty());

    game_.AddContent("Fight/Monster/A12.xml", "<FieldGhost number=\"001\"/>");
    // Has the right class at its root and fails all five needs: no collider, another tag, another
    // layer, no skeleton on View and no View/Shadow.
    game_.AddContent("Fight/Monster/900.xml", R"(<Node tag="Bullet" layer="FightEnemyBullet">
        <FightMonsterCharObject CharView="View"/><Node name="View"><FightMonsterCharView Animation="." EnergyBarPoint="."/><SkeletonRenderer/></Node></Node>)");
    // Lacks the class, so it is reported for that alone and none of the five needs is tested.
    game_.AddContent("Fight/Monster/901.xml", "<Node/>");
    game_.AddContent("Fight/Monster/Old/902.xml", "<Node/>");  // not the folder's own: no picker lists it
    game_.AddContent("Fight/Obstacle/Stump.xml", "<Node/>");
    game_.AddContent("Fight/CollisionObject/01.xml", "<Node/>");
    // The shipped bullets run up to 008, so the check expects 009 next and meets 040.
    game_.AddContent("Fight/Bullet/Enemy/040.xml", "<EnemyBullet number=\"001\"/>");
    Resources::ReleaseUnused();  // the shipped part was loaded above
    std::vector<std::string> offered = backgrounds;
    offered.push_back("Prefab/FightBG/Normal/19");

    // The findings may come in any order, but none may be left over. This also proves that Old/902
    // is not looked at, since it lacks the class and would add a finding.
    EXPECT_THAT(LevelEditorContentFindings(offered),
                testing::UnorderedElementsAre(
                    FieldsAre("Fight/Monster/A12.xml", "A12", HasSubstr("three digits")),
                    FieldsAre("Fight/Monster/900.xml", "a collider", "a monster needs"),
                    FieldsAre("Fight/Monster/900.xml", "the tag Monster", "a monster needs"),
                    FieldsAre("Fight/Monster/900.xml", "the layer FightFieldView", "a monster needs"),
                    FieldsAre("Fight/Monster/900.xml", "a skeleton on View", "a monster needs"),
                    FieldsAre("Fight/Monster/900.xml", "View/Shadow", "a monster needs"),
                    FieldsAre("Fight/Monster/901.xml", "FightMonsterCharObject", "lacks at its root"),
                    FieldsAre("Fight/Obstacle/Stump.xml", "MapObstacleSpriteObject", "lacks at its root"),
                    FieldsAre("Fight/CollisionObject/01.xml", "FightMonsterCharCollisionObject", "lacks at its root"),
                    FieldsAre("Fight/Bullet/Enemy/040.xml", "009", HasSubstr("gap")),
                    FieldsAre("Prefab/FightBG/Normal/19", "", HasSubstr("background that is missing"))));
}

}  // namespace
}  // namespace Quondel
