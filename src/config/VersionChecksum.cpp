/*
 * Binds the short keys of the version document to the members of VersionChecksum. Renaming a
 * member is harmless to the document, but changing a key here is not.
 */
#include "config/VersionChecksum.h"

namespace Quondel::inline Datastructure {

void VersionChecksum::Describe(Fields<VersionChecksum>& fields) {
    // CurrentVersion() and IsValid() both rest on this member: it starts at -1, so the struct
    // counts as invalid until a value above 0 is read.
    fields.Add("AOSV", &VersionChecksum::AndroidVersion);
    fields.Add("AAOS", &VersionChecksum::AvailableAndroidVersion);
    fields.Add("IOSV", &VersionChecksum::IOSVersion);
    fields.Add("AIOS", &VersionChecksum::AvailableIOSVersion);
    fields.Add("MT", &VersionChecksum::ServerMaintenance);
    fields.Add("BMSDT", &VersionChecksum::BossModeStartDateTime);
    fields.Add("BMUCT", &VersionChecksum::BossModeUseConfigTime);
    fields.Add("DMA", &VersionChecksum::DefenceModeAvailable);
    fields.Add("DMAVAOS", &VersionChecksum::DefenceModeAvailableVersionAOS);
    fields.Add("DMAVIOS", &VersionChecksum::DefenceModeAvailableVersionIOS);
    fields.Add("CP_IOSV", &VersionChecksum::IngameCouponAvailableIOSVersion);
}

}  // namespace Quondel::inline Datastructure
