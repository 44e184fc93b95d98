/*
 * Picks an ad network for a placement, shows its ad and freezes the game meanwhile. CheckInit
 * fills the network list, and Choose takes the first entry that is ready and available. For a
 * full-screen ad, BeginShow freezes the game and wraps the caller's callback; the adapter calls
 * the wrapper at the end, and EndShow waits, unfreezes and answers. The showing_ flag spans that
 * whole path and keeps out a second full-screen ad. Banners use the MobileAds network alone and do
 * not pause the game.
 */
#include "services/ads/AdvertisementLogic.h"

#include <algorithm>

#include "app/GameClock.h"
#include "base/Random.h"
#include "framework/core/Application.h"
#include "services/ads/MobileAdsProvider.h"
#include "services/ads/NetworkAdsProvider.h"

namespace Quondel {
namespace {

constexpr float AnswerDelaySeconds = 0.5f;

void SetGamePaused(bool paused) {
    // Resuming sets the scale to 1; a different scale in force before the ad is not remembered.
    GameClock::SetTimeScale(paused ? 0 : 1);
    GameClock::SetAnimationTimeScale(paused ? 0 : 1);
    PX::Application::SetAudioPause(paused);
}

}  // namespace

template <class Adapter>
void AdvertisementLogic::Register() {
    const Ref<Node> node = Node::Create(ShortTypeName(typeid(Adapter)), GetNode());
    const Ref<IAdsProvider> adapter = node->Add<Adapter>();
    // The provider stored in the analytics is also the key by which Find looks up a network.
    networks_.push_back({adapter, {adapter->Provider()}});
}

void AdvertisementLogic::CheckInit() {
    // A second call changes nothing. The list grows only in this method, so the pointers that Find
    // and Choose return into it stay valid afterwards.
    if (!networks_.empty()) return;
    if (Random::Current().Int(0, 2) == 1) {
        Register<MobileAdsProvider>();
        Register<NetworkAdsProvider>();
    } else {
        Register<NetworkAdsProvider>();
        Register<MobileAdsProvider>();
    }
}

Ref<IAdsProvider> AdvertisementLogic::GetProvider(AdsProvider provider) const {
    const Network* network = Find(provider);
    return network ? network->Adapter : nullptr;
}

const AdvertisementAnalytics* AdvertisementLogic::GetProviderAnalytics(AdsProvider provider) const {
    const Network* network = Find(provider);
    return network ? &network->Analytics : nullptr;
}

bool AdvertisementLogic::IsReadyPlacement(std::string_view placement) {
    return IsAnyReady(&IAdsProvider::IsReadyPlacement, placement);
}

bool AdvertisementLogic::IsReadyNoneRewardPlacement(std::string_view placement) {
    return IsAnyReady(&IAdsProvider::IsReadyNoneRewardPlacement, placement);
}

void AdvertisementLogic::OnFireAdvertisement(std::string_view placement, AdsPlayCallback callback) {
    Network* network = showing_ ? nullptr : Choose(&IAdsProvider::IsReadyPlacement, placement);
    // Answered inside this call, with the game not paused and no try counted.
    if (!network) return callback(AdsPlayResult::Failed);
    // Counted before the show, so the number covers attempts, whatever their result.
    ++network->Analytics.RewardAdsTryCount;
    network->Adapter->ShowAdvertisement(placement, BeginShow(std::move(callback)));
}

void AdvertisementLogic::OnFireNoneRewardAdvertisement(std::string_view placement, AdsPlayCallback callback) {
    if (showing_) return callback(AdsPlayResult::Failed);

    // Interstitials try MobileAds first, whatever order was drawn. If it is not ready, the choice
    // falls back to the list order. No try is counted on this path.
    const Network* preferred = Find(AdsProvider::MobileAds);
    const bool isPreferredReady = preferred && !preferred->Adapter->IsShowing() &&
                                  preferred->Adapter->IsReadyNoneRewardPlacement(placement) &&
                                  preferred->Adapter->IsAvailable();
    const Network* network =
        isPreferredReady ? preferred : Choose(&IAdsProvider::IsReadyNoneRewardPlacement, placement);
    if (!network) return callback(AdsPlayResult::Failed);
    network->Adapter->ShowAdvertisementNoneReward(placement, BeginShow(std::move(callback)));
}

void AdvertisementLogic::ShowBanner(std::string_view placement, AdsBannerCallback callback) {
    const Ref<IAdsProvider> adapter = GetProvider(AdsProvider::MobileAds);
    if (!adapter) return callback(AdsBannerResult::Failed);

    const auto receive = [this, callback](AdsBannerResult result) {
        // Only Open sets the flag; other results reach the caller without changing it.
        if (result == AdsBannerResult::Open) showingBanner_ = true;
        callback(result);
    };
    adapter->ShowBanner(placement, {this, receive});
}

void AdvertisementLogic::CloseBanner(std::string_view placement) {
    if (const Ref<IAdsProvider> adapter = GetProvider(AdsProvider::MobileAds)) adapter->CloseBanner(placement);
    showingBanner_ = false;
}

const AdvertisementLogic::Network* AdvertisementLogic::Find(AdsProvider provider) const {
    for (const Network& network : networks_) {
        if (network.Analytics.Provider == provider) return &network;
    }
    return nullptr;
}

bool AdvertisementLogic::IsAnyReady(Readiness isReady, std::string_view placement) {
    // Asks for readiness alone, not whether an adapter is available or an ad is showing, so a show
    // may still be answered Failed after a true here.
    return std::ranges::any_of(networks_,
                               [&](const Network& network) { return (*network.Adapter.*isReady)(placement); });
}

AdvertisementLogic::Network* AdvertisementLogic::Choose(Readiness isReady, std::string_view placement) {
    for (Network& network : networks_) {
        IAdsProvider& adapter = *network.Adapter;
        // A showing network ends the search instead of being passed over, so those after it are
        // not tried. A network that is merely not ready is skipped, and the next one gets its
        // turn.
        if (adapter.IsShowing()) break;
        if ((adapter.*isReady)(placement) && adapter.IsAvailable()) return &network;
    }
    return nullptr;
}

AdsPlayCallback AdvertisementLogic::BeginShow(AdsPlayCallback callback) {
    // This runs while the adapter's arguments are evaluated, so the game is paused and the flag
    // set before the adapter starts, even if it answers at once.
    SetGamePaused(true);
    showing_ = true;
    return {this, [this, callback](AdsPlayResult result) { StartRoutine(EndShow(result, callback)); }};
}

Routine AdvertisementLogic::EndShow(AdsPlayResult result, AdsPlayCallback callback) {
    co_await WaitSeconds(AnswerDelaySeconds);
    SetGamePaused(false);
    // Cleared before the callback, so the caller can ask for another ad from inside it; otherwise
    // that request would be answered Failed.
    showing_ = false;
    callback(result);
}

}  // namespace Quondel
