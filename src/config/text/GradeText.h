#pragma once

#include <string>

#include "base/Math.h"
#include "config/GameEnums.h"

namespace Quondel {

/// "C" to "SSS+", or the word for awakened and the level; empty for anything else.
std::string GradeToStringENG(GradePosition grade);

/// 1 to 20 for the reinforce grades, otherwise -1.
int HeroReinforceGradeLevel(GradePosition grade);

/// The colour of the glow round a hero of that grade.
Color HeroGradeFxColor(GradePosition grade);

/// The colour of a weapon or costume grade's name: that of its grade background, deep enough to read on a light card
/// and on a dark one.
Color EquipItemGradeColor(EquipItemGradePosition grade);

}  // namespace Quondel
