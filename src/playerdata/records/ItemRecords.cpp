/*
 * Finds the workbook's rows for stocks of items and for fight buffs by their saved numbers, and
 * decides whether a buff is running. The lookups read only the number, so a count of 0 does not
 * change what they find.
 */
#include "playerdata/records/ItemRecords.h"

#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel::inline NetDatastructure {

std::shared_ptr<const InGameCommonItemConfig> UserCommonItemInfo::Config() const {
    return Workbook().FindInGameCommonItemConfig(ItemNumber);
}

void UserCommonItemInfo::Describe(Fields<UserCommonItemInfo>& fields) {
    fields.Add("num", &UserCommonItemInfo::ItemNumber);
    fields.Add("cnt", &UserCommonItemInfo::Count);
}

std::shared_ptr<const InGameActiveItemConfig> UserActiveItemInfo::Config() const {
    return Workbook().FindInGameActiveItemConfig(ItemUniqNumber);
}

void UserActiveItemInfo::Describe(Fields<UserActiveItemInfo>& fields) {
    // The keys are those of the common items, but the two kinds lie in separate lists, so equal
    // numbers do not clash.
    fields.Add("num", &UserActiveItemInfo::ItemUniqNumber);
    fields.Add("cnt", &UserActiveItemInfo::Count);
}

bool UserFightInstantBuffInfo::IsActivated() const {
    // A paid buff runs whatever its time says. An unpaid one has ended at the very moment of Time.
    return IsPaid || TimeManager::Now() < Time;
}

std::shared_ptr<const FightInstantBuffConfig> UserFightInstantBuffInfo::Config() const {
    return Workbook().FightModeConfigsManagement().GetFightInstantBuffConfig(Id);
}

void UserFightInstantBuffInfo::Describe(Fields<UserFightInstantBuffInfo>& fields) {
    fields.Add("id", &UserFightInstantBuffInfo::Id);
    fields.Add("time", &UserFightInstantBuffInfo::Time);
    fields.Add("paid", &UserFightInstantBuffInfo::IsPaid);
}

}  // namespace Quondel::inline NetDatastructure
