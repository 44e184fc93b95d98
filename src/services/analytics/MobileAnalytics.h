#pragma once

#include <string>
#include <string_view>

#include "services/analytics/AnalyticsParameter.h"

/// Sends events and user properties. Whatever comes before InitStartup is dropped.
namespace Quondel::ExtraLibrary::MobileAnalytics {

void InitStartup();
bool IsActiveLogic();

/// Sets the user id.
void SetUserProperty(std::string_view userId);
void SetUserPropertyHeroLevel(int heroNumber, int level);

void WriteUserLevelUP(int level);
void WriteEvent(std::string_view name);
void WriteEvent(std::string_view name, std::string parameterName, int value);
void WriteEvent(std::string_view name, std::string parameterName, std::string value);
/// The integers go first. An empty bag sends nothing.
void WriteEvent(std::string_view name, const PX::Analytics::AnalyticsParameter& parameters);

}  // namespace Quondel::ExtraLibrary::MobileAnalytics
