#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Quondel {

class FightBossStatusUI;
class FightCharStatusUI;
class IFightUIViewLogic;
class SkeletonRenderer;
struct FightMonsterCharInfo;

/// A monster's look: skeleton, tint, HP bar, numbers and the flash of a hit. It works without a display or a record.
class FightMonsterCharView final : public Component {
public:
    static constexpr std::string_view IdleAnimation = "idle";

    static void Describe(Fields<FightMonsterCharView>& fields);

    Ref<SkeletonRenderer> Animation;

    /// Begins a life, with an HP widget of its own or, for a boss that has none, the display's boss bar.
    void OnCreateView(Ref<IFightUIViewLogic> display, std::shared_ptr<const FightMonsterCharInfo> info);
    void OnDestroyView();

    /// Where the HP bar and the numbers appear, in the world.
    Vec3 HeadPosition() const { return barPoint_->Position(); }
    void OnDamage(std::int64_t damage, bool critical);
    void OnFireDamageColorAnimation(int flashes);
    void OnUpdateLeftTime();
    /// Lets the HP widget shrink with that node.
    void SetTargetUIViewScale(Node& target);

    /// Changes nothing for a name that the skeleton lacks.
    void SetAniamtion(std::string_view name, bool loop, float timeScale);
    bool IsHasAnmation(std::string_view name) const;
    std::vector<std::string> GetAnimationNamesWithClone() const;
    /// Kept through a pause.
    float AnimationTimeScale() const { return timeScale_; }
    void SetAnimaitonScale(float timeScale);
    void SetPaused(bool paused);
    /// The tint that it returns to after a flash; a phase of 0 is none.
    void SetAnimaitonColor(float phase, Color color);
    void Mirror();

    /// The particles under "Particle/Front" and "Particle/Back" line up on either side of it.
    void SetViewSortingLayer(int order);
    void SetViewSortingLayer(std::string_view layer, int order);

private:
    void WhenCreated() override;
    void EachFrame() override;
    void ShowFill(float phase, Color color);
    void SortParticles(std::string_view path, int order, int step);

    Ref<Node> barPoint_;

    std::shared_ptr<const FightMonsterCharInfo> info_;
    Ref<IFightUIViewLogic> display_;
    Ref<FightCharStatusUI> status_;
    Ref<FightBossStatusUI> bossStatus_;
    float timeScale_ = 1;
    float tintPhase_ = 0;
    Color tint_;
    /// Counted rather than run as a routine, which would allocate at every hit.
    /// At 1 a monster under steady fire is little more than a silhouette.
    float flashStrength_ = 1;
    int flashFramesLeft_ = 0;
    bool isPaused_ = false;
};

}  // namespace Quondel
