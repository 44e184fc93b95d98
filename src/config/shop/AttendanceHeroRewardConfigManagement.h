#pragma once

#include <memory>

#include "config/rewards/InGameRewardInfo.h"
#include "config/workbook/IGameConfigParser.h"
#include "framework/containers/ListIndexer.h"

namespace Quondel::inline Datastructure {

/// An attendance reward that depends on whether the player has its hero already.
struct AttendanceHeroRewardConfig {
    int UniqueNum = 0;
    InGameRewardInfo HeroExistReward;
    InGameRewardInfo HeroNoExistReward;

    int Key() const { return UniqueNum; }
    InGameRewardInfo GetReward(bool isExistHero) const { return isExistHero ? HeroExistReward : HeroNoExistReward; }

    static void Describe(Fields<AttendanceHeroRewardConfig>& fields);
};

/// A calendar of such rewards. The workbook does not hold one.
class AttendanceHeroRewardConfigManagement final : public IGameConfigParser {
public:
    const Rows<const AttendanceHeroRewardConfig>& Rewards() const { return rewards_; }
    std::shared_ptr<const AttendanceHeroRewardConfig> GetAttendanceReward(int number) const;
    bool IsLastReward(int number) const { return !rewards_.empty() && rewards_.back()->UniqueNum == number; }

    void OnAfterParsing(GameConfigs&) override { byNumber_.Create(rewards_); }
    static void Describe(Fields<AttendanceHeroRewardConfigManagement>& fields);

private:
    Rows<const AttendanceHeroRewardConfig> rewards_;
    PX::UTIL::ListIndexer<const AttendanceHeroRewardConfig> byNumber_;
};

}  // namespace Quondel::inline Datastructure
