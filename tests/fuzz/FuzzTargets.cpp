#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <memory>

#include "app/AppContext.h"
#include "base/Log.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "config/workbook/GameConfigLoader.h"
#include "framework/io/DataFileManager.h"
#include "framework/localization/TranslationsData.h"
#include "playerdata/SaveFile.h"
#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/records/KnownRecords.h"
#include "playerdata/records/PlayerGameDbSet.h"
#include "playerdata/time/TimeManager.h"
#include "services/web/ClientVersionCheckUILogic.h"
#include "support/TestGame.h"
#include "tools/leveleditor/stages/ShipLocalStages.h"

namespace Quondel::Fuzz {
namespace {

/// What the screens and the fights work out from the weapons and costumes that the game does not leave out.
void WorkOutKnownRecords(const PlayerGameDbSet& db) {
    for (const auto& weapon : db.EquipItems) {
        if (!IsKnown(*weapon)) continue;
        weapon->CharDamage();
        weapon->BaseDamage();
        weapon->Parameters();
        weapon->LevelDownGetPossessions();
    }
    for (const auto& costume : db.CostumeData) {
        if (!IsKnown(*costume)) continue;
        costume->LevelUpConfig();
        costume->AdvanceLevelUpConfig();
    }
}

/// The save file as it is after decryption, with its header check, text check and mapping; a game that loads is
/// written back and indexed, as the rules would take it.
void ReadSavedGame(std::string_view input) {
    PX::IO::DataFileManager::WriteFile(SaveFile::Name, input);
    SaveFile file;
    if (const std::shared_ptr<PlayerGameDbSet> db = file.Load();
        db && db->IsValid() && ConvertUserDataToJsonOrNull(*db)) {
        UserGameDbAccessor::Attach(db);
        WorkOutKnownRecords(*db);
    }
}

/// The level editor's copies of a stage file and of the chapter list, which are read from the data folder.
void ReadStageFile(std::string_view input) {
    const std::filesystem::path folder = Platform::Current().DataFolder() / "Levels/Fight";
    ReplaceFile(folder / "Shooting/Chapter/001/0001.txt", input);
    FightStageConfigIOExtention::ReadStageConfigFile(FightPlayMode::FightNormal, 1, 1, true);
    ReplaceFile(folder / "ChapterConfg.txt", input);
    FightStageConfigIOExtention::ReadChapterConfigsFile(true);
    // An unreadable copy is set aside; the next input would pile up another.
    std::filesystem::remove(folder / "Shooting/Chapter/001/0001.txt.unreadable");
    std::filesystem::remove(folder / "ChapterConfg.txt.unreadable");
}

/// The shipping tool's check of the editor's chapter list, and the copy that follows it into a content folder of its
/// own. No stage is there to ship, so a list that passes is refused for its missing stages.
void ShipChapterList(std::string_view input) {
    static const TemporaryFolder content;
    const std::filesystem::path list =
        Platform::Current().DataFolder() / FightStageConfigIOExtention::LocalChapterListPath;
    ReplaceFile(list, input);
    LocalStageFiles::ShipLocalStages(content.Path(), {});
}

/// The game translates whatever the load left, and then shows the title's verdict.
void ReadWorkbook(std::string_view input) {
    GameConfigs configs;
    GameConfigLoader::LoadFromString(input, configs);
    configs.OnUpdateTranslations();
}

void ReadTranslations(std::string_view input) {
    PX::TranslationsData data;
    data.LoadFromString(input, "fuzz");
}

void ReadVersionDocument(std::string_view input) {
    ClientVersionCheckUILogic::ReadDocument(input);
}

void ReadWebTime(std::string_view input) {
    if (const std::optional<DateTime> time = TimeManager::ReadWebTime(input)) {
        TimeManager::Instance().ApplyServerTime(*time);
        TimeManager::Now();
    }
}

constexpr Target AllTargets[] = {
    {"savedgame", &ReadSavedGame},       {"stage", &ReadStageFile},         {"workbook", &ReadWorkbook},
    {"translations", &ReadTranslations}, {"version", &ReadVersionDocument}, {"webtime", &ReadWebTime},
    {"shipchapters", &ShipChapterList},
};

}  // namespace

std::span<const Target> Targets() {
    return AllTargets;
}

const Target* FindTarget(std::string_view name) {
    const auto found = std::ranges::find(AllTargets, name, &Target::Name);
    return found == std::end(AllTargets) ? nullptr : &*found;
}

void Prepare() {
    static const Log::Sink silence([](Log::Level, std::string_view) {}, Log::Sink::Console::Mute);
    // The composed game brings the workbook, against which a saved game's records are known or left out.
    static TestGame game;
    AppContext::FireCheckInit();
}

}  // namespace Quondel::Fuzz
