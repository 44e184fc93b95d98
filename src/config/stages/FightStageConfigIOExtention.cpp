/*
 * Reads, writes, lists and deletes stage files and the chapter list, which exist as resources of
 * the game and as local files. The path functions derive a place from mode, chapter and stage, and
 * the public functions check the mode before they use one. Both kinds of document are read through
 * Read, which parses, checks and finishes them, and written through WriteLocal. Failures there are
 * logged and come back as null or as a WriteResult, not as exceptions.
 */
#include "config/stages/FightStageConfigIOExtention.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "config/FightModes.h"
#include "config/workbook/DocumentCheck.h"
#include "engine/Resources.h"
#include "framework/io/AppData.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

namespace Quondel::FightStageConfigIOExtention {
namespace {

namespace fs = std::filesystem;

bool IsMode(FightPlayMode mode) {
    return mode >= FightPlayMode::FightNormal && mode < FightPlayMode::NumValues;
}

// The mode must have passed IsMode, since the row that FightModeOf finds is used without a check.
// Chapter 7 ends in Chapter/007.
std::string ChapterFolder(FightPlayMode mode, int chapter) {
    return Format("Levels/Fight/{0}/Chapter/{1:D3}", FightModeOf(mode)->StageFolder, chapter);
}

fs::path LocalFile(std::string_view path) {
    return PX::IO::FilePath(path);
}

/// Moves an unreadable local copy out of the way of the next write, under a name that no other file has.
void SetAside(const fs::path& file) {
    // The names tried are .unreadable, .unreadable2, .unreadable3 and so on, each added after the
    // full file name.
    for (int attempt = 1;; ++attempt) {
        fs::path aside = file;
        aside += attempt == 1 ? ".unreadable" : Format(".unreadable{0}", attempt);
        std::error_code error;
        // symlink_status does not follow links, so a link whose target is gone still counts as a
        // taken name. The search matters because a rename can replace an existing file without a
        // word.
        if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) continue;
        fs::rename(file, aside, error);
        if (error) {
            Log::Error("Cannot set aside {0}: {1}", file.native(), error.message());
        } else {
            Log::Warning("Set aside the unreadable {0} as {1}", file.native(), aside.filename().native());
        }
        return;
    }
}

/// Raises for a document that is far larger than any stage or chapter list needs; a list of a million entries would
/// hold the game up for many seconds.
void RefuseIfTooLarge(std::uintmax_t bytes) {
    if (bytes > MaxDocumentBytes) {
        throw std::runtime_error(Format("It holds {0} bytes, far more than any stage takes", bytes));
    }
}

/// None when there is no such document.
std::optional<std::string> ReadText(std::string_view path, bool isLocal) {
    // A local file is held to the limit while it is read; a resource is already in memory, so its
    // size is checked afterwards.
    if (isLocal) return ReadFile(LocalFile(path), MaxDocumentBytes);
    const auto resource = Resources::TryLoad<TextResource>(path);
    if (resource) RefuseIfTooLarge(resource->Text.size());
    return resource ? std::optional(resource->Text) : std::nullopt;
}

// A missing document gives null and counts as no failure. If reading, parsing or checking raises,
// the result is null too, even when the document was partly built, and a local file is set aside
// if the caller allows it.
template <class Document>
std::shared_ptr<Document> Read(std::string_view path, bool isLocal, Unreadable unreadable = Unreadable::SetAside) {
    std::shared_ptr<Document> document;
    // Starts as true so that a file which makes ReadText raise, for example by its size, counts as
    // present and can be set aside. Only a read that finds nothing turns it to false.
    bool isThere = true;
    const bool isSound = Log::Guard(
        path,
        [&] {
            const std::optional<std::string> text = ReadText(path, isLocal);
            isThere = text.has_value();
            if (!text) return;
            document = ReadingJsonOf(path, [&] { return PX::JsonIO::JsonReader::ReadShared<Document>(*text); });
            if (!document) return;
            // This has to come before OnAfterDeserialize, which follows the pointers of waves,
            // monsters or chapters without testing them for null.
            RejectMissingRows(RecordView::Of(*document));
            document->OnAfterDeserialize();
        },
        Log::Inner::Named);
    if (isSound) return document;
    if (isLocal && isThere && unreadable == Unreadable::SetAside) SetAside(LocalFile(path));
    return nullptr;
}

template <class Document>
WriteResult WriteLocal(std::string_view path, const Document& document) {
    // The document is turned into text inside the try block as well, so a failure there is also
    // reported in the result and leaves the file unwritten.
    try {
        ReplaceFileInside(PX::IO::FilePath(""), LocalFile(path), PX::JsonIO::JsonWriter::WriteToString(document));
        return {};
    } catch (const std::exception& error) {
        Log::Exception(error, path);
        return {error.what()};
    }
}

}  // namespace

// Chapter 3, stage 12 ends in Chapter/003/0012. A value that is no mode gives an empty path.
std::string StageResourcePath(FightPlayMode mode, int chapter, int stage) {
    return IsMode(mode) ? Format("{0}/{1:D4}", ChapterFolder(mode, chapter), stage) : "";
}

std::string LocalStagePath(FightPlayMode mode, int chapter, int stage) {
    // The mode is tested again because adding the ending to an empty path would give .txt, which
    // no longer looks empty.
    return IsMode(mode) ? StageResourcePath(mode, chapter, stage) + ".txt" : "";
}

std::shared_ptr<FightCommonChapterConfigDirector> ReadChapterConfigsFile(bool isLocal, Unreadable unreadable) {
    if (!isLocal && !Resources::Load<TextResource>(ChapterListResourcePath)) return nullptr;  // the game needs this one
    return isLocal ? Read<FightCommonChapterConfigDirector>(LocalChapterListPath, true, unreadable)
                   : Read<FightCommonChapterConfigDirector>(ChapterListResourcePath, false);
}

WriteResult WriteChapterConfigsFile(const FightCommonChapterConfigDirector& chapters) {
    return WriteLocal(LocalChapterListPath, chapters);
}

bool IsExistsStageConfigFile(FightPlayMode mode, int chapter, int stage, bool isLocal) {
    if (!IsMode(mode)) return false;
    // With an error code, is_regular_file answers false for a path it cannot examine, where the
    // other overload would throw.
    std::error_code unreadable;
    return isLocal ? is_regular_file(LocalFile(LocalStagePath(mode, chapter, stage)), unreadable)
                   : Resources::Exists<TextResource>(StageResourcePath(mode, chapter, stage));
}

std::shared_ptr<FightCommonStageConfig> ReadStageConfigFile(FightPlayMode mode, int chapter, int stage, bool isLocal,
                                                            Unreadable unreadable) {
    if (!IsMode(mode)) return nullptr;
    return isLocal ? Read<FightCommonStageConfig>(LocalStagePath(mode, chapter, stage), true, unreadable)
                   : Read<FightCommonStageConfig>(StageResourcePath(mode, chapter, stage), false);
}

WriteResult WriteLocalStageConfigFile(FightPlayMode mode, int chapter, const FightCommonStageConfig& config) {
    if (!IsMode(mode)) return {Format("{0} is no fight mode", ToNumber(mode))};
    // The file is named by the config's own StageNumber, so name and content agree.
    return WriteLocal(LocalStagePath(mode, chapter, config.StageNumber), config);
}

// Writes the stage under another number. The copy is shallow and shares its waves with the source,
// which is enough because only StageNumber changes before it is written.
WriteResult WriteCopyLocalStageConfigFile(FightPlayMode mode, int chapter, int stage,
                                          const FightCommonStageConfig& from) {
    FightCommonStageConfig renumbered = from;
    renumbered.StageNumber = stage;
    return WriteLocalStageConfigFile(mode, chapter, renumbered);
}

// Answers false when there is no such file, and also when the removal fails, which is logged.
bool DeleteLocalStageConfigFile(FightPlayMode mode, int chapter, int stage) {
    if (!IsExistsStageConfigFile(mode, chapter, stage, true)) return false;
    const std::string path = LocalStagePath(mode, chapter, stage);
    return Log::Guard(path, [&] {
        // Has to come before the removal: it raises for a path outside the local data folder, and
        // the file is then left alone.
        RequireInside(PX::IO::FilePath(""), LocalFile(path));
        std::filesystem::remove(LocalFile(path));
    });
}

std::vector<int> ListLocalStageNumbers(FightPlayMode mode, int chapter) {
    if (!IsMode(mode)) return {};
    std::vector<fs::path> files;
    std::error_code error;
    // A folder that does not exist sets the error and gives an iterator already at its end, so the
    // answer is an empty list.
    for (const auto& entry : fs::directory_iterator(LocalFile(ChapterFolder(mode, chapter)), error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path().filename());
    }
    // A directory is walked in no particular order. Names padded to four digits sort like their
    // numbers, 0002 before 0010, up to stage 9999.
    std::ranges::sort(files);
    std::vector<int> numbers;
    for (const fs::path& file : files) {
        // The stem of 0012.txt is 0012, which gives 12. A file whose stem ParseInt turns down is
        // left out.
        if (const std::optional<int> number = ParseInt(file.stem().string())) numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace Quondel::FightStageConfigIOExtention
