#pragma once

#include "fight/world/hud/FightCharEnergyBar.h"

namespace Quondel {

class Camera;

/// A countdown: a bar that empties, and the whole seconds left, which pop as they change.
class FightCharTimerBar final : public Component {
public:
    static void Describe(Fields<FightCharTimerBar>& fields);

    void OnPrepare(float limitTime);
    /// The bar first fills up, and only then follows the time.
    void OnStartup();
    void OnClenaup();

    float LeftTime() const { return leftTime_; }
    void SetLeftTime(float seconds);

private:
    int WholeSeconds() const { return std::max(Saturate<int>(leftTime_), 0); }
    void ShowSeconds();

    Ref<Image> bar_;
    Ref<Text> text_;

    float limitTime_ = 0;
    float leftTime_ = 0;
    int shownSeconds_ = 0;
    bool isFollowing_ = false;
};

/// The HP bar, and perhaps the countdown, that float over a character. Its parent spans the camera's view.
class FightCharStatusUI final : public Component {
public:
    static void Describe(Fields<FightCharStatusUI>& fields);

    /// Null is the main camera.
    Ref<Camera> ViewCamera;
    Ref<FightCharEnergyBar> EnergyBar;
    Ref<FightCharTimerBar> TimerBar;

    void TryInit(Ref<Node> target) { target_ = target; }
    /// It shrinks with that node, but never grows.
    void SetTargetScale(Ref<Node> target) { scaleTarget_ = target; }
    void OnPrepareHP(std::int64_t hp) { EnergyBar->OnPrepare(hp, hp); }
    void OnPrepareTimer(float limitTime);
    void OnStartup();
    /// Leaves nothing of this character for the next.
    void OnCleanup();

    std::int64_t CurrentHP() const { return EnergyBar->CurrentEnergy(); }
    void SetCurrentHP(std::int64_t hp) { EnergyBar->SetCurrentEnergy(hp); }
    void ForceUpdateHPState(std::int64_t currentHp, std::int64_t maxHp) { EnergyBar->SetEnergy(currentHp, maxHp); }
    void SetLeftTime(float seconds) { TimerBar->SetLeftTime(seconds); }

private:
    void WhenCreated() override;
    void EachLateFrame() override;

    Ref<Node> target_;
    Ref<Node> scaleTarget_;
    bool hasTimer_ = false;
};

}  // namespace Quondel
