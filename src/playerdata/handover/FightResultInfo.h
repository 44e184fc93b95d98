#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "base/OrderedMap.h"
#include "config/GameEnums.h"
#include "config/rewards/InGameRewardInfo.h"

namespace Quondel {

struct FightStageLevelStatus;

// What one mode alone reports of a fight.
struct NormalFightPart {
    /// In seconds.
    float ClearTime = 0;
    bool IsBestRecord = false;
    bool IsHighRankSkiped = false;
};
struct ChallengeFightPart {
    int PartNumber = 0;
    bool IsFirstClearChapter = false;
    std::vector<InGameRewardInfo> FirstClearItems;
};
struct BossFightPart {};
struct StoryFightPart {};
struct DefenceFightPart {
    int AcquireSkein = 0;
    /// Kills by monster number.
    OrderedMap<int, int> KillMonsterList;
};

/// How a fight ended. One shared object goes from the fight to its settlement and on to the result dialog: what every
/// mode reports, and a part of the mode's own.
struct FightResultInfo {
    using Normal = NormalFightPart;
    using Challenge = ChallengeFightPart;
    using Boss = BossFightPart;
    using Story = StoryFightPart;
    using Defence = DefenceFightPart;
    /// In the order of FightPlayMode.
    using ModePart = std::variant<Normal, Challenge, Boss, Story, Defence>;

    int ChapterNumber = 0;
    int StageNumber = 0;
    int AccumulateKillMonster = 0;
    int CurrentStageKillMonster = 0;
    int AcquireGold = 0;
    int AcquireHammer = 0;
    bool IsClearStage = false;
    /// Set once an ad has paid the gold again, which it does only once.
    bool IsAdsGoldRewarded = false;
    /// Whether the ad for the gold came up, once the rules have drawn its chance.
    std::optional<bool> IsAdsGoldDrawn;
    std::vector<InGameRewardInfo> AcquireItems;
    ModePart Part;

    bool IsValid() const { return ChapterNumber > 0; }
    FightPlayMode Mode() const { return static_cast<FightPlayMode>(Part.index()); }

    /// The mode's own part; null for another mode.
    template <class Own>
    Own* PartOf() {
        return std::get_if<Own>(&Part);
    }
    template <class Own>
    const Own* PartOf() const {
        return std::get_if<Own>(&Part);
    }

    /// What the status's mode reports, still without rewards; null for what is no mode.
    static std::shared_ptr<FightResultInfo> Build(const FightStageLevelStatus& status);
};

static_assert(std::variant_size_v<FightResultInfo::ModePart> == ToNumber(FightPlayMode::NumValues));
static_assert(
    std::is_same_v<std::variant_alternative_t<ToNumber(FightPlayMode::FightDefence), FightResultInfo::ModePart>,
                   DefenceFightPart>);

}  // namespace Quondel
