/*
 * Answers questions about one workbook in three ways: by an index keyed on the row's number or
 * type, by searching a table's rows, or by handing the question to the management object that owns
 * the table. Two answers also depend on the current ConfigContext, one on its time and one on the
 * highest hero level, so they can change while the workbook stays the same.
 */
#include "config/workbook/GameConfigLookups.h"

#include "config/ConfigContext.h"

namespace Quondel {

const ConfigInfo& GameConfigLookups::AppConfig() const {
    // One default record serves every instance and lasts as long as the program, so a reference to
    // it stays valid. Its values are the initialisers of ConfigInfo, such as 10 for
    // CandyChargeCount.
    static const ConfigInfo absent;
    return configs_->AppConfig ? *configs_->AppConfig : absent;
}

std::shared_ptr<const InGameActiveItemConfig> GameConfigLookups::FindInGameActiveItemConfig(int number) const {
    return configs_->IdInGameActiveItemConfigs.GetValue(number);
}

std::shared_ptr<const InGameCommonItemConfig> GameConfigLookups::FindInGameCommonItemConfig(int number) const {
    return configs_->IdInGameCommonItemConfigs.GetValue(number);
}

std::shared_ptr<const ShopProductConfig> GameConfigLookups::FindShopProduct(int number) const {
    return ShopProducManagement().FindProduct(number);
}

std::shared_ptr<const InGameTutorialConfig> GameConfigLookups::FindTutorialConfig(TutorialDefFlags type) const {
    return configs_->IdTutorialConfigs.GetValue(type);
}

std::shared_ptr<const IngameCouponRewardConfig> GameConfigLookups::FindIngameCouponRewardConfig(
    std::string_view code) const {
    if (code.empty()) return nullptr;  // or it would match a row without a code
    return FindRow(configs_->IngameCouponRewardConfigs, &IngameCouponRewardConfig::Code, code);
}

std::shared_ptr<const ItemExchangeListConfig> GameConfigLookups::FindItemExchangeListConfig(int index) const {
    // Compares the row's own Index value, not its position in the table.
    return FindRow(configs_->ItemExchangeSystemConfigs, &ItemExchangeListConfig::Index, index);
}

Rows<const ItemExchangeListConfig> GameConfigLookups::FindItemExchangeListConfigs(int group) const {
    // Builds a new list for each call, with its rows read-only, so a caller may reorder the list
    // without touching the table.
    const auto offers = FilterRows(configs_->ItemExchangeSystemConfigs, &ItemExchangeListConfig::Group, group);
    return {offers.begin(), offers.end()};
}

std::shared_ptr<const NoticePopupOpenSystemConfig> GameConfigLookups::FindNoticePopupSystemConfig(
    std::string_view popupName) const {
    // Read once, so that every row is judged against the same moment. The name alone does not
    // decide: a notice of that name outside its time is passed over, and a later row with the same
    // name can still match.
    const DateTime now = ConfigContext::Current().Now();
    return FindRow(GetNoticePopupSystemConfigList(), [&](const NoticePopupOpenSystemConfig& notice) {
        return notice.PopupName == popupName && notice.IsAvailableTime(now);
    });
}

std::shared_ptr<const HeroCharacterConfig> GameConfigLookups::FindHeroConfig(HeroIds hero) const {
    return FightModeConfigsManagement().FindHeroConfig(hero);
}

std::shared_ptr<const HeroCharacterConfig> GameConfigLookups::FindHeroConfig(int number) const {
    return FightModeConfigsManagement().FindHeroConfig(number);
}

std::shared_ptr<const FightHeroLevelConfig> GameConfigLookups::FindHeroLevelConfig(HeroIds hero, int level) const {
    return FightModeConfigsManagement().FindLevelConfig(hero, level);
}

std::shared_ptr<const FightHeroLevelConfig> GameConfigLookups::FindHeroLevelConfig(int number, int level) const {
    // The cast does not check the number. One that is no hero goes on as a key like any other and
    // finds no row.
    return FindHeroLevelConfig(static_cast<HeroIds>(number), level);
}

std::shared_ptr<const GhostConfig> GameConfigLookups::FindGhostConfig(int number) const {
    return GhostCollectionDirector().FindGhostConfig(number);
}

std::shared_ptr<const GhostCollectionConfig> GameConfigLookups::FindGhostCollectionConfig(int group) const {
    return GhostCollectionDirector().FindCollectionConfig(group);
}

std::shared_ptr<const GhostCaptureRewardConfig> GameConfigLookups::FindGhostCaptureRewardConfig(int group,
                                                                                                int level) const {
    // Group and level must both match: a row of group 2 for levels 1 to 10 answers for group 2 at
    // level 7, but not at level 12 nor for group 3. If ranges overlap, the earlier row wins.
    return FindRow(configs_->GhostCaptureRewardsConfigs,
                   [&](const auto& row) { return row.Group == group && row.LevelRange.Contains(level); });
}

std::shared_ptr<const ChallengeModeChapterConfig> GameConfigLookups::FindChallengeModeRewardConfig(
    int partNum, int chapterNum) const {
    return StageConfigsDirector().GetChallengeModeConfig(partNum, chapterNum);
}

std::shared_ptr<const DailyAdsRewardsConfig> GameConfigLookups::FindDailyAdsRewardConfig(int uniqueNum) const {
    return DailyRewardManagement().FindDailyAdsRewardConfig(uniqueNum);
}

std::shared_ptr<const DailyAdsLevelByRewardsConfig> GameConfigLookups::FindDailyAdsLevelRewardConfig(
    int uniqueNum) const {
    // The level is read anew on each call, so a stored answer can be out of date once a hero
    // levels up. The number picks the gift, the level its rewards.
    return DailyRewardManagement().GetDailyRewardsConfigByLevel(uniqueNum, ConfigContext::Current().HighestHeroLevel());
}

}  // namespace Quondel
