/*
 * Holds the rules of a normal chapter that need no page: whether and how its fight starts, which
 * pass group it belongs to, and what to say about its next reward. They keep no state and read the
 * config tables and the player's progress on each call.
 */
#include "lobby/pages/NormalChapter.h"

#include "app/AsksRules.h"
#include "config/ConfigContext.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "fight/modes/scenes/FightNormalSceneLogic.h"
#include "framework/dialogs/MessageBox.h"
#include "lobby/dialogs/BuyCandyPopupDialog.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel::NormalChapter {
namespace {

bool IsPlayable(int chapter) {
    return Workbook().FightCommonChapterConfigsDirector().FindChapter(FightPlayMode::FightNormal, chapter) &&
           chapter <= AsksRules::Logic().FightNormalInfo()->ChapterNumber &&
           FightStageConfigIOExtention::IsExistsStageConfigFile(FightPlayMode::FightNormal, chapter, 1, false);
}

// A step counts only when both of its rewards, the false and the true one, have been received.
// Without a pass record nothing is claimed, while an empty list counts as claimed.
bool IsAllClaimed(int group, const RowMap<PassRewardConfig>& steps) {
    const auto pass = AsksRules::Logic().GetUserPassInfo(group);
    for (const auto& [index, step] : steps) {
        if (!pass || !pass->CheckRewardReceiveStatus(false, index) || !pass->CheckRewardReceiveStatus(true, index)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void StartFight(int chapter) {
    NetClientLogic& logic = AsksRules::Logic();
    if (!logic.HasGame() || !IsPlayable(chapter))
        return MessageBox::ShowOKMessage(Translate("common/msg/waitupdate"_key));

    // Without an offer to play, the candy dialog takes the place of the fight.
    if (!logic.FightNormalPlayOffer()) {
        BuyCandyPopupDialog::OpenPopup();
        return;
    }
    // The scene loads only from the callback, once the start is granted, and at the stage it
    // names. The chapter is captured by value, so it outlives this call.
    logic.OnFireStartFightNormalPlay(chapter, [chapter](bool ok, int startStage) {
        if (ok) FightNormalSceneLogic::LoadLevel(PX::SceneLogic::Current(), chapter, startStage, 0, false);
    });
}

int PassGroup(int chapter) {
    const auto info = Workbook().StageConfigsDirector().GetNormalChapterInfoConfig(chapter);
    return info ? info->PassGroupNum : 1;
}

std::string NextRewardText(int chapter) {
    const int group = PassGroup(chapter);
    const RowMap<PassRewardConfig>* steps = Workbook().FightModeConfigsManagement().GetPassGroupRewardList(group);
    const auto progress = AsksRules::Logic().FightNormalInfo();
    if (!steps) return Translate("common/msg/finished"_key);
    if (chapter < progress->ChapterNumber) {
        return Translate(IsAllClaimed(group, *steps) ? "common/msg/finished"_key : "common/msg/plzgetreward"_key);
    }

    // A chapter that is still locked names its last reward.
    int stage = 0;
    // With steps at 10, 20 and 30 and stage 12 reached, the first step beyond gives 20. For a
    // locked chapter each step overwrites the last, giving 30. At stage 30 nothing is left, and 0
    // leads to the request to collect. This relies on the rows running in rising order of
    // ConditionCount.
    for (const auto& [index, step] : *steps) {
        if (chapter > progress->ChapterNumber) {
            stage = step->ConditionCount;
        } else if (stage == 0 && step->ConditionCount > progress->StageNumber) {
            stage = step->ConditionCount;
        }
    }
    return stage != 0 ? TranslateFormat("common/msg/nextstagereward"_key, stage)
                      : Translate("common/msg/plzgetreward"_key);
}

}  // namespace Quondel::NormalChapter
