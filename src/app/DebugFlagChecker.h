#pragma once

#include <string>

#include "base/Fields.h"

namespace Quondel {

/// What a developer has put into "DebugFlag.appdata", a plain JSON file in the data folder.
struct DebugFlagChecker {
    /// Unless empty, the version document is fetched from here.
    std::string VersionInfoOverrideUrl;
    /// Makes the next rewarded ad fail, as a provider's does without a fill; it is spent by that ad.
    bool FailNextAd = false;

    static void Describe(Fields<DebugFlagChecker>& fields);

    static DebugFlagChecker& Current();
    /// Reads the file, if there is one. A broken file is logged and leaves the defaults.
    static void InstallDebugFlag();
};

}  // namespace Quondel
