/*
 * Registers the component types of the fight world with the registry it is given, grouped by
 * family: field and pools, hero, arrows, scenery, monsters, drops and displays. It keeps no state
 * of its own and only passes types as template arguments, so the includes above must declare each
 * of them.
 */
#include "fight/world/FightWorldComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "fight/world/arrows/FightSpecialArrowAttackObject.h"
#include "fight/world/barrage/FightBulletBarrageObject.h"
#include "fight/world/drops/FightFieldRewardDropObjectControlLogic.h"
#include "fight/world/drops/FightGhostRewardDropObject.h"
#include "fight/world/drops/FightPossessionFluidAnimationLogic.h"
#include "fight/world/drops/FightRewardObject.h"
#include "fight/world/field/BonusStageView.h"
#include "fight/world/field/FightFieldViewLogic.h"
#include "fight/world/field/FightFieldViewObjectCollider.h"
#include "fight/world/hero/FightHeroCharObject.h"
#include "fight/world/hero/FightHeroCharView.h"
#include "fight/world/hero/FightInputLogic.h"
#include "fight/world/hud/FightBossStatusUI.h"
#include "fight/world/hud/FightCharStatusUI.h"
#include "fight/world/hud/FightPossessionBoxUI.h"
#include "fight/world/monsters/FightMonsterCharCollisionObject.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "fight/world/pools/SimplePools.h"
#include "fight/world/scenery/FightFieldParticleObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"
#include "fight/world/scenery/MapWallObject.h"

namespace Quondel {

// A new component needs its header included and its type added to one of these calls; the grouping
// is for the reader, as each call goes to the same registry.
void RegisterFightWorldComponents(ComponentRegistry& registry) {
    registry.Add<FightFieldViewLogic, FightFieldViewObjectCollider, SimpleObjectPoolLogic, SimpleComponentPoolObject>();
    registry.Add<FightHeroCharObject, FightHeroCharView, FightInputLogic>();
    // The plain arrow has no header named after it in the list above, so its declaration arrives
    // through another include. The same holds for several views and bars below, and removing an
    // include can therefore lose more than one type.
    registry.Add<FightArrowAttackObject, FightSpecialArrowAttackObject, BonusStageView>();
    registry.Add<MapWallObject, MapObstacleSpriteObject, FightFieldParticleObject>();
    registry.Add<FightMonsterCharObject, FightMonsterCharView, FightMonsterCharCollisionObject>();
    registry.Add<FightBulletBarrageObject, FightRewardObject, FightGhostRewardDropObject>();
    registry.Add<FightFieldRewardDropObjectControlLogic, FightFieldRewardDropObject>();
    registry.Add<FightCharStatusUI, FightCharEnergyBar, FightCharTimerBar>();
    registry.Add<FightBossStatusUI, FightCharEnergyPercentBar>();
    registry.Add<FightPossessionBoxUI, FightPossessionFluidAnimationLogic>();
}

}  // namespace Quondel
