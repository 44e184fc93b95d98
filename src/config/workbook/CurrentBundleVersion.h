#pragma once

#include <string_view>

#include "base/BuildSettings.h"

namespace Quondel::CurrentBundleVersion {

/// What the version document's numbers are compared with.
inline const int& BuildVersion = BuildSettings::BuildNumber;
/// The MD5 digest of the workbook that ships with this build, which the build computes.
extern const std::string_view ConfgHash;

}  // namespace Quondel::CurrentBundleVersion
