/*
 * Runs the level tool's preview field through its prefab: placing records, picking and dragging,
 * zoom, pause, backgrounds, and barrage and tween previews. Tests build shared records, hand them
 * to the field and then check both the nodes and the same records, since an ordinary drag writes
 * its result back. The fixture collects pick and move reports in picked_ and moved_. Screen points
 * come from the field's own camera, and input takes effect when the game steps. The clock's scale
 * is global and is restored after each test.
 */
#include <gmock/gmock.h>

#include "engine/EngineTime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "fight/world/barrage/FightBulletBarrageObject.h"
#include "fight/world/monsters/FightMonsterCharCollisionObject.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"
#include "framework/widgets/ButtonControl.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "tools/leveleditor/ToolInput.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = ToolFightFieldViewLogic::ToolFieldObjectType;

// The tints expected on the pause and zoom buttons: red once the setting has been touched, white
// when it is back at its default.
constexpr Color Red{1, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};

// Returned as a shared pointer so that a test can keep the record it gave to the field and see
// what a drag wrote into it.
std::shared_ptr<FightMonsterBuilderConfig> Monster(std::string name, Vec2 position) {
    auto record = std::make_shared<FightMonsterBuilderConfig>();
    record->UniqueName = std::move(name);
    record->ViewResources = "001";
    record->Position = Vec3(position, 0);
    record->Scale = Vec3(1);
    return record;
}

std::shared_ptr<FightObstacleBuilderConfig> Obstacle(std::string name, Vec2 position) {
    auto record = std::make_shared<FightObstacleBuilderConfig>();
    record->UniqueName = std::move(name);
    record->ViewResources = "Crate";
    record->Position = Vec3(position, 0);
    record->Scale = Vec3(1);
    return record;
}

// A part carries two names, its own and that of its monster; the field looks it up by the pair.
std::shared_ptr<FightMonsterCollisionObjectConfig> Part(std::string name, std::string monster, Vec2 position) {
    auto record = std::make_shared<FightMonsterCollisionObjectConfig>();
    record->UniqueName = std::move(name);
    record->TargetUniqueName = std::move(monster);
    record->ViewResources = "01";
    record->Position = Vec3(position, 0);
    record->Scale = Vec3(1);
    return record;
}

/// Three bullets a second apart, which live for `life` seconds.
std::shared_ptr<FightBulletBarrageShotConfig> Shot(std::string name, float life = 0.5f) {
    // In the script below, doubled braces come out as single ones because Format reserves a lone
    // brace for placeholders. With a life of 0.5 the text begins {"Life":0.5,"Scale":1.
    auto shot = std::make_shared<FightBulletBarrageShotConfig>();
    shot->UniqueName = std::move(name);
    shot->ShooterType = FightBulletBarrageShooterType::NWAY;
    shot->JsonScript =
        Format(R"({{"Life":{0},"Scale":1,"Res":1,"Count":1,"ShotCount":3,"Interval":1,"Speed":2}})", life);
    return shot;
}

/// The preview field in a tool's window of 1600 x 900, switched on for the normal fights, with real pointer input.
class ToolFightField : public testing::Test {
protected:
    // Keeps a copy of the node's name, so a report stays readable after the node is gone.
    // ElementsAre needs the equality operator.
    struct Report {
        std::string Name;
        Kind Type;
        bool operator==(const Report&) const = default;
    };

    ToolFightField() {
        Screen::SetWindowSize({1600, 900});
        root_ = Instantiate("Prefab/Tool/FightField");
        field_ = root_->Find("Preview")->Get<ToolFightFieldViewLogic>();
        camera_ = root_->Find("FieldCamera")->Get<Camera>();
        // The logic is switched on before the callbacks are added, so the reports start with what
        // the test itself does.
        field_->SetActiveLogic(FightPlayMode::FightNormal, true);
        field_->OnSelectedObjectCallbacks.Add([this](Node& node, Kind kind) { picked_.push_back({node.Name, kind}); });
        field_->OnUpdateObjectPosCallbacks.Add([this](Node& node, Kind kind) { moved_.push_back({node.Name, kind}); });
        game_.Step();
    }

    // Several tests pause or slow the clock, and the scale is static state that would otherwise
    // carry over into the next test.
    ~ToolFightField() override { EngineTime::SetScale(1); }

    Vec2 ScreenOf(const Node& node) const { return camera_->WorldToScreen(node.Position()); }
    // Takes a position as a record stores it, local to the Monsters group. Tests also pass
    // obstacle positions, which holds only while both groups share the same placement.
    Vec2 ScreenOf(Vec2 local) const { return camera_->WorldToScreen(Named("Monsters").ToWorld().Point(local)); }

    void LeftClick(Vec2 point) { ToolInput::LeftClick(game_, point); }
    void RightDrag(Vec2 from, Vec2 to) { ToolInput::RightDrag(game_, from, to); }

    static Color TintOf(const ButtonControl& button) { return button.Button().TargetGraphic()->Color; }
    /// Anywhere in the field's tree.
    Node& Named(std::string_view name) const {
        Node* found = nullptr;
        // The walk goes over the whole tree, so the guard on found keeps the first match when a
        // name occurs twice. A missing name throws, which lets callers use the reference without a
        // check.
        root_->ForEachInTree([&](Node& node) {
            if (!found && node.Name == name) found = &node;
        });
        if (!found) throw std::runtime_error("No " + std::string(name));
        return *found;
    }
    ButtonControl& Button(std::string_view name) const { return *Named(name).Get<ButtonControl>(); }

    LogCapture log_;
    // Declared ahead of the references below, so those are released while the game still exists.
    TestGame game_;
    Ref<Node> root_;
    Ref<ToolFightFieldViewLogic> field_;
    Ref<Camera> camera_;
    std::vector<Report> picked_;
    std::vector<Report> moved_;
};

// Placing

TEST_F(ToolFightField, PlacesRecordsUnderTheirGroupsByName) {
    const auto monster = Monster("m1", {1, 2});
    monster->OrderInLayer = 7;
    const auto created = field_->OnCreateMonsterChar(monster);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetNode().Name, "m1");
    EXPECT_EQ(created->GetNode().LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(created->FieldViewLogic.Get(), static_cast<IFightFieldViewLogic*>(field_.Get()));
    ASSERT_TRUE(field_->OnCreateSpriteObstacle(Obstacle("o1", {-2, -3})));
    const auto part = field_->OnCreateMonsterCollisionObject(Part("p1", "m1", {0.5f, 0}));
    ASSERT_TRUE(part);
    // A part hangs under the monster's "area" node and not directly under the monster, hence the
    // two steps up to reach it.
    EXPECT_EQ(part->GetNode().Parent()->Name, "area");
    EXPECT_EQ(part->GetNode().Parent()->Parent().Get(), &created->GetNode());

    EXPECT_EQ(field_->FindMonsterChar("m1"), created);
    EXPECT_EQ(field_->FindMonsterCharCollisionObject("m1", "p1"), part);
    EXPECT_EQ(field_->FindMonsterCharResName("m1"), "001");
    // An unknown monster gives no value, which differs from a monster whose resource name is
    // empty.
    EXPECT_EQ(field_->FindMonsterCharResName("none"), std::nullopt);

    // Missing templates and monsters place nothing.
    auto lost = Monster("m2", {0, 0});
    lost->ViewResources = "999";
    // A failed creation must leave no record behind either, which is why the record lookup is
    // checked as well as the returned object.
    EXPECT_FALSE(field_->OnCreateMonsterChar(lost));
    EXPECT_FALSE(field_->InternalFindMonster("m2"));
    EXPECT_FALSE(field_->OnCreateMonsterCollisionObject(Part("p2", "nobody", {0, 0})));
    EXPECT_FALSE(field_->InternalFindMonsterCharCollisionConfig("nobody", "p2"));

    monster->Position = Vec3(3, 3, 0);
    monster->Scale = Vec3(2, 2, 0);
    // The placed object is found by the record's UniqueName and updated in place: the same object
    // comes back, now at (3, 3, 0). A name that was never placed yields nothing.
    EXPECT_EQ(field_->OnFireModofyMonsterChar(*monster), created);
    EXPECT_EQ(created->GetNode().LocalPosition(), Vec3(3, 3, 0));
    EXPECT_FALSE(field_->OnFireModofyMonsterChar(*Monster("elsewhere", {0, 0})));
}

TEST_F(ToolFightField, ACopiedMonstersPartsAreKeptApartFromTheOriginals) {
    const auto first = Monster("m1", {-2, 0});
    const auto second = Monster("m2", {2, 0});
    // Both parts are called "p", so only the monster's name tells them apart. Restoring a monster
    // also places the parts listed in its record, with no separate call for them.
    first->CollisionObjects = {Part("p", "m1", {0.5f, 0})};
    second->CollisionObjects = {Part("p", "m2", {0.5f, 0})};
    field_->OnRestoreMonsterChar(first);
    field_->OnRestoreMonsterChar(second);
    // The link joins m2 to its own part, so deleting m1 below removes neither end of it.
    field_->SetSelectLineLinkObject(Ref(field_->FindMonsterChar("m2")->GetNode()),
                                    Ref(field_->FindMonsterCharCollisionObject("m2", "p")->GetNode()));
    game_.Step();
    EXPECT_EQ(Named("Link").Get<LineRenderer>()->Lines.size(), 1u);

    field_->OnDeleteMonsterChar("m1");
    EXPECT_FALSE(field_->FindMonsterChar("m1"));
    EXPECT_FALSE(field_->InternalFindMonsterCharCollisionConfig("m1", "p"));
    EXPECT_TRUE(field_->FindMonsterCharCollisionObject("m2", "p"));
    // Deleting a monster hides the link line, whatever it joined.
    EXPECT_THAT(Named("Link").Get<LineRenderer>()->Lines, IsEmpty());
    // A further step shows that the field's update does not draw the line again, although both of
    // its ends still exist.
    game_.Step();
    EXPECT_THAT(Named("Link").Get<LineRenderer>()->Lines, IsEmpty());

    field_->OnDeleteMonsterCharCollisionObject("m2", "p");
    EXPECT_FALSE(field_->FindMonsterCharCollisionObject("m2", "p"));
    EXPECT_EQ(field_->FindMonsterChar("m2")->GetNode().Find("area")->ChildCount(), 0);
}

// Picking and dragging

TEST_F(ToolFightField, TheLeftButtonPicksAndTheRightOneDragsAndWritesBack) {
    const auto monster = Monster("m1", {1, 2});
    const auto obstacle = Obstacle("o1", {-2, -3});
    field_->OnCreateMonsterChar(monster);
    field_->OnCreateSpriteObstacle(obstacle);
    game_.Step();

    LeftClick(ScreenOf(Vec2(1, 2)));
    EXPECT_THAT(picked_, ElementsAre(Report{"m1", Kind::Monster}));
    EXPECT_THAT(moved_, IsEmpty());

    // The drag covers (2, 2) in field units, so the record goes from (-2, -3) to about (0, -1).
    RightDrag(ScreenOf(Vec2(-2, -3)), ScreenOf(Vec2(0, -1)));
    EXPECT_THAT(moved_, ElementsAre(Report{"o1", Kind::Obstacle}));
    EXPECT_NEAR(obstacle->Position.x, 0, 0.02f);
    EXPECT_NEAR(obstacle->Position.y, -1, 0.02f);
    // Exact on purpose: the drag lands only near its target, but node and record must hold the
    // very same value.
    EXPECT_EQ(field_->FindObstacleObject("o1")->GetNode().LocalPosition(), obstacle->Position);
    EXPECT_EQ(monster->Position, Vec3(1, 2, 0));

    // Both buttons at once only pick.
    Input::Move(ScreenOf(Vec2(1, 2)));
    // The right button goes down before the left press with no step between, so the field sees
    // both in one frame. The second pick is m1 again, and nothing is being followed.
    Input::SetRightButton(true);
    Input::Press(ScreenOf(Vec2(1, 2)));
    game_.Step();
    EXPECT_FALSE(field_->FollowObject());
    EXPECT_EQ(picked_.size(), 2u);
    Input::Release(ScreenOf(Vec2(1, 2)));
    Input::SetRightButton(false);
    game_.Step();
}

TEST_F(ToolFightField, PicksWhatWasMovedThisFrameEvenWhileThePreviewStandsStill) {
    field_->OnCreateMonsterChar(Monster("m1", {0, 0}));
    Button("Pause").Button().Click();
    EXPECT_EQ(EngineTime::Scale(), 0);
    // The node is moved with the clock at 0 and no step before the click, so picking cannot depend
    // on game time passing to learn the new position.
    field_->FindMonsterChar("m1")->GetNode().SetLocalPosition({3, -2, 0});
    LeftClick(ScreenOf(Vec2(3, -2)));
    EXPECT_THAT(picked_, ElementsAre(Report{"m1", Kind::Monster}));
}

TEST_F(ToolFightField, AnObjectWithoutARecordIsOnlyMovedAndWithPickingOffNothingHappens) {
    // Instantiated straight into the group, past OnCreateSpriteObstacle, so the field has no
    // record to write to. The drag still moves the node but sends no report.
    const Ref<Node> loose = Instantiate("Fight/Obstacle/Crate", Ref(Named("Obstacles")));
    loose->Name = "loose";
    loose->SetLocalPosition({2, 2, 0});
    RightDrag(ScreenOf(Vec2(2, 2)), ScreenOf(Vec2(0, 0)));
    EXPECT_THAT(moved_, IsEmpty());
    EXPECT_NEAR(loose->LocalPosition().x, 0, 0.02f);

    const auto record = Obstacle("o1", {-2, -2});
    field_->OnCreateSpriteObstacle(record);
    // Switching picking off silences both buttons; the obstacle below has to stay exactly where
    // its record put it.
    field_->IsAvailableMousePick = false;
    LeftClick(ScreenOf(Vec2(-2, -2)));
    RightDrag(ScreenOf(Vec2(-2, -2)), ScreenOf(Vec2(1, 1)));
    EXPECT_THAT(picked_, IsEmpty());
    EXPECT_THAT(moved_, IsEmpty());
    EXPECT_EQ(field_->FindObstacleObject("o1")->GetNode().LocalPosition(), Vec3(-2, -2, 0));
}

TEST_F(ToolFightField, AMeasureReportsTheDragAndPutsTheObjectBack) {
    const auto monster = Monster("m1", {0, 0});
    field_->OnCreateMonsterChar(monster);
    field_->OnCreateSpriteObstacle(Obstacle("o1", {2, 2}));
    std::vector<Vec3> measured;
    // Reserves m1 by name for one measured drag. While that is pending, a left click reports no
    // pick and a right drag on another object leaves it in place.
    field_->GetObjectLocalMoveDistance("m1", [&](Vec3 distance) { measured.push_back(distance); });

    LeftClick(ScreenOf(Vec2(0, 0)));
    RightDrag(ScreenOf(Vec2(2, 2)), ScreenOf(Vec2(3, 3)));
    EXPECT_THAT(picked_, IsEmpty());
    EXPECT_EQ(field_->FindObstacleObject("o1")->GetNode().LocalPosition(), Vec3(2, 2, 0));

    // From (0, 0) to (1, -2) the callback gets about (1, -2, 0). The node then returns exactly to
    // its start, the record is never written, and the reservation is used up, leaving an empty
    // name.
    RightDrag(ScreenOf(Vec2(0, 0)), ScreenOf(Vec2(1, -2)));
    ASSERT_EQ(measured.size(), 1u);
    EXPECT_NEAR(measured[0].x, 1, 0.02f);
    EXPECT_NEAR(measured[0].y, -2, 0.02f);
    EXPECT_EQ(field_->FindMonsterChar("m1")->GetNode().LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(monster->Position, Vec3(0, 0, 0));
    EXPECT_THAT(moved_, IsEmpty());
    EXPECT_EQ(field_->ReservedPickObjectName(), "");
}

TEST_F(ToolFightField, AMeasureDraggedOutOfTheViewPutsTheObjectBackAndStaysPending) {
    const auto monster = Monster("m1", {0, 0});
    field_->OnCreateMonsterChar(monster);
    int measures = 0;
    field_->GetObjectLocalMoveDistance("m1", [&](Vec3) { ++measures; });

    const Vec2 start = ScreenOf(Vec2(0, 0));
    // The input is sent step by step, not through RightDrag, because the drag has to be examined
    // while the button is still held.
    Input::Move(start);
    Input::SetRightButton(true);
    game_.Step();
    Input::Move(start + Vec2(40, 0));
    game_.Step();
    Input::Move({100, 450});  // over the game's strip
    game_.Step();
    // Leaving the view ends the drag at once, without waiting for the button. For a measure that
    // means no distance and no write, and the reservation stays for another try.
    EXPECT_FALSE(field_->FollowObject());
    EXPECT_EQ(field_->FindMonsterChar("m1")->GetNode().LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(monster->Position, Vec3(0, 0, 0));
    EXPECT_THAT(moved_, IsEmpty());
    EXPECT_EQ(measures, 0);
    EXPECT_EQ(field_->ReservedPickObjectName(), "m1");
    Input::SetRightButton(false);
    game_.Step();

    // The start point is still valid because the aborted drag put the monster back at (0, 0). The
    // same holds for the drag after the cancel, since a finished measure puts it back too.
    RightDrag(start, start + Vec2(30, 0));
    EXPECT_EQ(measures, 1);

    // One that is called off reports nothing, and the next right drag is an ordinary one.
    field_->GetObjectLocalMoveDistance("m1", [&](Vec3) { ++measures; });
    field_->CancelObjectLocalMoveDistance();
    RightDrag(start, start + Vec2(30, 0));
    EXPECT_EQ(measures, 1);
    EXPECT_THAT(moved_, ElementsAre(Report{"m1", Kind::Monster}));
    EXPECT_GT(monster->Position.x, 0.1f);
}

TEST_F(ToolFightField, ANormalDragThatLeavesTheViewWritesBackWhereItLeft) {
    const auto obstacle = Obstacle("o1", {0, 0});
    field_->OnCreateSpriteObstacle(obstacle);
    const Vec2 start = ScreenOf(Vec2(0, 0));
    Input::Move(start);
    Input::SetRightButton(true);
    game_.Step();
    // This move inside the view gives the drag a position worth keeping; the next one leaves the
    // view and ends it.
    Input::Move(start + Vec2(50, 0));
    game_.Step();
    Input::Move({100, 450});
    game_.Step();
    Input::SetRightButton(false);
    game_.Step();
    // Exactly one report: leaving the view finishes the drag, and letting go of the button later
    // must not report it again.
    EXPECT_THAT(moved_, ElementsAre(Report{"o1", Kind::Obstacle}));
    EXPECT_GT(obstacle->Position.x, 0.1f);
    EXPECT_EQ(field_->FindObstacleObject("o1")->GetNode().LocalPosition(), obstacle->Position);
}

// Zoom and pause

TEST_F(ToolFightField, TheWheelZoomsWithinBoundsAndTheButtonResetsIt) {
    const float initial = camera_->FieldOfView();
    const Vec2 centre = camera_->PixelRect().Centre();
    Input::Move(centre);
    // Half a notch narrows the view by 5 degrees, so a whole one is worth 10, and a positive turn
    // zooms in.
    Input::TurnWheel({0, 0.5f});
    game_.Step();
    EXPECT_NEAR(camera_->FieldOfView(), initial - 5, 1e-3f);
    EXPECT_EQ(TintOf(Button("ZoomReset")), Red);
    Input::TurnWheel({0, -0.5f});
    game_.Step();
    EXPECT_NEAR(camera_->FieldOfView(), initial, 1e-3f);
    // Still red although the angle is back at its start: turning the wheel marks the zoom as
    // changed, whatever value results.
    EXPECT_EQ(TintOf(Button("ZoomReset")), Red);

    // At 10 degrees a notch, 100 notches ask for a change of 1000, far past either end, so the
    // angle stops at 1 and then at 179.
    for (const auto& [notches, bound] : {std::pair(100.0f, 1.0f), {-100.0f, 179.0f}}) {
        Input::TurnWheel({0, notches});
        game_.Step();
        EXPECT_NEAR(camera_->FieldOfView(), bound, 1e-3f);
    }
    // The wheel over the rest of the window leaves the zoom alone.
    Input::Move({100, 450});
    Input::TurnWheel({0, 3});
    game_.Step();
    EXPECT_NEAR(camera_->FieldOfView(), 179, 1e-3f);

    Button("ZoomReset").Button().Click();
    // The click takes effect at once; no step is needed before the angle, the tint and the dirty
    // flag are read.
    EXPECT_NEAR(camera_->FieldOfView(), initial, 1e-3f);
    EXPECT_EQ(TintOf(Button("ZoomReset")), White);
    EXPECT_FALSE(field_->IsDirtyCameraFOV());
}

TEST_F(ToolFightField, ThePauseButtonStopsAndStartsTheClock) {
    // Half speed already counts as changed. A click from there pauses, and the next one goes to
    // full speed, not back to 0.5.
    field_->SetGameTimeScaleValue(0.5f);
    EXPECT_EQ(TintOf(Button("Pause")), Red);
    Button("Pause").Button().Click();
    EXPECT_EQ(EngineTime::Scale(), 0);
    EXPECT_EQ(TintOf(Button("Pause")), Red);
    Button("Pause").Button().Click();
    EXPECT_EQ(EngineTime::Scale(), 1);
    EXPECT_EQ(TintOf(Button("Pause")), White);

    Button("Pause").Button().Click();
    // Entering the extra scene from a pause must set the clock going again, because the scale is
    // global and reaches beyond the field. It also switches off the field's logic and camera, and
    // leaving brings both back.
    field_->OnFireExtraFightScene(true);
    EXPECT_EQ(EngineTime::Scale(), 1);
    EXPECT_EQ(TintOf(Button("Pause")), White);
    EXPECT_FALSE(field_->IsActiveLogic());
    EXPECT_FALSE(camera_->GetNode().IsActive());
    field_->OnFireExtraFightScene(false);
    EXPECT_TRUE(field_->IsActiveLogic());
    EXPECT_TRUE(camera_->GetNode().IsActive());
}

TEST_F(ToolFightField, SwitchingToTheSameStateChangesNothing) {
    Input::Move(camera_->PixelRect().Centre());
    // The changed zoom serves as a witness: a real switch resets it, as the switch-off below
    // shows, so a flag that is still set proves that the repeated call did nothing.
    Input::TurnWheel({0, 1});
    game_.Step();
    field_->SetActiveLogic(FightPlayMode::FightNormal, true);
    EXPECT_TRUE(field_->IsDirtyCameraFOV());

    field_->SetActiveLogic(FightPlayMode::FightNormal, false);
    EXPECT_FALSE(field_->IsDirtyCameraFOV());
    EXPECT_FALSE(root_->Find("Preview")->IsActive());
    // While the logic is off, the field creates no objects, even from a path under the enemy
    // bullets.
    EXPECT_FALSE(field_->CreateGameObject<FightBulletBarrageObject>("Fight/Bullet/Enemy/001"));
}

// Backgrounds

TEST_F(ToolFightField, BackgroundsByChapterAndByPath) {
    // The chapter is padded to two digits, so 1 leads to ".../Shooting/01". Asking for it again,
    // by number or by path, keeps the existing node.
    field_->SetChapterView(1);
    EXPECT_EQ(field_->FightBGFileName(), "Prefab/FightBG/Shooting/01");
    const Ref<Node> first = field_->FightBGView();
    ASSERT_TRUE(first);
    field_->SetChapterView(1);
    field_->OnFireChangeFightBG("Prefab/FightBG/Shooting/01");
    EXPECT_EQ(field_->FightBGView(), first);

    // A missing one removes the old and can be chosen again once it is there.
    field_->OnFireChangeFightBG("Prefab/FightBG/Shooting/77");
    // The reference tests false once its node is destroyed, which is how this test tells a removed
    // background from one that is kept.
    EXPECT_FALSE(first);
    EXPECT_FALSE(field_->FightBGView());
    // The name of a failed load is not remembered; otherwise the second request for the same path
    // would count as already shown and be ignored.
    EXPECT_EQ(field_->FightBGFileName(), "");
    game_.AddContent("Prefab/FightBG/Shooting/77.xml", R"(<FightGround art="Patch"/>)");
    field_->OnFireChangeFightBG("Prefab/FightBG/Shooting/77");
    EXPECT_TRUE(field_->FightBGView());

    // Clean-up forgets the name but keeps the picture until the next; a mode of its own drops it.
    const Ref<Node> shown = field_->FightBGView();
    field_->CleanupField();
    EXPECT_TRUE(shown);
    // The same path normally keeps its node, but the clean-up forgot the name, so this request
    // builds a new picture and destroys the old one.
    field_->OnFireChangeFightBG("Prefab/FightBG/Shooting/77");
    EXPECT_FALSE(shown);
    field_->SetActiveLogic(FightPlayMode::FightNormal, false);
    field_->SetActiveLogic(FightPlayMode::FightBoss, true);
    EXPECT_FALSE(field_->FightBGView());
    // The chapter is reset to -1 along with the picture. The folder follows the mode, so chapter 2
    // now leads to "ShootingBoss/02".
    EXPECT_EQ(field_->CurrentCapterNum(), -1);
    field_->SetChapterView(2);
    EXPECT_EQ(field_->FightBGFileName(), "Prefab/FightBG/ShootingBoss/02");
}

// Previews

TEST_F(ToolFightField, ABarrageFliesFromItsMonsterAndEnds) {
    const auto monster = Monster("m1", {0, 2});
    monster->BarrageShot = Rows<FightBulletBarrageShotConfig>{Shot("a"), Shot("b")};
    field_->OnCreateMonsterChar(monster);
    int ends = 0;
    ASSERT_TRUE(field_->OnFireBarrageShoot(*monster, monster->BarrageShot->at(0), [&] { ++ends; }));
    game_.Step();
    ASSERT_EQ(field_->FieldObjects().size(), 1u);
    const auto bullet = field_->FieldObjects()[0].As<FightBulletBarrageObject>();
    ASSERT_TRUE(bullet);
    EXPECT_TRUE(bullet->GetNode().IsWithin(Named("Bullets")));
    const Vec3 from = bullet->GetNode().Position();
    // A quarter of a second stays within the bullet's life of 0.5, so it is still there to be
    // measured.
    game_.Run(0.25f);
    EXPECT_GT(glm::distance(bullet->GetNode().Position(), from), 0.3f);

    // The shots come at about 0, 1 and 2 seconds and the last bullet lives until 2.5, so 3.25
    // seconds in all leave time for its effect. The end is reported once for the whole barrage,
    // not once a bullet.
    game_.Run(3);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(field_->FieldObjects(), IsEmpty());  // every bullet has run its life, and its effect too
    EXPECT_FALSE(field_->OnFireBarrageShoot(*Monster("nobody", {0, 0}), monster->BarrageShot->at(0)));
    // An empty list still succeeds, and its callback runs inside the call, before any step.
    EXPECT_TRUE(field_->OnFireBarrageShoot(*monster, OptionalRows<FightBulletBarrageShotConfig>(), [&] { ++ends; }));
    EXPECT_EQ(ends, 2);  // nothing to fire ends at once

    // A trigger fires the shots that it names; stopping ends what flies from the shooters.
    MonsterFightBulletBarrageShotTriggerConfig trigger;
    trigger.TweenMotion = "step";
    trigger.BarrageShotScript = {"b", "a"};
    ASSERT_TRUE(field_->OnFireBarrageShootTrigger(*monster, trigger, [&] { ++ends; }));
    game_.Step();
    // Both named shots fire in the same step, one bullet from each.
    EXPECT_EQ(field_->FieldObjects().size(), 2u);
    EXPECT_TRUE(field_->OnFireStopPreviewActiveShooterEditor(*monster));
    game_.Run(3);
    // Three seconds would have been enough for the barrage to finish, yet the count stays at 2:
    // stopping drops the end callback and does not call it.
    EXPECT_EQ(ends, 2);
}

TEST_F(ToolFightField, TheAllObjectPreviewPlaysFromTheRecordsAndTheCancelPutsThemBack) {
    const auto monster = Monster("m1", {0, 0});
    const auto step = std::make_shared<TransformTweenMovePos>();
    step->Name = "go";
    step->Offset = Vec3(2, 0, 0);
    step->Duration = 1;
    // Linear easing makes the check easy to work out: 2 units in 1 second is 1 unit after half a
    // second.
    step->Ease = TransformTweenCurveEase::Linear;
    monster->TransformTween = std::make_shared<TransformTweenSequenceConfig>();
    monster->TransformTween->Insert(step);
    const auto obstacle = Obstacle("o1", {0, -3});
    // Both records share one sequence object, so playing it for the monster must not disturb the
    // obstacle's run.
    obstacle->TransformTween = monster->TransformTween;
    field_->OnCreateMonsterChar(monster);
    field_->OnCreateSpriteObstacle(obstacle);

    field_->SetGameTimeScaleValue(0);
    // Puts the node away from its record. The preview has to start from the record's x of 0 and
    // reach 1; starting from -4 it would be at -3. It also has to restart the clock stopped above.
    field_->FindMonsterChar("m1")->GetNode().SetLocalPosition({-4, 0, 0});
    field_->OnExecAllPreviewTweenMotion();
    EXPECT_EQ(EngineTime::Scale(), 1);
    game_.Run(0.5f);
    EXPECT_NEAR(field_->FindMonsterChar("m1")->GetNode().LocalPosition().x, 1, 0.1f);
    EXPECT_NEAR(field_->FindObstacleObject("o1")->GetNode().LocalPosition().x, 1, 0.1f);

    field_->OnCancelAllTweenMotion();
    // The extra half second shows that the tweens are really stopped and do not pull the objects
    // away again after they were put back.
    game_.Run(0.5f);
    EXPECT_EQ(field_->FindMonsterChar("m1")->GetNode().LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(field_->FindObstacleObject("o1")->GetNode().LocalPosition(), Vec3(0, -3, 0));
    EXPECT_EQ(monster->Position, Vec3(0, 0, 0));
}

}  // namespace
}  // namespace Quondel
