/*
 * Fills each service slot with its embedded client and hands out the engine-local set that the
 * game shares.
 */
#include "services/ServiceClients.h"

#include "engine/EngineLocal.h"
#include "services/ads/LocalAds.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/backend/LocalBackend.h"
#include "services/games/LocalGamesServices.h"

namespace Quondel {
namespace {

EngineLocal<ServiceClients> clients;

}  // namespace

ServiceClients::ServiceClients()
    : Backend(std::make_unique<LocalBackend>()),
      GamesServices(std::make_unique<LocalGamesServices>()),
      Analytics(std::make_unique<LocalAnalytics>()),
      Push(std::make_unique<LocalPush>()),
      MobileAds(std::make_unique<LocalMobileAds>()),
      NetworkAds(std::make_unique<LocalNetworkAds>()) {}

// Defined here because unique_ptr needs the complete client types to delete them, and the header
// only forward-declares them.
ServiceClients::~ServiceClients() = default;

ServiceClients& ServiceClients::Current() {
    return *clients;
}

}  // namespace Quondel
