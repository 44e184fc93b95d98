#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Quondel {

class FightCharStatusUI;
class IFightCharacterLogic;
class IFightUIViewLogic;
class SkeletonRenderer;

/// The hero's look: skeleton, costume, HP bar, numbers and the blink after a hit. It works without a display.
class FightHeroCharView final : public Component {
public:
    static void Describe(Fields<FightHeroCharView>& fields);

    Ref<SkeletonRenderer> Animation;

    /// Where arrows start, in the world.
    Vec3 BulletBeginPos() const { return bowPoint_->Position(); }
    /// Beside it: right, left, further right, further left and so on.
    Vec3 GetSubArrowBeginPos(int index) const;

    /// Takes an HP widget, and dresses the hero in the costume of that number.
    void TryInit(Ref<IFightCharacterLogic> hero, Ref<IFightUIViewLogic> display, int costume);
    /// Puts on the costume of that number, with its effect.
    void SetSkin(int costume);
    /// Gives the widget back.
    void OnDestroyView();

    void OnFireMoving() { Play("move", 1); }
    void OnFireIdle() { Play("idle", 1); }
    void OnFireBullet(float timeScale) { Play("attack", timeScale); }

    void OnDamage(std::int64_t damage, float blinkSeconds);
    void OnHealing(std::int64_t heal);
    void OnForceUpdateHPState(std::int64_t currentHp, std::int64_t maxHp);

private:
    void Play(std::string_view animation, float timeScale);
    void RefreshHp();
    Routine Blink(float seconds);

    Ref<Node> bowPoint_;
    Ref<Node> hpBarPoint_;

    Ref<IFightCharacterLogic> hero_;
    Ref<IFightUIViewLogic> display_;
    Ref<FightCharStatusUI> status_;
    Ref<Node> costumeEffect_;
    RoutineHandle blink_;
};

}  // namespace Quondel
