/*
 * Simulates both ad networks with log lines and callbacks queued through PostToNextFrame, so no
 * event arrives inside the call that caused it. A mobile ad queues its load on construction; a
 * full-screen show then raises Opening, and a frame later Closed, with RewardEarned before it for
 * a rewarded ad. The network client works by placement instead, through the one set of events that
 * Initialize stores, so Initialize has to come before Load and Show.
 */
#include "services/ads/LocalAds.h"

#include "base/Log.h"
#include "services/NextFrameQueue.h"

namespace Quondel {
namespace {

class LocalMobileAd final : public IMobileAd, public Tracked, public std::enable_shared_from_this<LocalMobileAd> {
public:
    LocalMobileAd(MobileAdFormat format, std::string_view unitId, MobileAdEvents events)
        : format_(format), unitId_(unitId), events_(std::move(events)) {
        // Bound to the object without owning it, so that letting go of the ad cancels the load. No
        // shared_ptr owns the object yet, so shared_from_this could not be used here.
        PostToNextFrame({this, &LocalMobileAd::FinishLoading});
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        if (!loaded_) return;
        Log::Info("Mobile ads: showing {0}", unitId_);
        if (format_ == MobileAdFormat::Banner) return;
        // Cleared at once: a second Show in the same frame does nothing, and an owner that asks
        // IsLoaded knows it needs a new ad.
        loaded_ = false;
        // The queued steps share ownership of the ad, so a show that has begun still reports its
        // end after the owner has replaced the ad.
        PostToNextFrame([self = shared_from_this()] {
            self->events_.Opening();
            PostToNextFrame([self] { self->Close(); });
        });
    }

    void Hide() override { Log::Info("Mobile ads: hiding {0}", unitId_); }

private:
    void FinishLoading() {
        if (unitId_.empty()) return events_.FailedToLoad("there is no such ad unit");
        loaded_ = true;
        // Show ignores an ad that is not loaded, so the flag has to be set first.
        if (format_ == MobileAdFormat::Banner) Show();
        events_.Loaded();
    }

    void Close() {
        // The reward is reported before the close, because MobileAdsProvider decides the result
        // when Closed arrives.
        if (format_ == MobileAdFormat::Rewarded) events_.RewardEarned();
        events_.Closed();
    }

    MobileAdFormat format_;
    std::string unitId_;
    MobileAdEvents events_;
    bool loaded_ = false;
};

}  // namespace

void LocalMobileAds::Initialize(std::string_view appId, Action completed) {
    Log::Info("Mobile ads: starting for {0}", appId);
    PostToNextFrame(std::move(completed));
}

void LocalMobileAds::SetApplicationVolume(float volume) {
    Log::Info("Mobile ads: volume {0}", volume);
}

std::shared_ptr<IMobileAd> LocalMobileAds::Load(MobileAdFormat format, std::string_view unitId, MobileAdEvents events) {
    return std::make_shared<LocalMobileAd>(format, unitId, std::move(events));
}

void LocalNetworkAds::Initialize(std::string_view appId, NetworkAdsEvents events) {
    Log::Info("Network ads: starting for {0}", appId);
    events_ = std::move(events);
    const auto finish = [this] {
        initialized_ = true;
        events_.Initialized(true);
    };
    PostToNextFrame({this, finish});
}

void LocalNetworkAds::Load(std::string placement) {
    PostToNextFrame({this, [this, placement] { events_.Loaded(placement); }});
}

void LocalNetworkAds::Show(std::string placement) {
    // A request during another show is dropped without an event. NetworkAdsProvider::OnLoaded can
    // repeat a request in this way.
    if (std::exchange(busy_, true)) return;
    PostToNextFrame({this, [this, placement] { Start(placement); }});
}

void LocalNetworkAds::Start(const std::string& placement) {
    Log::Info("Network ads: showing {0}", placement);
    showing_ = true;
    events_.ShowStarted(placement);
    PostToNextFrame({this, [this, placement] { End(placement); }});
}

void LocalNetworkAds::End(const std::string& placement) {
    // Both flags fall before the event, so a handler can ask for the next show from inside it.
    busy_ = showing_ = false;
    events_.ShowEnded(placement, NetworkAdEnding::Completed);
}

}  // namespace Quondel
