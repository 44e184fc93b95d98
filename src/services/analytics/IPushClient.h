#pragma once

#include <string_view>

#include "base/Delegate.h"

namespace Quondel {

/// The service that delivers push messages.
class IPushClient {
public:
    virtual ~IPushClient() = default;

    /// Both are called on the main thread. A token is a secret.
    virtual void Subscribe(Delegate<void(std::string_view token)> tokenReceived, Action messageReceived) = 0;
};

}  // namespace Quondel
