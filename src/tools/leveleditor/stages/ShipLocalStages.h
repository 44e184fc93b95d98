#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/leveleditor/stages/FightStageValidation.h"

namespace Quondel::LocalStageFiles {

struct ShipResult {
    /// A line for each local stage that fails the stage check or cannot be read. Any at all, and nothing is written.
    std::vector<std::string> Refused;
    /// The files written, below the content folder.
    std::vector<std::string> Written;
    /// Shipped stage files that the new chapter list no longer names. They are left for the developer to remove.
    std::vector<std::string> Unlisted;

    bool IsShipped() const { return Refused.empty(); }
};

/// Copies the local chapter list, and every local stage that it names, back into a content folder for shipping, laid
/// out for reading. All of them pass the stage check first, or none is copied. A file whose records are those already
/// shipped is left as it is, so that only what was edited changes.
ShipResult ShipLocalStages(const std::filesystem::path& contentFolder, const MonsterAnimNameTable& names);

}  // namespace Quondel::LocalStageFiles
