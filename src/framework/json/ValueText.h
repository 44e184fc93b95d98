#pragma once

#include <string>
#include <string_view>

#include "base/ValueType.h"

// The stored text of single values: scalars and enumerations.

namespace Quondel::PX::JsonIO {

/// A malformed number, vector or date reads as zero, and a number beyond its type's range as the nearest value that it
/// holds; any other malformed text raises JsonError. False when a number, a truth or a date was malformed, empty or
/// out of range, and when an enumeration was given a number that none of its members has.
bool ReadValueText(std::string_view text, const ValueType& type, void* value);

/// Raises JsonError for an enumeration value that has no name.
std::string WriteValueText(const ValueType& type, const void* value);

/// The warning for a text that an enumeration's table does not list.
void WarnOfUnlistedText(const EnumInfo& info, std::string_view text);

}  // namespace Quondel::PX::JsonIO
