/*
 * Fills a player's database by walking the workbook's tables and calling the accessor's update
 * methods for each row, then adds purchases and other records under fixed ids. Rows added to those
 * tables are picked up without a change here, while the fixed ids and ranges have to be kept up by
 * hand. The result is the state left in the accessor.
 */
#pragma once

#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

/// Gives a player every weapon, ghost and costume, and a record of every event, pass, achievement and purchase.
inline void PlayToTheEnd(UserGameDbAccessor& db) {
    const GameDataLogic& data = Workbook();
    const FightModeConfigManagement& modes = data.FightModeConfigsManagement();

    // Skips value 0 and stops before NumValues, so a type added in between is covered as long as
    // the values have no gaps.
    for (int type = 1; type < ToNumber(PossessionType::NumValues); ++type) {
        db.AddUserPossessionOf(static_cast<PossessionType>(type), 1'234'567, true);
    }
    for (const auto& weapon : data.GameItemDirector().EquipItemInfoBaseConfigs)
        db.OnExecuteAddUserEquipItem(weapon->Id, 12);
    for (const auto& costume : data.GameItemDirector().HeroCostumeItemConfigs)
        db.OnExeucteActiveHeroCostume(costume->Index);
    for (const auto& ghost : data.GhostCollectionDirector().Ghosts) db.OnUpdateGhostChar(ghost->UniqueNumber, 345);
    for (const auto& item : data.InGameCommonItemConfigs()) db.OnUpdateCommonItem(item->Key(), 25);
    for (const auto& quest : data.EventQuestConfigManagement().EventQuestConfigs) {
        db.GetUserEventGaugeStatus(quest->EventIndex)->GetQuestStatus(quest->Condition);
        db.OnUpdateUserGaugeEventQuestStatus(quest->EventIndex, quest->Id, quest->AcquirePoint);
    }
    for (const auto& step : data.EventQuestConfigManagement().GaugeEventRewardConfigs) {
        db.OnUpdateUserGaugeEventRewardStatus(step->EventIndex, step->Index);
    }
    for (const auto& step : modes.PassRewardConfigs) {
        // Records each step twice, once as free and once as paid.
        for (const bool paid : {false, true}) db.OnUpdatePassRewardInfo(paid, step->Group, step->Index);
    }
    for (const auto& step : modes.AchievementConfigs)
        db.OnUpdateUserAchievementReward(step->AchievementType, step->Index);
    for (int product = 1; product <= 40; ++product) {
        db.OnIncreaseDuplicateShopProduct(product, 7);
        // Does not depend on the product, so the loop logs forty equal purchases.
        db.OnInsertLogBuyNoneCashShopProduct(std::nullopt, {InGameRewardType::RandomEquipItem, 1, 10});
    }
    for (const int id : {1, 2}) {
        db.FindChallengeModeInfo(id);
        db.GetUserGhostGuaranteeStatus(id)->AddCount(3);
        db.GetUserEquipItemGuaranteeStatus(id)->AddCount(4);
        db.OnUpdateActiveItem(id, 2);
        db.OnUpdateLevelPackageInfo(id, 1);
        db.OnUpdateBuyTimeLimitItem(id);
        db.OnUpdateDailyAdsRewardInfo(id);
        db.OnUpdateFightInstantBuff(id, 30, false);
        db.OnUpdateExchangeItemCount(1, id, 2);
        db.OnUpdateUseIngameCoupon(id);
        db.OnUpdateSingleStageRewardIndex(id, 8);
    }
    // Five billion is more than 32 bits can hold, so a narrower field on the way would show.
    db.OnUpdateInitInitBossMode(1, 1, 5'000'000'000, DateTime(2027, 3, 2), DateTime(2026, 1, 1));
}

}  // namespace Quondel
