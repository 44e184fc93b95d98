/*
 * Edits the bullet patterns and triggers of one monster directly in its shared record, with two
 * lists of rows and a detail view for each sort of record. TryInit binds the monster and the
 * field, opening fills the rows and labels that mirror the list widgets, and closing lets go of
 * them all. List events arrive as row numbers, are turned into shared records and go to the detail
 * views, which call back through the context interface to save, preview or ask about the monster.
 * Previews run either as shooting in the field logic or as a motion tween under PreviewTweenId,
 * and both paths share the overlay and the stop button.
 */
#include "tools/leveleditor/windows/ToolFightBarragePatternEditor.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "tools/leveleditor/base/ToolListView.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"
#include "tools/leveleditor/windows/ToolFightBarrageShooterDetailEditorView.h"
#include "tools/leveleditor/windows/ToolFightBarrageShooterTriggerDetailEditorView.h"

namespace Quondel {
namespace {

using Shot = FightBulletBarrageShotConfig;
using Trigger = MonsterFightBulletBarrageShotTriggerConfig;

// A type that is no known kind leaves the second line's value empty, since ToShortString then
// returns an empty view.
std::string ShooterLabel(const Shot& shot) {
    return Format("고유 이름 : {0}\n발사타입 : {1}", shot.UniqueName,
                  ToolUtilExtensions::ToShortString(shot.ShooterType));
}

std::string TriggerLabel(const Trigger& trigger) {
    return Format("고유 이름 : {0}\n연결된 모션 : {1}", trigger.UniqueName, trigger.TweenMotion);
}

// Compares pointers, so it asks for this very record and not for one with the same name. A list
// that was never created holds nothing, and that test comes first because the search dereferences
// it.
template <class Row>
bool Contains(const OptionalRows<Row>& rows, const std::shared_ptr<Row>& row) {
    return rows && std::ranges::find(*rows, row) != rows->end();
}

}  // namespace

std::string_view ToolUtilExtensions::ToShortString(FightBulletBarrageShooterType type) {
    // Indexed by the enum's numeric value, which is also the drop-down's index: entry 2, "SPIRAL",
    // is cast to type 2. Reordering the names would give patterns the wrong label.
    static constexpr std::string_view names[] = {"NWay",   "SEQUENCE_NWAY",       "SPIRAL",
                                                 "CIRCLE", "SHIFT_DISTANCE_NWAY", "CIRCLE_NWAY"};
    const int index = ToNumber(type);
    // Both ends are checked because the value may come from a cast number: -1 or 6 gives an empty
    // view, which InternalOnFireOpenShooterConfig takes as a kind it cannot open.
    return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index] : std::string_view();
}

std::vector<std::string> ToolUtilExtensions::FightBulletBarrageShooterTypeStringList() {
    std::vector<std::string> names;
    // This 6, the names above and the 0 to 5 check in InternalOnFireTryInsertShooter belong
    // together. A seventh name added alone would label a pattern but never be offered in the
    // drop-down.
    names.reserve(6);
    for (int i = 0; i < 6; ++i) names.emplace_back(ToShortString(static_cast<FightBulletBarrageShooterType>(i)));
    return names;
}

void ToolFightBarragePatternEditor::Describe(Fields<ToolFightBarragePatternEditor>& fields) {
    fields.Inherit<ToolEditorWindow>();
    fields.Add("InsertShooterTypeDropDown", &ToolFightBarragePatternEditor::InsertShooterTypeDropDown);
    fields.Add("InsertShooterName", &ToolFightBarragePatternEditor::InsertShooterName);
    fields.Add("InsertTriggerName", &ToolFightBarragePatternEditor::InsertTriggerName);
    fields.Add("ShooterList", &ToolFightBarragePatternEditor::ShooterList);
    fields.Add("TriggerList", &ToolFightBarragePatternEditor::TriggerList);
    fields.Add("ShooterDetailView", &ToolFightBarragePatternEditor::ShooterDetailView);
    fields.Add("TriggerDetailEditor", &ToolFightBarragePatternEditor::TriggerDetailEditor);
    fields.Add("DisableCMDImageView", &ToolFightBarragePatternEditor::DisableCMDImageView);
    fields.Method("InternalOnFireTryInsertShooter", &ToolFightBarragePatternEditor::InternalOnFireTryInsertShooter);
    fields.Method("InternalOnFireTryInsertShooterTrigger",
                  &ToolFightBarragePatternEditor::InternalOnFireTryInsertShooterTrigger);
    fields.Method("InternalOnFireStopPreviewButtonAction",
                  &ToolFightBarragePatternEditor::InternalOnFireStopPreviewButtonAction);
}

void ToolFightBarragePatternEditor::WhenCreated() {
    ToolEditorWindow::WhenCreated();
    InsertShooterTypeDropDown->SetOptions(ToolUtilExtensions::FightBulletBarrageShooterTypeStringList());
    // Subscribed here and not in OnWillOpenEditor, which runs at every opening and would add the
    // handlers again.
    ShooterList->Chosen.Add({this, &ToolFightBarragePatternEditor::InternalOnFireSelectShooterConfig});
    ShooterList->Removed.Add({this, &ToolFightBarragePatternEditor::InternalOnFireRemoveShooterConfig});
    TriggerList->Chosen.Add({this, &ToolFightBarragePatternEditor::InternalOnFireSelectShooterTriggerConfig});
    TriggerList->Removed.Add({this, &ToolFightBarragePatternEditor::InternalOnFireRemoveShooterTriggerConfig});
    activeShooterView_ = false;
    ShowOverlay(false);
}

void ToolFightBarragePatternEditor::TryInit(std::shared_ptr<FightMonsterBuilderConfig> config,
                                            Ref<ToolFightFieldViewLogic> view) {
    // Bound anew while open: it closes with its views and opens again on the other monster.
    if (IsVisible()) CloseEditor();
    // Assigned after the closing, which still needs the old monster to cancel its shooting and
    // then resets both members. The lists are not filled here but when the window opens.
    monster_ = std::move(config);
    viewLogic_ = std::move(view);
}

void ToolFightBarragePatternEditor::OnWillOpenEditor() {
    shooterRows_.clear();
    shooterLabels_.clear();
    triggerRows_.clear();
    triggerLabels_.clear();
    ShooterDetailView->CloseEditorView();
    activeShooterView_ = false;
    TriggerDetailEditor->OnFireCloseEditor();
    // The lists are filled only when the monster is found on the field. The two calls below run
    // either way, so that the widgets drop whatever rows they showed before.
    if (monster_ && viewLogic_ && viewLogic_->FindMonsterChar(monster_->UniqueName)) RefillLists();
    ShowShooterRows();
    ShowTriggerRows();
    InsertShooterTypeDropDown->SetValueSilently(0);
}

void ToolFightBarragePatternEditor::OnWillCloseEditor() {
    // The id is shared with the monster window, so a tween can be running while execPreview_ is
    // false; testing both stops that one too. Everything down to the cancel reads monster_ and
    // viewLogic_, also by way of the closing pattern view, so these are reset last.
    if (execPreview_ || Tweens::IsTweening(PreviewTweenId)) StopMotionPreview();
    ShowOverlay(false);
    shooterRows_.clear();
    shooterLabels_.clear();
    triggerRows_.clear();
    triggerLabels_.clear();
    ShowShooterRows();
    ShowTriggerRows();
    ShooterDetailView->CloseEditorView();
    TriggerDetailEditor->OnFireCloseEditor();
    if (viewLogic_ && monster_) viewLogic_->OnFireCancelFightBarrageShoot(*monster_);
    monster_ = nullptr;
    viewLogic_ = nullptr;
    editorShot_ = nullptr;
    activeShooterView_ = false;
}

void ToolFightBarragePatternEditor::RefillLists() {
    shooterRows_.clear();
    shooterLabels_.clear();
    for (const auto& shot : RowsOrNone(monster_->BarrageShot)) {
        // Skipped entries make row numbers differ from positions in the record: with {A, null, B},
        // B is row 1 but entry 2. Handlers therefore look a row up in shooterRows_ and never index
        // the monster's list with it.
        if (!shot) continue;
        shooterRows_.push_back(shot);
        shooterLabels_.push_back(ShooterLabel(*shot));
    }
    triggerRows_.clear();
    triggerLabels_.clear();
    for (const auto& trigger : RowsOrNone(monster_->BarrageShotTrigger)) {
        if (!trigger) continue;
        triggerRows_.push_back(trigger);
        triggerLabels_.push_back(TriggerLabel(*trigger));
    }
}

void ToolFightBarragePatternEditor::ShowShooterRows() {
    // The widget gets the whole list of labels, so each change to shooterLabels_ needs this call
    // before the next row number from the widget can match shooterRows_.
    ShooterList->SetRows(shooterLabels_);
}

void ToolFightBarragePatternEditor::ShowTriggerRows() {
    TriggerList->SetRows(triggerLabels_);
}

void ToolFightBarragePatternEditor::ShowOverlay(bool shown) const {
    DisableCMDImageView->SetActive(shown);
}

// Needed after each change to the patterns. The address itself can change too: before the first
// insert there is no list in the record, and the view was given a different, empty one.
void ToolFightBarragePatternEditor::RefreshTriggerView() const {
    TriggerDetailEditor->OnUpdateView(monster_ ? &RowsOrNone(monster_->BarrageShot) : nullptr);
}

// Patterns

void ToolFightBarragePatternEditor::InternalOnFireTryInsertShooter() {
    if (!monster_) return Say("몬스터 설정 오류입니다.");
    const std::string name = InsertShooterName->Value();
    const int type = InsertShooterTypeDropDown->Value();
    if (type < 0 || type > 5 || name.empty()) return Say("유효하지 않은 탄막이름이거나, 탄막 타입 에러입니다.");
    // Created only once the input has passed. A new list has no names to clash with, so the check
    // below cannot refuse after creating one and leave an empty list in the record.
    if (!monster_->BarrageShot) monster_->BarrageShot.emplace();
    // Triggers refer to patterns by this name in BarrageShotScript, so two patterns of one monster
    // must not share it.
    if (FindRow(*monster_->BarrageShot, &Shot::UniqueName, name)) return Say("이미 존재하는 고유명 입니다.");

    auto shot = std::make_shared<Shot>();
    shot->UniqueName = name;
    shot->ShooterType = static_cast<FightBulletBarrageShooterType>(type);
    monster_->BarrageShot->push_back(shot);
    InsertShooterName->SetValueSilently("");
    InsertShooterTypeDropDown->SetValueSilently(0);

    editorShot_ = shot;
    // The row and its label are appended together, which keeps the same index valid in both
    // vectors.
    shooterRows_.push_back(shot);
    shooterLabels_.push_back(ShooterLabel(*shot));
    ShowShooterRows();
    // A new pattern has no script yet: the view fills the kind's defaults and saves them at once.
    InternalOnFireOpenShooterConfig(shot);
    RefreshTriggerView();
}

void ToolFightBarragePatternEditor::InternalOnFireSelectShooterConfig(int row) {
    if (!monster_ || row < 0 || row >= static_cast<int>(shooterRows_.size())) return;
    editorShot_ = shooterRows_[row];
    InternalOnFireOpenShooterConfig(editorShot_);
}

void ToolFightBarragePatternEditor::InternalOnFireOpenShooterConfig(const std::shared_ptr<Shot>& shot) {
    if (!shot || !monster_) return;
    // The old view goes first, since its closing also stops its preview through this window. The
    // flag drops before the kind is checked, so that an unknown kind leaves no view counted as
    // open.
    if (activeShooterView_) ShooterDetailView->CloseEditorView();
    activeShooterView_ = false;
    if (ToolUtilExtensions::ToShortString(shot->ShooterType).empty()) return;
    activeShooterView_ = true;
    ShooterDetailView->OpenEditorView(shot, *this);
}

void ToolFightBarragePatternEditor::InternalOnFireRemoveShooterConfig(int row) {
    if (!monster_ || row < 0 || row >= static_cast<int>(shooterRows_.size())) return;
    // A copy of the pointer and not a reference into shooterRows_: the slot is erased below, while
    // the record is still compared with the open view and editorShot_ afterwards.
    const std::shared_ptr<Shot> shot = shooterRows_[row];
    if (!Contains(monster_->BarrageShot, shot)) return;
    // Every mention counts: a pattern named twice in one trigger and once in another gives 3 and
    // is reported three times. Any count above 0 keeps the pattern, as the trigger would otherwise
    // name one that is gone.
    int uses = 0;
    for (const auto& trigger : RowsOrNone(monster_->BarrageShotTrigger)) {
        if (!trigger) continue;
        for (const std::string& name : trigger->BarrageShotScript) {
            if (name != shot->UniqueName) continue;
            ++uses;
            Say("트리거에서 사용중입니다.");
        }
    }
    if (uses > 0) return;

    std::erase(*monster_->BarrageShot, shot);
    shooterRows_.erase(shooterRows_.begin() + row);
    shooterLabels_.erase(shooterLabels_.begin() + row);
    ShowShooterRows();
    // Only a view showing this very pattern is closed; one open on another pattern keeps its
    // edits.
    if (activeShooterView_ && ShooterDetailView->ShotConfig() == shot) {
        ShooterDetailView->CloseEditorView();
        activeShooterView_ = false;
    }
    if (editorShot_ == shot) editorShot_ = nullptr;
    // An open trigger view no longer offers it.
    RefreshTriggerView();
}

// Triggers

void ToolFightBarragePatternEditor::InternalOnFireTryInsertShooterTrigger() {
    if (!monster_) return;
    const std::string name = InsertTriggerName->Value();
    if (name.empty()) return;
    if (!monster_->BarrageShotTrigger) monster_->BarrageShotTrigger.emplace();
    // Names are compared among the triggers only, so a trigger may bear the name of a pattern.
    if (FindRow(*monster_->BarrageShotTrigger, &Trigger::UniqueName, name)) return Say("이미 존재하는 고유명입니다..");

    auto trigger = std::make_shared<Trigger>();
    trigger->UniqueName = name;
    monster_->BarrageShotTrigger->push_back(trigger);
    // Cleared only after success, so a refused name stays in the field to be corrected.
    InsertTriggerName->SetValueSilently("");
    triggerRows_.push_back(trigger);
    triggerLabels_.push_back(TriggerLabel(*trigger));
    ShowTriggerRows();
    InternalOnFireOpenShooterTriggerConfig(trigger);
}

void ToolFightBarragePatternEditor::InternalOnFireSelectShooterTriggerConfig(int row) {
    if (!monster_ || row < 0 || row >= static_cast<int>(triggerRows_.size())) return;
    InternalOnFireOpenShooterTriggerConfig(triggerRows_[row]);
}

void ToolFightBarragePatternEditor::InternalOnFireOpenShooterTriggerConfig(const std::shared_ptr<Trigger>& trigger) {
    if (!monster_ || !trigger) return;
    // The view receives the pattern list by pointer, so it has to be closed before the monster is
    // released, as OnWillCloseEditor does.
    TriggerDetailEditor->OnFireOpenEditor(*this, trigger, &RowsOrNone(monster_->BarrageShot));
}

void ToolFightBarragePatternEditor::InternalOnFireRemoveShooterTriggerConfig(int row) {
    if (!monster_ || row < 0 || row >= static_cast<int>(triggerRows_.size())) return;
    // Keeps the record alive until the end, after its row is gone and the view has been closed.
    // Unlike a pattern, a trigger is not looked up by name in other records here, so no use is
    // counted.
    const std::shared_ptr<Trigger> trigger = triggerRows_[row];
    if (!Contains(monster_->BarrageShotTrigger, trigger)) return;
    triggerRows_.erase(triggerRows_.begin() + row);
    triggerLabels_.erase(triggerLabels_.begin() + row);
    ShowTriggerRows();
    if (TriggerDetailEditor->IsShown() && TriggerDetailEditor->Trigger() == trigger) {
        TriggerDetailEditor->OnFireCloseEditor();
    }
    std::erase(*monster_->BarrageShotTrigger, trigger);
}

// What the views ask

bool ToolFightBarragePatternEditor::OnFireSaveActiveShooterEditor(ToolFightBarrageShooterDetailEditorView& sender) {
    // The view's own check runs last, once there is a pattern to save. A refusal leaves the stored
    // script as it was.
    if (!monster_ || !sender.ShotConfig() || !sender.OnFireVaildConfirm()) {
        Say("에러가 발생하였습니다.");
        return false;
    }
    // Until this line the edits live only in the view's working copy. The record is shared with
    // the monster's list, so later previews read the new text.
    sender.ShotConfig()->JsonScript = ToJsonString(sender.ShooterScript());
    Say("저장하였습니다");
    return true;
}

bool ToolFightBarragePatternEditor::OnFirePreviewActiveShooterEditor(ToolFightBarrageShooterDetailEditorView& sender) {
    // Shown first: a pattern that fires nothing ends inside the call.
    ShowOverlay(true);
    if (monster_ && viewLogic_) {
        viewLogic_->OnFireBarrageShoot(*monster_, sender.ShotConfig(), {this, [this] { ShowOverlay(false); }});
    }
    return true;
}

bool ToolFightBarragePatternEditor::OnFireStopPreviewActiveShooterEditor(ToolFightBarrageShooterDetailEditorView&) {
    // Also runs each time the pattern view closes, whether or not anything is being fired, so a
    // missing monster or field is passed over in silence.
    if (monster_ && viewLogic_) viewLogic_->OnFireStopPreviewActiveShooterEditor(*monster_);
    return true;
}

bool ToolFightBarragePatternEditor::OnFirePreviewActiveShooterTriggerEditor(Trigger& trigger) {
    if (!monster_ || !viewLogic_ || !viewLogic_->IsActiveLogic()) return false;
    // Must come before BuildShotConfigList is read, and is repeated at each preview so that
    // patterns edited since the last one are taken up.
    trigger.BuildShotConfig(RowsOrNone(monster_->BarrageShot));
    // Copied: firing rebuilds the monster's triggers.
    const Rows<Shot> shots = trigger.BuildShotConfigList;
    // No completion callback is passed here, unlike in the preview of a single pattern, so the
    // overlay stays until something else lowers it, such as the stop button or the closing of the
    // window.
    const bool started = viewLogic_->OnFireBarrageShoot(*monster_, shots);
    if (started) ShowOverlay(true);
    return started;
}

std::shared_ptr<TransformTweenSequenceConfig> ToolFightBarragePatternEditor::MotionTweenConfig() const {
    return monster_ ? monster_->TransformTween : nullptr;
}

bool ToolFightBarragePatternEditor::IsAvailableTriggerMotionTweenNames(std::string_view name) const {
    if (!monster_) return true;
    // The trigger being edited is among those tested, so the step it is already tied to counts as
    // taken. Without a monster every name is free.
    return std::ranges::none_of(RowsOrNone(monster_->BarrageShotTrigger),
                                [&](const auto& trigger) { return trigger && trigger->TweenMotion == name; });
}

void ToolFightBarragePatternEditor::OnFireExecuteMotionPreViewToggle() {
    if (!monster_ || !viewLogic_) return;
    // The second call is the "off" half of the toggle. Because the id is shared, it also stops a
    // motion that the monster window started.
    if (Tweens::IsTweening(PreviewTweenId)) return StopMotionPreview();

    const Ref<FightMonsterCharObject> monster = viewLogic_->FindMonsterChar(monster_->UniqueName);
    if (!monster) return;
    // Set before the tween is made: the completion may run inside the call, and setting the flag
    // afterwards would leave it true for a motion that has ended.
    execPreview_ = true;
    // Shown first: a motion of no steps completes inside the call.
    ShowOverlay(true);
    Node& node = monster->GetNode();
    // Starts from the recorded pose, wherever an earlier motion left the node.
    node.SetLocalPosition(monster_->Position);
    node.SetLocalScale(monster_->Scale);
    // Hands over the record's present triggers and patterns before the motion starts, so that
    // edits made in this window take part.
    monster->OnUpdateBulletBarrage(RowsOrNone(monster_->BarrageShotTrigger), RowsOrNone(monster_->BarrageShot));
    // Held by the callback, which thus restores the pose of the monster it was started for and
    // does not depend on monster_, which may be reset or bound to another by then.
    const std::shared_ptr<FightMonsterBuilderConfig> config = monster_;
    const Tween tween = monster->ExecTweenMotion(monster_->TransformTween);
    tween.SetId(PreviewTweenId).OnComplete({this, [this, monster, config] {
                                                if (monster) {
                                                    monster->GetNode().SetLocalPosition(config->Position);
                                                    monster->GetNode().SetLocalScale(config->Scale);
                                                    monster->OnFireCancelCurrentMotion();
                                                }
                                                // Ended by itself: the stop button has nothing left to stop.
                                                execPreview_ = false;
                                                ShowOverlay(false);
                                            }});
    // Without a live tween no completion will come later to lower the overlay. After a motion that
    // completed inside the call this merely repeats the reset.
    if (!tween.IsAlive()) {
        execPreview_ = false;
        ShowOverlay(false);
    }
}

void ToolFightBarragePatternEditor::StopMotionPreview() {
    // Killed first, so that the tween cannot move the node after its pose is put back, and ahead
    // of the guard, so that it ends even without a monster.
    Tweens::Kill(PreviewTweenId);
    execPreview_ = false;
    if (!monster_ || !viewLogic_) return;
    if (const Ref<FightMonsterCharObject> monster = viewLogic_->FindMonsterChar(monster_->UniqueName)) {
        monster->GetNode().SetLocalPosition(monster_->Position);
        monster->GetNode().SetLocalScale(monster_->Scale);
        monster->OnFireCancelCurrentMotion();
    }
    // Shots fired by the motion's triggers are cancelled separately from the motion itself.
    viewLogic_->OnFireCancelFightBarrageShoot(*monster_);
}

void ToolFightBarragePatternEditor::InternalOnFireStopPreviewButtonAction() {
    ShowOverlay(false);
    // It only ever stops: a motion that ended by itself is not started again.
    if (execPreview_ || Tweens::IsTweening(PreviewTweenId)) return StopMotionPreview();
    // No motion was running, so only a pattern's or a trigger's shooting can be left to cancel. On
    // the path above, StopMotionPreview does this itself.
    if (monster_ && viewLogic_) viewLogic_->OnFireCancelFightBarrageShoot(*monster_);
}

}  // namespace Quondel
