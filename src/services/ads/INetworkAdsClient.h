#pragma once

#include <string>
#include <string_view>

#include "base/Delegate.h"

namespace Quondel {

enum class NetworkAdEnding { Skipped, Completed, Unknown };

/// What the network reports, always in a later frame than the call that caused it.
struct NetworkAdsEvents {
    Delegate<void(bool succeeded)> Initialized;
    Delegate<void(const std::string& placement)> Loaded;
    Delegate<void(const std::string& placement, std::string_view error)> LoadFailed;
    Delegate<void(const std::string& placement)> ShowStarted;
    Action ShowFailed;
    Delegate<void(const std::string& placement, NetworkAdEnding)> ShowEnded;
};

/// The ad network that keeps the ads to itself, and loads and shows them by placement.
class INetworkAdsClient {
public:
    virtual ~INetworkAdsClient() = default;

    virtual void Initialize(std::string_view appId, NetworkAdsEvents events) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsShowing() const = 0;
    virtual void Load(std::string placement) = 0;
    virtual void Show(std::string placement) = 0;
};

}  // namespace Quondel
