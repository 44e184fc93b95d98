/*
 * Gives the registry the component types of the lobby's dialogs, along with the rows, cells and
 * views that they are built from. The types are passed as template arguments to Add, and no
 * instance is handed over. A dialog mostly shares a call with its own parts or with dialogs of the
 * same feature.
 */
#include "lobby/dialogs/DialogComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "lobby/IdleRewardView.h"
#include "lobby/dialogs/AttendanceRewardPopupDialog.h"
#include "lobby/dialogs/BuyCandyPopupDialog.h"
#include "lobby/dialogs/ChallengeModeMainPagePopupDialog.h"
#include "lobby/dialogs/ClockBehindPopupDialog.h"
#include "lobby/dialogs/CommonNoticePopupDialog.h"
#include "lobby/dialogs/CrossGameAdsPopupDialog.h"
#include "lobby/dialogs/FatalErrorScreenUI.h"
#include "lobby/dialogs/GameSettingPopupDialog.h"
#include "lobby/dialogs/GetIdleRewardPopupDialog.h"
#include "lobby/dialogs/GhostCaptureRewardCells.h"
#include "lobby/dialogs/GhostCaptureRewardPopupDialog.h"
#include "lobby/dialogs/IngameCouponInputPopupDialog.h"
#include "lobby/dialogs/LanguageSettingPopupDialog.h"
#include "lobby/dialogs/LoadGameDataPopupDialog.h"
#include "lobby/dialogs/defence/FightDefenceLeaderBoardPopupDialog.h"
#include "lobby/dialogs/defence/FightDefenceModeMainPopupDialog.h"
#include "lobby/dialogs/defence/FightDefenceModeMissionPopupDialog.h"
#include "lobby/dialogs/events/AchievementPopupDialog.h"
#include "lobby/dialogs/events/DayQuestEventDialog.h"
#include "lobby/dialogs/events/EventCells.h"
#include "lobby/dialogs/events/EventQuestDialogs.h"
#include "lobby/dialogs/events/PassPopupDialog.h"
#include "lobby/dialogs/events/SingleStageRankRewardPopupDialog.h"
#include "lobby/dialogs/hero/HeroDialogs.h"
#include "lobby/dialogs/shop/IngameShopPopupDialog.h"
#include "lobby/dialogs/shop/LotteryCells.h"
#include "lobby/dialogs/shop/LotteryPopups.h"
#include "lobby/dialogs/story/StoryModeDialogs.h"

namespace Quondel {

void RegisterDialogComponents(ComponentRegistry& registry) {
    registry.Add<AttendanceRewardPopupDialog, AttendanceDayCell, AttendanceDayFace>();
    registry.Add<GetIdleRewardPopupDialog, BuyCandyPopupDialog>();
    // The dialog keeps a list of references to these entries, so the two types belong together.
    registry.Add<ChallengeModeMainPagePopupDialog, ChallengeModePartEntry>();
    // The language and load dialogs are both opened from the settings dialog.
    registry.Add<GameSettingPopupDialog, LanguageSettingPopupDialog, LoadGameDataPopupDialog>();
    // Three dialogs without cells of their own. The coupon dialog is opened from the settings,
    // while the notice takes its template from its caller.
    registry.Add<IngameCouponInputPopupDialog, CommonNoticePopupDialog, CrossGameAdsPopupDialog>();
    registry.Add<ClockBehindPopupDialog>();
    // The error screen derives straight from Component and not from GameDialog. It is instantiated
    // from its own template under a parent that the caller picks.
    registry.Add<FatalErrorScreenUI, IdleRewardView>();
    // RewardRevealView fills a list of RevealedRewardCell, and GhostCaptureTierRow draws a single
    // tier with its claim button.
    registry.Add<GhostCaptureRewardPopupDialog, GhostCaptureTierRow, RewardRevealView, RevealedRewardCell>();
    registry.Add<StoryModeMainPopupDialog, StoryModeChapterListPopupDialog, StoryModeStartPopupDialog>();
    registry.Add<StoryModeStageCell, StoryModeEpisodeCell>();
    registry.Add<HeroEquipItemBoxInfoPopupDialog, HeroEquipItemLevelDownPopupDialog>();
    registry
        .Add<HeroEquipItemUpgradePopupDialog, EquipItemAllUpgradePopupDialog, ComposeWeaponFace, ComposedWeaponCell>();
    registry.Add<HeroBaseWeaponPopupDialog, HeroSubLevelChangePopupDialog>();
    registry.Add<BaseWeaponAdvancePopupDialog, CostumeAdvancePopupDialog>();
    registry.Add<AdvancePriceCell, WeaponLevelInfoView, CostumeLevelInfoView, WeaponCard>();
    // NoticePopupDialog is a separate type from the CommonNoticePopupDialog registered further up.
    registry.Add<HeroLevelChangePopup, HeroGradeView, NoticePopupDialog>();
    registry.Add<IngameShopPopupDialog, LotteryGetRandomEquipItemPopup, LotteryGetRandomGhostPopup>();
    registry.Add<LotteryItemCell, LotteryGhostCell>();
    registry.Add<AchievementPopupDialog, AchievementRow>();
    registry.Add<PassPopupDialog, PassRowCell, PassTrackCell>();
    registry.Add<SingleStageRankRewardPopupDialog, SingleStageRankRewardBoxUi, RankRewardCell>();
    registry
        .Add<GaugeEventPopupDialog, EventQuestManyDayPopupDialog, EventQuestBoxUi, GaugeRewardBoxUi, EventDayTabUi>();
    registry.Add<EventQuestAttendancePopupDialog, EventQuestMultiTabPopupDialog, EventQuestMultiGroupPopupDialog>();
    registry.Add<FightDefenceModeMainPopupDialog, FightDefenceModeMissionPopupDialog, FightDefenceMissionBoxUi>();
    registry.Add<FightDefenceLeaderBoardPopupDialog, FightDefenceLeaderBoardBoxUI>();
}

}  // namespace Quondel
