#pragma once

#include <string_view>

#include "base/EnumTable.h"

namespace Quondel {

enum class InGameLanguage { None, English, Korean, ChineseTraditional, Japanese, NumValues };

void Describe(EnumTable<InGameLanguage>& table);

/// From a system language such as "ko". One that the game does not speak is English.
InGameLanguage ToInGameLanguage(std::string_view systemLanguage);

/// What the path of a picture or a sound in that language ends with, after "_".
std::string_view ToPreFix(InGameLanguage language);

}  // namespace Quondel
