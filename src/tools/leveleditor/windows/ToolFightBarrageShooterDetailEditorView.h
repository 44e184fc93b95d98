#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/barrage/FightBulletBarrageShotConfig.h"
#include "engine/scene/Component.h"

namespace Quondel {

class Dropdown;
class IToolFightBarragePatternEditorContext;
class Text;
class ToolPropertyPanel;

/// The parameters of one bullet pattern, of any of the six kinds. It edits a copy of the pattern's script, laid out
/// from the kind's field table; the save button hands the copy to the pattern window, which writes it into the
/// pattern. Closing it, or opening another pattern, drops what was not saved.
class ToolFightBarrageShooterDetailEditorView final : public Component {
public:
    static void Describe(Fields<ToolFightBarrageShooterDetailEditorView>& fields);

    /// The kind's script as a new shooter starts it.
    static AnyShotScript DefaultScript(FightBulletBarrageShooterType type);
    /// The bullet templates that the bullet drop-down offers; entry i is bullet number i + 1.
    static const std::vector<std::string>& ResNumbers();

    Ref<Text> ShooterName;
    /// The kind's fields but the bullet's template.
    Ref<ToolPropertyPanel> Properties;
    Ref<Dropdown> InputResNumber;

    bool IsEditing() const { return static_cast<bool>(shot_); }
    const std::shared_ptr<FightBulletBarrageShotConfig>& ShotConfig() const { return shot_; }
    /// A copy of the edited script: later edits leave it as it is.
    AnyShotScript ShooterScript() const { return *script_; }
    bool OnFireVaildConfirm() const { return IsEditing(); }

    /// Loads the copy from the pattern's script, or fills the kind's defaults and saves them at once when the pattern
    /// has none yet, and shows the view.
    void OpenEditorView(std::shared_ptr<FightBulletBarrageShotConfig> shot,
                        IToolFightBarragePatternEditorContext& context);
    /// Stops the pattern's preview and hides the view.
    void CloseEditorView();

    void InternalOnFirePreviewAction();
    void InternalOnFireSaveAction();
    void InternalInputChangeValueResNumber(int index);

private:
    void WhenCreated() override;
    void InternalOnUpdateView();

    std::shared_ptr<FightBulletBarrageShotConfig> shot_;
    IToolFightBarragePatternEditorContext* context_ = nullptr;
    std::shared_ptr<AnyShotScript> script_ = std::make_shared<AnyShotScript>();
    float loadedDepth_ = 0;
};

}  // namespace Quondel
