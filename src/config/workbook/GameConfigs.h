#pragma once

#include <string>

#include "config/draws/MysteryBoxConfigManagement.h"
#include "config/equipment/FightEquipItemConfigDirector.h"
#include "config/events/GaugeEventConfigManagement.h"
#include "config/ghosts/GhostCaptureRewardConfig.h"
#include "config/ghosts/GhostCollectionConfigDirector.h"
#include "config/items/InGameItemConfigs.h"
#include "config/items/InGameTutorialConfig.h"
#include "config/items/IngameCouponRewardConfig.h"
#include "config/items/ItemExchangeListConfig.h"
#include "config/items/NoticePopupOpenSystemConfig.h"
#include "config/modes/BossModeConfigManagement.h"
#include "config/modes/DefenceModeConfigManagement.h"
#include "config/modes/FightModeConfigManagement.h"
#include "config/modes/FightModeStageConfigDirector.h"
#include "config/modes/StoryModeConfigManagement.h"
#include "config/progress/DailyRewardsConfigManagement.h"
#include "config/shop/ShopProductConfigManagement.h"
#include "config/workbook/ConfigInfo.h"
#include "framework/containers/ListIndexer.h"

namespace Quondel::inline Datastructure {

/// The workbook: every table of the game's design. Once loaded, only its translated texts change.
struct GameConfigs {
    ConfigMetaData Meta;
    /// Null for a workbook without one, which then plays on the defaults of ConfigInfo.
    std::shared_ptr<const ConfigInfo> AppConfig;
    Rows<const InGameActiveItemConfig> InGameActiveItemConfigs;
    Rows<ShopProductConfig> ShopProductConfigs;
    ShopProductConfigManagement ShopProductManagement;
    Rows<const ShopProductTimeLimitConfig> ShopProductTimeLimitConfigs;
    DailyRewardsConfigManagement DailyRewardManagement;
    Rows<const InGameTutorialConfig> TutorialConfigs;
    GhostCollectionConfigDirector GhostCollectionConfigsDirector;
    FightModeStageConfigDirector StageConfigsDirector;
    FightEquipItemConfigDirector FightEquipItemDirector;
    FightModeConfigManagement FightModeConfigsManagement;
    GaugeEventConfigManagement GaugeEventConfigsManagement;
    Rows<const InGameCommonItemConfig> InGameCommonItemConfigs;
    std::shared_ptr<const GhostCaptureRewardInfo> GhostCaptureRewardInfoConfig;
    Rows<const GhostCaptureRewardConfig> GhostCaptureRewardsConfigs;
    BossModeConfigManagement BossModeConfigs;
    MysteryBoxConfigManagement MysteryBoxConfigs;
    Rows<IngameCouponRewardConfig> IngameCouponRewardConfigs;
    Rows<ItemExchangeListConfig> ItemExchangeSystemConfigs;
    StoryModeConfigManagement StoryModeConfigs;
    Rows<const NoticePopupOpenSystemConfig> NoticePopupOpenSystemConfigs;
    DefenceModeConfigManagement DefenceModeConfigs;

    PX::UTIL::ListIndexer<const InGameActiveItemConfig> IdInGameActiveItemConfigs;
    PX::UTIL::ListIndexer<const InGameCommonItemConfig> IdInGameCommonItemConfigs;
    PX::UTIL::ListIndexerT<TutorialDefFlags, const InGameTutorialConfig> IdTutorialConfigs;

    /// Why the load failed; empty when it did not.
    std::string LoadingError;
    /// The digest of the text, set as soon as that is mapped.
    std::string ConfigsHash;

    GameConfigs() = default;
    /// Indexes and managers point into it.
    GameConfigs(const GameConfigs&) = delete;

    /// Builds every index and link. Raises for a table that is not sound, such as one with a repeated key.
    void OnAfterParsing();
    /// Does nothing to a workbook whose load did not get through OnAfterParsing.
    void OnUpdateTranslations();

    static void Describe(Fields<GameConfigs>& fields);

private:
    bool isComplete_ = false;
};

}  // namespace Quondel::inline Datastructure
