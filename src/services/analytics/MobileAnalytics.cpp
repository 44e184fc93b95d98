/*
 * Stands between the game and the analytics client, and lets calls through only once InitStartup
 * has set the active flag. Every WriteEvent form ends in Send, which tests the flag; the user
 * setters test it themselves. Nothing is queued for later.
 */
#include "services/analytics/MobileAnalytics.h"

#include <vector>

#include "base/Log.h"
#include "engine/EngineLocal.h"
#include "services/ServiceClients.h"
#include "services/analytics/IAnalyticsClient.h"

namespace Quondel::ExtraLibrary::MobileAnalytics {
namespace {

EngineLocal<bool> active;

IAnalyticsClient& Client() {
    return *ServiceClients::Current().Analytics;
}

void Send(std::string_view name, const std::vector<AnalyticsValue>& parameters) {
    if (*active) Client().LogEvent(name, parameters);
}

}  // namespace

void InitStartup() {
    // Collection is enabled before the flag is set, so no event reaches the client ahead of it.
    Client().EnableCollection();
    *active = true;
    Log::Info("Analytics has begun");
}

bool IsActiveLogic() {
    return *active;
}

void SetUserProperty(std::string_view userId) {
    if (*active) Client().SetUserId(userId);
}

void SetUserPropertyHeroLevel(int heroNumber, int level) {
    // Each hero has a property of its own: hero 3 at level 12 sets herolevel_3 to the text 12.
    if (*active) Client().SetUserProperty(Format("herolevel_{0}", heroNumber), std::to_string(level));
}

void WriteUserLevelUP(int level) {
    WriteEvent("level_up", "level", level);
}

void WriteEvent(std::string_view name) {
    Send(name, {});
}

void WriteEvent(std::string_view name, std::string parameterName, int value) {
    // The int lands in the 64-bit integer of the variant, because converting it to double would be
    // narrowing.
    Send(name, {{std::move(parameterName), value}});
}

void WriteEvent(std::string_view name, std::string parameterName, std::string value) {
    Send(name, {{std::move(parameterName), std::move(value)}});
}

void WriteEvent(std::string_view name, const PX::Analytics::AnalyticsParameter& parameters) {
    std::vector<AnalyticsValue> values;
    // A name present in both maps is sent twice.
    for (const auto& [key, value] : parameters.IntParam) values.push_back({key, value});
    for (const auto& [key, value] : parameters.DoubleParam) values.push_back({key, value});
    if (!values.empty()) Send(name, values);
}

}  // namespace Quondel::ExtraLibrary::MobileAnalytics
