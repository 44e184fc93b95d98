#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Quondel {

class CanvasGroup;
class Image;
class Text;

/// An HP bar with a trail that shows the last loss. It stays still until started, and unseen until its first change.
class FightCharEnergyBar : public Component {
public:
    static void Describe(Fields<FightCharEnergyBar>& fields);

    /// Activates it, unseen and not yet started.
    void OnPrepare(std::int64_t current, std::int64_t max);
    void OnStartup();
    void OnClenaup();

    std::int64_t CurrentEnergy() const { return current_; }
    std::int64_t MaxEnergy() const { return max_; }
    void SetCurrentEnergy(std::int64_t current);
    /// A full bar that stays full does not show itself for this.
    void SetEnergy(std::int64_t current, std::int64_t max);

protected:
    float Ratio() const { return max_ == 0 ? 0 : static_cast<float>(current_) / static_cast<float>(max_); }
    virtual void WhenShownValueChanges() {}

private:
    void Animate();
    void AnimateTrail();
    void CatchUpTrail();

    Ref<Image> bar_;
    Ref<Image> trail_;
    Ref<CanvasGroup> group_;
    bool restartsTrail_ = false;

    std::int64_t current_ = 0;
    std::int64_t max_ = 0;
    bool isStarted_ = false;
};

/// The same with its value in figures.
class FightCharEnergyPercentBar final : public FightCharEnergyBar {
public:
    static void Describe(Fields<FightCharEnergyPercentBar>& fields);

    /// "33.3%" rather than "333 / 1000".
    bool IsPercent = true;

private:
    void WhenShownValueChanges() override;

    Ref<Text> text_;
};

}  // namespace Quondel
