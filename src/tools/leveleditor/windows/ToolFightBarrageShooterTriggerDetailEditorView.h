#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/barrage/MonsterFightBulletBarrageShotTriggerConfig.h"
#include "engine/scene/Component.h"

namespace Quondel {

class Dropdown;
class IToolFightBarragePatternEditorContext;
class Text;
class Toggle;
class ToolListView;

/// One trigger of the monster open in the pattern window: the step of the monster's motion it is tied to, the moment
/// of that step, whether the motion goes on while it fires, and which of the monster's patterns it fires. Every change
/// is written into the trigger at once.
class ToolFightBarrageShooterTriggerDetailEditorView final : public Component {
public:
    static void Describe(Fields<ToolFightBarrageShooterTriggerDetailEditorView>& fields);

    /// The moments of a step that a trigger may fire at, by their value.
    static const std::vector<std::string>& MotionActionString();

    Ref<Text> TriggerName;
    Ref<Dropdown> ShooterListDropDown;
    Ref<Toggle> ToggleIsCanMove;
    /// "NULL", then the names of the monster's motion steps.
    Ref<Dropdown> DropDownMotionTween;
    Ref<Dropdown> DropDownMotionAction;
    /// The trigger's patterns, in the monster's order.
    Ref<ToolListView> ShooterRows;

    bool IsShown() const { return GetNode().IsActive(); }
    const std::shared_ptr<MonsterFightBulletBarrageShotTriggerConfig>& Trigger() const { return trigger_; }
    const std::vector<std::string>& MotionTweenNames() const { return motionNames_; }

    /// Shows the trigger. `shooters` are the monster's patterns, or null when it has none.
    void OnFireOpenEditor(IToolFightBarragePatternEditorContext& context,
                          std::shared_ptr<MonsterFightBulletBarrageShotTriggerConfig> trigger,
                          const Rows<FightBulletBarrageShotConfig>* shooters);
    /// Offers the monster's patterns anew, after one was added or removed.
    void OnUpdateView(const Rows<FightBulletBarrageShotConfig>* shooters);
    void OnFireCloseEditor();

    void InternalOnAddShooterButtonAction();
    void InternalOnFirePreviewAction();
    void OnFireExecuteMotionPreViewAction();
    void InternalInputChangeValueTweenMotionName(int index);
    void InternalInputChangeValueTweenMotionAction(int index);
    void InternalInputChangeValueIsCanMove(bool on);

private:
    void WhenCreated() override;
    void InternalDoCleanup();
    bool IsOpen() const { return IsShown() && trigger_ && context_; }
    void ShowRows();
    void SelectOwnMotion();
    void InternalOnFireRemoveShooter(int row);

    IToolFightBarragePatternEditorContext* context_ = nullptr;
    std::shared_ptr<MonsterFightBulletBarrageShotTriggerConfig> trigger_;
    std::optional<Rows<FightBulletBarrageShotConfig>> shooterList_;
    std::vector<std::string> motionNames_;
    /// The patterns that the rows show.
    Rows<FightBulletBarrageShotConfig> rowShots_;
};

}  // namespace Quondel
