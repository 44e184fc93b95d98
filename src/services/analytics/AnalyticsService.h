#pragma once

#include <array>
#include <string_view>

#include "config/GameEnums.h"
#include "framework/core/SingletonBehaviour.h"

namespace Quondel::PX::Analytics {

/// The game's analytics events. Fights are counted here and sent in batches.
class AnalyticsService : public SingletonBehaviour<AnalyticsService> {
public:
    void OnInitUserGameID(std::string_view userId);
    void WriteUserLevel(int heroNumber, int level);
    void WriteFightNormalClearStage(int chapter, int stage);

    void OnUpdateFightPlayCount(FightPlayMode mode, int count);
    /// Sends the counts of the normal, challenge and boss modes, and starts all counts again.
    void WriteStatisticsConfirm();

    /// Sends the counts a last time.
    void WhenQuitting() override;

protected:
    void Init() override;

private:
    std::array<int, ToNumber(FightPlayMode::NumValues)> fightPlayCount_{};
    bool collecting_ = true;
    bool countsChanged_ = false;
};

}  // namespace Quondel::PX::Analytics
