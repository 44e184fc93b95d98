#pragma once

#include "base/EnumTable.h"

namespace Quondel {

/// Where the lobby can be told to go.
enum class IngameCommandVal {
    None,
    OpenShopView,
    OpenHeroView,
    OpenChallengeModeView,
    GoFightNormal,
    OpenHeroWeaponView,
    OpenFightView,
    OpenGiantGhostView,
    OpenStoryModeView,
    OpenHeroCostumeView,
    OpenDefenceModeView,
    GoFightChallenge,
};

void Describe(EnumTable<IngameCommandVal>& table);

}  // namespace Quondel
