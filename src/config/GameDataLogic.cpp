/*
 * Loads the chapter list and the workbook into the service, which publishes itself before either
 * is read. LoadGameData then fills fresh configs and refreshes their texts if a language is
 * already there, while OnStartup subscribes to later language changes.
 */
#include "config/GameDataLogic.h"

#include <utility>

#include "base/Log.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "config/workbook/GameConfigLoader.h"
#include "engine/EngineLocal.h"
#include "engine/Resources.h"
#include "framework/localization/Translations.h"

namespace Quondel {
namespace {

EngineLocal<Ref<GameDataLogic>> loaded;

}  // namespace

Ref<GameDataLogic> GameDataLogic::Loaded() {
    return *loaded;
}

bool GameDataLogic::LoadGameData() {
    Log::Info("<color=green>LoadGameData..</color>");
    *loaded = this;
    // Old configs are kept for the service's lifetime, because others may still point into them;
    // each load adds one entry.
    retired_.push_back(std::exchange(configs_, std::make_shared<GameConfigs>()));

    const auto chapters = FightStageConfigIOExtention::ReadChapterConfigsFile(false);
    chapters_ = chapters ? *chapters : FightCommonChapterConfigDirector();

    const auto workbook = Resources::Load<TextResource>(GameConfigLoader::GameConfigFilePath);
    // The workbook is parsed before chapters is tested, so a broken chapter list still leaves it
    // filled, though IsLoaded() is false.
    isSound_ = GameConfigLoader::LoadFromString(workbook ? workbook->Text : "", *configs_) && chapters;

    if (PX::Translations::HasInstance() && PX::Translations::Instance()->IsLoaded()) OnUpdateTranslations();
    return isSound_;
}

void GameDataLogic::OnStartup() {
    const Ref<PX::Translations> translations = PX::Translations::Instance();
    translations->OnUpdated.Add({this, &GameDataLogic::OnUpdateTranslations});
    // Its first use loads a language, before anyone can have subscribed.
    if (translations->IsLoaded()) OnUpdateTranslations();
}

}  // namespace Quondel
