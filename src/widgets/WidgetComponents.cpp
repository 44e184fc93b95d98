#include "widgets/WidgetComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "widgets/CommonItemBoxUI.h"
#include "widgets/CommonSingleRewardBoxUi.h"
#include "widgets/HeroAvatar.h"
#include "widgets/RewardToolTipBox.h"
#include "widgets/TimeLimitBoxUi.h"

namespace Quondel {

void RegisterWidgetComponents(ComponentRegistry& registry) {
    registry.Add<TimeLimitBoxUi>();
    registry.Add<CommonSingleRewardBoxUi, CommonItemBoxUI, RewardToolTipBox>();
    registry.Add<HeroAnimationController, HeroGraphicController>();
}

}  // namespace Quondel
