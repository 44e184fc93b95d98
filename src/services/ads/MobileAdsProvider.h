#pragma once

#include <map>
#include <memory>

#include "services/ads/FullScreenAdsProvider.h"
#include "services/ads/IMobileAdsClient.h"

namespace Quondel {

/// The adapter of the mobile-ads network: rewarded ads, interstitials and banners. It keeps one ad of each full-screen
/// kind loaded, but never reports its interstitial as ready, which leaves those to the other network.
class MobileAdsProvider : public FullScreenAdsProvider {
public:
    void WhenCreated() override;

    AdsProvider Provider() const override { return AdsProvider::MobileAds; }
    bool IsShowing() const override { return showing_; }

    bool IsReadyPlacement(std::string_view placement) override;
    bool IsReadyNoneRewardPlacement(std::string_view placement) override;
    /// An ad that has yet to load is waited for.
    void ShowAdvertisement(std::string_view placement, AdsPlayCallback callback) override;
    void ShowAdvertisementNoneReward(std::string_view placement, AdsPlayCallback callback) override;
    void ShowBanner(std::string_view placement, AdsBannerCallback callback) override;
    void CloseBanner(std::string_view placement) override;

private:
    // These two replace an ad that is not loaded, and answer whether there now is a loaded one.
    bool RequestRewarded(std::string_view placement);
    bool RequestInterstitial(std::string_view placement);

    void OnRewardedLoaded();
    void OnRewardedFailedToLoad(std::string_view error);
    void OnRewardedClosed();
    void OnInterstitialClosed();
    void OnBannerLoaded();

    std::shared_ptr<IMobileAd> rewarded_;
    std::shared_ptr<IMobileAd> interstitial_;
    /// By ad unit.
    std::map<std::string_view, std::shared_ptr<IMobileAd>> banners_;
    AdsBannerCallback bannerCallback_;
    bool rewardEarned_ = false;
};

}  // namespace Quondel
