#pragma once

#include <memory>

#include "app/AsksRules.h"
#include "config/items/InGameTutorialConfig.h"
#include "engine/ui/CanvasGroup.h"

namespace Quondel {

class IngameTutorialLogic;
class NetClientLogic;

/// Base of the overlays that show one step of the tutorial until the player confirms it.
class IngameTutorialGuideBase : public Component, public AsksRules {
public:
    static void Describe(Fields<IngameTutorialGuideBase>& fields);

    /// None once it is closing.
    TutorialDefFlags Step() const { return config_ ? config_->Type : TutorialDefFlags::None; }
    /// From OnFire until Exit.
    bool IsActiveLogic() const { return config_ && IsActiveInHierarchy(); }

    void OnFire(std::shared_ptr<const InGameTutorialConfig> config, IngameTutorialLogic& context);
    /// Fades out, and is destroyed.
    void Exit();

protected:
    /// Clears the step in the saved game, follows it up, and exits.
    void Confirm();
    /// Whether confirming starts the row's next step.
    virtual bool LeadsOn() const { return true; }
    /// What the step itself does when confirmed, before it is cleared.
    virtual void OnConfirmed(NetClientLogic&) {}

    void WhenDestroyed() override;

private:
    void OnCleared(bool isNewlyCleared);
    void DoClenaup();

    Ref<CanvasGroup> mainCanvas_;
    std::shared_ptr<const InGameTutorialConfig> config_;
    Ref<IngameTutorialLogic> context_;
};

}  // namespace Quondel
