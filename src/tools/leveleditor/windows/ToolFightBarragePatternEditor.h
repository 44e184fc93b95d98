#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/stages/FightBuilderConfigs.h"
#include "engine/animation/Tween.h"
#include "tools/leveleditor/DevToolEditor.h"

namespace Quondel {

class Dropdown;
class InputField;
class ToolFightBarrageShooterDetailEditorView;
class ToolFightBarrageShooterTriggerDetailEditorView;
class ToolListView;

/// The short names of the pattern kinds, in the order of their values, as the type drop-down offers them.
namespace ToolUtilExtensions {

/// Empty for a value that is no kind.
std::string_view ToShortString(FightBulletBarrageShooterType type);
std::vector<std::string> FightBulletBarrageShooterTypeStringList();

}  // namespace ToolUtilExtensions

/// What the pattern and trigger views ask of the window that holds them.
class IToolFightBarragePatternEditorContext {
public:
    /// Writes the view's edited script into its pattern, and says so.
    virtual bool OnFireSaveActiveShooterEditor(ToolFightBarrageShooterDetailEditorView& sender) = 0;
    /// Fires the view's pattern, as last saved, from the monster on the preview field.
    virtual bool OnFirePreviewActiveShooterEditor(ToolFightBarrageShooterDetailEditorView& sender) = 0;
    virtual bool OnFireStopPreviewActiveShooterEditor(ToolFightBarrageShooterDetailEditorView& sender) = 0;
    /// Fires all of the trigger's patterns at once.
    virtual bool OnFirePreviewActiveShooterTriggerEditor(MonsterFightBulletBarrageShotTriggerConfig& trigger) = 0;
    /// The monster's motion; null without a monster.
    virtual std::shared_ptr<TransformTweenSequenceConfig> MotionTweenConfig() const = 0;
    /// Whether no trigger of the monster is tied to that step yet: the fight keys triggers by step.
    virtual bool IsAvailableTriggerMotionTweenNames(std::string_view name) const = 0;
    /// Plays the monster's whole motion with all of its triggers, or stops it.
    virtual void OnFireExecuteMotionPreViewToggle() = 0;

protected:
    ~IToolFightBarragePatternEditorContext() = default;
};

/// The bullet patterns of one monster of the open stage and the triggers that tie them to steps of its motion. It
/// edits the monster's record in place; the stage window writes the file.
///
/// Its opener binds it with TryInit before opening it.
class ToolFightBarragePatternEditor final : public ToolEditorWindow, public IToolFightBarragePatternEditorContext {
public:
    static constexpr std::string_view WindowName = "ToolFightBarragePatternEditor";
    /// The id of a running motion preview; the monster window's own preview uses it too.
    static constexpr std::string_view PreviewTweenId = "Preview";

    static void Describe(Fields<ToolFightBarragePatternEditor>& fields);

    Ref<Dropdown> InsertShooterTypeDropDown;
    Ref<InputField> InsertShooterName;
    Ref<InputField> InsertTriggerName;
    Ref<ToolListView> ShooterList;
    Ref<ToolListView> TriggerList;
    /// One view for every kind of pattern: it lays out the fields of the kind it opens.
    Ref<ToolFightBarrageShooterDetailEditorView> ShooterDetailView;
    Ref<ToolFightBarrageShooterTriggerDetailEditorView> TriggerDetailEditor;
    /// Covers the commands while a preview runs.
    Ref<Node> DisableCMDImageView;

    void TryInit(std::shared_ptr<FightMonsterBuilderConfig> config, Ref<ToolFightFieldViewLogic> view);

    const std::shared_ptr<FightMonsterBuilderConfig>& MonsterConfig() const { return monster_; }
    const std::shared_ptr<FightBulletBarrageShotConfig>& EditorShot() const { return editorShot_; }
    bool ExecPreview() const { return execPreview_; }
    bool IsShooterViewActive() const { return activeShooterView_; }

    void InternalOnFireTryInsertShooter();
    void InternalOnFireTryInsertShooterTrigger();
    void InternalOnFireStopPreviewButtonAction();
    void InternalOnFireOpenShooterConfig(const std::shared_ptr<FightBulletBarrageShotConfig>& shot);
    void InternalOnFireOpenShooterTriggerConfig(
        const std::shared_ptr<MonsterFightBulletBarrageShotTriggerConfig>& trigger);

    bool OnFireSaveActiveShooterEditor(ToolFightBarrageShooterDetailEditorView& sender) override;
    bool OnFirePreviewActiveShooterEditor(ToolFightBarrageShooterDetailEditorView& sender) override;
    bool OnFireStopPreviewActiveShooterEditor(ToolFightBarrageShooterDetailEditorView& sender) override;
    bool OnFirePreviewActiveShooterTriggerEditor(MonsterFightBulletBarrageShotTriggerConfig& trigger) override;
    std::shared_ptr<TransformTweenSequenceConfig> MotionTweenConfig() const override;
    bool IsAvailableTriggerMotionTweenNames(std::string_view name) const override;
    void OnFireExecuteMotionPreViewToggle() override;

private:
    void WhenCreated() override;
    void OnWillOpenEditor() override;
    void OnWillCloseEditor() override;

    void RefillLists();
    void ShowShooterRows();
    void ShowTriggerRows();
    void InternalOnFireSelectShooterConfig(int row);
    void InternalOnFireRemoveShooterConfig(int row);
    void InternalOnFireSelectShooterTriggerConfig(int row);
    void InternalOnFireRemoveShooterTriggerConfig(int row);
    void StopMotionPreview();
    void ShowOverlay(bool shown) const;
    void RefreshTriggerView() const;

    std::shared_ptr<FightMonsterBuilderConfig> monster_;
    Ref<ToolFightFieldViewLogic> viewLogic_;
    std::shared_ptr<FightBulletBarrageShotConfig> editorShot_;
    bool activeShooterView_ = false;
    bool execPreview_ = false;
    /// The records of the rows and the texts they were filled with: a trigger's row shows the step it was tied to
    /// when the list was filled.
    Rows<FightBulletBarrageShotConfig> shooterRows_;
    std::vector<std::string> shooterLabels_;
    Rows<MonsterFightBulletBarrageShotTriggerConfig> triggerRows_;
    std::vector<std::string> triggerLabels_;
};

}  // namespace Quondel
