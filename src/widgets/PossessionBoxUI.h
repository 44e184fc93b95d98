#pragma once

#include "app/AsksRules.h"
#include "config/GameEnums.h"
#include "framework/widgets/AnimatableNumberUi.h"

namespace Quondel {

class Image;
class Text;

/// Shows how much of one possession the player has, and counts to each new amount. A box made while there is no candy
/// also counts down to the next.
class PossessionBoxUI : public Component, public AsksRules {
public:
    static void Describe(Fields<PossessionBoxUI>& fields);

    PossessionType Possession() const { return possession_; }
    const std::string& TextValue() const;
    void SetTextValue(std::string text);
    bool IsForceFireAnimation() const { return number_.IsForceFireAnimation; }
    void SetForceFireAnimation(bool force) { number_.IsForceFireAnimation = force; }

    void UpdateStat();
    virtual void OnPossessionsChanged() { UpdateStat(); }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

private:
    void OnIntValueChanged(int value);
    void UpdateAnimation(float factor);
    void OnUpdatePossessionLeftTime();

    PossessionType possession_{};
    Ref<Image> iconImage_;
    Ref<Text> valueText_;
    Ref<Node> leftTimeMainView_;
    Ref<Text> leftTimeText_;

    AnimatableNumberUi number_{*this};
};

}  // namespace Quondel
