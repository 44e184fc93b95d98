#include <algorithm>

#include "config/draws/WeightedDraw.h"
#include "playerdata/rules/RuleSteps.h"
#include "services/analytics/AnalyticsService.h"

namespace Quondel {
namespace {

using enum EventNotifyType;

/// Pays for an attempt at the `next` row, which may be null, and rolls it. `advance` stores a success.
void AttemptAdvance(NetClientLogic& logic, const auto& next, EventNotifyType kind, const auto& advance,
                    const Delegate<void(bool, bool)>& done) {
    const auto canPay = [&](const InGamePriceInfo& price) { return logic.IsUserAvailablePrice(price); };
    if (!next || !std::ranges::all_of(next->LevelUpCost, canPay)) return done(false, false);
    for (const InGamePriceInfo& price : next->LevelUpCost) Rules::Pay(logic, price);

    if (RollPercent() > next->SuccessPercent) {
        done(true, false);
        return Rules::Commit(logic, {kind, UpdatePossessions});
    }
    advance(next->Level);
    Rules::Commit(logic, {kind, UpdatePossessions});
    done(true, true);
}

}  // namespace

void NetClientLogic::OnExecuteAddHero(int hero, Done done) {
    if (!HasGame() || !Workbook().FindHeroConfig(hero) || FindUserHeroChar(hero)) return done(false);
    accessor_->OnUpdateHeroChar(hero, 1);
    accessor_->OnUpdateActiveCurrentHero(hero);
    NeedEventUpdate(UpdateChangeHero);
    SaveUserIngameData(true);
    done(true);
}

void NetClientLogic::OnExecuteChangeActiveHero(int hero, Done done) {
    if (!FindUserHeroChar(hero) || hero == ActiveHeroNumber()) return done(false);
    accessor_->OnUpdateActiveCurrentHero(hero);
    NeedEventUpdate(UpdateChangeHero);
    SaveUserIngameData(true);
    OnFireEventNotify();
    done(true);
}

void NetClientLogic::OnExecuteHeroLevelup(int hero, Done done) {
    const auto owned = FindUserHeroChar(hero);
    if (!owned || !IsAvailableHeroLevelUp(hero)) return done(false);
    const int level = owned->Level + 1;
    const auto row = owned->Config()->FindLevelConfig(level);
    accessor_->OnUpdateHeroChar(hero, level);
    Rules::Pay(*this, row->Possession, row->Cost);

    OnApplyAchievementStatus(AchievementType::AchieveCharGrade, ToNumber(row->Position));
    OnApplyAchievementStatus(AchievementType::AchieveCharLevel, level);
    OnExecuteGaugeEventStatus(EventQuestCondition::AchieveCharLevel, level);
    SaveUserIngameData(true);
    OnFireEventNow(UpdatePossessions);

    const auto analytics = PX::Analytics::AnalyticsService::Instance();
    if (analytics && hero == ToNumber(HeroIds::Vidadez)) analytics->WriteUserLevel(hero, level);
    done(true);
}

void NetClientLogic::OnExecuteGhostCollectionLevelUp(int group, Done done) {
    if (!IsAvailableLevelUpGhostCollection(group)) return done(false);
    const auto collection = FindGhostCollection(group);
    const auto config = collection->Config();
    const int level = collection->Level + 1;
    const int cost = config->FindLevelUp(level)->GhostCost;
    for (const auto& ghost : config->Ghosts) accessor_->OnUpdateGhostChar(ghost->UniqueNumber, -cost);
    accessor_->OnUpdateGhostCollectionLevelUp(group, level);
    if (level == 1) OnApplyAchievementStatus(AchievementType::CompleteCollection, 1);
    SaveUserIngameData(true);
    OnFireEventNow(UpdateGhostCollection);
    done(true);
}

bool NetClientLogic::OnExecuteUnlockCostumeByCondition(int costumeId) {
    const auto costume = GetUserCostumeInfo(costumeId);
    const auto feat = costume && !costume->IsUnlocked ? costume->UnlockConfig() : nullptr;
    if (!feat || costume->ConditionCount < feat->UnlockAmount) return false;
    accessor_->OnExeucteActiveHeroCostume(costumeId);
    Rules::Commit(*this, {UpdateCostumeItem});
    return true;
}

void NetClientLogic::OnApplyCostumeUnlockStatus(AchievementType type, int count) {
    if (!HasGame()) return;
    for (const auto& feat : Workbook().GameItemDirector().HeroCostumeUnLockConfigs) {
        if (feat->UnLockConditionType == type && accessor_->OnApplyCostumeUnlockConditionCount(feat->Index, count)) {
            HasOpenedCostumeNumber.push_back(feat->Index);
        }
    }
    accessor_->SetDirty();
}

void NetClientLogic::OnExecuteChangeHeroCostume(int heroId, int costumeId, Done done) {
    const auto costume = FindUserHeroChar(heroId) ? GetUserCostumeInfo(costumeId) : nullptr;
    if (!costume || !costume->IsActivated()) return done(false);
    accessor_->OnUpdateChangeHeroCostume(heroId, costumeId);
    accessor_->SetDirty();
    OnFireEventNow(UpdateCostumeItem);
    done(true);
}

void NetClientLogic::OnExecuteLevelUpHeroCostume(int heroId, int costumeId, Done done) {
    const auto costume = FindUserHeroChar(heroId) ? GetUserCostumeInfo(costumeId) : nullptr;
    const auto price = costume && costume->IsActivated() ? costume->LevelUpConfig() : nullptr;
    if (!price || GetUserPossessionOf(price->RequirePossession) < price->LevelUpCost) return done(false);
    accessor_->OnExecuteCostumeLevelUp(costumeId);
    Rules::Pay(*this, price->RequirePossession, price->LevelUpCost);
    Rules::Commit(*this, {UpdateCostumeItem});
    done(true);
}

void NetClientLogic::OnExecuteAdvanceUserBaseArrow(int heroId, Delegate<void(bool, bool)> done) {
    const auto hero = FindUserHeroChar(heroId);
    if (!hero) return done(false, false);
    const auto next = Workbook().FightModeConfigsManagement().GetBaseArrowAdvanceLevelConfig(
        SaturatingAdd(hero->ArrowAdvanceLevel, 1));
    const auto advance = [&](int level) { accessor_->OnExecuteAdvanceUserBaseArrow(heroId, level); };
    AttemptAdvance(*this, next, UpdateEquipItem, advance, done);
}

void NetClientLogic::OnExecuteAdvanceUserCostume(int, int costumeId, Delegate<void(bool, bool)> done) {
    const auto costume = GetUserCostumeInfo(costumeId);
    // A locked costume cannot advance, so it must not be paid for.
    const auto config = costume && costume->IsUnlocked ? costume->Config() : nullptr;
    if (!config) return done(false, false);
    const auto next = Workbook().GameItemDirector().FindCostumeAdvanceLevelUpConfig(
        config->AdvanceLevelUpGroup, SaturatingAdd(costume->AdvanceLevel, 1));
    const auto advance = [&](int level) { accessor_->OnExecuteCostumeAdvanceLevelUp(costumeId, level); };
    AttemptAdvance(*this, next, UpdateCostumeItem, advance, done);
}

}  // namespace Quondel
