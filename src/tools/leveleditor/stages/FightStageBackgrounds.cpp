/*
 * Lists the background template paths from fixed number ranges and a short list of names, without
 * looking up which templates exist.
 */
#include "tools/leveleditor/stages/FightStageBackgrounds.h"

#include "base/Format.h"

namespace Quondel {

std::vector<std::string> FightStageBackgroundNames() {
    std::vector<std::string> names{""};
    // D2 pads to two digits, so 1 gives "Prefab/FightBG/Normal/01" and 18 gives
    // "Prefab/FightBG/Normal/18".
    for (int number = 1; number <= 18; ++number) names.push_back(Format("Prefab/FightBG/Normal/{0:D2}", number));
    for (const char* name : {"01", "01_Boss", "02", "02_Boss"})
        names.push_back(Format("Prefab/FightBG/Shooting/{0}", name));
    for (int number = 1; number <= 2; ++number) names.push_back(Format("Prefab/FightBG/ShootingBoss/{0:D2}", number));
    for (int number = 1; number <= 6; ++number) names.push_back(Format("Prefab/FightBG/ShootingSelect/{0:D2}", number));
    names.push_back(Format("Prefab/FightBG/ShootingStoryMode/{0:D2}", 1));
    names.push_back(Format("Prefab/FightBG/FightDefence/{0:D2}", 1));
    return names;
}

}  // namespace Quondel
