/*
 * Passes questions about other apps and permissions on to Device, each answered at once.
 */
#include "framework/core/PlatformUtils.h"

#include "base/Format.h"
#include "engine/platform/Device.h"

namespace Quondel::PX::PlatformUtils {

bool IsInstallAOSPackage(std::string_view package) {
    return Device::IsAppInstalled(package);
}

void LaunchAOSPackage(std::string_view package) {
    if (IsInstallAOSPackage(package)) Device::LaunchApp(package);
}

void OpenIOSURLScheme(std::string_view scheme) {
    Device::OpenLink(Format("{0}://", scheme));
}

bool IsCanOpenIOSURLScheme(std::string_view) {
    return false;
}

bool HasUserPermissionNotification(std::string_view permission) {
    return Device::HasPermission(permission);
}

// Asks nothing of the player: the permission's present state picks Granted or Denied, and that
// callback runs before this returns.
void RequestUserPermission(std::string_view permission, const PermissionCallbacks& callbacks) {
    (Device::HasPermission(permission) ? callbacks.Granted : callbacks.Denied)();
}

}  // namespace Quondel::PX::PlatformUtils
