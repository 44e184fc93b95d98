#pragma once

#include <memory>

#include "config/stages/FightCommonChapterConfigDirector.h"
#include "config/stages/FightCommonStageConfig.h"

/// The chapter list and the stage files. Each exists as a shipped resource, which the game plays, and may exist as a
/// local copy in the data folder, which the level editor works on.
///
/// Nothing here raises: a failure is logged with the file's name, and answers null or false. A failed write leaves the
/// old file. A missing stage or local copy is no failure. Every read makes new records.
namespace Quondel::FightStageConfigIOExtention {

std::shared_ptr<FightCommonChapterConfigDirector> ReadChapterConfigsFile(bool isLocal);
bool WriteChapterConfigsFile(const FightCommonChapterConfigDirector& chapters);

bool IsExistsStageConfigFile(FightPlayMode mode, int chapter, int stage, bool isLocal);
std::shared_ptr<FightCommonStageConfig> ReadStageConfigFile(FightPlayMode mode, int chapter, int stage, bool isLocal);
/// The file is named after the stage's own number.
bool WriteLocalStageConfigFile(FightPlayMode mode, int chapter, const FightCommonStageConfig& config);
/// Writes a stage under another number.
bool WriteCopyLocalStageConfigFile(FightPlayMode mode, int chapter, int stage, const FightCommonStageConfig& from);
/// False when there was no such file.
bool DeleteLocalStageConfigFile(FightPlayMode mode, int chapter, int stage);

}  // namespace Quondel::FightStageConfigIOExtention
