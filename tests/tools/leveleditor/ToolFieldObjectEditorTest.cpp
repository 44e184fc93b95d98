/*
 * Drives the windows that edit a single monster, collision part or obstacle, and the step editor
 * for their motions, with real taps, keys and drags. The windows share the record with the test
 * and mirror its values onto the object on the field, so most checks compare record, field node
 * and shown text. While such a window is open the field gives up picking and dragging, except for
 * a measuring drag that the step editor asks for. Previews move the field object and must bring it
 * home without writing to the record. The last tests check the start position of a step as a pure
 * calculation and the path from a click on the field to the object's window.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/EngineTime.h"
#include "engine/animation/Tweens.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "fight/world/monsters/FightMonsterCharCollisionObject.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "tools/leveleditor/ToolInput.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"
#include "tools/leveleditor/windows/TooFightStageEditor.h"
#include "tools/leveleditor/windows/ToolFieldObjectEditor.h"
#include "tools/leveleditor/windows/ToolFieldPickEditor.h"
#include "tools/leveleditor/windows/ToolFightBarragePatternEditor.h"
#include "tools/leveleditor/windows/ToolFightFieldViewTweenEditor.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

// Builds a step that runs once at constant speed, so its position at a given time is easy to work
// out: with offset 2 and 0.5 seconds it has covered 1 after 0.25 seconds.
std::shared_ptr<TransformTweenMovePos> Move(std::string name, Vec3 offset, float seconds = 0.5f) {
    auto step = std::make_shared<TransformTweenMovePos>();
    step->Name = std::move(name);
    step->Offset = offset;
    step->Duration = seconds;
    step->LoopType = TransformTweenLoopType::None;
    step->Ease = TransformTweenCurveEase::Linear;
    return step;
}

/// The tool's scene in a window of 1600 x 900 with the preview field on for the normal fights, driven by real input.
class ToolObjectWindows : public testing::Test {
protected:
    ToolObjectWindows() {
        Screen::SetWindowSize({1600, 900});
        Scenes::Load("LevelTool");
        game_.Run(0.5f);
        field_ = DevToolEditor::Instance()->FieldViewLogic();
        field_->SetActiveLogic(FightPlayMode::FightNormal, true);
        camera_ = Sight::Find("FieldCamera").at(0)->Get<Camera>();
        monster_ = FightMonsterBuilderConfig::CreateNewBuilder("001");
        // Most expected positions in these tests are built on this start of (0, 1, 0). The monster
        // is placed on the field directly, with no stage window open.
        monster_->Position = {0, 1, 0};
        field_->OnCreateMonsterChar(monster_);
        game_.Step();
    }

    // The time scale is global state that outlives the fixture, so it is put back for the tests
    // that run after this one.
    ~ToolObjectWindows() override { EngineTime::SetScale(1); }

    // Works for any window with a WindowName and a TryInit that takes a record and the field. The
    // record is passed as the shared pointer itself, which is why tests can expect Config() to be
    // the very object they hold.
    template <class Window, class Record>
    Ref<Window> Open(const std::shared_ptr<Record>& record) {
        const Ref<ToolFightFieldViewLogic> field = field_;
        const auto window = DevToolEditor::Instance()->OpenEditor<Window>(
            Window::WindowName, [&](Window& opened) { opened.TryInit(record, field); });
        game_.Step(2);
        return window;
    }

    void Tap(std::string_view path) {
        player_.Tap(path);
        game_.Step(2);
    }

    /// Taps the field and types into it: every keystroke is an edit.
    void TypeInto(std::string_view path, std::string_view text) { ToolInput::TypeInto(player_, game_, path, text); }

    // Reads the first text under the node, which for an input field is what it displays. A missing
    // node throws, whereas a node without texts gives an empty string.
    static std::string TextOf(std::string_view path) {
        const std::vector<std::string> texts = Sight::TextsOf(*Sight::Find(path).at(0));
        return texts.empty() ? "" : texts.front();
    }
    static std::string ValueOf(std::string_view path) { return Sight::Find(path).at(0)->Get<InputField>()->Value(); }
    static std::string Message() {
        return Sight::Find("MessageBox/Message").empty() ? "" : TextOf("MessageBox/Message");
    }
    void Dismiss() { Tap("MessageBox/OK"); }

    // Depends on where the node stands now, so it has to be computed again after the object has
    // moved.
    Vec2 ScreenOf(const Node& node) const { return camera_->WorldToScreen(node.Position()); }

    void LeftClick(Vec2 point) {
        ToolInput::LeftClick(game_, point);
        game_.Step();
    }
    void RightDrag(Vec2 from, Vec2 to) { ToolInput::RightDrag(game_, from, to); }

    // The field's line between a part and its monster: one entry while a part's window is open and
    // none after it closes.
    LineRenderer& Link() const { return *field_->GetNode().Child("Link")->Get<LineRenderer>(); }

    // Looked up by name on each call, so it finds the current object even after a change of look
    // has replaced it. The monster must be on the field, as the result is dereferenced unchecked.
    Node& MonsterNode() const { return field_->FindMonsterChar(monster_->UniqueName)->GetNode(); }

    static Ref<ToolFightFieldViewTweenEditor> StepEditor() {
        return DevToolEditor::Instance()
            ->FindEditor(ToolFightFieldViewTweenEditor::WindowName)
            .As<ToolFightFieldViewTweenEditor>();
    }

    /// Opens the step editor on a row of the window's motion list, as a click on its edit button does.
    void EditRow(std::string_view window, int row) { Tap(Format("{0}/List/Row{1}/Select", window, row)); }

    LogCapture log_;
    TestGame game_;
    Player player_{*game_};
    Ref<ToolFightFieldViewLogic> field_;
    Ref<Camera> camera_;
    std::shared_ptr<FightMonsterBuilderConfig> monster_;
};

TEST_F(ToolObjectWindows, TheMonsterWindowWritesEditsIntoTheRecordAndTheField) {
    const auto window = Open<ToolFightMonsterEditor>(monster_);
    ASSERT_TRUE(window && window->IsVisible());
    EXPECT_FALSE(field_->IsAvailableMousePick);
    EXPECT_TRUE(window->CharView());
    EXPECT_EQ(window->CharView()->LocalScale().x, 120);

    TypeInto("ToolFightMonsterEditor/Position/X", "1.5");
    EXPECT_EQ(monster_->Position, Vec3(1.5f, 1, 0));
    EXPECT_EQ(MonsterNode().LocalPosition(), Vec3(1.5f, 1, 0));
    TypeInto("ToolFightMonsterEditor/MaxHp/Input", "25000");
    EXPECT_EQ(monster_->MaxHp, 25000);
    // A lone minus sign is not a number yet, so the last good Y of 1 stays in the record.
    TypeInto("ToolFightMonsterEditor/Position/Y", "-");
    EXPECT_EQ(monster_->Position, Vec3(1.5f, 1, 0));

    // The field stops picking and dragging while the window is open.
    RightDrag(ScreenOf(MonsterNode()), ScreenOf(MonsterNode()) + Vec2(0, -40));
    // The drag started on the monster itself, so an unchanged position means that the field
    // ignored it.
    EXPECT_EQ(monster_->Position, Vec3(1.5f, 1, 0));

    // Closing hands picking back to the field and lets go of the record; the window object itself
    // remains and can still be asked.
    Tap("ToolFightMonsterEditor/Exit");
    EXPECT_TRUE(field_->IsAvailableMousePick);
    EXPECT_FALSE(window->Config());
}

TEST_F(ToolObjectWindows, AMonsterMissingFromTheFieldShowsItsOwnMotionNotTheLastMonsters) {
    // These values differ from those of the second monster in health, loop count and step name, so
    // anything left over from the first opening would show below.
    monster_->MaxHp = 500;
    monster_->TransformTween = std::make_shared<TransformTweenSequenceConfig>();
    monster_->TransformTween->LoopCount = 3;
    monster_->TransformTween->Insert(Move("old", {1, 0, 0}));
    Open<ToolFightMonsterEditor>(monster_);
    Tap("ToolFightMonsterEditor/Exit");

    // Never placed: the field holds no object for it.
    const auto absent = FightMonsterBuilderConfig::CreateNewBuilder("001");
    absent->MaxHp = 77;
    absent->TransformTween = std::make_shared<TransformTweenSequenceConfig>();
    absent->TransformTween->LoopCount = 5;
    absent->TransformTween->Insert(Move("walk", {0, 1, 0}));
    const auto window = Open<ToolFightMonsterEditor>(absent);
    ASSERT_TRUE(window->IsVisible());
    // The window has no field object to work on, yet it must still open and fill itself from the
    // record alone.
    EXPECT_FALSE(window->FindFieldObject());
    EXPECT_EQ(ValueOf("ToolFightMonsterEditor/MaxHp/Input"), "77");
    EXPECT_EQ(TextOf("ToolFightMonsterEditor/List/Row0/Name"), "모션명   : walk");
    EXPECT_EQ(ValueOf("ToolFightMonsterEditor/LoopCount"), "5");
    // The edit has to land in the record now shown. The first monster's 3 proves that the window
    // no longer writes to the earlier one.
    TypeInto("ToolFightMonsterEditor/LoopCount", "2");
    EXPECT_EQ(absent->TransformTween->LoopCount, 2);
    EXPECT_EQ(monster_->TransformTween->LoopCount, 3);
}

TEST_F(ToolObjectWindows, TheMonsterWindowOpensTheBarrageEditorOnItsOwnMonster) {
    Open<ToolFightMonsterEditor>(monster_);
    Tap("ToolFightMonsterEditor/Barrage");
    const auto barrage =
        DevToolEditor::Instance()->FindEditor("ToolFightBarragePatternEditor").As<ToolFightBarragePatternEditor>();
    ASSERT_TRUE(barrage && barrage->IsVisible());
    EXPECT_EQ(barrage->MonsterConfig(), monster_);

    // What the designer adds there belongs to the monster that the window shows.
    TypeInto("ToolFightBarragePatternEditor/ShooterName", "ring");
    Tap("ToolFightBarragePatternEditor/InsertShooter");
    // The test never creates the list of shots itself; adding the first shooter has to bring it
    // into being on the shared record.
    ASSERT_TRUE(monster_->BarrageShot);
    ASSERT_EQ(monster_->BarrageShot->size(), 1U);
    EXPECT_EQ(monster_->BarrageShot->at(0)->UniqueName, "ring");
}

TEST_F(ToolObjectWindows, StepsAreCreatedByNameOrderedAndRemovedUnlessATriggerUsesThem) {
    // The trigger names "hop" before any step has that name. It plays no part in creating steps,
    // but blocks their removal further down.
    monster_->BarrageShotTrigger.emplace();
    auto trigger = std::make_shared<MonsterFightBulletBarrageShotTriggerConfig>();
    trigger->TweenMotion = "hop";
    monster_->BarrageShotTrigger->push_back(trigger);
    const auto window = Open<ToolFightMonsterEditor>(monster_);

    Tap("ToolFightMonsterEditor/CreateMove");
    EXPECT_EQ(Message(), "잘못된 명칭입니다.");
    Dismiss();
    TypeInto("ToolFightMonsterEditor/MoveName", "hop");
    Tap("ToolFightMonsterEditor/CreateMove");
    // Names have to be unique within a kind of step, not across kinds: a jump "hop" may stand
    // beside the move "hop", and only the second move of that name is refused.
    TypeInto("ToolFightMonsterEditor/JumpName", "hop");
    Tap("ToolFightMonsterEditor/CreateJump");
    TypeInto("ToolFightMonsterEditor/MoveName", "hop");
    Tap("ToolFightMonsterEditor/CreateMove");
    EXPECT_EQ(Message(), "해당 타입에 이미존재하는 모션 명입니다.");
    Dismiss();
    TypeInto("ToolFightMonsterEditor/ScaleName", "grow");
    Tap("ToolFightMonsterEditor/CreateScale");

    // The record had no motion at first; the first step created it, with no looping and a count of
    // 1. Numbers start at 1, so index 1 has number 2. The two refused attempts left neither a step
    // nor a row.
    const auto& motion = monster_->TransformTween;
    ASSERT_TRUE(motion);
    EXPECT_EQ(motion->LoopType, TransformTweenLoopType::None);
    EXPECT_EQ(motion->LoopCount, 1);
    ASSERT_EQ(motion->TweenSequence.size(), 3u);
    EXPECT_EQ(motion->TweenSequence[1]->SequenceNumber, 2);
    EXPECT_EQ(motion->Jump.at(0)->JumpPower, 1.5f);
    EXPECT_EQ(window->TweenSequenceUIs().LiveCount(), 3);
    EXPECT_EQ(TextOf("ToolFightMonsterEditor/List/Row0/Name"), "모션명   : hop");
    EXPECT_EQ(TextOf("ToolFightMonsterEditor/List/Row1/Type"), "모션타입 : Jump");

    // A number that another step has is refused; 10 moves the first step to the end.
    TypeInto("ToolFightMonsterEditor/List/Row0/Number", "2");
    EXPECT_EQ(Message(), "이미 존재하는 시퀀스번호입니다.");
    Dismiss();
    TypeInto("ToolFightMonsterEditor/List/Row0/Number", "10");
    Dismiss();  // the number was empty for a moment
    // The numbers were 1, 2 and 3 and are now 2, 3 and 10, with the move last. Row 0 is therefore
    // the jump, which the removals below act on.
    EXPECT_EQ(motion->TweenSequence.back()->SequenceNumber, 10);
    EXPECT_EQ(motion->TweenSequence.back()->Tween, TransformTweenType::MovePos);

    // The trigger names "hop": no step of that name goes, whatever its kind.
    Tap("ToolFightMonsterEditor/List/Row0/Remove");
    EXPECT_EQ(Message(), "탄막 트리거에서 사용중인 모션입니다.");
    Dismiss();
    EXPECT_EQ(motion->TweenSequence.size(), 3u);
    // With no trigger naming "hop" any more, the same tap on the same row goes through.
    trigger->TweenMotion = "other";
    Tap("ToolFightMonsterEditor/List/Row0/Remove");
    EXPECT_EQ(motion->TweenSequence.size(), 2u);
    EXPECT_EQ(window->TweenSequenceUIs().LiveCount(), 2);

    // The pool reads as it is typed, and shows back in its own form.
    TypeInto("ToolFightMonsterEditor/Pool", "7,1.5|x|12,0.8");
    // "x" is dropped and "7" is padded to "007", so the text made from the pool differs from the
    // text typed.
    ASSERT_EQ(monster_->OverrideMonsterPool.size(), 2u);
    EXPECT_EQ(monster_->OverrideMonsterPool[0].Num, "007");
    EXPECT_EQ(ToolFightMonsterEditor::MonsterPoolText(monster_->OverrideMonsterPool), "007,1.5|012,0.8");

    // Self animation hides the whole panel and keeps the motion.
    Tap("ToolFightMonsterEditor/SelfAnim/Switch");
    EXPECT_TRUE(monster_->IsSelfAnimation);
    // Both parts of the panel are made invisible through their alpha. The steps stay in the
    // record, so switching over loses no work.
    EXPECT_EQ(window->ActiveTweenSequenceView->Alpha, 0);
    EXPECT_EQ(window->ActiveTweenMotionView->Alpha, 0);
    EXPECT_EQ(motion->TweenSequence.size(), 2u);
}

TEST_F(ToolObjectWindows, APreviewThatEndsByItselfLeavesTheMonsterHomeAndTheWindowIdle) {
    monster_->TransformTween = std::make_shared<TransformTweenSequenceConfig>();
    monster_->TransformTween->LoopType = TransformTweenLoopType::None;
    monster_->TransformTween->Insert(Move("go", {2, 0, 0}));
    const auto window = Open<ToolFightMonsterEditor>(monster_);

    Tap("ToolFightMonsterEditor/Preview");
    EXPECT_TRUE(window->ExecPreview());
    EXPECT_EQ(TextOf("ToolFightMonsterEditor/Preview/Text"), "미리보기 중지");
    // In the monster window the two previews exclude each other; the obstacle window lets both
    // run.
    EXPECT_FALSE(window->AllPreviewButton->Interactable);
    // The move covers 2 in 0.5 seconds, so after 0.3 seconds the monster is about 1.2 along. The
    // loose bound of 0.1 does not depend on exact timing.
    game_.Run(0.3f);
    EXPECT_GT(MonsterNode().LocalPosition().x, 0.1f);
    // Past the end of the step, and nobody tapped stop: the window has to notice the end itself,
    // reset its button and bring the monster back.
    game_.Run(0.6f);
    EXPECT_FALSE(window->ExecPreview());
    EXPECT_EQ(TextOf("ToolFightMonsterEditor/Preview/Text"), "미리보기");
    EXPECT_TRUE(window->AllPreviewButton->Interactable);
    EXPECT_EQ(MonsterNode().LocalPosition(), monster_->Position);

    // Closing while it runs stops it and puts the monster back.
    Tap("ToolFightMonsterEditor/Preview");
    game_.Run(0.2f);
    Tap("ToolFightMonsterEditor/Exit");
    // Checked by the tag shared by the previews, because a tween that outlived its window would go
    // on moving the monster.
    EXPECT_FALSE(Tweens::IsTweening(ToolFieldObjectEditor::PreviewTag));
    EXPECT_EQ(MonsterNode().LocalPosition(), monster_->Position);
}

TEST_F(ToolObjectWindows, ANewLookComesFromThePickerAndTheColliderSwitchesOnTheFieldOnly) {
    const auto window = Open<ToolFightMonsterEditor>(monster_);
    Tap("ToolFightMonsterEditor/ChangeLook");
    const auto picker = DevToolEditor::Instance()->FindEditor(ToolFieldMonsterPickEditor::WindowName);
    ASSERT_TRUE(picker->IsVisible());
    EXPECT_FALSE(window->CharViewParent->IsActiveInHierarchy());  // hidden while the picker is open
    Tap("ToolFieldMonsterPickEditor/002/Button");
    // A pick closes this picker, as a monster has one look, unlike the stage window's picker,
    // which stays open for further monsters.
    EXPECT_FALSE(picker->IsVisible());
    EXPECT_EQ(monster_->ViewResources, "002");
    EXPECT_EQ(*field_->FindMonsterCharResName(monster_->UniqueName), "002");
    EXPECT_TRUE(window->CharViewParent->IsActiveInHierarchy());
    EXPECT_EQ(window->CharView()->Name, "002");

    // Closing the picker without a pick keeps the look.
    Tap("ToolFightMonsterEditor/ChangeLook");
    Tap("ToolFieldMonsterPickEditor/Exit");
    EXPECT_EQ(monster_->ViewResources, "002");
    EXPECT_TRUE(window->CharViewParent->IsActiveInHierarchy());

    // Fetched after the look has changed, so the reference is to the object now on the field.
    const auto fieldMonster = field_->FindMonsterChar(monster_->UniqueName);
    // The caption says what the next tap will do: it offers to switch the collider off while it is
    // on.
    EXPECT_EQ(TextOf("ToolFightMonsterEditor/Collider/Text"), "충돌체크끄기");
    Tap("ToolFightMonsterEditor/Collider");
    EXPECT_FALSE(fieldMonster->IsActiveMainCollider());
    EXPECT_EQ(TextOf("ToolFightMonsterEditor/Collider/Text"), "충돌체크켜기");
    Tap("ToolFightMonsterEditor/Collider");
    EXPECT_TRUE(fieldMonster->IsActiveMainCollider());
}

TEST_F(ToolObjectWindows, ChoosingAnotherMonsterReopensTheWindowOnIt) {
    const auto other = FightMonsterBuilderConfig::CreateNewBuilder("001");
    other->Position = {-1, -2, 0};
    other->MaxHp = 77;
    field_->OnCreateMonsterChar(other);
    int closes = 0;
    const auto window = Open<ToolFightMonsterEditor>(monster_);
    window->DeleteActionCallback = [&](ToolFieldObjectEditor&) { ++closes; };
    // Opens the same window again without closing it first. It must switch to the new record in
    // full, including the callback, which would otherwise report on the wrong monster to the old
    // opener.
    Open<ToolFightMonsterEditor>(other);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(window->Config(), other);
    EXPECT_FALSE(window->DeleteActionCallback);  // the old opener's callbacks went with the old record
    EXPECT_EQ(TextOf("ToolFightMonsterEditor/MaxHp/Input"), "77");
    EXPECT_EQ(TextOf("ToolFightMonsterEditor/Position/Y"), "-2");
}

TEST_F(ToolObjectWindows, TheStepEditorStartsWhereTheEarlierStepsEndAndEditsTheStep) {
    auto motion = std::make_shared<TransformTweenSequenceConfig>();
    // The monster starts at (0, 1, 0). A adds (1, 0, 0), and B, a Yoyo played twice, ends where it
    // began, so C has to start at (1, 1, 0).
    motion->Insert(Move("A", {1, 0, 0}));
    const auto b = Move("B", {0, 5, 0});
    b->LoopType = TransformTweenLoopType::Yoyo;
    b->LoopCount = 2;
    motion->Insert(b);
    const auto c = Move("C", {2, 3, 4});
    motion->Insert(c);
    monster_->TransformTween = motion;
    Open<ToolFightMonsterEditor>(monster_);

    EditRow("ToolFightMonsterEditor", 2);
    const auto editor = StepEditor();
    ASSERT_TRUE(editor->IsVisible());
    EXPECT_EQ(editor->TweenName(), "C");
    // A comes along; B goes there and back twice.
    EXPECT_EQ(MonsterNode().LocalPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(TextOf("ToolFightFieldViewTweenEditor/MoveView/PreviousText"), "이전모션마지막 위치 : X = 1 Y = 1");

    // Typing Y changes only Y of the pair, but writing the offset back sets Z to 0: (2, 3, 4)
    // becomes (2, 1.5, 0).
    TypeInto("ToolFightFieldViewTweenEditor/MoveView/Values/Y", "1.5");
    EXPECT_EQ(c->Offset, Vec3(2, 1.5f, 0));
    TypeInto("ToolFightFieldViewTweenEditor/MoveView/Values/X", "abc");
    EXPECT_EQ(c->Offset, Vec3(2, 1.5f, 0));

    // The arrow keys step the numbers.
    Tap("ToolFightFieldViewTweenEditor/MoveView/Time/Duration");
    // Each press adds 0.1, taking 0.5 to 0.7. The sum is built up in floats, hence the tolerant
    // comparison.
    player_.Press(Key::Up);
    player_.Press(Key::Up);
    EXPECT_FLOAT_EQ(c->Duration, 0.7f);
    Tap("ToolFightFieldViewTweenEditor/MoveView/Time/LoopCount");
    player_.Press(Key::Down);
    // The loop count is not held at zero: the arrow key can take it to -1.
    EXPECT_EQ(c->LoopCount, -1);
    player_.Press(Key::Enter);

    // Another row while open shows that step, from the monster's own place.
    b->LoopType = TransformTweenLoopType::Restart;
    EditRow("ToolFightMonsterEditor", 1);
    EXPECT_EQ(editor->TweenName(), "B");
    // Only A comes before B, so B's own loop type does not matter here. The start is worked out
    // from the record's position; adding A to where the monster already stood for C would give (2,
    // 1, 0).
    EXPECT_EQ(MonsterNode().LocalPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(ValueOf("ToolFightFieldViewTweenEditor/MoveView/Values/Y"), "5");

    // Measuring: a right drag of the monster gives the step its displacement and puts the monster back.
    Tap("ToolFightFieldViewTweenEditor/MoveView/Buttons/Measure");
    const Vec2 from = ScreenOf(MonsterNode());
    RightDrag(from, from + Vec2(30, 0));
    // The measured drag replaces the whole offset: it went sideways only, so the earlier Y of 5
    // falls to about 0. The monster returns to the start of the step, not to its record's
    // position.
    EXPECT_GT(b->Offset.x, 0.1f);
    EXPECT_NEAR(b->Offset.y, 0, 0.02f);
    EXPECT_EQ(b->Offset.z, 0);
    EXPECT_EQ(ValueOf("ToolFightFieldViewTweenEditor/MoveView/Values/X"), ToString(b->Offset.x));
    EXPECT_EQ(MonsterNode().LocalPosition(), Vec3(1, 1, 0));

    // A measure asked for and then left goes with the step, and with the window.
    Tap("ToolFightFieldViewTweenEditor/MoveView/Buttons/Measure");
    // A reserved name means that the field is waiting for a drag of that object. It has to be
    // cleared whenever the step or the window goes away, or a later drag would write into a step
    // no longer on show.
    EXPECT_NE(field_->ReservedPickObjectName(), "");
    EditRow("ToolFightMonsterEditor", 0);
    EXPECT_EQ(editor->TweenName(), "A");
    EXPECT_EQ(field_->ReservedPickObjectName(), "");
    // Taken by value, so that the comparison after the drag can reveal a change in the step.
    const Vec3 offsetOfB = b->Offset;
    RightDrag(ScreenOf(MonsterNode()), ScreenOf(MonsterNode()) + Vec2(0, 30));
    EXPECT_EQ(b->Offset, offsetOfB);
    Tap("ToolFightFieldViewTweenEditor/MoveView/Buttons/Measure");
    EXPECT_NE(field_->ReservedPickObjectName(), "");
    Tap("ToolFightFieldViewTweenEditor/Exit");
    EXPECT_EQ(field_->ReservedPickObjectName(), "");
    EXPECT_EQ(MonsterNode().LocalPosition(), monster_->Position);
}

TEST_F(ToolObjectWindows, TheInUseSwitchClearsTheWholeActionAndAnimationNamesAreKept) {
    auto motion = std::make_shared<TransformTweenSequenceConfig>();
    const auto grow = std::make_shared<TransformTweenScale>();
    grow->Name = "grow";
    grow->Offset = {1, 1, 0};
    grow->OnBeginAction = {
        .AnimationName = "no such clip", .IsFlipXToggle = true, .AnimationTimeScale = 2, .IsUsing = true};
    grow->OnStepAction.IsUsing = true;
    grow->OnStepAction.AnimationName = "idle";
    grow->OnStepAction.BulletTrigger = "t1";
    motion->Insert(grow);
    monster_->TransformTween = motion;
    Open<ToolFightMonsterEditor>(monster_);
    EditRow("ToolFightMonsterEditor", 0);

    const auto view = StepEditor()->ShownView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Kind().Type, TransformTweenType::Scale);
    ASSERT_FALSE(view->AniamtionList().empty());
    EXPECT_EQ(view->AniamtionList().front(), "");
    EXPECT_EQ(grow->OnBeginAction.AnimationName, "no such clip");  // the check reports it; the editor keeps it
    EXPECT_EQ(view->InputStepAnimaiton->Options().at(view->InputStepAnimaiton->Value()), "idle");

    // Turning the switch off empties the step action's names too, not just its flag, and the begin
    // action is left as it was.
    Tap("ToolFightFieldViewTweenEditor/ScaleView/Step/Using");
    EXPECT_FALSE(grow->OnStepAction.IsUsing);
    EXPECT_EQ(grow->OnStepAction.AnimationName, "");
    EXPECT_EQ(grow->OnStepAction.BulletTrigger, "");
    EXPECT_TRUE(grow->OnBeginAction.IsUsing);

    // The empty entry stores no name.
    view->InputStartAnimaiton->SetValue(1);
    // Entry 1 exists because the list holds at least the empty entry and "idle", which was found
    // among the options above.
    EXPECT_EQ(grow->OnBeginAction.AnimationName, view->AniamtionList()[1]);
    view->InputStartAnimaiton->SetValue(0);
    EXPECT_EQ(grow->OnBeginAction.AnimationName, "");
}

/// A step previewed alone on the monster, and what the monster looks like after.
struct PreviewCase {
    const char* Name;
    std::shared_ptr<TransformTweenStep> Step;
    // The middle part of the path to the step's controls: "JumpView" leads to the Preview button
    // under ToolFightFieldViewTweenEditor/JumpView/Buttons.
    const char* View;
};

TEST_F(ToolObjectWindows, PreviewsOfAMoveAJumpAndAScaleStepPlayTheStepAloneAndComeHome) {
    const auto jump = std::make_shared<TransformTweenJump>();
    jump->Name = "hop";
    jump->Offset = {2, 0, 0};
    jump->JumpPower = 1;
    jump->NumJumps = 1;
    jump->Duration = 0.5f;
    const auto grow = std::make_shared<TransformTweenScale>();
    grow->Name = "grow";
    grow->Offset = {1, 1, 0};
    grow->Duration = 0.5f;
    const std::vector<PreviewCase> cases = {
        {"move", Move("go", {2, 0, 0}), "MoveView"}, {"jump", jump, "JumpView"}, {"scale", grow, "ScaleView"}};
    for (const PreviewCase& test : cases) {
        SCOPED_TRACE(test.Name);
        auto motion = std::make_shared<TransformTweenSequenceConfig>();
        // Takes 5 seconds and moves only in Y. If the preview played the whole motion, the tested
        // step would not have begun after 0.25 seconds and the checks on X or scale would fail.
        motion->Insert(Move("first", {0, 1, 0}, 5));
        motion->Insert(test.Step);
        monster_->TransformTween = motion;
        Open<ToolFightMonsterEditor>(monster_);
        EditRow("ToolFightMonsterEditor", 1);
        const Vec3 start = MonsterNode().LocalPosition();
        // The monster's (0, 1, 0) plus the first step gives (0, 2, 0), although that step is never
        // played.
        EXPECT_EQ(start, monster_->Position + Vec3(0, 1, 0));
        const Vec3 scale = MonsterNode().LocalScale();

        const std::string button = Format("ToolFightFieldViewTweenEditor/{0}/Buttons/Preview", test.View);
        Tap(button);
        game_.Run(0.25f);
        const Node& node = MonsterNode();
        if (test.Step->Kind() == TransformTweenType::Scale) {
            EXPECT_GT(node.LocalScale().x, scale.x + 0.1f);
        } else {
            EXPECT_GT(node.LocalPosition().x, start.x + 0.1f);
            // A jump rises on its way and is allowed 2 in Y; a move along X has to stay level.
            EXPECT_NEAR(node.LocalPosition().y, start.y, test.Step->Kind() == TransformTweenType::Jump ? 2.0f : 0.01f);
        }
        // A move starts where the target stands; a jump or a scale from where the window found it.
        const Vec3 home = test.Step->Kind() == TransformTweenType::MovePos ? start : monster_->Position;
        game_.Run(0.5f);
        // Home is (0, 2, 0) for the move and (0, 1, 0) for the jump and the scale. The two waits
        // come to 0.75 seconds, beyond the 0.5 the step takes.
        EXPECT_EQ(MonsterNode().LocalPosition(), home);
        EXPECT_EQ(MonsterNode().LocalScale(), scale);

        // Twice quickly: started and stopped, home again.
        Tap(button);
        game_.Run(0.1f);
        Tap(button);
        EXPECT_EQ(MonsterNode().LocalPosition(), home);
        EXPECT_EQ(MonsterNode().LocalScale(), scale);

        // Closing during a preview leaves the monster where its record puts it.
        Tap(button);
        game_.Run(0.1f);
        Tap("ToolFightFieldViewTweenEditor/Exit");
        // Here the record's (0, 1, 0) holds for every kind, even for the move, whose preview alone
        // returns to (0, 2, 0).
        EXPECT_EQ(MonsterNode().LocalPosition(), monster_->Position);
        EXPECT_EQ(MonsterNode().LocalScale(), scale);
        // Closed as well, so that the next round opens the window afresh on its new motion.
        Tap("ToolFightMonsterEditor/Exit");
    }
}

TEST_F(ToolObjectWindows, AJumpPreviewBringsAnObstacleAndAPartHomeAsItDoesAMonster) {
    // Builds a new motion on each call, so the obstacle and the part do not share one.
    const auto hop = [] {
        auto jump = std::make_shared<TransformTweenJump>();
        jump->Name = "hop";
        jump->Offset = {2, 0, 0};
        jump->JumpPower = 1;
        jump->NumJumps = 1;
        jump->Duration = 0.5f;
        auto motion = std::make_shared<TransformTweenSequenceConfig>();
        motion->Insert(jump);
        return motion;
    };
    const auto obstacle = FightObstacleBuilderConfig::CreateNewBuilder("Crate");
    obstacle->Position = {-1, 0, 0};
    obstacle->TransformTween = hop();
    field_->OnCreateSpriteObstacle(obstacle);
    monster_->CollisionObjects.emplace();
    const auto part = FightMonsterCollisionObjectConfig::CreateNewBuilder("01", monster_->UniqueName);
    part->Position = {0.5f, 0, 0};
    part->TransformTween = hop();
    // The part belongs in the monster's record as well as on the field, and the two are filled
    // separately here.
    monster_->CollisionObjects->push_back(part);
    field_->OnCreateMonsterCollisionObject(part);

    Open<ToolFieldObstacleEditor>(obstacle);
    EditRow("ToolFieldObstacleEditor", 0);
    // The same node is used before and after the preview, so it is this very object that has to
    // come home.
    Node& crate = field_->FindObstacleObject(obstacle->UniqueName)->GetNode();
    Tap("ToolFightFieldViewTweenEditor/JumpView/Buttons/Preview");
    game_.Run(0.25f);
    EXPECT_GT(crate.LocalPosition().x, obstacle->Position.x + 0.1f);
    game_.Run(0.5f);
    EXPECT_EQ(crate.LocalPosition(), obstacle->Position);
    Tap("ToolFightFieldViewTweenEditor/Exit");
    Tap("ToolFieldObstacleEditor/Exit");

    Open<ToolFightMonsterCollisionObjEditor>(part);
    // The name in the path differs from the class name: this window is found as
    // ToolFightMonsterCollisionEditor.
    EditRow("ToolFightMonsterCollisionEditor", 0);
    Node& hitPart = field_->FindMonsterCharCollisionObject(monster_->UniqueName, part->UniqueName)->GetNode();
    Tap("ToolFightFieldViewTweenEditor/JumpView/Buttons/Preview");
    game_.Run(0.25f);
    EXPECT_GT(hitPart.LocalPosition().x, part->Position.x + 0.1f);
    game_.Run(0.5f);
    // A part's position is relative to its monster, so home is (0.5, 0, 0) although the monster
    // itself stands at Y = 1.
    EXPECT_EQ(hitPart.LocalPosition(), part->Position);
}

TEST_F(ToolObjectWindows, TheCollisionWindowJoinsItsPartToTheMonsterAndRebuildsItOnATemplateChange) {
    monster_->CollisionObjects.emplace();
    const auto part = FightMonsterCollisionObjectConfig::CreateNewBuilder("01", monster_->UniqueName);
    part->Position = {0.5f, 0, 0};
    monster_->CollisionObjects->push_back(part);
    field_->OnCreateMonsterCollisionObject(part);
    const auto window = Open<ToolFightMonsterCollisionObjEditor>(part);
    ASSERT_TRUE(window->IsVisible());
    ASSERT_FALSE(window->ResNames().empty());
    EXPECT_EQ(window->DropResNames->Options().at(window->DropResNames->Value()), "01");
    EXPECT_TRUE(window->CharView());  // the portrait shows the monster
    EXPECT_EQ(Link().Lines.size(), 1u);

    TypeInto("ToolFightMonsterCollisionEditor/Scale/Y", "0.5");
    EXPECT_EQ(part->Scale, Vec3(1, 0.5f, 0));
    const auto object = field_->FindMonsterCharCollisionObject(monster_->UniqueName, part->UniqueName);
    ASSERT_TRUE(object);
    // Compared in X and Y only; the record's Z of 0 is not something this test asks of the node.
    EXPECT_EQ(Vec2(object->GetNode().LocalScale()), Vec2(1, 0.5f));

    // Choosing the template it has changes nothing; another rebuilds the part where the record puts it.
    window->DropResNames->SetValue(window->DropResNames->Value());
    EXPECT_EQ(field_->FindMonsterCharCollisionObject(monster_->UniqueName, part->UniqueName), object);
    // A different template can be chosen only if there is more than one. With just "01" available,
    // the rebuild is left untested.
    if (window->ResNames().size() > 1) {
        const int other = window->ResNames()[0] == "01" ? 1 : 0;
        window->DropResNames->SetValue(other);
        EXPECT_EQ(part->ViewResources, window->ResNames()[other]);
        const auto rebuilt = field_->FindMonsterCharCollisionObject(monster_->UniqueName, part->UniqueName);
        ASSERT_TRUE(rebuilt);
        EXPECT_EQ(rebuilt->GetNode().LocalPosition(), Vec3(0.5f, 0, 0));
        // Lets the field draw the link again. It must join the rebuilt part and still be a single
        // line, not a second one beside the old.
        game_.Step();
        EXPECT_EQ(Link().Lines.size(), 1u);
    }
    Tap("ToolFightMonsterCollisionEditor/Exit");
    EXPECT_TRUE(Link().Lines.empty());
    EXPECT_TRUE(field_->IsAvailableMousePick);
}

TEST_F(ToolObjectWindows, TheObstacleWindowRunsBothPreviewsAndItsFlagsChangeOnlyTheRecord) {
    const auto obstacle = FightObstacleBuilderConfig::CreateNewBuilder("Crate");
    obstacle->Position = {-1, 0, 0};
    obstacle->TransformTween = std::make_shared<TransformTweenSequenceConfig>();
    obstacle->TransformTween->LoopType = TransformTweenLoopType::None;
    obstacle->TransformTween->Insert(Move("slide", {1, 0, 0}, 1));
    field_->OnCreateSpriteObstacle(obstacle);
    const auto window = Open<ToolFieldObstacleEditor>(obstacle);
    EXPECT_EQ(window->CharView()->LocalScale().x, 100);

    Tap("ToolFieldObstacleEditor/Preview");
    // Unlike in the monster window, the other preview stays available, and the next tap starts it
    // while the first is running.
    EXPECT_TRUE(window->AllPreviewButton->Interactable);
    Tap("ToolFieldObstacleEditor/AllPreview");
    EXPECT_TRUE(window->ExecPreview());
    EXPECT_TRUE(window->AllExecPreview());
    EXPECT_TRUE(window->PreviewButton->Interactable);

    Tap("ToolFieldObstacleEditor/Explosion/Switch");
    EXPECT_TRUE(obstacle->IsUsingExplosion);
    Tap("ToolFieldObstacleEditor/Exit");
    EXPECT_FALSE(Tweens::IsTweening(ToolFieldObjectEditor::PreviewTag));
    // Both previews were running when the window closed, and neither may leave the crate away from
    // its record's position.
    EXPECT_EQ(field_->FindObstacleObject(obstacle->UniqueName)->GetNode().LocalPosition(), obstacle->Position);

    Open<ToolFieldObstacleEditor>(obstacle);
    // The window closed in the middle of its previews, so its captions said stop; a new opening
    // has to begin with both reset.
    EXPECT_EQ(TextOf("ToolFieldObstacleEditor/Preview/Text"), "미리보기");
    EXPECT_EQ(TextOf("ToolFieldObstacleEditor/AllPreview/Text"), "전체 미리보기");
    EXPECT_FALSE(window->ExecPreview());
}

TEST(ToolStepStart, OnlyABackAndForthLoopPlayedAnEvenNumberOfTimesComesHome) {
    struct Case {
        TransformTweenLoopType Loop;
        int Count;
        Vec3 Expected;
    };
    const Case cases[] = {
        {TransformTweenLoopType::Yoyo, 2, {1, 0, 0}},    {TransformTweenLoopType::Yoyo, 3, {1, 5, 0}},
        {TransformTweenLoopType::Yoyo, 0, {1, 5, 0}},    {TransformTweenLoopType::Yoyo, -2, {1, 5, 0}},
        {TransformTweenLoopType::Restart, 2, {1, 5, 0}}, {TransformTweenLoopType::None, 2, {1, 5, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(test.Loop) << " " << test.Count);
        TransformTweenSequenceConfig motion;
        motion.Insert(Move("A", {1, 0, 0}));
        const auto b = Move("B", {0, 5, 0});
        b->LoopType = test.Loop;
        b->LoopCount = test.Count;
        motion.Insert(b);
        // Has the same name as the move looked for and comes before it. Its offset is a change of
        // size, so adding its (9, 9, 0) to the position would be wrong.
        const auto grow = std::make_shared<TransformTweenScale>();
        grow->Name = "C";
        grow->Offset = {9, 9, 0};
        motion.Insert(grow);
        motion.Insert(Move("C", {2, 2, 0}));
        // A adds (1, 0, 0) in every case. B adds (0, 5, 0) unless it is a Yoyo with a positive
        // even count: 2 gives (1, 0, 0) and 3 gives (1, 5, 0). The counts 0 and -2 are even too
        // but do not qualify.
        EXPECT_EQ(ToolFightFieldViewTweenViewUI::FindPreviousLastMovePosition(motion, TransformTweenType::MovePos, "C",
                                                                              {0, 0, 0}),
                  test.Expected);
    }
    // A jump counts as a move; the first step, and a step that is not in the order, start where the object stands.
    TransformTweenSequenceConfig motion;
    const auto hop = std::make_shared<TransformTweenJump>();
    hop->Name = "hop";
    hop->Offset = {0, 2, 0};
    hop->LoopType = TransformTweenLoopType::None;
    motion.Insert(hop);
    motion.Insert(Move("go", {1, 0, 0}));
    using View = ToolFightFieldViewTweenViewUI;
    // The start (1, 1, 0) plus the jump's (0, 2, 0) gives (1, 3, 0); the jump's height does not
    // count.
    EXPECT_EQ(View::FindPreviousLastMovePosition(motion, TransformTweenType::MovePos, "go", {1, 1, 0}), Vec3(1, 3, 0));
    EXPECT_EQ(View::FindPreviousLastMovePosition(motion, TransformTweenType::Jump, "hop", {1, 1, 0}), Vec3(1, 1, 0));
    // "go" exists only as a move, so a scale of that name is not found, and the result is the
    // plain start and not the sum of the steps.
    EXPECT_EQ(View::FindPreviousLastMovePosition(motion, TransformTweenType::Scale, "go", {1, 1, 0}), Vec3(1, 1, 0));
}

TEST_F(ToolObjectWindows, TheStageWindowOpensTheWindowOfWhatIsClickedOnTheFieldAndTheyEditItsWave) {
    FightCommonStageConfig stage;
    stage.StageNumber = 901;
    auto wave = std::make_shared<FightSubStageConfig>();
    wave->SubStageNumber = 1;
    const auto monster = FightMonsterBuilderConfig::CreateNewBuilder("001");
    // The monster and the obstacle stand far apart, so that each click below can hit only one of
    // them.
    monster->Position = {1, 2, 0};
    wave->Monsters.push_back(monster);
    const auto obstacle = FightObstacleBuilderConfig::CreateNewBuilder("Crate");
    obstacle->Position = {-2, -3, 0};
    wave->Obstacles.push_back(obstacle);
    stage.SubStages.push_back(wave);
    ASSERT_TRUE(FightStageConfigIOExtention::WriteLocalStageConfigFile(FightPlayMode::FightNormal, 1, stage));
    auto chapter = std::make_shared<FightChapterConfig>();
    chapter->ChapterNumber = 1;
    const auto stageWindow = DevToolEditor::Instance()->OpenEditor<TooFightStageEditor>(
        TooFightStageEditor::WindowName,
        [&](TooFightStageEditor& window) { window.TryInit(FightPlayMode::FightNormal, chapter, 901); });
    game_.Step(2);
    ASSERT_TRUE(stageWindow && stageWindow->IsVisible());
    // Entry 0 means no wave, so 1 is the stage's only wave.
    stageWindow->SubStageDropDownList->SetValue(1);
    game_.Step(2);
    ASSERT_TRUE(stageWindow->EditSubStage());
    // The window loaded its own records from the file, so the monster is followed by its name from
    // here on and not through the test's pointer.
    const std::string name = stageWindow->EditSubStage()->Monsters.at(0)->UniqueName;
    const auto onField = field_->FindMonsterChar(name);
    ASSERT_TRUE(onField);

    LeftClick(ScreenOf(onField->GetNode()));
    const auto monsterWindow = DevToolEditor::Instance()->FindEditor(ToolFightMonsterEditor::WindowName);
    ASSERT_TRUE(monsterWindow->IsVisible());
    EXPECT_EQ(monsterWindow.As<ToolFightMonsterEditor>()->Config()->UniqueName, name);

    // A new part opens its own window; going to its monster comes back.
    Tap("ToolFightMonsterEditor/AddPart");
    // Refers into the monster's record, so it must not be used once the monster has been removed
    // below.
    const auto& parts = stageWindow->EditSubStage()->Monsters.at(0)->CollisionObjects;
    ASSERT_TRUE(parts && parts->size() == 1u);
    const auto partWindow = DevToolEditor::Instance()->FindEditor(ToolFightMonsterCollisionObjEditor::WindowName);
    EXPECT_TRUE(partWindow->IsVisible());
    // The windows take turns: opening the part hides the monster's window, and going to the
    // monster swaps them back.
    EXPECT_FALSE(monsterWindow->IsVisible());
    EXPECT_EQ(partWindow.As<ToolFightMonsterCollisionObjEditor>()->Config(), parts->front());
    Tap("ToolFightMonsterCollisionEditor/GoMonster");
    EXPECT_FALSE(partWindow->IsVisible());
    EXPECT_TRUE(monsterWindow->IsVisible());

    // Removing the monster takes it out of the wave and the field, and closes its window.
    Tap("ToolFightMonsterEditor/Remove");
    EXPECT_TRUE(stageWindow->EditSubStage()->Monsters.empty());
    EXPECT_FALSE(field_->FindMonsterChar(name));
    EXPECT_FALSE(monsterWindow->IsVisible());

    // Picking is on again: the obstacle opens its window, and its copy joins the wave.
    LeftClick(ScreenOf(field_->FindObstacleObject(obstacle->UniqueName)->GetNode()));
    const auto obstacleWindow = DevToolEditor::Instance()->FindEditor(ToolFieldObstacleEditor::WindowName);
    ASSERT_TRUE(obstacleWindow->IsVisible());
    Tap("ToolFieldObstacleEditor/Copy");
    // The original and its copy. The copy goes into the wave that the stage window is editing,
    // which shows that the object windows opened from the field act on that same stage.
    EXPECT_EQ(stageWindow->EditSubStage()->Obstacles.size(), 2u);
}

}  // namespace
}  // namespace Quondel
