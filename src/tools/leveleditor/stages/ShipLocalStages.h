#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/leveleditor/stages/FightStageValidation.h"

namespace Quondel::LocalStageFiles {

struct ShipResult {
    /// A line for each fault of the local chapter list, or else for each local stage that fails the stage check, is too
    /// large, gives a key twice or cannot be read. Any at all, and nothing is written.
    std::vector<std::string> Refused;
    /// The files written, below the content folder.
    std::vector<std::string> Written;
    /// Shipped stage files that the new chapter list no longer names. They are left for the developer to remove.
    std::vector<std::string> Unlisted;

    bool IsShipped() const { return Refused.empty(); }
};

/// Far more than the largest stage shipped needs, which is some 14 KB; a larger local stage is a fault, and is not
/// read.
inline constexpr std::uintmax_t MaxStageFileBytes = 1 << 20;

/// What the game would misread in the text of a chapter list, a line for each: a key written twice, a mode's list that
/// is missing, is no list or is empty, a chapter that is no record or is listed twice, and a chapter number or stage
/// count that is not a whole number within the three digits of a chapter's folder or the four of a stage's file. The
/// game reads such a list as empty, a repeated key as its last value, and such a number as 0, so that a mode loses its
/// chapters or a chapter its stages; two chapters of one number make the whole list unreadable.
std::vector<std::string> ChapterListProblems(std::string_view text);

/// Copies the local chapter list, and every local stage that it names, back into a content folder for shipping, laid
/// out for reading. All of them pass the stage check first, or none is copied. The local files are only read, never
/// set aside or changed. A file whose records are those already
/// shipped is left as it is, so that only what was edited changes.
ShipResult ShipLocalStages(const std::filesystem::path& contentFolder, const MonsterAnimNameTable& names);

}  // namespace Quondel::LocalStageFiles
