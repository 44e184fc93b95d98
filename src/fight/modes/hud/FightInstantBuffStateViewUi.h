#pragma once

#include "app/AsksRules.h"
#include "engine/scene/Component.h"

namespace Quondel {

/// Marks the timed buffs that are running: one marker for the ad's buff, and one for the others.
class FightInstantBuffStateViewUi final : public Component, public AsksRules {
public:
    static void Describe(Fields<FightInstantBuffStateViewUi>& fields);

    /// In the lobby it then repeats every second, so that a buff is seen to run out.
    void OnUpdateView();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;

    Ref<Node> adsMarker_;
    Ref<Node> paidMarker_;
};

}  // namespace Quondel
