#pragma once

#include <string_view>

#include "base/OrderedMap.h"
#include "framework/core/SingletonBehaviour.h"

namespace Quondel {

enum class ServicesState { Uninitialized, Initializing, Initialized, InitializedError };

void Describe(EnumTable<ServicesState>& table);

/// Marks a service that must start after the platform's gaming services.
class IGamingService {};

/// Starts the platform's gaming services, once, and lets other services wait for that.
class GamingServicesLogic : public PX::SingletonBehaviour<GamingServicesLogic> {
public:
    using Callback = Delegate<void(GamingServicesLogic&)>;

    static constexpr std::string_view Environment = "production";

    static void RuntimeInitialize() { Instance()->CheckInit(); }

    void CheckInit() override;
    ServicesState State() const { return state_; }

    /// Calls back at once when the start is over, otherwise when it has succeeded. A service waits only once, and
    /// not at all when the start has not been asked for: then nothing happens.
    void AddService(const IGamingService& service, Callback callback);

private:
    void Init() override { CheckInit(); }
    Routine Start();

    ServicesState state_ = ServicesState::Uninitialized;
    OrderedMap<const IGamingService*, Callback> waiting_;
};

}  // namespace Quondel
