/*
 * Writes analytics calls to the log, and queues the dependency answer and the push token for the
 * next frame, as a caller of the real interfaces has to expect.
 */
#include "services/analytics/LocalAnalytics.h"

#include "base/Log.h"
#include "base/Text.h"
#include "services/NextFrameQueue.h"

namespace Quondel {

void LocalAnalytics::CheckDependencies(Delegate<void(std::string_view)> answer) {
    // The empty text means nothing is missing, which lets AnalyticsSDK switch both services on.
    PostToNextFrame([answer] { answer(""); });
}

void LocalAnalytics::EnableCollection() {
    Log::Info("Analytics: collecting to the log");
}

void LocalAnalytics::SetUserId(std::string_view) {
    Log::Info("Analytics: the user id is set");
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Log::Info("Analytics: {0}={1}", name, value);
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsValue> parameters) {
    std::vector<std::string> texts;
    for (const AnalyticsValue& parameter : parameters) {
        // The visitor formats whichever type the value holds. A level of 7 ends up as
        // PX_USER_LEVEL(main_level=7).
        std::visit([&](const auto& value) { texts.push_back(Format("{0}={1}", parameter.Name, value)); },
                   parameter.Value);
    }
    Log::Info("Analytics: {0}({1})", name, Join(texts, ", "));
}

void LocalPush::Subscribe(Delegate<void(std::string_view)> tokenReceived, Action) {
    PostToNextFrame([tokenReceived] { tokenReceived("this-machine"); });
}

}  // namespace Quondel
