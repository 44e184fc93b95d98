#pragma once

#include "engine/scene/Component.h"
#include "services/ads/IAdsProvider.h"

namespace Quondel {

/// Takes a network's place without any ads: every full-screen show is Finished at once. It is not registered.
class DummyAdsProvider : public Component, public IAdsProvider {
public:
    AdsProvider Provider() const override { return AdsProvider::NetworkAds; }
    bool IsShowing() const override { return false; }
    bool IsWaitShowing() const override { return false; }
    bool IsAvailable() const override { return true; }
    void SetUsing(bool) override {}

    bool IsReadyPlacement(std::string_view) override { return true; }
    bool IsReadyNoneRewardPlacement(std::string_view) override { return true; }
    void ShowAdvertisement(std::string_view, AdsPlayCallback callback) override { callback(AdsPlayResult::Finished); }
    void ShowAdvertisementNoneReward(std::string_view, AdsPlayCallback callback) override {
        callback(AdsPlayResult::Finished);
    }
};

}  // namespace Quondel
