#pragma once

#include <memory>
#include <vector>

#include "playerdata/handover/FightResultInfo.h"

namespace Quondel {

class NetClientLogic;

/// Turns the tally of a finished fight into the result that is settled and shown. It changes nothing of the player's.
///
///     auto result = FightResultLogic().TryInit(status).BuildNormalMode(player).Result();
///
/// The story mode needs no Build step.
class FightResultLogic {
public:
    FightResultLogic& TryInit(const FightStageLevelStatus& status);

    FightResultLogic& BuildNormalMode(const NetClientLogic& player);
    /// `acquireItems` come before the chapter's own rewards.
    FightResultLogic& BuildChallengeMode(const NetClientLogic& player, std::vector<InGameRewardInfo> acquireItems = {});
    FightResultLogic& BuildBossMode();
    /// The stage reached counts only when it was cleared.
    FightResultLogic& BuildDefenceMode();

    /// Null when there is nothing to settle.
    std::shared_ptr<FightResultInfo> Result() const { return result_ && result_->IsValid() ? result_ : nullptr; }
    void DoCleanup() { result_.reset(); }

private:
    std::shared_ptr<FightResultInfo> result_;
};

}  // namespace Quondel
