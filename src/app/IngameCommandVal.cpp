/*
 * Lists the lobby commands by name for the enum table, in the order of their declaration; a new
 * command must be added here too.
 */
#include "app/IngameCommandVal.h"

namespace Quondel {

void Describe(EnumTable<IngameCommandVal>& table) {
    using enum IngameCommandVal;
    table.AddNamed<None, OpenShopView, OpenHeroView, OpenChallengeModeView, GoFightNormal, OpenHeroWeaponView,
                   OpenFightView, OpenGiantGhostView, OpenStoryModeView, OpenHeroCostumeView, OpenDefenceModeView,
                   GoFightChallenge>();
}

}  // namespace Quondel
