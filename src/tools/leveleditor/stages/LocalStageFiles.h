#pragma once

#include <string>
#include <vector>

/// The level editor works only on the local copies of the chapter list and the stages in the data folder (see
/// FightStageConfigIOExtention); scripts/ship-stages brings them back into the content.
namespace Quondel::LocalStageFiles {

struct CopyResult {
    /// Whether there was no local chapter list, so that the shipped stages were copied.
    bool IsCopied = false;
    int CopiedStages = 0;
    /// One line a file that could not be copied.
    std::vector<std::string> Errors;
};

/// Makes the folder of the local chapter list.
void EnsureLocalFolder();

/// Run as the tool starts. With no local chapter list yet, copies every shipped stage that the shipped list names and
/// that has no local copy, then, when all went well, the list itself: an interrupted or failed copy is taken up again
/// at the next start, and a local stage is never replaced.
CopyResult CopyShippedStagesWhenNoLocalList();

}  // namespace Quondel::LocalStageFiles
