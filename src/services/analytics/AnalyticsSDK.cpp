/*
 * Starts push messages and then analytics, but only after the analytics client has reported that
 * nothing is missing. CheckAndFixDependenciesAsync turns the client's text into a yes or no, where
 * an empty text means yes.
 */
#include "services/analytics/AnalyticsSDK.h"

#include "base/Log.h"
#include "services/ServiceClients.h"
#include "services/analytics/IAnalyticsClient.h"
#include "services/analytics/MobileAnalytics.h"
#include "services/analytics/PushNotification.h"

namespace Quondel::ExtraLibrary::AnalyticsSDK {

void InitStartup() {
    CheckAndFixDependenciesAsync([](bool available) {
        if (!available) return;
        PushNotification::InitStartup();
        MobileAnalytics::InitStartup();
    });
}

void CheckAndFixDependenciesAsync(Delegate<void(bool)> callback) {
    const auto receive = [callback](std::string_view missing) {
        if (!missing.empty()) Log::Error("Analytics and push messages stay off: {0}", missing);
        callback(missing.empty());
    };
    const bool started = Log::Guard("the analytics dependency check",
                                    [&] { ServiceClients::Current().Analytics->CheckDependencies(receive); });
    // If the guard reports that the check did not start, no answer will come from the client, so
    // false is given here, inside the call.
    if (!started) callback(false);
}

}  // namespace Quondel::ExtraLibrary::AnalyticsSDK
