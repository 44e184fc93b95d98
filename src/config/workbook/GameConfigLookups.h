/*
 * Gives read-only access to one shared workbook. Accessors return references to its parts and the
 * finders return shared pointers to single rows, both reached through configs_ on every call.
 * Copies of this object share the same workbook, so a change to its contents shows through all of
 * them.
 */
#pragma once

#include <memory>
#include <string_view>

#include "config/workbook/GameConfigs.h"

namespace Quondel {

/// The ways into a workbook. A look-up answers null for a key without a row.
class GameConfigLookups {
public:
    // Without an argument it starts on an empty workbook, so look-ups can run before one is loaded
    // and simply find nothing. The pointer must not be null: the accessors follow it without a
    // check.
    explicit GameConfigLookups(std::shared_ptr<GameConfigs> configs = std::make_shared<GameConfigs>())
        : configs_(std::move(configs)) {}

    /// The defaults of ConfigInfo when the workbook has none.
    const ConfigInfo& AppConfig() const;
    // Tells real values from defaults, which AppConfig() does not show.
    bool HasAppConfig() const { return configs_->AppConfig != nullptr; }
    // This reference and those below point into the workbook and are valid only while someone
    // holds it. Code that keeps one for longer must keep the workbook too.
    const ConfigMetaData& MetaData() const { return configs_->Meta; }
    const ShopProductConfigManagement& ShopProducManagement() const { return configs_->ShopProductManagement; }
    const GhostCollectionConfigDirector& GhostCollectionDirector() const {
        return configs_->GhostCollectionConfigsDirector;
    }
    const FightModeConfigManagement& FightModeConfigsManagement() const { return configs_->FightModeConfigsManagement; }
    // Despite its name this returns the gauge event configs.
    const GaugeEventConfigManagement& EventQuestConfigManagement() const {
        return configs_->GaugeEventConfigsManagement;
    }
    const BossModeConfigManagement& BossModeConfigs() const { return configs_->BossModeConfigs; }
    const MysteryBoxConfigManagement& MysteryBoxConfigs() const { return configs_->MysteryBoxConfigs; }
    const StoryModeConfigManagement& StoryModeConfigs() const { return configs_->StoryModeConfigs; }
    const DefenceModeConfigManagement& DefenceModeConfigs() const { return configs_->DefenceModeConfigs; }
    const FightModeStageConfigDirector& StageConfigsDirector() const { return configs_->StageConfigsDirector; }
    const FightEquipItemConfigDirector& GameItemDirector() const { return configs_->FightEquipItemDirector; }
    const DailyRewardsConfigManagement& DailyRewardManagement() const { return configs_->DailyRewardManagement; }
    const auto& GhostCaptureRewardInfoConfig() const { return configs_->GhostCaptureRewardInfoConfig; }

    // The return types of these lists are deduced from the members, so the bodies must stay in the
    // header: a caller in another source file could not use them otherwise.
    const auto& ShopProductTimeLimitList() const { return configs_->ShopProductTimeLimitConfigs; }
    const auto& InGameCommonItemConfigs() const { return configs_->InGameCommonItemConfigs; }
    // The same table that FindItemExchangeListConfig and FindItemExchangeListConfigs search.
    const auto& ItemExchangeListConfigs() const { return configs_->ItemExchangeSystemConfigs; }
    // Holds the notices whether or not they are running; FindNoticePopupSystemConfig applies the
    // time.
    const auto& GetNoticePopupSystemConfigList() const { return configs_->NoticePopupOpenSystemConfigs; }
    const auto& TutorialConfigs() const { return configs_->TutorialConfigs; }

    // Unlike the references above, a found row is shared, so it can be held after this object is
    // gone. Test for null before use.
    std::shared_ptr<const InGameActiveItemConfig> FindInGameActiveItemConfig(int number) const;
    std::shared_ptr<const InGameCommonItemConfig> FindInGameCommonItemConfig(int number) const;
    std::shared_ptr<const ShopProductConfig> FindShopProduct(int number) const;
    std::shared_ptr<const InGameTutorialConfig> FindTutorialConfig(TutorialDefFlags type) const;
    /// The code must be in lower case.
    std::shared_ptr<const IngameCouponRewardConfig> FindIngameCouponRewardConfig(std::string_view code) const;
    std::shared_ptr<const ItemExchangeListConfig> FindItemExchangeListConfig(int index) const;
    /// Empty for an unknown group.
    Rows<const ItemExchangeListConfig> FindItemExchangeListConfigs(int group) const;
    /// The first notice of that name that is running now.
    std::shared_ptr<const NoticePopupOpenSystemConfig> FindNoticePopupSystemConfig(std::string_view popupName) const;

    // The argument's type picks the overload: a HeroIds or the plain number of a hero.
    std::shared_ptr<const HeroCharacterConfig> FindHeroConfig(HeroIds hero) const;
    std::shared_ptr<const HeroCharacterConfig> FindHeroConfig(int number) const;
    std::shared_ptr<const FightHeroLevelConfig> FindHeroLevelConfig(HeroIds hero, int level) const;
    std::shared_ptr<const FightHeroLevelConfig> FindHeroLevelConfig(int number, int level) const;
    std::shared_ptr<const GhostConfig> FindGhostConfig(int number) const;
    std::shared_ptr<const GhostCollectionConfig> FindGhostCollectionConfig(int group) const;
    std::shared_ptr<const GhostCaptureRewardConfig> FindGhostCaptureRewardConfig(int group, int level) const;
    // The answer is the whole chapter config, not a reward alone.
    std::shared_ptr<const ChallengeModeChapterConfig> FindChallengeModeRewardConfig(int partNum, int chapterNum) const;
    std::shared_ptr<const DailyAdsRewardsConfig> FindDailyAdsRewardConfig(int uniqueNum) const;
    /// The gift's rewards at the player's highest hero level.
    std::shared_ptr<const DailyAdsLevelByRewardsConfig> FindDailyAdsLevelRewardConfig(int uniqueNum) const;

protected:
    // Derived classes can reach the workbook here and change it, since the pointer is to a
    // non-const object; outsiders get const views. Pointing it at another workbook leaves
    // references handed out earlier tied to the old one, which is destroyed if nobody else holds
    // it.
    std::shared_ptr<GameConfigs> configs_;
};

}  // namespace Quondel
