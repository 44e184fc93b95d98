#pragma once

#include <memory>

#include "base/Int2.h"
#include "config/modes/ChallengeModeConfigs.h"
#include "config/modes/NormalModeConfigs.h"
#include "config/workbook/IGameConfigParser.h"
#include "config/workbook/RowGrid.h"

namespace Quondel::inline Datastructure {

/// The chapters and stages of the challenge and normal modes, and what they pay. A miss is null.
class FightModeStageConfigDirector final : public IGameConfigParser {
public:
    Rows<const ChallengeModePartConfig> ChallengeModePartConfigs;
    Rows<const ChallengeModeChapterConfig> ChallengeModeChapterConfigs;
    Rows<const FightNormalChapterInfoConfig> NormalChapterInfoConfigs;
    Rows<const FightNormalChapterConfig> NormalChapterConfigs;
    Rows<const FightNormalStageRankConfig> StageSkipConfigs;

    /// By part, then by ChapterNumber.
    const RowGrid<ChallengeModeChapterConfig>& ChallengeChapters() const { return challengeChapters_; }
    /// Should several parts hold the number, the last one wins.
    std::shared_ptr<const ChallengeModeChapterConfig> GetChallengeModeConfig(int chapterNum) const;
    std::shared_ptr<const ChallengeModeChapterConfig> GetChallengeModeConfig(int partNum, int chapterNum) const;
    std::shared_ptr<const ChallengeModePartConfig> GetPartConfig(int partNum) const;
    std::shared_ptr<const ChallengeModeChapterConfig> GetPartLastStageConfig(int partNum) const;
    const RowMap<ChallengeModeChapterConfig>* GetPartChapterList(int partNum) const;

    /// The rank that a boss stage's clear time earns.
    std::shared_ptr<const FightNormalStageRankConfig> TryFindSkipConfig(float time) const;
    std::shared_ptr<const FightNormalChapterConfig> GetNormalChapterConfig(int chapter, int stage) const;
    std::shared_ptr<const FightNormalChapterInfoConfig> GetNormalChapterInfoConfig(int chapter) const;
    /// The gold (X) and the hammers (Y) of a run of stages, both ends included.
    Int2 GetNormalChapterRewardBySkip(int chapter, int startStage, int endStage) const;

    void OnAfterParsing(GameConfigs& configs) override;
    static void Describe(Fields<FightModeStageConfigDirector>& fields);

private:
    RowGrid<ChallengeModeChapterConfig> challengeChapters_;
    RowGrid<FightNormalChapterConfig> normalStages_;
};

}  // namespace Quondel::inline Datastructure
