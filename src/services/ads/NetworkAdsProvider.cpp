/*
 * Keeps track of the placements the network has loaded and runs a show through the network's
 * events. Once initialized, the network is asked for both placements, and OnLoaded records each
 * that arrives in loaded_. Show accepts only a recorded placement and sets waiting_; the start of
 * the show takes the placement out of loaded_, and its end or failure answers the caller.
 */
#include "services/ads/NetworkAdsProvider.h"

#include "base/BuildSettings.h"
#include "base/Log.h"
#include "config/Const_Values.h"
#include "services/ServiceClients.h"

namespace Quondel {
namespace {

INetworkAdsClient& Client() {
    return *ServiceClients::Current().NetworkAds;
}

void LogLoadFailure(const std::string& placement, std::string_view error) {
    Log::Info("The network ad {0} failed to load: {1}", placement, error);
}

}  // namespace

void NetworkAdsProvider::WhenCreated() {
    const NetworkAdsEvents events{
        .Initialized = {this, &NetworkAdsProvider::OnInitialized},
        .Loaded = {this, &NetworkAdsProvider::OnLoaded},
        .LoadFailed = LogLoadFailure,
        .ShowStarted = {this, &NetworkAdsProvider::OnShowStarted},
        .ShowFailed = {this, [this] { EndShow(AdsPlayResult::Failed); }},
        .ShowEnded = {this, &NetworkAdsProvider::OnShowEnded},
    };
    Client().Initialize(BuildSettings::NetworkAdsAppId, events);
}

bool NetworkAdsProvider::IsShowing() const {
    // Both must agree. LocalNetworkAds drops its flag before it raises ShowEnded, so this is
    // already false inside that handler.
    return showing_ && Client().IsShowing();
}

bool NetworkAdsProvider::IsReadyPlacement(std::string_view placement) {
    return Client().IsInitialized() && loaded_.contains(placement);
}

void NetworkAdsProvider::ShowAdvertisement(std::string_view placement, AdsPlayCallback callback) {
    Show(placement, true, std::move(callback));
}

void NetworkAdsProvider::ShowAdvertisementNoneReward(std::string_view placement, AdsPlayCallback callback) {
    Show(placement, false, std::move(callback));
}

void NetworkAdsProvider::Show(std::string_view placement, bool rewarded, AdsPlayCallback callback) {
    // A placement that has not loaded is refused at once, not waited for.
    if (!loaded_.contains(placement) || !IsAvailable()) return callback(AdsPlayResult::Failed);
    BeginShow(std::move(callback));
    waiting_ = true;
    // Left empty for an unrewarded show, which keeps OnLoaded from repeating that one.
    rewardedPlacement_ = rewarded ? placement : "";
    Client().Show(std::string(placement));
}

void NetworkAdsProvider::OnInitialized(bool succeeded) {
    // After a failed start the provider is switched off and no load is requested.
    if (!succeeded) return SetUsing(false);
    Client().Load(std::string(Const_Values::ADS_UNIT_ID_REWARDAD));
    Client().Load(std::string(Const_Values::ADS_UNIT_ID_INTERSTITIALAD));
}

void NetworkAdsProvider::OnLoaded(const std::string& placement) {
    loaded_.insert(placement);
    // Whichever placement has just loaded, a rewarded show that has yet to start is requested
    // again under its own placement.
    if (waiting_ && !rewardedPlacement_.empty()) Client().Show(rewardedPlacement_);
}

void NetworkAdsProvider::OnShowStarted(const std::string& placement) {
    MarkShowing();
    loaded_.erase(placement);
}

void NetworkAdsProvider::OnShowEnded(const std::string& placement, NetworkAdEnding ending) {
    if (ending == NetworkAdEnding::Completed) {
        EndShow(AdsPlayResult::Finished);
        Client().Load(placement);
    } else {
        // An Unknown ending is answered as Failed.
        EndShow(ending == NetworkAdEnding::Skipped ? AdsPlayResult::Skipped : AdsPlayResult::Failed);
    }
}

}  // namespace Quondel
