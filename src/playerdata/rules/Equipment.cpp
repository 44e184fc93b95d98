/*
 * Levels weapons up and down, composes copies of one weapon into another, and puts weapons on the
 * active hero. WeaponLevelUpOffer and ComposeOffer decide what is allowed, and the executing
 * methods change the records through the accessor and then commit the events. Composing one weapon
 * and composing everything share Compose, which moves the levels of the source over to the result.
 * Changes to the collection also bring the weapon achievements up to date before the commit.
 */
#include <algorithm>

#include "config/Const_Values.h"
#include "playerdata/records/NumberLists.h"
#include "playerdata/rules/RuleSteps.h"

namespace Quondel {
namespace {

using enum EventNotifyType;
using Refund = NetClientLogic::Refund;

/// Null unless the player has a record of it and the workbook knows it.
std::shared_ptr<const UserEquipItemData> KnownWeapon(const NetClientLogic& logic, int id) {
    const auto weapon = logic.FindUserEquipItemByID(id);
    // Callers use BaseConfig without a test of their own, which holds because both configs are
    // checked here.
    return weapon && weapon->BaseConfig() && weapon->FightBaseConfig() ? weapon : nullptr;
}

/// Below every grade for an unknown weapon.
EquipItemGradePosition GradeOf(const std::shared_ptr<const UserEquipItemData>& weapon) {
    const auto config = weapon ? weapon->BaseConfig() : nullptr;
    return config ? config->Grade : EquipItemGradePosition{};
}

bool IsSlot(int slot) {
    return slot >= 0 && slot < Const_Values::MAX_EQUIP_ITEM_SLOT;
}

bool CanCompose(const NetClientLogic& logic, int id) {
    return logic.ComposeOffer(id).IsAllowed();
}

// Spends the pool on levels until the weapon reaches its limit, has no next price, or the pool
// cannot pay. The weapon must be the live record, since the loop sees its progress only through
// weapon.Level. With 100 in the pool and costs of 30, 40 and 50, it gains two levels and leaves
// 30.
void LevelUpFrom(Refund& pool, UserGameDbAccessor& db, const UserEquipItemData& weapon) {
    while (weapon.FightBaseConfig() && weapon.Level < Require(weapon.BaseConfig()).LevelLimit) {
        const auto price = weapon.LevelConfig();
        if (!price || pool.Get(price->RequirePossessionType) < price->LevelUpCost) return;
        pool[price->RequirePossessionType] -= price->LevelUpCost;
        db.OnExecuteLevelUpUserEquipItem(weapon.Id);
    }
}

struct Composition {
    int ResultId = 0;
    /// What the new weapon's levels did not use up, and the player got back.
    Refund Rest;
};

Composition Compose(UserGameDbAccessor& db, int id, bool questCheck) {
    // Not tested for null: the caller must have passed CanCompose for this id.
    const auto source = db.FindEquipItemById(id);
    // Reckoned from the levels the source has now, so it must come before the level down below.
    Refund pool = source->LevelDownGetPossessions();
    const int resultId = db.OnExecuteUpgradeUserEquipItem(id);
    // A source at level 1 has no levels to move over, so the result is left as it is and nothing
    // is paid to the player.
    if (source->Level > 1) {
        db.OnExecuteLevelDownUserEquipItem(id);
        LevelUpFrom(pool, db, Require(db.FindEquipItemById(resultId)));
        for (const auto& [type, amount] : pool) db.AddUserPossessionOf(type, amount, questCheck);
    }
    return {resultId, std::move(pool)};
}

void CommitCollection(NetClientLogic& logic) {
    // The achievements are updated before the commit, so that its events go out with the new
    // counts in place.
    logic.OnUpdateEquipItemEvent();
    Rules::Commit(logic, {UpdateEquipItem, UpdatePossessions});
}

}  // namespace

// A weapon at its limit without the funds is refused for the funds, which is what the player can change.
Offer NetClientLogic::WeaponLevelUpOffer(int id) const {
    const auto weapon = KnownWeapon(*this, id);
    if (!weapon) return Offer::Refused("error/data"_key);
    const auto price = weapon->LevelConfig();
    // Without a price for the next level the offer starts out as allowed, and the test below turns
    // it into the refusal for the top level.
    Offer offer = price ? Rules::PricedOffer(*this, price->RequirePossessionType, price->LevelUpCost) : Offer{};
    if (offer && (!price || weapon->Level >= weapon->BaseConfig()->LevelLimit)) {
        offer.Refusal = "common/msg/reachmaxlevel"_key;
    }
    return offer;
}

Offer NetClientLogic::ComposeOffer(int id) const {
    const auto weapon = KnownWeapon(*this, id);
    const auto config = weapon ? weapon->BaseConfig() : nullptr;
    const auto target =
        config ? Workbook().GameItemDirector().TryGetEquipItemInfoBaseConfig(config->UpgradeItemId) : nullptr;
    if (!target) return Offer::Refused("error/data"_key);
    Offer offer{.Payout = {{.Reward = InGameRewardType::EquipItem, .Identity = target->Id, .Count = 1}}};
    // A needed count of 0 or less is refused as well. OnExecuteUpgradeAllEquipItem repeats until
    // this refusal comes, and would not end if composing used up no copies.
    if (config->UpgradeItemCount <= 0 || weapon->Count < config->UpgradeItemCount) offer.Refusal = Rules::NotEnough;
    return offer;
}

bool NetClientLogic::IsEquipItemCountReached(int id) const {
    const auto weapon = FindUserEquipItemByID(id);
    const auto row = weapon ? weapon->BaseConfig() : nullptr;
    // Reads the weapon's own row and does not look up the result in the workbook, as ComposeOffer
    // does.
    return row && row->UpgradeItemId >= 0 && row->UpgradeItemCount >= 0 && weapon->Count >= row->UpgradeItemCount;
}

bool NetClientLogic::IsEquipItemCardCountReached(int id) const {
    const auto weapon = FindUserEquipItemByID(id);
    const auto row = weapon ? weapon->BaseConfig() : nullptr;
    // Goes by grade instead of UpgradeItemId, so a Legendary weapon does not pass however many
    // copies there are.
    return row && row->Grade < EquipItemGradePosition::Legendary && weapon->Count >= row->UpgradeItemCount;
}

bool NetClientLogic::IsEquipItemUpgradeable(int id) const {
    const auto weapon = FindUserEquipItemByID(id);
    const auto row = weapon ? weapon->BaseConfig() : nullptr;
    // An UpgradeItemId of 0 fails here, while IsEquipItemCountReached lets it through.
    return row && row->UpgradeItemId > 0 && weapon->Count >= row->UpgradeItemCount;
}

void NetClientLogic::OnExecuteLevelupUserEquipItem(int id, Done done) {
    const Offer offer = WeaponLevelUpOffer(id);
    const auto weapon = FindUserEquipItemByID(id);
    const auto price = weapon ? weapon->LevelConfig() : nullptr;
    // NotEnough comes only from an offer that was made with a price, so price is not null here.
    if (offer.Refusal == Rules::NotEnough) Rules::ToastNotEnough(price->RequirePossessionType);
    if (offer.Refusal == "common/msg/reachmaxlevel"_key) Rules::Toast(*offer.Refusal);
    if (!offer) return done(false);
    Rules::Pay(*this, price->RequirePossessionType, price->LevelUpCost);
    accessor_->OnExecuteLevelUpUserEquipItem(id);
    Rules::Commit(*this, {UpdateEquipItem});
    done(true);
}

void NetClientLogic::OnExecuteLevelDownUserEquipItem(int id, Done done) {
    const auto weapon = KnownWeapon(*this, id);
    if (!weapon) return done(false);
    // The refund depends on the weapon's present level, so it is paid before the level is taken
    // down.
    for (const auto& [type, amount] : weapon->LevelDownGetPossessions()) {
        accessor_->AddUserPossessionOf(type, amount, false);
    }
    accessor_->OnExecuteLevelDownUserEquipItem(id);
    CommitCollection(*this);
    done(true);
}

void NetClientLogic::OnExecuteUpgradeUserEquipItem(int id, Delegate<void(bool, int, const Refund&)> done) {
    if (!CanCompose(*this, id)) return done(false, -1, {});
    const Composition composed = Compose(*accessor_, id, true);
    CommitCollection(*this);
    done(true, composed.ResultId, composed.Rest);
}

void NetClientLogic::OnExecuteUpgradeAllEquipItem(
    Delegate<void(const std::vector<int>&, const OrderedMap<int, Refund>&)> done) {
    Rows<const UserEquipItemData> weapons = GetUserEquipItemList();
    // Lowest grades go first, so that copies made early in the pass can be used later in it. If
    // every step needs 3 copies, 9 of the lowest become 3 of the next and then 1 of the one above,
    // provided those weapons are in the list.
    std::ranges::stable_sort(weapons, {}, &GradeOf);

    std::vector<int> resultIds;
    OrderedMap<int, Refund> refunds;
    for (const auto& weapon : weapons) {
        // Asked anew by id each time, so the count includes what earlier rounds used up or added.
        while (CanCompose(*this, weapon->Id)) {
            const Composition composed = Compose(*accessor_, weapon->Id, false);
            AddOnce(resultIds, composed.ResultId);
            // The entry is created even when nothing was left over, so each result id has one in
            // refunds. Several rounds into the same result add up.
            Refund& total = refunds[composed.ResultId];
            for (const auto& [type, amount] : composed.Rest) AddSaturating(total[type], amount);
        }
    }
    // One commit covers all the rounds. With nothing composed there is none, and done receives two
    // empty collections.
    if (!resultIds.empty()) CommitCollection(*this);
    done(resultIds, refunds);
}

void NetClientLogic::OnExecuteEquipUserEquipItem(int id, int slot, Done done) {
    const auto weapon = FindUserEquipItemByID(id);
    // A record can exist with no copies left, so the count is checked as well as the record.
    if (!weapon || weapon->Count <= 0 || !IsSlot(slot)) return done(false);
    accessor_->OnExecuteEquipUserEquipItem(ActiveHeroNumber(), id, slot);

    int worn = 0;
    int rare = 0;
    // Counted after the weapon is put on, so the new one is included. Y is the weapon's id, and 0
    // or less marks an empty slot. With ids 5, 0 and 9, of which only 9 is Rare, worn is 2 and
    // rare is 1.
    for (const Int2 pair : GetUserEquipedItemList()) {
        worn += pair.Y > 0;
        rare += GradeOf(FindUserEquipItemByID(pair.Y)) >= EquipItemGradePosition::Rare;
    }
    OnExecuteGaugeEventStatus(EventQuestCondition::EquipWeapon, worn);
    OnExecuteGaugeEventStatus(EventQuestCondition::EquipRareWeapon, rare);
    Rules::Commit(*this, {UpdateEquipItem});
    done(true);
}

void NetClientLogic::OnExecuteUnEquipUserEquipItem(int slot, Done done) {
    if (!HasGame() || !IsSlot(slot)) return done(false);
    accessor_->OnExecuteUnEquipUserEquipItem(ActiveHeroNumber(), slot);
    Rules::Commit(*this, {UpdateEquipItem});
    done(true);
}

void NetClientLogic::OnUpdateEquipItemEvent() {
    if (!IsAvailable()) return;
    const auto ownedFrom = [weapons = GetUserEquipItemList()](EquipItemGradePosition grade) {
        // Counts different weapons, not copies: five copies of one weapon add 1, and a record with
        // no copies adds nothing.
        return std::ranges::count_if(weapons, [&](const auto& one) { return one->Count > 0 && GradeOf(one) >= grade; });
    };
    // The grade is a lower bound, so a RarePlus weapon counts towards both achievements.
    OnApplyAchievementStatus(AchievementType::HasEpicWeapon, ownedFrom(EquipItemGradePosition::Rare));
    OnApplyAchievementStatus(AchievementType::HasLegendaryWeapon, ownedFrom(EquipItemGradePosition::RarePlus));
}

}  // namespace Quondel
