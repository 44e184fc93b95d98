/*
 * Joins a weapon of the saved game to its rows in the workbook, and works out its damage,
 * parameters, refund and description from both. The base rows are found by ItemUniqueId; the
 * ArrowId in them, together with Level, then finds the level rows. Nothing looked up is kept in
 * the record, so a change of Level shows in the next answer.
 */
#include "playerdata/records/UserEquipItemData.h"

#include "base/Log.h"
#include "base/Text.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel::inline NetDatastructure {

std::shared_ptr<const EquipItemInfoBaseConfig> UserEquipItemData::BaseConfig() const {
    return Workbook().GameItemDirector().TryGetEquipItemInfoBaseConfig(ItemUniqueId);
}

std::shared_ptr<const EquipItemFightBaseConfig> UserEquipItemData::FightBaseConfig() const {
    return Workbook().GameItemDirector().TryFindEquipItemFightBaseConfig(ItemUniqueId);
}

std::shared_ptr<const EquipItemLevelUpPropertyConfig> UserEquipItemData::LevelConfig() const {
    return Workbook().GameItemDirector().TryGetEquipItemLevelUpPropertyConfigs(Require(BaseConfig()).ArrowId, Level);
}

std::shared_ptr<const EquipItemLevelFightPropertyConfig> UserEquipItemData::FightLevelPropertyConfig() const {
    const int arrow = Require(FightBaseConfig()).ArrowId;
    return Workbook().GameItemDirector().TryGetEquipItemLevelFightPropertyConfigs(arrow, Level);
}

int UserEquipItemData::Slot() const {
    const Ref<NetClientLogic> logic = NetClientLogic::Active();
    // Without an active logic nothing counts as worn, hence -1.
    return logic ? SlotAmong(logic->GetUserEquipedItemList()) : -1;
}

int UserEquipItemData::SlotAmong(std::span<const Int2> worn) const {
    int slot = -1;
    for (const Int2 pair : worn) {
        // The search runs on after a match, so if the id is listed twice the last slot wins.
        if (pair.Y == Id) slot = pair.X;
    }
    return slot;
}

int UserEquipItemData::CharDamage() const {
    return SaturatingAdd(Require(LevelConfig()).CharDamage, Require(BaseConfig()).CharDamage);
}

float UserEquipItemData::BaseDamage() const {
    return Require(FightBaseConfig()).BaseDamage + Require(FightLevelPropertyConfig()).BaseDamage;
}

std::optional<std::vector<float>> UserEquipItemData::Parameters() const {
    std::vector<float> sums = Require(FightBaseConfig()).Parameters;
    const auto level = FightLevelPropertyConfig();
    // The sums go index by index, so lists of different length cannot be added. Require also
    // checks the level row here, before the loop uses it unchecked.
    if (sums.size() != Require(level).Parameters.size()) return std::nullopt;
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += level->Parameters[i];
    return sums;
}

OrderedMap<PossessionType, int> UserEquipItemData::LevelDownGetPossessions() const {
    OrderedMap<PossessionType, int> refund;
    // The row of a level holds the price of leaving it: a weapon at level 4 gets back the costs in
    // rows 3, 2 and 1. At level 1 or below the refund is empty. A level without a row is skipped,
    // and costs of the same possession are added up.
    for (int level = Level; level > 1; --level) {
        const int arrow = Require(FightBaseConfig()).ArrowId;
        if (const auto step = Workbook().GameItemDirector().TryGetEquipItemLevelUpPropertyConfigs(arrow, level - 1)) {
            AddSaturating(refund[step->RequirePossessionType], step->LevelUpCost);
        }
    }
    return refund;
}

std::string UserEquipItemData::GetDescText() const {
    std::string text = Translate(TextKey::BuiltFromRow(SpecialArrowDescKey(Require(BaseConfig()).ArrowId)));
    const std::optional<std::vector<float>> parameters = Parameters();
    if (!parameters) {
        Log::Error("Item Config Attr Parameter Error!");
        return text;
    }
    for (std::size_t i = 0; i < parameters->size(); ++i) {
        // The index is padded to two digits, so the first parameter replaces {parm00} and the
        // second {parm01}.
        text = ReplaceAll(text, "{parm" + ToString(i, "D2") + "}", ToString((*parameters)[i]));
    }
    // Parameters() has already raised if this row is missing, so it needs no Require.
    return ReplaceAll(text, "{fireinterval}", ToString(FightBaseConfig()->FireInterval));
}

void UserEquipItemData::Describe(Fields<UserEquipItemData>& fields) {
    fields.Add("id", &UserEquipItemData::Id);
    fields.Add("mId", &UserEquipItemData::ItemUniqueId);
    fields.Add("lv", &UserEquipItemData::Level);
    fields.Add("count", &UserEquipItemData::Count);
}

}  // namespace Quondel::inline NetDatastructure
