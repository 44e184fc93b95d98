/*
 * Fills the data folder with the shipped stages as the tool starts, with the local chapter list as
 * the mark of a finished copy. The stages go first, each through CopyResource, which turns a
 * failure into a line in the CopyResult that the whole run shares. The list goes last and only
 * while that result has no errors, so the order of the two steps is what makes a retry possible.
 */
#include "tools/leveleditor/stages/LocalStageFiles.h"

#include <filesystem>
#include <system_error>

#include "base/Files.h"
#include "base/Log.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/Resources.h"
#include "framework/io/AppData.h"

namespace Quondel::LocalStageFiles {
namespace {

namespace Files = FightStageConfigIOExtention;

/// As it ships, byte for byte, so that a stage nobody edits goes back unchanged.
bool CopyResource(std::string_view resource, std::string_view local, CopyResult& result) {
    // Any standard exception ends here as an error line, so one bad stage does not stop the
    // caller's loop over the rest.
    try {
        const ResourceFile* file = Resources::Find(resource, TextResource::Extensions);
        if (!file) throw FileError(Format("There is no {0}", resource));
        ReplaceFileInside(PX::IO::FilePath(""), PX::IO::FilePath(local), file->Read());
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, local);
        result.Errors.emplace_back(error.what());
        return false;
    }
}

}  // namespace

void EnsureLocalFolder() {
    try {
        CreateFolders(PX::IO::FilePath("Levels/Fight"));
    } catch (const FileError& error) {
        Log::Error("{0}", error.what());
    }
}

CopyResult CopyShippedStagesWhenNoLocalList() {
    CopyResult result;
    std::error_code error;
    // Only a clear not_found starts the copy. The link itself is looked at, so a dangling link
    // counts as a list, and a failed query gives another type and also returns.
    if (std::filesystem::symlink_status(PX::IO::FilePath(Files::LocalChapterListPath), error).type() !=
        std::filesystem::file_type::not_found)
        return result;
    const auto shipped = Files::ReadChapterConfigsFile(false);
    if (!shipped) {
        result.Errors.emplace_back("The shipped chapter list cannot be read");
        return result;
    }
    result.IsCopied = true;
    for (const FightPlayMode mode : EnumValues<FightPlayMode>()) {
        for (const auto& chapter : shipped->Chapters(mode)) {
            for (int stage = 1; stage <= chapter->MaxStageCount; ++stage) {
                // The local copy is checked first, to keep edits. A gap in the shipped files is no
                // error: with a count of 5 and no stage 3, stages 4 and 5 are still copied.
                if (Files::IsExistsStageConfigFile(mode, chapter->ChapterNumber, stage, true)) continue;
                if (!Files::IsExistsStageConfigFile(mode, chapter->ChapterNumber, stage, false)) continue;
                if (CopyResource(Files::StageResourcePath(mode, chapter->ChapterNumber, stage),
                                 Files::LocalStagePath(mode, chapter->ChapterNumber, stage), result))
                    ++result.CopiedStages;
            }
        }
    }
    // Without the list, the next start tries the stages that failed again.
    if (result.Errors.empty()) CopyResource(Files::ChapterListResourcePath, Files::LocalChapterListPath, result);
    return result;
}

}  // namespace Quondel::LocalStageFiles
