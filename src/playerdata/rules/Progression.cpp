/*
 * Raises heroes, costumes, arrows and ghost collections, and switches or unlocks heroes and
 * costumes. For hero levels, costume levels and advances, a const offer method names the price and
 * the refusal, and the matching handler asks for that offer again before it touches the record.
 * Level ups succeed once they are allowed. Advances go through `AttemptAdvance`, which takes the
 * price, rolls against the row's percentage and stores the new level only on success.
 */
#include <algorithm>

#include "config/draws/WeightedDraw.h"
#include "playerdata/rules/RuleSteps.h"
#include "services/analytics/AnalyticsService.h"

namespace Quondel {
namespace {

using enum EventNotifyType;

/// An attempt at the `next` advance row, which may be null.
Offer AdvanceOffer(const NetClientLogic& logic, const auto& next) {
    if (!next) return Offer::Refused("common/msg/maxlevelalarm"_key);
    Offer offer{.Prices = next->LevelUpCost};
    // `Price` holds just the first of the prices; the check below covers them all. A row without
    // prices leaves it empty and is payable, as `all_of` is true for an empty list. A refusal for
    // lack of means keeps the prices in the offer.
    if (!offer.Prices.empty()) offer.Price = offer.Prices.front();
    const auto canPay = [&](const InGamePriceInfo& price) { return logic.IsUserAvailablePrice(price); };
    if (!std::ranges::all_of(offer.Prices, canPay)) offer.Refusal = Rules::NotEnough;
    return offer;
}

/// Pays for an attempt at the `next` row, which `offer` allows, and rolls it. `advance` stores a success. Only what is
/// a possession is taken; a ghost or an item in the price is a condition, held but kept.
void AttemptAdvance(NetClientLogic& logic, const Offer& offer, const auto& next, EventNotifyType kind,
                    const auto& advance, const Delegate<void(bool, bool)>& done) {
    // The price goes before the roll, so a failed attempt costs as much as a successful one.
    for (const InGamePriceInfo& price : offer.Prices) {
        if (price.IsPossession()) Rules::Pay(logic, price);
    }

    // A roll equal to the percentage still succeeds: with 30 in the row, 30 advances and 31 fails.
    if (RollPercent() > next->SuccessPercent) {
        // The first flag says that the attempt was made and paid for, the second that it
        // succeeded. The handlers answer false for both when the offer refuses.
        done(true, false);
        return Rules::Commit(logic, {kind, UpdatePossessions});
    }
    advance(next->Level);
    Rules::Commit(logic, {kind, UpdatePossessions});
    done(true, true);
}

std::shared_ptr<const BaseArrowAdvanceLevelConfig> NextArrowAdvance(const UserHeroCharInfo& hero) {
    // A hero at advance level 0 gets row 1. Past the last row this is null, which `AdvanceOffer`
    // turns into the maximum level refusal.
    return Workbook().FightModeConfigsManagement().GetBaseArrowAdvanceLevelConfig(
        SaturatingAdd(hero.ArrowAdvanceLevel, 1));
}

/// A locked costume cannot advance, so it has no next row to pay for.
std::shared_ptr<const HeroCostumeAdvanceLevelUpConfig> NextCostumeAdvance(const UserCostumeData& costume) {
    const auto config = costume.IsUnlocked ? costume.Config() : nullptr;
    if (!config) return nullptr;
    return Workbook().GameItemDirector().FindCostumeAdvanceLevelUpConfig(config->AdvanceLevelUpGroup,
                                                                         SaturatingAdd(costume.AdvanceLevel, 1));
}

}  // namespace

// A hero whom the player does not own stands at level 0: the first level is priced, and refused.
Offer NetClientLogic::HeroLevelUpOffer(int hero) const {
    // Hero 0 stands for the active hero.
    const int number = hero == 0 ? ActiveHeroNumber() : hero;
    const auto owned = FindUserHeroChar(number);
    const auto config = HasGame() ? Workbook().FindHeroConfig(number) : nullptr;
    if (!config) return Offer::Refused("error/data"_key);
    const auto next = config->FindLevelConfig(SaturatingAdd(owned ? owned->Level : 0, 1));
    if (!next) return Offer::Refused("common/msg/reachmaxlevel"_key);
    Offer offer = Rules::PricedOffer(*this, next->Possession, next->Cost);
    // Set after pricing, so that it replaces a refusal for lack of means while the offer still
    // carries the price.
    if (!owned) offer.Refusal = "error/data"_key;
    return offer;
}

Offer NetClientLogic::CostumeLevelUpOffer(int heroId, int costumeId) const {
    const auto costume = FindUserHeroChar(heroId) ? GetUserCostumeInfo(costumeId) : nullptr;
    if (!costume || !costume->IsActivated()) return Offer::Refused("error/data"_key);
    const auto next = costume->LevelUpConfig();
    if (!next) return Offer::Refused("common/msg/reachmaxlevel"_key);
    return Rules::PricedOffer(*this, next->RequirePossession, next->LevelUpCost);
}

Offer NetClientLogic::CostumeAdvanceOffer(int costumeId) const {
    const auto costume = GetUserCostumeInfo(costumeId);
    // `NextCostumeAdvance` is also null for a locked costume or one without a config. Both are
    // ruled out first, so that null further on means there is no higher row.
    if (!costume || !costume->IsUnlocked || !costume->Config()) return Offer::Refused("error/data"_key);
    return AdvanceOffer(*this, NextCostumeAdvance(*costume));
}

Offer NetClientLogic::BaseArrowAdvanceOffer(int heroId) const {
    const auto hero = FindUserHeroChar(heroId);
    if (!hero) return Offer::Refused("error/data"_key);
    return AdvanceOffer(*this, NextArrowAdvance(*hero));
}

bool NetClientLogic::IsBaseArrowAdvancePayable(int heroId) const {
    if (!HasGame()) return false;
    const auto hero = FindUserHeroChar(heroId);
    const auto present = hero ? hero->BaseArrowAdvanceConfig() : nullptr;
    // Counts from the hero's present config row: a row at level 4 asks for the price of 5. Without
    // a row, or without the hero, it asks for level 1, so a yes speaks of the price alone.
    // Ownership is checked by `BaseArrowAdvanceOffer`.
    const int level = present ? SaturatingAdd(present->Level, 1) : 1;
    const auto next = Workbook().FightModeConfigsManagement().GetBaseArrowAdvanceLevelConfig(level);
    const auto canPay = [&](const InGamePriceInfo& price) { return IsUserAvailablePrice(price); };
    return next && std::ranges::all_of(next->LevelUpCost, canPay);
}

void NetClientLogic::OnExecuteAddHero(int hero, Done done) {
    // A hero already owned is refused, since adding it again would write level 1 over the level
    // reached.
    if (!HasGame() || !Workbook().FindHeroConfig(hero) || FindUserHeroChar(hero)) return done(false);
    accessor_->OnUpdateHeroChar(hero, 1);
    accessor_->OnUpdateActiveCurrentHero(hero);
    NeedEventUpdate(UpdateChangeHero);
    SaveUserIngameData(true);
    done(true);
}

void NetClientLogic::OnExecuteChangeActiveHero(int hero, Done done) {
    // Choosing the hero who is already active is refused, which spares a save and an event that
    // would change nothing.
    if (!FindUserHeroChar(hero) || hero == ActiveHeroNumber()) return done(false);
    accessor_->OnUpdateActiveCurrentHero(hero);
    NeedEventUpdate(UpdateChangeHero);
    SaveUserIngameData(true);
    OnFireEventNotify();
    done(true);
}

void NetClientLogic::OnExecuteHeroLevelup(int hero, Done done) {
    const auto owned = FindUserHeroChar(hero);
    if (!owned || !HeroLevelUpOffer(hero)) return done(false);
    // Fixed before the record changes; the row, the payment and the counters below all go by this
    // number and do not read the hero's level again.
    const int level = owned->Level + 1;
    // The offer has already found the config and this row, which is why neither is tested here.
    // The row is the one for the level being reached: going from 4 to 5 pays the cost in row 5.
    const auto row = owned->Config()->FindLevelConfig(level);
    accessor_->OnUpdateHeroChar(hero, level);
    Rules::Pay(*this, row->Possession, row->Cost);

    OnApplyAchievementStatus(AchievementType::AchieveCharGrade, ToNumber(row->Position));
    OnApplyAchievementStatus(AchievementType::AchieveCharLevel, level);
    OnExecuteGaugeEventStatus(EventQuestCondition::AchieveCharLevel, level);
    SaveUserIngameData(true);
    OnFireEventNow(UpdatePossessions);

    const auto analytics = PX::Analytics::AnalyticsService::Instance();
    // Only this hero's levels are reported; the others level up without an analytics call.
    if (analytics && hero == ToNumber(HeroIds::Vidadez)) analytics->WriteUserLevel(hero, level);
    done(true);
}

void NetClientLogic::OnExecuteGhostCollectionLevelUp(int group, Done done) {
    // The steps below use the collection, its config and the next level's row without testing
    // them, so this check has to vouch for all three.
    if (!IsAvailableLevelUpGhostCollection(group)) return done(false);
    const auto collection = FindGhostCollection(group);
    const auto config = collection->Config();
    const int level = collection->Level + 1;
    const int cost = config->FindLevelUp(level)->GhostCost;
    // Each ghost of the collection pays the full cost: at a cost of 3, a collection of four ghosts
    // takes 3 of each, 12 in all.
    for (const auto& ghost : config->Ghosts) accessor_->OnUpdateGhostChar(ghost->UniqueNumber, -cost);
    accessor_->OnUpdateGhostCollectionLevelUp(group, level);
    // Reaching level 1 is what counts as completing the collection. Later levels must not count it
    // again.
    if (level == 1) OnApplyAchievementStatus(AchievementType::CompleteCollection, 1);
    SaveUserIngameData(true);
    OnFireEventNow(UpdateGhostCollection);
    done(true);
}

bool NetClientLogic::OnExecuteUnlockCostumeByCondition(int costumeId) {
    const auto costume = GetUserCostumeInfo(costumeId);
    // Null for a costume that is not found, is already unlocked or has no unlock condition; all
    // three answer false.
    const auto feat = costume && !costume->IsUnlocked ? costume->UnlockConfig() : nullptr;
    // Reaching the amount is enough: with 50 needed, 49 is refused and 50 unlocks.
    if (!feat || costume->ConditionCount < feat->UnlockAmount) return false;
    accessor_->OnExeucteActiveHeroCostume(costumeId);
    Rules::Commit(*this, {UpdateCostumeItem});
    return true;
}

void NetClientLogic::OnApplyCostumeUnlockStatus(AchievementType type, int count) {
    if (!HasGame()) return;
    for (const auto& feat : Workbook().GameItemDirector().HeroCostumeUnLockConfigs) {
        // The accessor call changes the count, so the type test must stand before it; the other
        // way round, each costume would count each feat. Costumes for which it answers true are
        // listed here, while `OnExecuteUnlockCostumeByCondition` does the unlocking.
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
    if (!CostumeLevelUpOffer(heroId, costumeId)) return done(false);
    // Fetched before the level goes up, because `LevelUpConfig` is the row for the costume's next
    // step. Asked afterwards, it would name the price of the step after this one.
    const auto price = GetUserCostumeInfo(costumeId)->LevelUpConfig();
    accessor_->OnExecuteCostumeLevelUp(costumeId);
    Rules::Pay(*this, price->RequirePossession, price->LevelUpCost);
    Rules::Commit(*this, {UpdateCostumeItem});
    done(true);
}

void NetClientLogic::OnExecuteAdvanceUserBaseArrow(int heroId, Delegate<void(bool, bool)> done) {
    const Offer offer = BaseArrowAdvanceOffer(heroId);
    if (!offer) return done(false, false);
    const auto advance = [&](int level) { accessor_->OnExecuteAdvanceUserBaseArrow(heroId, level); };
    // The record has not changed since the offer was made, so this lookup finds the row that was
    // priced. `advance` captures by reference, which holds as `AttemptAdvance` runs it before
    // returning.
    AttemptAdvance(*this, offer, NextArrowAdvance(*FindUserHeroChar(heroId)), UpdateEquipItem, advance, done);
}

// The hero number is ignored; the costume number alone picks what advances.
void NetClientLogic::OnExecuteAdvanceUserCostume(int, int costumeId, Delegate<void(bool, bool)> done) {
    const Offer offer = CostumeAdvanceOffer(costumeId);
    if (!offer) return done(false, false);
    const auto advance = [&](int level) { accessor_->OnExecuteCostumeAdvanceLevelUp(costumeId, level); };
    AttemptAdvance(*this, offer, NextCostumeAdvance(*GetUserCostumeInfo(costumeId)), UpdateCostumeItem, advance, done);
}

}  // namespace Quondel
