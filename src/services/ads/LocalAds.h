#pragma once

#include "services/ads/IMobileAdsClient.h"
#include "services/ads/INetworkAdsClient.h"

// The embedded ad networks. Their ads are lines in the log: one loads in a frame, opens a frame after it is asked for,
// and has been watched to the end a frame later.

namespace Quondel {

class LocalMobileAds : public IMobileAdsClient {
public:
    void Initialize(std::string_view appId, Action completed) override;
    void SetApplicationVolume(float volume) override;
    std::shared_ptr<IMobileAd> Load(MobileAdFormat format, std::string_view unitId, MobileAdEvents events) override;
};

class LocalNetworkAds : public INetworkAdsClient, public Tracked {
public:
    void Initialize(std::string_view appId, NetworkAdsEvents events) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsShowing() const override { return showing_; }
    void Load(std::string placement) override;
    void Show(std::string placement) override;

private:
    void Start(const std::string& placement);
    void End(const std::string& placement);

    NetworkAdsEvents events_;
    bool initialized_ = false;
    /// From the request for a show until its end.
    bool busy_ = false;
    bool showing_ = false;
};

}  // namespace Quondel
