/*
 * Runs the level editor's windows for one object on the preview field: a monster, a collision part
 * of a monster, or an obstacle. Each window shares a record with its owner and edits it in place;
 * placement changes also go to the field object, which is looked up by name whenever it is needed.
 * The base window does the common work (portrait, properties, motion steps, previews) and asks its
 * subclasses through virtual hooks for whatever depends on the kind. Bind comes before opening,
 * and closing stops the previews and drops the record, so a window has to be bound again before
 * its next use.
 */
#include "tools/leveleditor/windows/ToolFieldObjectEditor.h"

#include <cmath>

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "config/resources/GameResources.h"
#include "engine/Resources.h"
#include "engine/animation/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "fight/world/monsters/FightMonsterCharCollisionObject.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"
#include "framework/ui/UIExtensions.h"
#include "tools/leveleditor/base/ToolPropertyPanel.h"
#include "tools/leveleditor/windows/ToolFieldPickEditor.h"
#include "tools/leveleditor/windows/ToolFightBarragePatternEditor.h"
#include "tools/leveleditor/windows/ToolFightFieldViewTweenEditor.h"

namespace Quondel {
namespace {

using ObjectType = ToolFightFieldViewLogic::ToolFieldObjectType;

constexpr std::string_view PortraitLayer = "DevToolUI";

// HasSelfAnimation and HasBarrages do more than switch features: the base window casts its record
// to FightMonsterBuilderConfig wherever one of them is set. Only a kind whose record really is of
// that type may set them.
const ToolFieldObjectKind MonsterKind{
    .Type = ObjectType::Monster,
    .PortraitScale = 120,
    .PropertyKeys = {"Type", "MaxHp", "Gold", "Position", "Scale", "ZOrder", "Limite", "SelfAnim", "VisibleStatus"},
    .HasSelfAnimation = true,
    .HasBarrages = true,
    .PreviewsLockEachOther = true};
// Both monster flags stay false, which keeps the base window from casting this record to a
// monster's.
const ToolFieldObjectKind CollisionKind{.Type = ObjectType::MonsterCollision,
                                        .PortraitScale = 120,
                                        .PropertyKeys = {"Position", "Scale", "ZOrder"},
                                        .HasSelfAnimation = false,
                                        .HasBarrages = false,
                                        .PreviewsLockEachOther = true};
// Without the preview lock, the single and the all-object preview buttons both stay usable while
// either preview runs.
const ToolFieldObjectKind ObstacleKind{.Type = ObjectType::Obstacle,
                                       .PortraitScale = 100,
                                       .PropertyKeys = {"Position", "Scale", "ZOrder", "Reflection", "Explosion"},
                                       .HasSelfAnimation = false,
                                       .HasBarrages = false,
                                       .PreviewsLockEachOther = false};

// Hides a panel by its alpha and leaves its node active. Interaction and pointer blocking go off
// with it, since an invisible panel would otherwise still catch clicks meant for what lies behind
// it.
void Show(const Ref<CanvasGroup>& group, bool shown) {
    group->Alpha = shown ? 1.0f : 0.0f;
    group->Interactable = shown;
    group->BlocksPointer = shown;
}

// Text that parses to infinity or NaN counts as no number, so neither can get into a record
// through an input.
std::optional<float> Decimal(std::string_view text) {
    const std::optional<float> value = ParseFloat(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// There is no default case, so a compiler that checks enum switches can point at a type added
// later. Until it gets a case of its own, such a type reads "None".
std::string_view TypeName(TransformTweenType type) {
    switch (type) {
        case TransformTweenType::MovePos: return "MovePos";
        case TransformTweenType::Jump: return "Jump";
        case TransformTweenType::Scale: return "Scale";
        case TransformTweenType::None: break;
    }
    return "None";
}

/// A picture, not a fight object: it draws in turn among the window's graphics, so that a window in front covers it,
/// and its colliders take no part in the contacts of a game that runs beside the tool.
void MakePicture(Node& copy) {
    copy.ForEachInTree([](Node& node) { node.Layer = Layer(PortraitLayer); });
    for (const Ref<Renderer>& renderer : copy.GetAllInTree<Renderer>()) renderer->SortingLayer.clear();
    for (const Ref<Collider>& collider : copy.GetAllInTree<Collider>()) collider->SetEnabled(false);
    // The collision-object window uses its monster's template as portrait, so this branch serves
    // that window too. An obstacle's template without this component just skips it.
    if (const Ref<FightMonsterCharObject> monster = copy.Get<FightMonsterCharObject>()) {
        monster->SetAniamtion("idle", true, 1);
        monster->SetEnabled(false);
    }
}

}  // namespace

// The row of a step

void ToolTweenMotionSequenceBoxUI::Describe(Fields<ToolTweenMotionSequenceBoxUI>& fields) {
    fields.Add("TweenName", &ToolTweenMotionSequenceBoxUI::TweenName);
    fields.Add("TweenType", &ToolTweenMotionSequenceBoxUI::TweenType);
    fields.Add("InputSeqeunceNum", &ToolTweenMotionSequenceBoxUI::InputSeqeunceNum);
    fields.Add("InputSequenceInterval", &ToolTweenMotionSequenceBoxUI::InputSequenceInterval);
    fields.Add("SelectButton", &ToolTweenMotionSequenceBoxUI::SelectButton);
    fields.Add("RemoveButton", &ToolTweenMotionSequenceBoxUI::RemoveButton);
}

// The two button handlers read the callback members at the time of the click, so the window can
// set or replace them after the row has been created.
void ToolTweenMotionSequenceBoxUI::WhenCreated() {
    InputSeqeunceNum->Changed.Add({this, &ToolTweenMotionSequenceBoxUI::InternalOnChangeSequenceNum});
    InputSequenceInterval->Changed.Add({this, &ToolTweenMotionSequenceBoxUI::InternalOnChangeInterval});
    SelectButton->Clicked.Add({this, [this] { Report(SelectedCallback); }});
    RemoveButton->Clicked.Add({this, [this] { Report(RemoveCallback); }});
}

// Answers the row itself so that the caller can go straight on to OnUpdateView, which does nothing
// until both the config and the step are set. The callbacks are left as they are.
ToolTweenMotionSequenceBoxUI& ToolTweenMotionSequenceBoxUI::TryInit(
    std::shared_ptr<TransformTweenSequenceConfig> config, std::shared_ptr<TransformTweenSequence> sequence,
    Ref<ToolFightFieldViewLogic> field) {
    Config = std::move(config);
    Sequence = std::move(sequence);
    ViewLogic = std::move(field);
    return *this;
}

// The inputs are filled silently; otherwise showing a value would come back through the Changed
// handlers as an edit.
void ToolTweenMotionSequenceBoxUI::OnUpdateView() {
    if (!Config || !Sequence) return;
    TweenName->Value = "모션명   : " + Sequence->Name;
    TweenType->Value = Format("모션타입 : {0}", TypeName(Sequence->Tween));
    InputSeqeunceNum->SetValueSilently(ToString(Sequence->SequenceNumber));
    InputSequenceInterval->SetValueSilently(ToString(Sequence->Interval));
}

// Rows are pooled, so one that is put away must not keep a record alive or call back into the
// window. With Config null, the change handlers and Report do nothing until the next TryInit.
void ToolTweenMotionSequenceBoxUI::DoCleanup() {
    Config = nullptr;
    ViewLogic = nullptr;
    Sequence = nullptr;
    SelectedCallback = nullptr;
    RemoveCallback = nullptr;
    ChangeSequenceCallback = nullptr;
}

// Calls a copy because the callback may clean up this very row. A changed sequence number, for
// example, makes the window rebuild its list, and DoCleanup then nulls ChangeSequenceCallback
// while it is still running.
void ToolTweenMotionSequenceBoxUI::Report(const Callback& callback) {
    if (!Config) return;
    if (const Callback copy = callback) copy(*this);
}

// Keeps the sequence numbers of one motion unique. With steps numbered 1, 2 and 3, typing 3 in the
// first row puts 1 back and says so, while typing 5 is stored and makes the window rebuild its
// rows.
void ToolTweenMotionSequenceBoxUI::InternalOnChangeSequenceNum(const std::string& text) {
    if (!Config || !Sequence) return;
    const std::optional<int> number = ParseInt(text);
    if (!number) return Say("잘못된수치입니다.");
    if (*number == Sequence->SequenceNumber) return;
    // Entries are compared by pointer, so the row's own step never counts as the one that holds
    // the number.
    const bool taken = std::ranges::any_of(Config->TweenSequence, [&](const auto& entry) {
        return entry != Sequence && entry->SequenceNumber == *number;
    });
    if (taken) {
        InputSeqeunceNum->SetValueSilently(ToString(Sequence->SequenceNumber));
        return Say("이미 존재하는 시퀀스번호입니다.");
    }
    Sequence->SequenceNumber = *number;
    // This has to stay the last statement: the rebuild it sets off cleans up this row, and Config
    // and Sequence are null afterwards.
    Report(ChangeSequenceCallback);
}

// A new interval goes into the step without a report to the window, because it changes neither the
// order nor the number of rows. Text that is no finite number leaves the step's old interval in
// force.
void ToolTweenMotionSequenceBoxUI::InternalOnChangeInterval(const std::string& text) {
    if (!Config || !Sequence) return;
    const std::optional<float> interval = Decimal(text);
    if (!interval) return Say("잘못된수치입니다.");
    Sequence->Interval = *interval;
}

// The window

void ToolFieldObjectEditor::Describe(Fields<ToolFieldObjectEditor>& fields) {
    using W = ToolFieldObjectEditor;
    fields.Inherit<ToolEditorWindow>();
    fields.Add("DefaultView", &W::DefaultView);
    fields.Add("TweenMovePosButton", &W::TweenMovePosButton);
    fields.Add("TweenMoveJumpButton", &W::TweenMoveJumpButton);
    fields.Add("TweenSacleButton", &W::TweenSacleButton);
    fields.Add("TweenMovePosName", &W::TweenMovePosName);
    fields.Add("TweenMoveJumpName", &W::TweenMoveJumpName);
    fields.Add("TweenSacleName", &W::TweenSacleName);
    fields.Add("PreviewButton", &W::PreviewButton);
    fields.Add("AllPreviewButton", &W::AllPreviewButton);
    // The remove button is named by each window: the monster's is "RemoveMonsterButton".
    fields.Add("ObjectCopyButton", &W::ObjectCopyButton);
    fields.Add("CharViewParent", &W::CharViewParent);
    fields.Add("TweenSequencePrefab", &W::TweenSequencePrefab);
    fields.Add("TweenSequenceScroll", &W::TweenSequenceScroll);
    fields.Add("ActiveTweenSequenceView", &W::ActiveTweenSequenceView);
    fields.Add("ActiveTweenMotionView", &W::ActiveTweenMotionView);
    fields.Add("DropLoopType", &W::DropLoopType);
    fields.Add("InputDelay", &W::InputDelay);
    fields.Add("InputLoopCount", &W::InputLoopCount);
    fields.Add("AllPreviewTxt", &W::AllPreviewTxt);
    fields.Add("PreviewTxt", &W::PreviewTxt);
}

// Runs once for the window's life, while records come and go through Bind. The handlers therefore
// work on whatever record is bound when they fire, and check for it first.
void ToolFieldObjectEditor::WhenCreated() {
    using W = ToolFieldObjectEditor;
    ToolEditorWindow::WhenCreated();
    // The pool needs the row template before the first Pop, which happens when the window is
    // refreshed.
    rows_.TryInit(TweenSequencePrefab);
    // The index of an option is used directly as the number of a TransformTweenLoopType, both when
    // the value is shown and when it is changed. The option texts must therefore stand in the
    // order of the enum.
    DropLoopType->SetOptions(TransformTweenExtensions::TweenLoopTypeString());
    TweenMovePosButton->Clicked.Add({this, [this] { CreateTweenFrom(TweenMovePosName, TransformTweenType::MovePos); }});
    TweenMoveJumpButton->Clicked.Add({this, [this] { CreateTweenFrom(TweenMoveJumpName, TransformTweenType::Jump); }});
    TweenSacleButton->Clicked.Add({this, [this] { CreateTweenFrom(TweenSacleName, TransformTweenType::Scale); }});
    PreviewButton->Clicked.Add({this, &W::InternalOnPreviewTweenAnimation});
    AllPreviewButton->Clicked.Add({this, &W::InternalOnAllPreviewTweenAnimation});
    // RemoveButton is not among the fields that the base describes. A new kind of window has to
    // add it in its own Describe, or there is no button here to attach to.
    RemoveButton->Clicked.Add({this, &W::OnRemove});
    ObjectCopyButton->Clicked.Add({this, &W::OnCopy});
    DropLoopType->Changed.Add({this, &W::InternalOnChangeLoopType});
    InputLoopCount->Changed.Add({this, &W::InternalOnChangeLoopCount});
    InputDelay->Changed.Add({this, &W::InternalOnChangeDelay});
    DefaultView->Changed.Add({this, [this](std::string_view key) { OnPropertyChanged(key); }});
}

// The common end of every TryInit. A null config is allowed: the panel stays unbound and
// OnUpdateView returns at once.
void ToolFieldObjectEditor::Bind(std::shared_ptr<FightBuilderConfig> config, Ref<ToolFightFieldViewLogic> field) {
    // Another object for an open window: it closes, with what it opened, and the registry opens it anew.
    if (IsVisible()) CloseEditor();
    // Assigned only after the close above. Closing uses the old values of these two fields to put
    // the old object back and then nulls them, so new values set any earlier would be lost.
    config_ = std::move(config);
    viewLogic_ = std::move(field);
    DefaultView->Unbind();
    if (config_) BindProperties();
}

// Prepares a window that may have served another object before, which is why the preview flags,
// texts and buttons are all set again. Bind must have supplied the record and the field by now.
void ToolFieldObjectEditor::OnWillOpenEditor() {
    if (viewLogic_) {
        viewLogic_->OnUpdateObjectPosCallbacks.Add({this, &ToolFieldObjectEditor::OnFieldObjectMoved});
        // Picking on the field is off while the window is open; OnWillCloseEditor turns it on
        // again. The two must stay paired, or the field remains without mouse picking.
        viewLogic_->IsAvailableMousePick = false;
    }
    execPreview_ = false;
    allExecPreview_ = false;
    SetPreviewIdle();
    AllPreviewTxt->Value = "전체 미리보기";
    PreviewButton->Interactable = true;
    // SetPreviewIdle enables this button only for kinds whose previews lock each other, so it is
    // set here for the others.
    AllPreviewButton->Interactable = true;
    // The hook runs before the refresh, so a subclass can set up its own controls first. The
    // collision-object window chooses its template and draws its link line here.
    OnOpened();
    OnUpdateView();
}

// The order matters. The subclass hook and the previews still need the record and the field, to
// clear the link line and to put moved objects back, so both references are dropped only near the
// end.
void ToolFieldObjectEditor::OnWillCloseEditor() {
    OnClosing();
    StopPreviews();
    // What this window opened over itself edits its record: it goes first.
    if (const Ref<DevToolEditor> editor = DevToolEditor::Instance()) {
        for (const std::string_view name :
             {ToolFightFieldViewTweenEditor::WindowName, ToolFieldMonsterPickEditor::WindowName,
              ToolFightBarragePatternEditor::WindowName}) {
            if (editor->HasEditor(name)) editor->CloseEditor(name);
        }
    }
    if (viewLogic_) {
        viewLogic_->IsAvailableMousePick = true;
        viewLogic_->OnUpdateObjectPosCallbacks.Remove({this, &ToolFieldObjectEditor::OnFieldObjectMoved});
    }
    // Each row lets go of its record and callbacks first, then the pool takes the rows back.
    rows_.ForEach([](ToolTweenMotionSequenceBoxUI& row) { row.DoCleanup(); });
    rows_.DoCleanup();
    DefaultView->Unbind();
    // The exchange empties the member before the node is destroyed, so nothing can reach a dead
    // portrait through it.
    if (charView_) std::exchange(charView_, nullptr)->DestroyImmediately();
    viewLogic_ = nullptr;
    DeleteActionCallback = nullptr;
    // A null config_ marks the window as unbound, and the handlers that are still attached to its
    // controls test for it.
    config_ = nullptr;
}

// PlaceFieldObject reads the values from the record, so the panel must have written the edit there
// before it reports the key. The monster window extends this for "SelfAnim".
void ToolFieldObjectEditor::OnPropertyChanged(std::string_view key) {
    // The flags and numbers of the record alone wait for the field to rebuild the object.
    if (key == "Position" || key == "Scale" || key == "ZOrder") PlaceFieldObject();
}

// Shows everything anew from the record. It runs on every opening and again after a monster's look
// has changed, so each step has to replace what it showed before and not add to it.
void ToolFieldObjectEditor::OnUpdateView() {
    if (!config_) return;
    OnRefresh();
    InternalOnUpdateCharView();
    DefaultView->Refresh();
    InternalOnUpdateTweenMontionView();
}

// An object moved on the field refreshes only the property panel, since the portrait does not
// depend on the position. The kind is compared as well as the name, so an object of another kind
// with the same name is ignored.
void ToolFieldObjectEditor::OnFieldObjectMoved(Node& node, ObjectType type) {
    if (config_ && type == kind_.Type && node.Name == config_->UniqueName) DefaultView->Refresh();
}

// The old portrait goes before the new template is looked up, so a record without a loadable
// template shows an empty frame and not the previous object's picture.
void ToolFieldObjectEditor::InternalOnUpdateCharView() {
    if (charView_) std::exchange(charView_, nullptr)->DestroyImmediately();
    const std::optional<std::string> path = PortraitTemplate();
    const auto prefab = path ? Resources::TryLoad<Template>(*path) : nullptr;
    if (!prefab) return;
    charView_ = prefab->Instantiate(CharViewParent);
    // Names the picture after the last part of the path: "Fight/Obstacle/Box" gives "Box". With no
    // slash, rfind answers npos, and adding 1 wraps it to 0, so the whole path is kept.
    charView_->Name = path->substr(path->rfind('/') + 1);
    charView_->SetActive(true);
    // The size comes from the kind and not from the record's Scale, so the portrait fits its frame
    // however large the object is on the field.
    charView_->SetLocalScale(kind_.PortraitScale);
    charView_->SetLocalPosition(Vec3(0));
    MakePicture(*charView_);
}

// Switches the parent and not the picture itself. This works when no portrait could be built, and
// one that is built in the meantime stays hidden along with its parent.
void ToolFieldObjectEditor::ShowPortrait(bool shown) const {
    CharViewParent->SetActive(shown);
}

// The motion panel

void ToolFieldObjectEditor::InternalOnUpdateTweenMontionView() {
    if (!config_) return;
    // A monster that animates itself has no motion steps to edit, so both panels are hidden. The
    // flag is tested first because the cast is valid for monster records only.
    if (kind_.HasSelfAnimation && static_cast<const FightMonsterBuilderConfig&>(*config_).IsSelfAnimation) {
        Show(ActiveTweenSequenceView, false);
        Show(ActiveTweenMotionView, false);
        return;
    }
    InternalOnUpdateTweenSequnceView();
}

// Rebuilds the list of steps. With at least one step the sequence panel shows; with no motion
// record, or an empty one, only the panel for creating steps is left.
void ToolFieldObjectEditor::InternalOnUpdateTweenSequnceView() {
    if (!config_) return;
    const std::shared_ptr<TransformTweenSequenceConfig> motion = config_->TransformTween;
    // The old rows go back to the pool in either case, so an emptied motion leaves none behind.
    rows_.ForEach([](ToolTweenMotionSequenceBoxUI& row) { row.DoCleanup(); });
    rows_.DoCleanup();
    if (motion && !motion->TweenSequence.empty()) {
        Show(ActiveTweenSequenceView, true);
        // Only a kind with self-animation ever has this panel hidden, so only that kind needs it
        // shown again, for instance after "SelfAnim" was switched off.
        if (kind_.HasSelfAnimation) Show(ActiveTweenMotionView, true);
        InputDelay->SetValueSilently(ToString(motion->Delay));
        InputLoopCount->SetValueSilently(ToString(motion->LoopCount));
        DropLoopType->SetValueSilently(ToNumber(motion->LoopType));
        OnMotionShown();
        // Runs before the rows are made, because each row reads its step's sequence number while
        // it is being filled.
        motion->CalcSequence();
        for (const std::shared_ptr<TransformTweenSequence>& entry : motion->TweenSequence) {
            ToolTweenMotionSequenceBoxUI& row = *rows_.Pop();
            // LiveCount already includes the row just popped, so the first row becomes "Row0" and
            // the second "Row1".
            row.GetNode().Name = Format("Row{0}", rows_.LiveCount() - 1);
            // The rebuild cleans up the row that is reporting, which is why Report calls a copy of
            // this callback.
            row.ChangeSequenceCallback = [this](ToolTweenMotionSequenceBoxUI&) {
                if (config_ && config_->TransformTween) InternalOnUpdateTweenSequnceView();
            };
            row.SelectedCallback = [this](ToolTweenMotionSequenceBoxUI& chosen) {
                InternalOnSelectedSequenceConfig(chosen);
            };
            row.RemoveCallback = [this](ToolTweenMotionSequenceBoxUI& chosen) {
                InternalOnRemoveSequenceConfig(chosen);
            };
            // The callbacks are in place before the config arrives, and a row without a config
            // reports nothing, so there is no moment at which a report could be missed.
            row.TryInit(motion, entry, viewLogic_).OnUpdateView();
        }
    } else {
        Show(ActiveTweenMotionView, true);
        Show(ActiveTweenSequenceView, false);
    }
    // The content's height depends on the number of rows, so it is worked out after both branches,
    // the empty list included.
    PX::UI::UIExtensions::CalculateLayoutHeightFromLayout(*TweenSequenceScroll->Content);
}

void ToolFieldObjectEditor::CreateTweenFrom(const Ref<InputField>& input, TransformTweenType type) {
    // Copied: the creation may refresh the inputs.
    const std::string name = input->Value();
    InternalOnCreateTween(name, type);
    // The input is emptied even when the name was refused, so the next name starts from a blank
    // field.
    input->SetValueSilently("");
}

// Adds a step to the record's motion, and makes that motion on the first step. A refused name
// changes nothing: an empty one is turned away before the motion is made, and a duplicate can only
// occur in a motion that already exists.
void ToolFieldObjectEditor::InternalOnCreateTween(const std::string& name, TransformTweenType type) {
    if (!config_) return;
    if (name.empty()) return Say("잘못된 명칭입니다.");
    if (!config_->TransformTween) {
        config_->TransformTween = std::make_shared<TransformTweenSequenceConfig>();
        config_->TransformTween->LoopType = TransformTweenLoopType::None;
        config_->TransformTween->LoopCount = 1;
    }
    TransformTweenSequenceConfig& motion = *config_->TransformTween;
    // Names are unique within a type, not across types: a MovePos and a Jump may both be called
    // "a", but a second Jump "a" is refused. Other code must therefore look a step up by type and
    // name together.
    if (motion.Find(type, name)) return Say("해당 타입에 이미존재하는 모션 명입니다.");

    std::shared_ptr<TransformTweenStep> step;
    if (type == TransformTweenType::MovePos) {
        step = std::make_shared<TransformTweenMovePos>();
        step->LoopCount = 0;
        // The offset begins at the record's own position, and for a scale step at its scale, so
        // the designer edits from the object's present state.
        step->Offset = config_->Position;
    } else if (type == TransformTweenType::Jump) {
        // Held by its own type until its jump fields are set, since the general step pointer does
        // not give access to them.
        auto jump = std::make_shared<TransformTweenJump>();
        jump->LoopCount = 1;
        jump->Offset = config_->Position;
        jump->JumpPower = 1.5f;
        jump->NumJumps = 1;
        step = jump;
    } else if (type == TransformTweenType::Scale) {
        step = std::make_shared<TransformTweenScale>();
        step->LoopCount = 0;
        step->Offset = config_->Scale;
    } else {
        return;
    }
    step->Name = name;
    step->Ease = TransformTweenCurveEase::Linear;
    step->LoopType = TransformTweenLoopType::None;
    step->Duration = 1;
    // The step goes in only once all the common fields are set, so the motion never holds a
    // half-filled one.
    motion.Insert(step);
    // Refreshes through the view that also chooses the panels, because a first step makes the
    // sequence panel appear.
    InternalOnUpdateTweenMontionView();
}

// Removes a step unless a barrage trigger of the monster still refers to it. After the refresh at
// the end, the row passed in has been cleaned up and must not be used again.
void ToolFieldObjectEditor::InternalOnRemoveSequenceConfig(ToolTweenMotionSequenceBoxUI& row) {
    if (!config_ || !config_->TransformTween || !row.Sequence) return;
    // Copied: the row lets go of its entry below.
    const TransformTweenType type = row.Sequence->Tween;
    const std::string name = row.Sequence->Name;
    if (kind_.HasBarrages) {
        const auto& monster = static_cast<const FightMonsterBuilderConfig&>(*config_);
        // Triggers are matched by name alone. If one names "a", every step called "a" is held,
        // whether it is a MovePos, a Jump or a Scale.
        const bool used = std::ranges::any_of(RowsOrNone(monster.BarrageShotTrigger), [&](const auto& trigger) {
            return !trigger->TweenMotion.empty() && trigger->TweenMotion == name;
        });
        if (used) return Say("탄막 트리거에서 사용중인 모션입니다.");
    }
    // When nothing was removed, the step editor and the list stay as they are.
    if (!config_->TransformTween->Remove(type, name)) return;
    // A step editor open on the removed step lets go of it.
    if (const Ref<DevToolEditor> editor = DevToolEditor::Instance()) {
        const auto stepEditor =
            editor->FindEditor(ToolFightFieldViewTweenEditor::WindowName).As<ToolFightFieldViewTweenEditor>();
        // The type is compared along with the name, since a step of another type may share the
        // name and its editor should stay open.
        if (stepEditor && stepEditor->IsVisible() && stepEditor->TweenType() == type &&
            stepEditor->TweenName() == name) {
            stepEditor->CloseEditor();
        }
    }
    InternalOnUpdateTweenSequnceView();
}

// Opens the step editor on the chosen row's step. Without the object on the field there is nothing
// to show the motion on, so no window opens.
void ToolFieldObjectEditor::InternalOnSelectedSequenceConfig(ToolTweenMotionSequenceBoxUI& row) {
    if (!config_ || !config_->TransformTween || !row.Sequence) return;
    if (kind_.HasBarrages) StopPreviews();
    const Ref<Node> target = FindFieldObject();
    if (!target) return;
    // The values are copied out and captured one by one, so the callback depends neither on the
    // row, which may be reused, nor on the window's fields, which are nulled on closing.
    const std::shared_ptr<TransformTweenSequenceConfig> motion = config_->TransformTween;
    const TransformTweenType type = row.Sequence->Tween;
    const std::string name = row.Sequence->Name;
    const Ref<ToolFightFieldViewLogic> field = viewLogic_;
    const std::shared_ptr<FightBuilderConfig> record = config_;
    const bool barrages = kind_.HasBarrages;
    OpenSubWindow<ToolFightFieldViewTweenEditor>(
        ToolFightFieldViewTweenEditor::WindowName,
        [motion, type, name, target, field, record, barrages](ToolFightFieldViewTweenEditor& editor) {
            editor.TryInit(motion, type, name, target, field);
            if (!barrages) return;
            const auto& monster = static_cast<const FightMonsterBuilderConfig&>(*record);
            // The monster on the field is given the record's current barrages, so what is played
            // from the step editor matches the latest edits.
            if (const Ref<FightMonsterCharObject> object = target->Get<FightMonsterCharObject>()) {
                object->OnUpdateBulletBarrage(RowsOrNone(monster.BarrageShotTrigger), RowsOrNone(monster.BarrageShot));
            }
        });
}

void ToolFieldObjectEditor::InternalOnChangeLoopType(int index) {
    if (!config_ || !config_->TransformTween) return;
    // None is the highest index taken, so it must stay the last loop type in the enum. Any other
    // index puts the record's type back on display.
    if (index < 0 || index > ToNumber(TransformTweenLoopType::None)) {
        DropLoopType->SetValueSilently(ToNumber(config_->TransformTween->LoopType));
        return;
    }
    config_->TransformTween->LoopType = static_cast<TransformTweenLoopType>(index);
}

// Text that is not a whole number is passed over without a message, and the record keeps its
// count.
void ToolFieldObjectEditor::InternalOnChangeLoopCount(const std::string& text) {
    const std::optional<int> count = ParseInt(text);
    if (config_ && config_->TransformTween && count) config_->TransformTween->LoopCount = *count;
}

// Works like the loop count, but takes decimals; an infinite value or NaN is dropped as well.
void ToolFieldObjectEditor::InternalOnChangeDelay(const std::string& text) {
    const std::optional<float> delay = Decimal(text);
    if (config_ && config_->TransformTween && delay) config_->TransformTween->Delay = *delay;
}

// Previews

void ToolFieldObjectEditor::SetPreviewIdle() {
    execPreview_ = false;
    PreviewTxt->Value = "미리보기";
    // Undoes the lock set when the single preview started. It is skipped for kinds that never set
    // it.
    if (kind_.PreviewsLockEachOther) AllPreviewButton->Interactable = true;
}

// Takes the record as an argument and does not read config_, because a run can end after the
// window has moved on to another object.
void ToolFieldObjectEditor::PutBack(Node& target, const FightBuilderConfig& record) {
    target.SetLocalPosition(record.Position);
    target.SetLocalScale(record.Scale);
    if (IFieldTweenMotionObject* motion = MotionPartOf(target)) motion->OnFireCancelCurrentMotion();
}

// Starts the preview of this object's motion, or stops it when it is already running. The buttons
// change only after every check has passed, so a press that cannot start anything leaves the
// window as it was.
void ToolFieldObjectEditor::InternalOnPreviewTweenAnimation() {
    if (!config_ || !config_->TransformTween) return;
    const Ref<Node> target = FindFieldObject();
    // Asked before the target is tested, so a running preview can be stopped even if its object
    // has left the field.
    if (Tweens::IsTweening(PreviewTag)) return StopSinglePreview();
    if (!target) return;
    IFieldTweenMotionObject* motion = MotionPartOf(*target);
    if (!motion) return;
    if (kind_.PreviewsLockEachOther) AllPreviewButton->Interactable = false;
    PreviewTxt->Value = "미리보기 중지";
    execPreview_ = true;
    // The run starts from the recorded place and size, whatever state an earlier motion left the
    // object in.
    target->SetLocalPosition(config_->Position);
    target->SetLocalScale(config_->Scale);
    if (kind_.HasBarrages) {
        const auto& record = static_cast<const FightMonsterBuilderConfig&>(*config_);
        if (const auto monster = target->Get<FightMonsterCharObject>()) {
            monster->OnUpdateBulletBarrage(RowsOrNone(record.BarrageShotTrigger), RowsOrNone(record.BarrageShot));
        }
    }
    // The window may be on another record by the time the run ends: it puts back what it moved.
    const Ref<Node> moved = target;
    const std::shared_ptr<FightBuilderConfig> record = config_;
    const auto done = [this, moved, record] {
        if (moved) PutBack(*moved, *record);
        SetPreviewIdle();
    };
    // The tag is how IsTweening and Kill find this run again. Without it a second press would
    // start another run and not stop the first.
    motion->ExecTweenMotion(config_->TransformTween).SetId(PreviewTag).OnComplete({this, done});
}

// Repeats the work of the completion handler for a run that is cut short, and also cleans up the
// barrage the monster had started. Reading config_ is fine here because FindFieldObject answers
// null when there is no record.
void ToolFieldObjectEditor::StopSinglePreview() {
    Tweens::Kill(PreviewTag);
    SetPreviewIdle();
    const Ref<Node> target = FindFieldObject();
    if (!target) return;
    PutBack(*target, *config_);
    if (const auto monster = target->Get<FightMonsterCharObject>()) monster->OnFireCleanupFightBulletBarrage();
}

// Switches the preview of all the field's objects on or off. The runs belong to the field's logic,
// so the window keeps its own flag to know which way the next press goes.
void ToolFieldObjectEditor::InternalOnAllPreviewTweenAnimation() {
    if (!config_ || !config_->TransformTween || !viewLogic_) return;
    if (allExecPreview_) {
        allExecPreview_ = false;
        AllPreviewTxt->Value = "전체 미리보기";
        if (kind_.PreviewsLockEachOther) PreviewButton->Interactable = true;
        viewLogic_->OnCancelAllTweenMotion();
        return;
    }
    AllPreviewTxt->Value = "전체 미리보기 중지";
    allExecPreview_ = true;
    if (kind_.PreviewsLockEachOther) PreviewButton->Interactable = false;
    viewLogic_->OnExecAllPreviewTweenMotion();
}

// Can be called at any time, since it acts only on previews whose flag is set. The second test is
// essential: the method it calls is a switch and would start the all-object preview if none were
// running.
void ToolFieldObjectEditor::StopPreviews() {
    if (!config_ || !config_->TransformTween) return;
    if (execPreview_) StopSinglePreview();
    if (allExecPreview_) InternalOnAllPreviewTweenAnimation();
}

// The callback is copied because deleting the object may close this window, and closing nulls
// DeleteActionCallback while it would still be running.
void ToolFieldObjectEditor::OnRemove() {
    if (const Callback remove = DeleteActionCallback) remove(*this);
}

// Previews end first, so the object is back at its recorded place before the copy is made.
void ToolFieldObjectEditor::OnCopy() {
    if (!config_) return;
    StopPreviews();
    if (const Callback copy = CreateCopyObjectCallback) copy(*this);
}

// The monster window

ToolFightMonsterEditor::ToolFightMonsterEditor() : ToolFieldObjectEditor(MonsterKind) {}

void ToolFightMonsterEditor::Describe(Fields<ToolFightMonsterEditor>& fields) {
    using W = ToolFightMonsterEditor;
    fields.Inherit<ToolFieldObjectEditor>();
    fields.Add("RemoveMonsterButton", &W::RemoveButton);
    fields.Add("ChangeResViewButton", &W::ChangeResViewButton);
    fields.Add("CreateCollisionObjectButton", &W::CreateCollisionObjectButton);
    fields.Add("DevActiveCollider", &W::DevActiveCollider);
    fields.Add("DevActiveColliderText", &W::DevActiveColliderText);
    fields.Add("DevEditShootPatternButton", &W::DevEditShootPatternButton);
    fields.Add("InputMonsterPoolList", &W::InputMonsterPoolList);
}

void ToolFightMonsterEditor::WhenCreated() {
    using W = ToolFightMonsterEditor;
    ToolFieldObjectEditor::WhenCreated();
    ChangeResViewButton->Clicked.Add({this, &W::InternalOpenMonsterPick});
    CreateCollisionObjectButton->Clicked.Add({this, &W::OnCreateCollisionObject});
    DevActiveCollider->Clicked.Add({this, &W::InternalToggleMainCollider});
    DevEditShootPatternButton->Clicked.Add({this, &W::InternalOpenShotPatternEditor});
    InputMonsterPoolList->Changed.Add({this, &W::InternalOnChangePool});
}

void ToolFightMonsterEditor::TryInit(std::shared_ptr<FightMonsterBuilderConfig> config,
                                     Ref<ToolFightFieldViewLogic> field) {
    Bind(std::move(config), std::move(field));
}

// Looks the object up on every call and keeps no reference, because the field can rebuild it, as
// it does after a change of look. Null means no record, no field or no such monster.
Ref<Node> ToolFightMonsterEditor::FindFieldObject() const {
    if (!Record() || !ViewLogic()) return nullptr;
    const auto monster = ViewLogic()->FindMonsterChar(Record()->UniqueName);
    return monster ? Ref<Node>(monster->GetNode()) : nullptr;
}

std::optional<std::string> ToolFightMonsterEditor::PortraitTemplate() const {
    if (!Record()) return std::nullopt;
    return GameResources::MonsterTemplate(Record()->ViewResources);
}

void ToolFightMonsterEditor::PlaceFieldObject() const {
    if (Record() && ViewLogic()) ViewLogic()->OnFireModofyMonsterChar(*Record());
}

// Left to each window, so that the panel gets the record in its own type, with the fields that the
// kind's keys name.
void ToolFightMonsterEditor::BindProperties() {
    DefaultView->Bind(Record(), Kind().PropertyKeys);
}

void ToolFightMonsterEditor::OnRefresh() {
    // The monster being edited flashes on the field.
    const Ref<Node> object = FindFieldObject();
    if (!object) return;
    // The collider's state lives on the field object, so the label can be set only when the object
    // was found.
    ShowColliderLabel();
    object->Get<FightMonsterCharObject>()->OnFireDamageColorAnimation(20);
}

// Called from the base only when the motion has steps, at which point the record is known to
// exist. The input is filled silently, so it does not parse its own text back.
void ToolFightMonsterEditor::OnMotionShown() {
    InputMonsterPoolList->SetValueSilently(MonsterPoolText(Record()->OverrideMonsterPool));
}

// Switching "SelfAnim" on hides both motion panels and switching it off brings them back, so the
// motion view is refreshed beyond what the base does.
void ToolFightMonsterEditor::OnPropertyChanged(std::string_view key) {
    ToolFieldObjectEditor::OnPropertyChanged(key);
    if (key == "SelfAnim") InternalOnUpdateTweenMontionView();
}

// The label names what a press will do, not the present state: with the collider on, it offers to
// turn the collision check off.
void ToolFightMonsterEditor::ShowColliderLabel() {
    const Ref<Node> object = FindFieldObject();
    if (!object) return;
    const bool on = object->Get<FightMonsterCharObject>()->IsActiveMainCollider();
    DevActiveColliderText->Value = on ? "충돌체크끄기" : "충돌체크켜기";
}

// Changes the monster on the field only. Nothing goes into the record, so the setting is not part
// of the stage's data.
void ToolFightMonsterEditor::InternalToggleMainCollider() {
    const Ref<Node> object = FindFieldObject();
    if (!object) return;
    const Ref<FightMonsterCharObject> monster = object->Get<FightMonsterCharObject>();
    monster->SetActiveMainCollider(!monster->IsActiveMainCollider());
    ShowColliderLabel();
}

void ToolFightMonsterEditor::OnCreateCollisionObject() {
    StopPreviews();
    if (const Callback create = CreateCollisionObjectCallback) create(*this);
}

void ToolFightMonsterEditor::InternalOpenMonsterPick() {
    if (!Record()) return;
    StopPreviews();
    // The picker can outlast this window's interest in it, so the reference is tested again at the
    // moment a template is picked.
    const Ref<ToolFightMonsterEditor> self = this;
    OpenSubWindow<ToolFieldMonsterPickEditor>(
        ToolFieldMonsterPickEditor::WindowName, [self](ToolFieldMonsterPickEditor& picker) {
            picker.SelectedCallback = [self](const std::string& name, ToolFieldPickEditor& from) {
                if (self) self->InternalChangeMonsterResView(name, from);
            };
        });
}

// Gives the monster another look. Previews stop first, because the field restores the object that
// a running preview would still be moving.
void ToolFightMonsterEditor::InternalChangeMonsterResView(const std::string& name, ToolEditorWindow& picker) {
    if (!Record()) return;
    StopPreviews();
    const std::string chosen = name;  // the picker forgets its callback, and the name with it
    picker.CloseEditor();
    Record()->ViewResources = chosen;
    // The field is brought up to date before the view is refreshed: OnRefresh looks the monster up
    // there, to make it flash and to read its collider.
    if (ViewLogic()) ViewLogic()->OnRestoreMonsterChar(Record());
    // Closing the picker has shown the portrait again; this builds it in the new look.
    OnUpdateView();
}

// The record and the field are captured by value, so the pattern window is set up from them and
// not from this window's fields.
void ToolFightMonsterEditor::InternalOpenShotPatternEditor() {
    if (!Record()) return;
    StopPreviews();
    const std::shared_ptr<FightMonsterBuilderConfig> record = Record();
    const Ref<ToolFightFieldViewLogic> field = ViewLogic();
    OpenSubWindow<ToolFightBarragePatternEditor>(
        ToolFightBarragePatternEditor::WindowName,
        [record, field](ToolFightBarragePatternEditor& window) { window.TryInit(record, field); });
}

// Replaces the whole pool with what the text holds, so an emptied input clears it. Without a
// motion record the edit is ignored.
void ToolFightMonsterEditor::InternalOnChangePool(const std::string& text) {
    if (!Record() || !Record()->TransformTween) return;
    Record()->OverrideMonsterPool = ParseMonsterPool(text);
}

// Writes the form that ParseMonsterPool reads, with '|' between the entries and none at either
// end. An empty pool gives an empty text.
std::string ToolFightMonsterEditor::MonsterPoolText(const std::vector<MonsterPoolSetting>& pool) {
    std::string text;
    for (const MonsterPoolSetting& setting : pool) {
        if (!text.empty()) text += '|';
        text += setting.ToString();
    }
    return text;
}

// Skips pieces it cannot read and keeps the rest. From "7,1.5|abc,2|12" only the first is taken,
// as "007" with 1.5: "abc" is no number and "12" has no second part. Anything after a second comma
// in a piece is ignored.
std::vector<MonsterPoolSetting> ToolFightMonsterEditor::ParseMonsterPool(std::string_view text) {
    std::vector<MonsterPoolSetting> pool;
    for (const std::string_view piece : Split(text, '|')) {
        const std::vector<std::string_view> parts = Split(piece, ',');
        if (parts.size() < 2) continue;
        const std::optional<int> number = ParseInt(parts[0]);
        const std::optional<float> scale = Decimal(parts[1]);
        if (!number || !scale) continue;
        // The number is padded to three digits, so 7 and 007 both become "007"; 1234 is longer and
        // stays as it is.
        pool.push_back({Format("{0:D3}", *number), *scale});
    }
    return pool;
}

// The collision-object window

ToolFightMonsterCollisionObjEditor::ToolFightMonsterCollisionObjEditor() : ToolFieldObjectEditor(CollisionKind) {}

void ToolFightMonsterCollisionObjEditor::Describe(Fields<ToolFightMonsterCollisionObjEditor>& fields) {
    fields.Inherit<ToolFieldObjectEditor>();
    fields.Add("RemoveButton", &ToolFightMonsterCollisionObjEditor::RemoveButton);
    fields.Add("GoTargetMonsterButton", &ToolFightMonsterCollisionObjEditor::GoTargetMonsterButton);
    fields.Add("DropResNames", &ToolFightMonsterCollisionObjEditor::DropResNames);
}

void ToolFightMonsterCollisionObjEditor::WhenCreated() {
    ToolFieldObjectEditor::WhenCreated();
    GoTargetMonsterButton->Clicked.Add({this, &ToolFightMonsterCollisionObjEditor::OnGoTargetMonster});
    DropResNames->Changed.Add({this, &ToolFightMonsterCollisionObjEditor::InternalInputChangeValueResName});
    // The slash belongs to the prefix, so what is left is the bare name in the form that
    // ViewResources holds: the folder "A/B" and the path "A/B/Box" give "Box".
    const std::string folder = std::string(TemplateFolder) + "/";
    for (const std::string& path : Resources::List<Template>(TemplateFolder)) {
        if (path.starts_with(folder)) resNames_.push_back(path.substr(folder.size()));
    }
    // The options and resNames_ share their indices, and the change handler relies on this. The
    // list must not be altered without setting the options again.
    DropResNames->SetOptions(resNames_);
}

void ToolFightMonsterCollisionObjEditor::TryInit(std::shared_ptr<FightMonsterCollisionObjectConfig> config,
                                                 Ref<ToolFightFieldViewLogic> field) {
    Bind(std::move(config), std::move(field));
}

// A part is found by its monster's name together with its own, so both names in the record have to
// match the field.
Ref<Node> ToolFightMonsterCollisionObjEditor::FindFieldObject() const {
    if (!Record() || !ViewLogic()) return nullptr;
    const auto part = ViewLogic()->FindMonsterCharCollisionObject(Record()->TargetUniqueName, Record()->UniqueName);
    return part ? Ref<Node>(part->GetNode()) : nullptr;
}

// Shows the monster that the part belongs to, not the part's own template. If that monster is not
// on the field, its look is unknown and there is no portrait.
std::optional<std::string> ToolFightMonsterCollisionObjEditor::PortraitTemplate() const {
    if (!Record() || !ViewLogic()) return std::nullopt;
    const std::optional<std::string> look = ViewLogic()->FindMonsterCharResName(Record()->TargetUniqueName);
    if (!look) return std::nullopt;
    return GameResources::MonsterTemplate(*look);
}

void ToolFightMonsterCollisionObjEditor::PlaceFieldObject() const {
    if (Record() && ViewLogic()) ViewLogic()->OnFireModofyMonsterCharCollisionObject(*Record());
}

void ToolFightMonsterCollisionObjEditor::BindProperties() {
    DefaultView->Bind(Record(), Kind().PropertyKeys);
}

void ToolFightMonsterCollisionObjEditor::OnOpened() {
    // The record's own template shows as chosen, without a change.
    if (Record()) {
        const auto found = std::ranges::find(resNames_, Record()->ViewResources);
        if (found != resNames_.end()) DropResNames->SetValueSilently(static_cast<int>(found - resNames_.begin()));
    }
    // The record and the field are both bound by now, so the line between the part and its monster
    // can be set up.
    LinkToMonster();
}

// Two nulls take the link away. The base calls this hook before it drops the field, which is the
// last moment it can be done.
void ToolFightMonsterCollisionObjEditor::OnClosing() {
    if (ViewLogic()) ViewLogic()->SetSelectLineLinkObject(nullptr, nullptr);
}

// The link runs from the part's parent node to the part. The monster is looked up only to make
// sure that it is still there.
void ToolFightMonsterCollisionObjEditor::LinkToMonster() const {
    if (!Record() || !ViewLogic()) return;
    const Ref<Node> part = FindFieldObject();
    const auto monster = ViewLogic()->FindMonsterChar(Record()->TargetUniqueName);
    if (part && monster) ViewLogic()->SetSelectLineLinkObject(part->Parent(), part);
}

// Choosing the template that is already in use returns early, so the part is not rebuilt for
// nothing. An index outside the list is ignored.
void ToolFightMonsterCollisionObjEditor::InternalInputChangeValueResName(int index) {
    if (!Record() || index < 0 || index >= static_cast<int>(resNames_.size())) return;
    if (resNames_[index] == Record()->ViewResources) return;
    Record()->ViewResources = resNames_[index];
    if (ViewLogic()) ViewLogic()->OnFireChangeModelCharCollisionObject(Record());
    // The line follows the new object.
    LinkToMonster();
}

// Calls a copy, as the other actions do, because going to the monster can close this window or
// bind it anew during the call.
void ToolFightMonsterCollisionObjEditor::OnGoTargetMonster() {
    if (const Callback go = SelectMonsterObjectCallback) go(*this);
}

// The obstacle window

ToolFieldObstacleEditor::ToolFieldObstacleEditor() : ToolFieldObjectEditor(ObstacleKind) {}

void ToolFieldObstacleEditor::Describe(Fields<ToolFieldObstacleEditor>& fields) {
    fields.Inherit<ToolFieldObjectEditor>();
    fields.Add("RemoveButton", &ToolFieldObstacleEditor::RemoveButton);
}

void ToolFieldObstacleEditor::TryInit(std::shared_ptr<FightObstacleBuilderConfig> config,
                                      Ref<ToolFightFieldViewLogic> field) {
    Bind(std::move(config), std::move(field));
}

// Null when the window is unbound or the field has no obstacle of that name; the previews and the
// step editor then do not start.
Ref<Node> ToolFieldObstacleEditor::FindFieldObject() const {
    if (!Record() || !ViewLogic()) return nullptr;
    const auto obstacle = ViewLogic()->FindObstacleObject(Record()->UniqueName);
    return obstacle ? Ref<Node>(obstacle->GetNode()) : nullptr;
}

// Obstacle templates are addressed by folder here: the name "Box" leads to "Fight/Obstacle/Box".
// Monsters get their path from GameResources instead.
std::optional<std::string> ToolFieldObstacleEditor::PortraitTemplate() const {
    if (!Record()) return std::nullopt;
    return "Fight/Obstacle/" + Record()->ViewResources;
}

void ToolFieldObstacleEditor::PlaceFieldObject() const {
    if (Record() && ViewLogic()) ViewLogic()->OnFireModofySpriteObstacle(*Record());
}

void ToolFieldObstacleEditor::BindProperties() {
    DefaultView->Bind(Record(), Kind().PropertyKeys);
}

}  // namespace Quondel
