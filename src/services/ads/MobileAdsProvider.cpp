/*
 * Turns requests for shows into single-use ad objects, and the events of those objects into
 * answers. RequestRewarded and RequestInterstitial keep or replace the two full-screen ads, and
 * closing one ends the show and requests its successor. A rewarded show may begin before its ad
 * has loaded: waiting_ then tells the load handlers to start or fail it. Banners take a path of
 * their own, kept by ad unit and answered through bannerCallback_.
 */
#include "services/ads/MobileAdsProvider.h"

#include "base/BuildSettings.h"
#include "base/Log.h"
#include "config/Const_Values.h"
#include "services/ServiceClients.h"

namespace Quondel {
namespace {

using Const_Values::ADS_UNIT_ID_BANNER;
using Const_Values::ADS_UNIT_ID_INTERSTITIALAD;
using Const_Values::ADS_UNIT_ID_REWARDAD;
using enum AdsPlayResult;

constexpr float AdVolume = 0.6f;

IMobileAdsClient& Client() {
    return *ServiceClients::Current().MobileAds;
}

/// Empty for an unknown placement.
std::string_view UnitOf(std::string_view placement) {
    if (placement == ADS_UNIT_ID_REWARDAD) return BuildSettings::RewardedAdUnit;
    if (placement == ADS_UNIT_ID_INTERSTITIALAD) return BuildSettings::InterstitialAdUnit;
    return placement == ADS_UNIT_ID_BANNER ? BuildSettings::BannerAdUnit : "";
}

void LogLoadFailure(std::string_view error) {
    Log::Info("A mobile ad failed to load: {0}", error);
}

}  // namespace

void MobileAdsProvider::WhenCreated() {
    // The completion only logs; the requests below do not wait for it.
    Client().Initialize(BuildSettings::MobileAdsAppId, [] { Log::Info("The mobile-ads network is ready"); });
    Client().SetApplicationVolume(AdVolume);
    RequestRewarded(ADS_UNIT_ID_REWARDAD);
    RequestInterstitial(ADS_UNIT_ID_INTERSTITIALAD);
}

bool MobileAdsProvider::IsReadyPlacement(std::string_view placement) {
    if (placement == ADS_UNIT_ID_REWARDAD) return RequestRewarded(placement);
    // An interstitial placement starts a load here but still gets false. An unknown placement gets
    // false and loads nothing.
    return placement == ADS_UNIT_ID_INTERSTITIALAD && IsReadyNoneRewardPlacement(placement);
}

bool MobileAdsProvider::IsReadyNoneRewardPlacement(std::string_view placement) {
    // Called for its effect alone: it gets an interstitial loaded for ShowAdvertisementNoneReward,
    // which does not consult this method.
    RequestInterstitial(placement);
    return false;
}

void MobileAdsProvider::ShowAdvertisement(std::string_view placement, AdsPlayCallback callback) {
    if (!IsAvailable()) return callback(Failed);
    BeginShow(std::move(callback));
    // Without a loaded ad the request returns false and waiting_ becomes true; OnRewardedLoaded
    // then starts the show, or OnRewardedFailedToLoad answers Failed. With a loaded ad waiting_ is
    // false and the show starts here.
    waiting_ = !RequestRewarded(placement);
    if (!waiting_) rewarded_->Show();
}

void MobileAdsProvider::ShowAdvertisementNoneReward(std::string_view placement, AdsPlayCallback callback) {
    // The pending check comes first, because an interstitial on screen no longer counts as loaded
    // and the request would replace it. An ad that is not loaded is not waited for: the answer is
    // Failed, but its load has been started.
    if (IsAnswerPending() || !RequestInterstitial(placement)) return callback(Failed);
    BeginShow(std::move(callback));
    interstitial_->Show();
}

void MobileAdsProvider::ShowBanner(std::string_view placement, AdsBannerCallback callback) {
    bannerCallback_ = std::move(callback);
    const std::string_view unit = UnitOf(placement);
    // Indexing adds an empty pointer for a new unit, filled by the Load below. The keys are views,
    // so the text behind them must outlive the map.
    std::shared_ptr<IMobileAd>& banner = banners_[unit];
    if (banner) {
        banner->Show();
        return OnBannerLoaded();
    }
    banner = Client().Load(MobileAdFormat::Banner, unit,
                           {.Loaded = {this, &MobileAdsProvider::OnBannerLoaded}, .FailedToLoad = LogLoadFailure});
}

void MobileAdsProvider::CloseBanner(std::string_view placement) {
    for (const auto& [unit, banner] : banners_) {
        // An empty placement hides the banners of all units.
        if (placement.empty() || unit == UnitOf(placement)) banner->Hide();
    }
}

bool MobileAdsProvider::RequestRewarded(std::string_view placement) {
    // A loaded ad is kept whatever the placement, which only picks the unit of a new load.
    if (rewarded_ && rewarded_->IsLoaded()) return true;
    const MobileAdEvents events{
        .Loaded = {this, &MobileAdsProvider::OnRewardedLoaded},
        .FailedToLoad = {this, &MobileAdsProvider::OnRewardedFailedToLoad},
        .Opening = {this, &MobileAdsProvider::MarkShowing},
        .RewardEarned = {this, [this] { rewardEarned_ = true; }},
        .Closed = {this, &MobileAdsProvider::OnRewardedClosed},
    };
    rewarded_ = Client().Load(MobileAdFormat::Rewarded, UnitOf(placement), events);
    return rewarded_->IsLoaded();
}

bool MobileAdsProvider::RequestInterstitial(std::string_view placement) {
    if (interstitial_ && interstitial_->IsLoaded()) return true;
    const MobileAdEvents events{
        .Loaded = [] { Log::Info("A mobile interstitial has loaded"); },
        .FailedToLoad = LogLoadFailure,
        .Opening = {this, &MobileAdsProvider::MarkShowing},
        .Closed = {this, &MobileAdsProvider::OnInterstitialClosed},
    };
    interstitial_ = Client().Load(MobileAdFormat::Interstitial, UnitOf(placement), events);
    return interstitial_->IsLoaded();
}

void MobileAdsProvider::OnRewardedLoaded() {
    if (waiting_) rewarded_->Show();
}

void MobileAdsProvider::OnRewardedFailedToLoad(std::string_view error) {
    LogLoadFailure(error);
    if (waiting_) EndShow(Failed);
}

void MobileAdsProvider::OnRewardedClosed() {
    const bool earned = std::exchange(rewardEarned_, false);
    // The arguments are worked out before EndShow runs. RewardEarned then Closed gives Finished,
    // Opening then Closed gives Skipped, and Closed alone gives Failed. Taking the flag with
    // exchange keeps a reward from counting for the next ad.
    EndShow(earned ? Finished : showing_ ? Skipped : Failed);
    RequestRewarded(ADS_UNIT_ID_REWARDAD);
}

void MobileAdsProvider::OnInterstitialClosed() {
    // There is no reward to check, so any close counts as Finished.
    EndShow(Finished);
    RequestInterstitial(ADS_UNIT_ID_INTERSTITIALAD);
}

void MobileAdsProvider::OnBannerLoaded() {
    // The slot is emptied before the call, so a callback that asks for another banner can store
    // its own without having it wiped.
    std::exchange(bannerCallback_, nullptr)(AdsBannerResult::Open);
}

}  // namespace Quondel
