/*
 * Hands the widget classes to the component registry as template arguments, several to a call. The
 * includes and the Add calls change together: a new widget needs its header above and its name in
 * one of the lists below.
 */
#include "widgets/WidgetComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "widgets/CommonItemBoxUI.h"
#include "widgets/CommonSingleRewardBoxUi.h"
#include "widgets/HeroAvatar.h"
#include "widgets/PossessionBoxUI.h"
#include "widgets/RewardToolTipBox.h"
#include "widgets/TimeLimitBoxUi.h"
#include "widgets/buttons/BackButtonControl.h"
#include "widgets/buttons/CommandButtonControl.h"
#include "widgets/buttons/GrayScaleButtonControl.h"
#include "widgets/buttons/QuickContentsButtonControl.h"
#include "widgets/buttons/ShopBuyItemButtonControl.h"

namespace Quondel {

void RegisterWidgetComponents(ComponentRegistry& registry) {
    registry.Add<PossessionBoxUI, TimeLimitBoxUi>();
    registry.Add<BackButtonControl, CommandButtonControl, GrayScaleButtonControl, QuickContentsButtonControl>();
    registry.Add<ShopBuyItemButtonControl>();
    registry.Add<CommonSingleRewardBoxUi, CommonItemBoxUI, RewardToolTipBox>();
    registry.Add<HeroAnimationController, HeroGraphicController>();
}

}  // namespace Quondel
