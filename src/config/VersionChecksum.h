#pragma once

#include "base/DateTime.h"
#include "base/Fields.h"

namespace Quondel::inline Datastructure {

/// The version document, fetched at start-up: which builds are current, and which features are switched on.
struct VersionChecksum {
    int AndroidVersion = -1;
    int AvailableAndroidVersion = -1;
    int IOSVersion = -1;
    int AvailableIOSVersion = -1;
    bool ServerMaintenance = true;
    DateTime BossModeStartDateTime{2023, 3, 16};
    /// Whether the boss rotation counts from the date above instead of the workbook's.
    bool BossModeUseConfigTime = true;
    bool DefenceModeAvailable = true;
    int DefenceModeAvailableVersionAOS = 0;
    int DefenceModeAvailableVersionIOS = 0;
    int IngameCouponAvailableIOSVersion = 0;

    bool IsValid() const { return CurrentVersion() > 0; }
    /// The lowest build that may start.
    int CurrentVersion() const { return AndroidVersion; }
    /// The lowest build that may play the defence mode.
    int DefencePlayAvailableVersion() const { return DefenceModeAvailableVersionAOS; }

    static void Describe(Fields<VersionChecksum>& fields);
};

}  // namespace Quondel::inline Datastructure
