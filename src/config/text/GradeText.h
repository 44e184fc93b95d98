#pragma once

#include <string>

#include "config/GameEnums.h"

namespace Quondel {

/// "C" to "SSS+", or the word for awakened and the level; empty for anything else.
std::string GradeToStringENG(GradePosition grade);

/// 1 to 20 for the reinforce grades, otherwise -1.
int HeroReinforceGradeLevel(GradePosition grade);

}  // namespace Quondel
