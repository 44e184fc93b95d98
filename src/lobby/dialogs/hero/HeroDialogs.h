#pragma once

// The dialogs that the hero page opens. Each class has a header of its own; this one gathers them for the page.

#include "lobby/dialogs/NoticePopupDialog.h"
#include "lobby/dialogs/hero/BaseWeaponAdvancePopupDialog.h"
#include "lobby/dialogs/hero/CostumeAdvancePopupDialog.h"
#include "lobby/dialogs/hero/EquipItemAllUpgradePopupDialog.h"
#include "lobby/dialogs/hero/HeroBaseWeaponPopupDialog.h"
#include "lobby/dialogs/hero/HeroEquipItemBoxInfoPopupDialog.h"
#include "lobby/dialogs/hero/HeroLevelChangePopup.h"
#include "lobby/dialogs/hero/HeroSubLevelChangePopupDialog.h"
