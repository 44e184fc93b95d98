/*
 * Maps the game's languages to their table texts, to and from short language codes.
 */
#include "framework/localization/InGameLanguage.h"

namespace Quondel {

using enum InGameLanguage;

void Describe(EnumTable<InGameLanguage>& table) {
    table.Add<None>("None").Add<English>("US").Add<Korean>("KR").Add<ChineseTraditional>("CN_T").Add<Japanese>("JP");
    table.Add<NumValues>();
}

InGameLanguage ToInGameLanguage(std::string_view systemLanguage) {
    // The match is exact, so a longer form such as "ko-KR" gives English.
    if (systemLanguage == "ko") return Korean;
    if (systemLanguage == "ja") return Japanese;
    return English;
}

std::string_view ToPreFix(InGameLanguage language) {
    switch (language) {
        case Korean: return "kr";
        case ChineseTraditional: return "cnt";
        case Japanese: return "jp";
        // Covers None and NumValues as well as English.
        default: return "en";
    }
}

}  // namespace Quondel
