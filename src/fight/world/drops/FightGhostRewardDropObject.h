#pragma once

#include "fight/world/field/FightFieldViewObject.h"

namespace Quondel {

/// A caught ghost that lies on the field until that is cleared.
class FightGhostRewardDropObject final : public FightFieldViewObject {
public:
    FightViewObjectType ObjectType() const override { return FightViewObjectType::GhostRewardDrop; }
};

}  // namespace Quondel
