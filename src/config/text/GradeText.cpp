#include "config/text/GradeText.h"

#include "base/Text.h"
#include "config/ConfigContext.h"

namespace Quondel {

std::string GradeToStringENG(GradePosition grade) {
    if (grade >= GradePosition::C && grade <= GradePosition::SSS_PLUS) return ReplaceAll(EnumName(grade), "_PLUS", "+");
    const int level = HeroReinforceGradeLevel(grade);
    return level > 0 ? Format("{0} {1}", Translate("common/awaken"_key), level) : "";
}

int HeroReinforceGradeLevel(GradePosition grade) {
    if (grade < GradePosition::REINFORCE_01 || grade > GradePosition::REINFORCE_20) return -1;
    return ToNumber(grade) - ToNumber(GradePosition::SSS_PLUS);
}

Color HeroGradeFxColor(GradePosition grade) {
    switch (grade) {
        case GradePosition::A: return {0, 1, 0};
        case GradePosition::A_PLUS: return {0, 1, 1};
        case GradePosition::S: return {0xB4 / 255.0f, 0, 1};
        case GradePosition::S_PLUS: return {1, 0, 1};
        default: return {1, 0, 0};
    }
}

}  // namespace Quondel
