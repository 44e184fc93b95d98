#include "fight/world/FightWorldComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "fight/world/arrows/FightSpecialArrowAttackObject.h"
#include "fight/world/field/FightFieldViewLogic.h"
#include "fight/world/field/FightFieldViewObjectCollider.h"
#include "fight/world/hero/FightHeroCharObject.h"
#include "fight/world/hero/FightHeroCharView.h"
#include "fight/world/hero/FightInputLogic.h"
#include "fight/world/pools/SimplePools.h"
#include "fight/world/scenery/FightFieldParticleObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"
#include "fight/world/scenery/MapWallObject.h"

namespace Quondel {

void RegisterFightWorldComponents(ComponentRegistry& registry) {
    registry.Add<FightFieldViewLogic, FightFieldViewObjectCollider, SimpleObjectPoolLogic, SimpleComponentPoolObject>();
    registry.Add<FightHeroCharObject, FightHeroCharView, FightInputLogic>();
    registry.Add<FightArrowAttackObject, FightSpecialArrowAttackObject>();
    registry.Add<MapWallObject, MapObstacleSpriteObject, FightFieldParticleObject>();
}

}  // namespace Quondel
