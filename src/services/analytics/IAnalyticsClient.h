#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/Delegate.h"

namespace Quondel {

struct AnalyticsValue {
    std::string Name;
    std::variant<std::int64_t, double, std::string> Value;
};

/// The service that counts what players do.
class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;

    /// Answers what is missing, or an empty text when nothing is. The answer comes on the main thread, in a later
    /// frame, whichever thread made the check.
    virtual void CheckDependencies(Delegate<void(std::string_view)> answer) = 0;
    virtual void EnableCollection() = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsValue> parameters) = 0;
};

}  // namespace Quondel
