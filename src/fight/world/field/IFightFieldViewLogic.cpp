/*
 * Starts a pooled effect first and then sets its world position and unit scale, which replace the
 * pose left over from its last life.
 */
#include "fight/world/field/IFightFieldViewLogic.h"

#include "fight/world/scenery/FightFieldParticleObject.h"

namespace Quondel {

Ref<FightFieldParticleObject> IFightFieldViewLogic::PlayEffect(std::string_view path, Vec3 position, Ref<Node> parent) {
    const Ref<FightFieldParticleObject> effect = CreateGameObject<FightFieldParticleObject>(path, parent);
    if (!effect) return nullptr;
    effect->OnFire();
    effect->GetNode().SetPosition(position);
    effect->GetNode().SetLocalScale(1);
    return effect;
}

}  // namespace Quondel
