#include "config/stages/FightStageConfigIOExtention.h"

#include <filesystem>
#include <optional>
#include <string>

#include "base/Files.h"
#include "base/Log.h"
#include "config/workbook/DocumentCheck.h"
#include "engine/Resources.h"
#include "framework/io/AppData.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

namespace Quondel::FightStageConfigIOExtention {
namespace {

constexpr std::string_view ChapterListPath = "Levels/Fight/ChapterConfg";
constexpr std::string_view ModeFolders[] = {"Shooting", "ShootingSelectPlay", "ShootingBoss", "StoryMode", "Defence"};

/// None for what is no mode.
std::optional<std::string> StagePath(FightPlayMode mode, int chapter, int stage) {
    if (mode < FightPlayMode::FightNormal || mode >= FightPlayMode::NumValues) return std::nullopt;
    return Format("Levels/Fight/{0}/Chapter/{1:D3}/{2:D4}", ModeFolders[ToNumber(mode)], chapter, stage);
}

std::filesystem::path LocalFile(std::string_view path) {
    return PX::IO::FilePath(std::string(path) + ".txt");
}

/// Empty when there is no such document.
std::string ReadText(std::string_view path, bool isLocal) {
    if (isLocal) return ReadFile(LocalFile(path)).value_or("");
    const auto resource = Resources::TryLoad<TextResource>(path);
    return resource ? resource->Text : "";
}

template <class Document>
std::shared_ptr<Document> Read(std::string_view path, bool isLocal) {
    std::shared_ptr<Document> document;
    const bool isSound = Log::Guard(path, [&] {
        document =
            ReadingJsonOf(path, [&] { return PX::JsonIO::JsonReader::ReadShared<Document>(ReadText(path, isLocal)); });
        if (!document) return;
        RejectMissingRows(RecordView::Of(*document));
        document->OnAfterDeserialize();
    });
    return isSound ? document : nullptr;
}

template <class Document>
bool WriteLocal(std::string_view path, const Document& document) {
    return Log::Guard(path, [&] { ReplaceFile(LocalFile(path), PX::JsonIO::JsonWriter::WriteToString(document)); });
}

}  // namespace

std::shared_ptr<FightCommonChapterConfigDirector> ReadChapterConfigsFile(bool isLocal) {
    if (!isLocal && !Resources::Load<TextResource>(ChapterListPath)) return nullptr;  // the game needs this one
    return Read<FightCommonChapterConfigDirector>(ChapterListPath, isLocal);
}

bool WriteChapterConfigsFile(const FightCommonChapterConfigDirector& chapters) {
    return WriteLocal(ChapterListPath, chapters);
}

bool IsExistsStageConfigFile(FightPlayMode mode, int chapter, int stage, bool isLocal) {
    const auto path = StagePath(mode, chapter, stage);
    std::error_code unreadable;
    return path && (isLocal ? is_regular_file(LocalFile(*path), unreadable) : Resources::Exists<TextResource>(*path));
}

std::shared_ptr<FightCommonStageConfig> ReadStageConfigFile(FightPlayMode mode, int chapter, int stage, bool isLocal) {
    const auto path = StagePath(mode, chapter, stage);
    return path ? Read<FightCommonStageConfig>(*path, isLocal) : nullptr;
}

bool WriteLocalStageConfigFile(FightPlayMode mode, int chapter, const FightCommonStageConfig& config) {
    const auto path = StagePath(mode, chapter, config.StageNumber);
    return path && WriteLocal(*path, config);
}

bool WriteCopyLocalStageConfigFile(FightPlayMode mode, int chapter, int stage, const FightCommonStageConfig& from) {
    FightCommonStageConfig renumbered = from;
    renumbered.StageNumber = stage;
    return WriteLocalStageConfigFile(mode, chapter, renumbered);
}

bool DeleteLocalStageConfigFile(FightPlayMode mode, int chapter, int stage) {
    if (!IsExistsStageConfigFile(mode, chapter, stage, true)) return false;
    const std::string path = *StagePath(mode, chapter, stage);
    return Log::Guard(path, [&] { std::filesystem::remove(LocalFile(path)); });
}

}  // namespace Quondel::FightStageConfigIOExtention
