/*
 * Names the lobby's component classes to a registry: scene logics, pages, item boxes, buttons and
 * tutorial guides. Its one function adds them group by group, then passes the same registry on to
 * the dialogs' own registration. It keeps no state of its own; the result is in the registry
 * alone.
 */
#include "lobby/LobbyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/dialogs/DialogComponents.h"
#include "lobby/events/GaugeEventButtonControl.h"
#include "lobby/markers/LobbyMarkers.h"
#include "lobby/pages/ChapterScenery.h"
#include "lobby/pages/MainPageContentsModeView.h"
#include "lobby/pages/MainPageFightViewNormal.h"
#include "lobby/pages/MainPageViewController.h"
#include "lobby/pages/MainPagesView.h"
#include "lobby/pages/PageButton.h"
#include "lobby/pages/ghost/GhostCollectionBoxUI.h"
#include "lobby/pages/ghost/GhostShortBoxUI.h"
#include "lobby/pages/ghost/MainPageGhostView.h"
#include "lobby/pages/hero/HeroCostumeItemBoxUi.h"
#include "lobby/pages/hero/HeroEquipItemBoxUi.h"
#include "lobby/pages/hero/MainPageHeroView.h"
#include "lobby/pages/shop/MainPageShopView.h"
#include "lobby/shop/DailyAdsRewardsBoxUi.h"
#include "lobby/shop/ExchangeItemBoxUi.h"
#include "lobby/shop/LotteryCouponButtonControl.h"
#include "lobby/shop/ShopGuaranteeInfoBoxUi.h"
#include "lobby/shop/ShopLevelPackageBoxUi.h"
#include "lobby/shop/ShopProductTimeLimitBoxUI.h"
#include "lobby/title/LoadingSceneLogic.h"
#include "lobby/title/StartSceneLogic.h"
#include "lobby/tutorial/IngameTutorialGuideFirstLobby.h"
#include "lobby/tutorial/IngameTutorialGuides.h"

namespace Quondel {

// A new lobby class needs its header included above and its name in one of these calls; dialogs
// have their own list behind RegisterDialogComponents.
void RegisterLobbyComponents(ComponentRegistry& registry) {
    registry.Add<LoadingSceneLogic, StartSceneLogic, MainSceneLogic>();
    registry.Add<MainPagesView, MainPageViewController, MainPageFightViewNormal, PageButton>();
    registry.Add<MainPageContentsModeView>();
    registry.Add<ChapterScenery>();
    // The second class has no include under its own name; it comes in with one of the headers
    // above.
    registry.Add<GaugeEventButtonControl, GaugeEventMultiGroupButtonControl>();
    registry.Add<MainPageHeroView, HeroEquipItemBoxUi, HeroEquipItemSimpleBoxUi, HeroSlotEquipItemBoxUi>();
    registry.Add<HeroCostumeItemBoxUi>();
    registry.Add<MainPageShopView, ShopProductTimeLimitBoxUI, ShopLevelPackageBoxUi, ShopGuaranteeInfoBoxUi>();
    registry.Add<DailyAdsRewardsBoxUi, ExchangeItemBoxUi, LotteryCouponButtonControl>();
    registry.Add<MainPageGhostView, GhostCollectionBoxUI, GhostAttributeRow, GhostShortBoxUI>();
    registry.Add<IngameTutorialGuideFirstLobby, IngameTutorialGuideSimple, IngameTutorialGuideWeaponView>();
    registry.Add<IngameTutorialGuideWeaponEquip>();
    registry.Add<CommonNoticePopupButtonControl, PassRewardStateControl>();
    // Ends with the dialogs, so one call from outside covers both sets.
    RegisterDialogComponents(registry);
}

}  // namespace Quondel
