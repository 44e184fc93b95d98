#pragma once

#include <memory>

namespace Quondel {

class IAnalyticsClient;
class IBackendClient;
class IGamesServicesClient;
class IMobileAdsClient;
class INetworkAdsClient;
class IPushClient;

/// The game's end of each outside service. They start as the embedded ones, which need no set-up and send nothing off
/// the machine; a port or a test puts its own in their place before the first use.
struct ServiceClients {
    ServiceClients();
    ~ServiceClients();

    static ServiceClients& Current();

    std::unique_ptr<IBackendClient> Backend;
    std::unique_ptr<IGamesServicesClient> GamesServices;
    std::unique_ptr<IAnalyticsClient> Analytics;
    std::unique_ptr<IPushClient> Push;
    std::unique_ptr<IMobileAdsClient> MobileAds;
    std::unique_ptr<INetworkAdsClient> NetworkAds;
};

}  // namespace Quondel
