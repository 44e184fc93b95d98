/*
 * Binds the fields of two workbook records to the keys of the document. A key is the document's
 * spelling and need not match the field's name, so a field can be renamed freely while a key
 * cannot.
 */
#include "config/workbook/ConfigInfo.h"

namespace Quondel::inline Datastructure {

void ConfigMetaData::Describe(Fields<ConfigMetaData>& fields) {
    fields.Add("version", &ConfigMetaData::Version);
    fields.Add("updated", &ConfigMetaData::UpdatedAt);
    fields.Add("download", &ConfigMetaData::DownloadAt);
}

void ConfigInfo::Describe(Fields<ConfigInfo>& fields) {
    // GameConfigLoader reads this same key by itself before the records are mapped, so the two
    // spellings must change together.
    fields.Add("Version", &ConfigInfo::Version);
    // This key and the next carry a "Fight" that their fields lack.
    fields.Add("FightCandyChargeCount", &ConfigInfo::CandyChargeCount);
    fields.Add("FightCandyChargeInterval", &ConfigInfo::CandyChargeInterval);
    fields.Add("FightNormalUseCandyCount", &ConfigInfo::FightNormalUseCandyCount);
    fields.Add("FightChallengeModeChargeJewelAmount", &ConfigInfo::FightChallengeModeChargeJewelAmount);
    fields.Add("FightNormalGoldChancePercent", &ConfigInfo::FightNormalGoldChancePercent);
    fields.Add("IdleRewardGoldChancePercent", &ConfigInfo::IdleRewardGoldChancePercent);
    fields.Add("StoryModeOpenStage", &ConfigInfo::StoryModeOpenStage);
    fields.Add("StoryModePassGroupList", &ConfigInfo::StoryModePassGroupList);
    fields.Add("SweepTicketMaxAmount", &ConfigInfo::SweepTicketMaxAmount);
}

}  // namespace Quondel::inline Datastructure
