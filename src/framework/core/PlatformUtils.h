#pragma once

#include <string_view>

#include "base/Delegate.h"

/// What the game asks of a phone: other apps, and permissions.
namespace Quondel::PX::PlatformUtils {

struct PermissionCallbacks {
    Action Granted;
    Action Denied;
    Action DeniedAndDontAskAgain;
};

bool IsInstallAOSPackage(std::string_view package);
/// Does nothing when the app is not installed.
void LaunchAOSPackage(std::string_view package);

void OpenIOSURLScheme(std::string_view scheme);
bool IsCanOpenIOSURLScheme(std::string_view scheme);

bool HasUserPermissionNotification(std::string_view permission);
void RequestUserPermission(std::string_view permission, const PermissionCallbacks& callbacks);

}  // namespace Quondel::PX::PlatformUtils
