/*
 * Turns grades into the text and colours that show them. The text relies on the numeric order of
 * GradePosition, through range checks and a subtraction, while the colours come from switches with
 * a fallback, so reordering the enum affects the text alone.
 */
#include "config/text/GradeText.h"

#include "base/Text.h"
#include "config/ConfigContext.h"

namespace Quondel {

std::string GradeToStringENG(GradePosition grade) {
    // The text is the enumerator's own spelling, SSS_PLUS becoming "SSS+", so renaming one changes
    // what is shown.
    if (grade >= GradePosition::C && grade <= GradePosition::SSS_PLUS) return ReplaceAll(EnumName(grade), "_PLUS", "+");
    const int level = HeroReinforceGradeLevel(grade);
    return level > 0 ? TranslateFormat("common/fmt/awaken"_key, level) : "";
}

int HeroReinforceGradeLevel(GradePosition grade) {
    if (grade < GradePosition::REINFORCE_01 || grade > GradePosition::REINFORCE_20) return -1;
    // The level is the distance from SSS_PLUS, so REINFORCE_01 must directly follow it to give 1;
    // a value put between them would shift every level.
    return ToNumber(grade) - ToNumber(GradePosition::SSS_PLUS);
}

Color HeroGradeFxColor(GradePosition grade) {
    switch (grade) {
        case GradePosition::A: return {0, 1, 0};
        case GradePosition::A_PLUS: return {0, 1, 1};
        case GradePosition::S: return {0xB4 / 255.0f, 0, 1};
        case GradePosition::S_PLUS: return {1, 0, 1};
        // Red serves every grade not listed, C as well as SSS_PLUS and the reinforce grades.
        default: return {1, 0, 0};
    }
}

Color EquipItemGradeColor(EquipItemGradePosition grade) {
    constexpr auto rgb = [](int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f}; };
    switch (grade) {
        case EquipItemGradePosition::Common: return rgb(0x86, 0x8F, 0xA6);
        case EquipItemGradePosition::Normal: return rgb(0x46, 0xB0, 0x5A);
        case EquipItemGradePosition::Uncommon: return rgb(0x3A, 0x92, 0xE8);
        case EquipItemGradePosition::Rare: return rgb(0x93, 0x62, 0xEC);
        case EquipItemGradePosition::RarePlus: return rgb(0xC8, 0x52, 0xE0);
        case EquipItemGradePosition::Epic: return rgb(0xF5, 0x8A, 0x2A);
        case EquipItemGradePosition::EpicPlus: return rgb(0xF2, 0x55, 0x44);
        case EquipItemGradePosition::Legendary: return rgb(0xE8, 0xB4, 0x1C);
        default: return Color::White();
    }
}

}  // namespace Quondel
