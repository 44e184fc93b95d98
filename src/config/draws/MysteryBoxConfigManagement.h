#pragma once

#include <memory>
#include <vector>

#include "config/draws/MysteryBoxConfigs.h"
#include "config/workbook/IGameConfigParser.h"
#include "framework/containers/ListIndexer.h"

namespace Quondel::inline Datastructure {

/// Lays out boards of mystery boxes, prices the boxes and rolls what is in them.
class MysteryBoxConfigManagement final : public IGameConfigParser {
public:
    std::shared_ptr<const MysteryBoxSystemConfig> SystemConfig;
    Rows<const MysteryBoxConfig> MysteryBoxConfigs;
    Rows<const MysteryBoxGroupConfig> MysteryBoxGroupConfigs;
    Rows<const MysteryBoxGoldRewardLevelConfig> MysteryBoxGoldRewardLevelConfigs;
    Rows<const MysteryBoxGoldRewardConfig> MysteryBoxGoldRewardConfigs;

    std::shared_ptr<const MysteryBoxConfig> FindBoxConfig(MysteryBoxType type) const;
    std::shared_ptr<const MysteryBoxConfig> FindBoxConfig(int uniqueNum) const;
    /// -1 when there is none.
    int GetBoxPrice(int uniqueNum, int phase) const;

    /// The box numbers of a new board, shuffled. Special and premium boxes are never cut to fit BoxCount.
    std::vector<int> GetMyteryBoxRandomList() const;
    /// What an opened box holds, shuffled: one reward set and its gold. Empty when the tables give neither.
    std::vector<InGameRewardInfo> GetBoxReward(MysteryBoxType type, int userLevel) const;

    void OnAfterParsing(GameConfigs& configs) override;
    static void Describe(Fields<MysteryBoxConfigManagement>& fields);

private:
    void AddGold(std::vector<InGameRewardInfo>& rewards, int setNumber, int userLevel) const;

    PX::UTIL::ListIndexer<const MysteryBoxGoldRewardConfig> goldBySet_;
};

}  // namespace Quondel::inline Datastructure
