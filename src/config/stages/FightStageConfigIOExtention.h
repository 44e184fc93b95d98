#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/stages/FightCommonChapterConfigDirector.h"
#include "config/stages/FightCommonStageConfig.h"

/// The chapter list and the stage files. Each exists as a shipped resource, which the game plays, and may exist as a
/// local copy in the data folder, which the level editor works on.
///
/// Nothing here raises: a failure is logged with the file's name, and answers null or false. A missing stage or local
/// copy is no failure. Every read makes new records.
///
/// A write goes through a temporary file, so that a failure (a full disk, a read-only folder) leaves the old file as it
/// was. A local copy that is there but cannot be read (a pipe or a device is never read) is set aside under its name
/// with ".unreadable" added (then ".unreadable2", ...) before the read answers null, so that the next write cannot
/// replace what it held.
namespace Quondel::FightStageConfigIOExtention {

/// What a read does with a local copy that cannot be read: sets it aside for the editor, or, for a tool that writes
/// no local copy, leaves it as it is.
enum class Unreadable { SetAside, Leave };

/// A write's answer: true, or false with the reason, which a window may show.
struct WriteResult {
    std::string Error;

    explicit operator bool() const { return Error.empty(); }
};

/// Many times what the largest stage or chapter list takes. A read refuses a larger document without parsing it.
inline constexpr std::uintmax_t MaxDocumentBytes = 1 << 20;

std::shared_ptr<FightCommonChapterConfigDirector> ReadChapterConfigsFile(bool isLocal,
                                                                         Unreadable unreadable = Unreadable::SetAside);
WriteResult WriteChapterConfigsFile(const FightCommonChapterConfigDirector& chapters);

bool IsExistsStageConfigFile(FightPlayMode mode, int chapter, int stage, bool isLocal);
std::shared_ptr<FightCommonStageConfig> ReadStageConfigFile(FightPlayMode mode, int chapter, int stage, bool isLocal,
                                                            Unreadable unreadable = Unreadable::SetAside);
/// The file is named after the stage's own number.
WriteResult WriteLocalStageConfigFile(FightPlayMode mode, int chapter, const FightCommonStageConfig& config);
/// Writes a stage under another number.
WriteResult WriteCopyLocalStageConfigFile(FightPlayMode mode, int chapter, int stage,
                                          const FightCommonStageConfig& from);
/// False when there was no such file.
bool DeleteLocalStageConfigFile(FightPlayMode mode, int chapter, int stage);

/// The numbers of the local stage files of a chapter, in the order of their names; a file whose name is no number is
/// passed over. None when the folder is missing.
std::vector<int> ListLocalStageNumbers(FightPlayMode mode, int chapter);

/// The paths of the shipped resource and of the local copy, below the content and the data folder. Empty for what is
/// no mode.
std::string StageResourcePath(FightPlayMode mode, int chapter, int stage);
std::string LocalStagePath(FightPlayMode mode, int chapter, int stage);
/// A stage's file is named by four digits and a chapter's folder by three: the numbers that a stage can ship under.
inline constexpr int MaxStageNumber = 9999;
inline constexpr int MaxChapterNumber = 999;
inline constexpr std::string_view ChapterListResourcePath = "Levels/Fight/ChapterConfg";
inline constexpr std::string_view LocalChapterListPath = "Levels/Fight/ChapterConfg.txt";

}  // namespace Quondel::FightStageConfigIOExtention
