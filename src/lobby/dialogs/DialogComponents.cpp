#include "lobby/dialogs/DialogComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "lobby/IdleRewardView.h"
#include "lobby/dialogs/AttendanceRewardPopupDialog.h"
#include "lobby/dialogs/BuyCandyPopupDialog.h"
#include "lobby/dialogs/CommonNoticePopupDialog.h"
#include "lobby/dialogs/CrossGameAdsPopupDialog.h"
#include "lobby/dialogs/FatalErrorScreenUI.h"
#include "lobby/dialogs/GameSettingPopupDialog.h"
#include "lobby/dialogs/GetIdleRewardPopupDialog.h"
#include "lobby/dialogs/IngameCouponInputPopupDialog.h"
#include "lobby/dialogs/LanguageSettingPopupDialog.h"
#include "lobby/dialogs/LoadGameDataPopupDialog.h"

namespace Quondel {

void RegisterDialogComponents(ComponentRegistry& registry) {
    registry.Add<AttendanceRewardPopupDialog, AttendanceDayCell, AttendanceDayFace>();
    registry.Add<GetIdleRewardPopupDialog, BuyCandyPopupDialog>();
    registry.Add<GameSettingPopupDialog, LanguageSettingPopupDialog, LoadGameDataPopupDialog>();
    registry.Add<IngameCouponInputPopupDialog, CommonNoticePopupDialog, CrossGameAdsPopupDialog>();
    registry.Add<FatalErrorScreenUI, IdleRewardView>();
}

}  // namespace Quondel
