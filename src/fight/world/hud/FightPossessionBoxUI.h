#pragma once

#include <optional>

#include "framework/widgets/AnimatableNumberUi.h"
#include "playerdata/IUserPossessionContext.h"

namespace Quondel {

class Image;
class Text;

/// Counts up what a run has won of one possession. It activates itself at the first gain.
class FightPossessionBoxUI final : public Component {
public:
    static void Describe(Fields<FightPossessionBoxUI>& fields);

    PossessionType Possession = PossessionType::Gold;
    Ref<Text> ValueText;
    Ref<Image> IconImage;

    /// The context must outlive the box, or else its DoClenaup. Without `autoUpdate` only OnPossessionsChanged counts.
    void TryInit(IUserPossessionContext& context, bool autoUpdate);
    void OnPossessionsChanged();
    void DoClenaup() { context_ = nullptr; }

    Node& IconRect() const;
    /// After TryInit: pulses at every report.
    void SetForceFireAnimation(bool force) { Require(number_).IsForceFireAnimation = force; }

private:
    void EachFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ShowValue(int value);
    void ShowPulse(float power);

    IUserPossessionContext* context_ = nullptr;
    std::optional<AnimatableNumberUi> number_;
};

}  // namespace Quondel
