/*
 * Lets the user edit one trigger in place: the handlers write into the shared trigger record, so
 * there is no save step. OnFireOpenEditor binds the trigger and the context, fills the widgets
 * silently and ends in OnUpdateView, which rebuilds the pattern drop-down and the rows. The
 * handlers do nothing unless IsOpen() holds, which needs the view shown and both trigger and
 * context set. Drop-down and row indices are turned back into data through motionNames_,
 * shooterList_ and rowShots_, so each of these must keep the order of the widget it backs.
 */
#include "tools/leveleditor/windows/ToolFightBarrageShooterTriggerDetailEditorView.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "tools/leveleditor/DevToolEditor.h"
#include "tools/leveleditor/base/ToolListView.h"
#include "tools/leveleditor/windows/ToolFightBarragePatternEditor.h"

namespace Quondel {
namespace {

// Takes option 0 of the motion drop-down, so step i of the sequence is option i + 1.
constexpr std::string_view NoMotion = "NULL";

}  // namespace

// The position of a name is its TweenMotionActionType value: the selected index is cast straight
// to the enum, so the order here must follow the enum.
const std::vector<std::string>& ToolFightBarrageShooterTriggerDetailEditorView::MotionActionString() {
    static const std::vector<std::string> names{"Begin", "Step", "End"};
    return names;
}

void ToolFightBarrageShooterTriggerDetailEditorView::Describe(
    Fields<ToolFightBarrageShooterTriggerDetailEditorView>& fields) {
    using View = ToolFightBarrageShooterTriggerDetailEditorView;
    fields.Add("TriggerName", &View::TriggerName);
    fields.Add("ShooterListDropDown", &View::ShooterListDropDown);
    fields.Add("ToggleIsCanMove", &View::ToggleIsCanMove);
    fields.Add("DropDownMotionTween", &View::DropDownMotionTween);
    fields.Add("DropDownMotionAction", &View::DropDownMotionAction);
    fields.Add("ShooterRows", &View::ShooterRows);
    fields.Method("InternalOnAddShooterButtonAction", &View::InternalOnAddShooterButtonAction);
    fields.Method("InternalOnFirePreviewAction", &View::InternalOnFirePreviewAction);
    fields.Method("OnFireExecuteMotionPreViewAction", &View::OnFireExecuteMotionPreViewAction);
}

void ToolFightBarrageShooterTriggerDetailEditorView::WhenCreated() {
    using View = ToolFightBarrageShooterTriggerDetailEditorView;
    ToggleIsCanMove->Changed.Add({this, &View::InternalInputChangeValueIsCanMove});
    DropDownMotionTween->SetOptions({});
    DropDownMotionAction->SetOptions(MotionActionString());
    DropDownMotionAction->Changed.Add({this, &View::InternalInputChangeValueTweenMotionAction});
    DropDownMotionTween->Changed.Add({this, &View::InternalInputChangeValueTweenMotionName});
    ShooterRows->Removed.Add({this, &View::InternalOnFireRemoveShooter});
    // Hides the view at the start, unless a trigger is already bound.
    if (!trigger_) GetNode().SetActive(false);
}

// Lets go of the trigger shown before, then binds the new one. With a null trigger the view is
// shown but stays unbound, so its handlers return at once.
void ToolFightBarrageShooterTriggerDetailEditorView::OnFireOpenEditor(
    IToolFightBarragePatternEditorContext& context, std::shared_ptr<MonsterFightBulletBarrageShotTriggerConfig> trigger,
    const Rows<FightBulletBarrageShotConfig>* shooters) {
    InternalDoCleanup();
    GetNode().SetActive(true);
    if (!trigger) return;
    trigger_ = std::move(trigger);
    // Must be set before OnUpdateView below, which lists nothing while IsOpen() is false.
    context_ = &context;
    TriggerName->Value = "고유 이름 : " + trigger_->UniqueName;

    // The widgets are loaded silently so that showing a trigger does not count as an edit;
    // otherwise the clamped moment below could be written back over the stored one.
    ToggleIsCanMove->SetOnSilently(trigger_->IsCanMove);
    // None is not offered: it shows as the nearest moment and stays until another is chosen.
    DropDownMotionAction->SetValueSilently(std::clamp(ToNumber(trigger_->MotionAction), 0, 2));

    motionNames_.assign(1, std::string(NoMotion));
    if (const auto motion = context_->MotionTweenConfig()) {
        // A null step still gets an entry, to keep the indices in line: steps "a", null, "b" give
        // "NULL", "a", "", "b".
        for (const auto& step : motion->TweenSequence) motionNames_.push_back(step ? step->Name : std::string());
    }
    DropDownMotionTween->SetOptions(motionNames_);
    // Comes after SetOptions, since the selection is an index into the names just offered.
    SelectOwnMotion();
    OnUpdateView(shooters);
}

// Shows the step that the trigger holds, or "NULL" when it holds none or its name is not among the
// monster's steps. Only the drop-down changes; the trigger keeps its text.
void ToolFightBarrageShooterTriggerDetailEditorView::SelectOwnMotion() {
    int selected = 0;
    if (trigger_ && !trigger_->TweenMotion.empty()) {
        // The last of equal names wins.
        for (int i = 0; i < static_cast<int>(motionNames_.size()); ++i) {
            if (motionNames_[i] == trigger_->TweenMotion) selected = i;
        }
    }
    DropDownMotionTween->SetValueSilently(selected);
}

void ToolFightBarrageShooterTriggerDetailEditorView::OnUpdateView(const Rows<FightBulletBarrageShotConfig>* shooters) {
    rowShots_.clear();
    ShooterListDropDown->SetOptions({});
    if (IsOpen() && shooters) {
        // Taken even when empty, so that a pattern removed since cannot be added.
        shooterList_ = *shooters;
        // A null pattern keeps its place as an empty name, because the add button uses the
        // selected index on shooterList_ directly.
        std::vector<std::string> names;
        for (const auto& shot : *shooterList_) names.push_back(shot ? shot->UniqueName : std::string());
        ShooterListDropDown->SetOptions(std::move(names));
        if (!trigger_->BarrageShotScript.empty()) {
            // In the monster's order; a name without a pattern gets no row.
            for (const auto& shot : *shooterList_) {
                if (shot && trigger_->IsContainShooter(shot->UniqueName)) rowShots_.push_back(shot);
            }
        }
    }
    ShowRows();
}

// Row i shows rowShots_[i], and the remove handler relies on that, so call this after each change
// to rowShots_. The list must hold no null pattern, as the names are read unchecked.
void ToolFightBarrageShooterTriggerDetailEditorView::ShowRows() {
    std::vector<std::string> labels;
    for (const auto& shot : rowShots_) labels.push_back("고유 이름 : " + shot->UniqueName);
    ShooterRows->SetRows(std::move(labels));
}

void ToolFightBarrageShooterTriggerDetailEditorView::OnFireCloseEditor() {
    InternalDoCleanup();
    GetNode().SetActive(false);
}

// Unbinds the view without hiding it, so that opening can use it too. The rows are emptied along
// with rowShots_, leaving no row that stands for a dropped pattern.
void ToolFightBarrageShooterTriggerDetailEditorView::InternalDoCleanup() {
    rowShots_.clear();
    ShowRows();
    trigger_ = nullptr;
    shooterList_.reset();
    context_ = nullptr;
}

void ToolFightBarrageShooterTriggerDetailEditorView::InternalInputChangeValueTweenMotionName(int index) {
    if (!IsOpen()) return;
    if (index <= 0) {
        Say("NULL을 선택할수는 없습니다.");
        trigger_->TweenMotion.clear();
        return;
    }
    if (index >= static_cast<int>(motionNames_.size())) return;
    const std::string name = motionNames_[index];
    // Tested before the availability check, so choosing the trigger's own step again brings no
    // message.
    if (name == trigger_->TweenMotion) return;
    if (!context_->IsAvailableTriggerMotionTweenNames(name)) {
        Say("해당 모션은 이미 사용중입니다.");
        // The trigger keeps its step, and the drop-down shows it.
        SelectOwnMotion();
        return;
    }
    trigger_->TweenMotion = name;
}

void ToolFightBarrageShooterTriggerDetailEditorView::InternalInputChangeValueTweenMotionAction(int index) {
    if (!IsOpen() || index < 0 || index >= static_cast<int>(MotionActionString().size())) return;
    trigger_->MotionAction = static_cast<TweenMotionActionType>(index);
}

void ToolFightBarrageShooterTriggerDetailEditorView::InternalInputChangeValueIsCanMove(bool on) {
    if (IsOpen()) trigger_->IsCanMove = on;
}

void ToolFightBarrageShooterTriggerDetailEditorView::InternalOnAddShooterButtonAction() {
    if (!IsOpen()) return;
    const int index = ShooterListDropDown->Value();
    const std::shared_ptr<FightBulletBarrageShotConfig> shot =
        shooterList_ && index >= 0 && index < static_cast<int>(shooterList_->size()) ? (*shooterList_)[index] : nullptr;
    // Reached with null when there is no list, the index lies outside it, or the chosen entry is
    // null.
    if (!shot || !shot->IsValid())
        return Say("탄막 설정이 유효하지 않습니다. 오류이거나, 저장되지 않았을 수 있습니다.");
    // A pattern is listed once per trigger; adding it again changes nothing.
    if (trigger_->IsContainShooter(shot->UniqueName)) return;
    // The trigger stores the pattern's unique name, not the pattern itself.
    trigger_->BarrageShotScript.push_back(shot->UniqueName);
    // Its row goes last, and the drop-down stays where it was.
    rowShots_.push_back(shot);
    ShowRows();
}

// Finds the pattern by name, because rows and script may be ordered differently. With the script
// "B", "A" and the rows "A", "B", removing row 0 erases script entry 1.
void ToolFightBarrageShooterTriggerDetailEditorView::InternalOnFireRemoveShooter(int row) {
    if (!IsOpen() || row < 0 || row >= static_cast<int>(rowShots_.size())) return;
    const std::string name = rowShots_[row]->UniqueName;
    const auto found = std::ranges::find(trigger_->BarrageShotScript, name);
    if (found == trigger_->BarrageShotScript.end()) return;
    trigger_->BarrageShotScript.erase(found);
    rowShots_.erase(rowShots_.begin() + row);
    ShowRows();
}

void ToolFightBarrageShooterTriggerDetailEditorView::InternalOnFirePreviewAction() {
    if (!IsOpen()) return;
    if ((shooterList_ && shooterList_->empty()) || trigger_->BarrageShotScript.empty()) {
        return Say("설정 정보가 유효하지 않습니다.");
    }
    // Copied: the preview may close this view.
    const auto trigger = trigger_;
    context_->OnFirePreviewActiveShooterTriggerEditor(*trigger);
}

// The motion preview needs both a step to play and at least one pattern to fire; the first one
// missing is reported.
void ToolFightBarrageShooterTriggerDetailEditorView::OnFireExecuteMotionPreViewAction() {
    if (!IsOpen()) return;
    if (trigger_->TweenMotion.empty()) return Say("해당 모션명이 유효하지 않습니다.");
    if (trigger_->BarrageShotScript.empty()) return Say("탄막리스트가 없습니다.");
    context_->OnFireExecuteMotionPreViewToggle();
}

}  // namespace Quondel
