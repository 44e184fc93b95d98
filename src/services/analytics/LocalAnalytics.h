#pragma once

#include "services/analytics/IAnalyticsClient.h"
#include "services/analytics/IPushClient.h"

namespace Quondel {

/// The embedded analytics service, whose only record is the log.
class LocalAnalytics : public IAnalyticsClient {
public:
    void CheckDependencies(Delegate<void(std::string_view)> answer) override;
    void EnableCollection() override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsValue> parameters) override;
};

/// The embedded push service. It hands out a token, and has no sender to bring messages from.
class LocalPush : public IPushClient {
public:
    void Subscribe(Delegate<void(std::string_view)> tokenReceived, Action messageReceived) override;
};

}  // namespace Quondel
