#pragma once

#include <memory>

#include "app/AsksRules.h"
#include "engine/scene/Component.h"

namespace Quondel {

inline namespace NetDatastructure {
struct DailyAdsRewardsInfo;
}

class ButtonControl;
class Image;
class Text;

/// A daily gift: one free claim in each window, then claims for watching an ad up to the day's limit, and a countdown
/// once they are used up. It looks again once a second.
class DailyAdsRewardsBoxUi : public Component, public AsksRules {
public:
    static void Describe(Fields<DailyAdsRewardsBoxUi>& fields);

    void OnUpdateView();

    /// Null until the gift is first taken.
    std::shared_ptr<const DailyAdsRewardsInfo> UserInfo() const;
    /// The next claim is the window's free one.
    bool IsFreeReward() const;

private:
    void WhenCreated() override;
    void WhenEnabled() override { OnUpdateView(); }
    void WhenDisabled() override { CancelCall(&DailyAdsRewardsBoxUi::OnUpdateView); }

    void OnFireClaim();
    void Hide(const char* why);

    int uniqueNum_ = 0;
    Ref<Text> leftCountText_;
    Ref<ButtonControl> rewardButton_;
    Ref<Node> adsButton_;
    Ref<Node> disButton_;
    Ref<Image> rewardImage_;
    Ref<Text> rewardCountText_;
    Ref<Node> newIcon_;
};

}  // namespace Quondel
