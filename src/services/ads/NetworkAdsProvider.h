#pragma once

#include <set>
#include <string>

#include "services/ads/FullScreenAdsProvider.h"
#include "services/ads/INetworkAdsClient.h"

namespace Quondel {

/// The adapter of the network without banners. Only a show that is watched to its end loads its placement again.
class NetworkAdsProvider : public FullScreenAdsProvider {
public:
    void WhenCreated() override;

    AdsProvider Provider() const override { return AdsProvider::NetworkAds; }
    bool IsShowing() const override;

    bool IsReadyPlacement(std::string_view placement) override;
    bool IsReadyNoneRewardPlacement(std::string_view placement) override { return IsReadyPlacement(placement); }
    void ShowAdvertisement(std::string_view placement, AdsPlayCallback callback) override;
    void ShowAdvertisementNoneReward(std::string_view placement, AdsPlayCallback callback) override;

private:
    void Show(std::string_view placement, bool rewarded, AdsPlayCallback callback);
    void OnInitialized(bool succeeded);
    void OnLoaded(const std::string& placement);
    void OnShowStarted(const std::string& placement);
    void OnShowEnded(const std::string& placement, NetworkAdEnding ending);

    /// Loaded, and not yet shown.
    std::set<std::string, std::less<>> loaded_;
    /// The placement of the last show, if that was a rewarded one.
    std::string rewardedPlacement_;
};

}  // namespace Quondel
