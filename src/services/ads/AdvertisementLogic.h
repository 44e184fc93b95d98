#pragma once

#include <string_view>
#include <vector>

#include "framework/core/AppContextBehaviour.h"
#include "services/ads/IAdsProvider.h"

namespace Quondel {

struct AdvertisementAnalytics {
    AdsProvider Provider = AdsProvider::None;
    int RewardAdsTryCount = 0;
};

/// Shows rewarded ads, interstitials and banners from whichever of two networks has one.
///
/// The game's clock, animations and sound stop for a full-screen ad. Half a second after it, they go on at normal speed
/// and the caller is answered. While one is showing, or when no network is ready, the answer is Failed at once.
class AdvertisementLogic : public PX::AppContextBehaviour {
public:
    /// Registers the networks, in an order that is drawn once for the run.
    void CheckInit() override;

    bool IsShowing() const { return showing_; }
    bool IsShowBanner() const { return showingBanner_; }
    /// Null before the networks are registered.
    Ref<IAdsProvider> GetProvider(AdsProvider provider) const;
    const AdvertisementAnalytics* GetProviderAnalytics(AdsProvider provider) const;

    bool IsReadyPlacement(std::string_view placement);
    bool IsReadyNoneRewardPlacement(std::string_view placement);
    /// A rewarded ad.
    void OnFireAdvertisement(std::string_view placement, AdsPlayCallback callback);
    /// An interstitial.
    void OnFireNoneRewardAdvertisement(std::string_view placement, AdsPlayCallback callback);

    void ShowBanner(std::string_view placement, AdsBannerCallback callback);
    /// An empty placement closes all.
    void CloseBanner(std::string_view placement);

private:
    using Readiness = bool (IAdsProvider::*)(std::string_view);

    struct Network {
        Ref<IAdsProvider> Adapter;
        AdvertisementAnalytics Analytics;
    };

    template <class Adapter>
    void Register();
    const Network* Find(AdsProvider provider) const;
    bool IsAnyReady(Readiness isReady, std::string_view placement);
    Network* Choose(Readiness isReady, std::string_view placement);
    /// Pauses the game, and answers what the adapter is to call when its ad ends.
    AdsPlayCallback BeginShow(AdsPlayCallback callback);
    Routine EndShow(AdsPlayResult result, AdsPlayCallback callback);

    /// In the order in which they are tried.
    std::vector<Network> networks_;
    bool showing_ = false;
    bool showingBanner_ = false;
};

}  // namespace Quondel
