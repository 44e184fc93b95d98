/*
 * Finds the boss mode's stages and works out which chapter is open on the current day. The
 * season's settings in Config give the start, the length of a turn and the order of chapters,
 * while StageConfigs holds the rows that the lookups return.
 */
#include "config/modes/BossModeConfigManagement.h"

#include <algorithm>

#include "base/Format.h"
#include "config/ConfigContext.h"

namespace Quondel::inline Datastructure {

std::string BossModeConfigManagement::ChapterNameKey(int chapter) {
    return Format("fightbossmode/chapter/name{0:D2}", chapter);
}

void BossModeConfig::Describe(Fields<BossModeConfig>& fields) {
    fields.Add("Season", &BossModeConfig::Season);
    fields.Add("EnterStage", &BossModeConfig::EnterStage);
    fields.Add("DayPlayLimitCount", &BossModeConfig::DayPlayLimitCount);
    fields.Add("DayPlayAdLimitCount", &BossModeConfig::DayPlayAdLimitCount);
    fields.Add("Cycle", &BossModeConfig::Cycle);
    fields.Add("StartTime", &BossModeConfig::StartTime);
    fields.Add("ChapterSequence", &BossModeConfig::ChapterSequence);
}

void BossModeStageConfig::Describe(Fields<BossModeStageConfig>& fields) {
    fields.Add("Chapter", &BossModeStageConfig::Chapter);
    fields.Add("Stage", &BossModeStageConfig::Stage);
    fields.Add("Reward", &BossModeStageConfig::Reward);
}

std::shared_ptr<const BossModeStageConfig> BossModeConfigManagement::GetBossModeStageConfig(int chapter,
                                                                                            int stage) const {
    return FindRow(StageConfigs, [&](const auto& row) { return row.Chapter == chapter && row.Stage == stage; });
}

std::shared_ptr<const BossModeStageConfig> BossModeConfigManagement::GetCurStartChapterStage(DateTime start) const {
    // The empty check also protects the remainder below, which would otherwise divide by zero.
    if (!Config || Config->ChapterSequence.empty()) return nullptr;
    // MinValue stands for no start of the caller's own, and the season's start is used instead.
    if (start == DateTime::MinValue()) start = Config->StartTime;

    const std::vector<int>& sequence = Config->ChapterSequence;
    // Each entry of the sequence lasts Cycle days, and the sequence then repeats. With Cycle 2 and
    // the sequence 1, 3, 5, day 5 gives entry 2, chapter 5; day 7 gives 3, which wraps to entry 0,
    // chapter 1. A Cycle below 1 counts as 1.
    const int days = (ConfigContext::Current().Now() - start).Days();
    // Up to the end of the opening day it is chapter 1, whatever the sequence begins with.
    const int chapter = days <= 0 ? 1 : sequence[days / std::max(Config->Cycle, 1) % std::ssize(sequence)];
    return FindRow(StageConfigs, &BossModeStageConfig::Chapter, chapter);
}

bool BossModeConfigManagement::IsLastStage(int chapter, int stage) const {
    const auto stages = FilterRows(StageConfigs, &BossModeStageConfig::Chapter, chapter);
    // The last stage is the chapter's last row, not its highest number, so the rows must stand in
    // stage order. A chapter without rows has no last stage.
    return !stages.empty() && stages.back()->Stage == stage;
}

void BossModeConfigManagement::Describe(Fields<BossModeConfigManagement>& fields) {
    fields.Add("BossModeConfig", &BossModeConfigManagement::Config);
    fields.Add("BossModeStageConfig", &BossModeConfigManagement::StageConfigs);
}

}  // namespace Quondel::inline Datastructure
