#include "fight/modes/scenes/FightSceneLogic.h"

#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/EngineLocal.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

EngineLocal<FightSceneHooks> lobbyHooks;
EngineLocal<FightSingleStartup> nextFight;

int MaxStageOf(FightPlayMode mode, int chapter, bool localFile) {
    const auto local = localFile ? FightStageConfigIOExtention::ReadChapterConfigsFile(true) : nullptr;
    const auto* chapters = localFile ? local.get() : &Workbook().FightCommonChapterConfigsDirector();
    const auto found = chapters ? chapters->FindChapter(mode, chapter) : nullptr;
    return found ? found->MaxStageCount : 0;
}

}  // namespace

FightSceneHooks& FightSceneLogic::LobbyHooks() {
    return *lobbyHooks;
}

void FightSceneLogic::LoadFight(Ref<SceneLogic> current, std::string_view scene, FightStageInfo fight, bool localFile) {
    fight.MaxStage = MaxStageOf(fight.Mode, fight.Chapter, localFile);
    *nextFight = {fight, localFile};
    SceneLogic::LoadLevel(current, std::string(scene));
}

}  // namespace Quondel
