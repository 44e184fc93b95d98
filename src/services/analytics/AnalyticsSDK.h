#pragma once

#include "base/Delegate.h"

namespace Quondel::ExtraLibrary::AnalyticsSDK {

/// Switches push messages and analytics on, in a later frame, if what they depend on is there.
void InitStartup();
/// Answers once. A failure is logged.
void CheckAndFixDependenciesAsync(Delegate<void(bool)> callback);

}  // namespace Quondel::ExtraLibrary::AnalyticsSDK
