#pragma once

#include "config/GameEnums.h"
#include "framework/containers/InHierarchyPrefabFactory.h"

namespace Quondel {

class Camera;
class FightPossessionBoxUI;

/// Shows a gain as icons that burst from the field and jump into a counter. It ignores other possessions than the
/// counter's.
class FightPossessionFluidAnimationLogic final : public Component {
public:
    static void Describe(Fields<FightPossessionFluidAnimationLogic>& fields);

    Ref<FightPossessionBoxUI> TargetBoxUI;

    /// From a point of the world. The counter is refreshed as each icon arrives.
    void OnUpdatePossion(PossessionType possession, int value, Vec3 position);
    /// Without icons, at once.
    void OnUpdatePossion(PossessionType possession);

private:
    void WhenCreated() override { icons_.TryInit(prefab_); }

    void Launch(Vec2 start);
    void PunchCounter();
    Routine PlayCoinSounds(int count);

    Ref<Camera> camera_;
    Ref<Node> viewport_;
    Ref<Node> prefab_;

    InHierarchyPrefabFactory<Node> icons_;
};

}  // namespace Quondel
