/*
 * Ties table names to the workbook's members and runs the work that follows loading. Describe
 * names the tables; once they are filled, OnAfterParsing builds the id indexes and runs the hooks
 * of rows and managers, and OnUpdateTranslations later runs their translation hooks in the same
 * order. Both walk the list from ParsersOf, so a record or manager left out of it gets neither
 * call from here.
 */
#include "config/workbook/GameConfigs.h"

#include <vector>

namespace Quondel::inline Datastructure {
namespace {

/// Everything that has hooks, in an order where each comes after what it builds on.
std::vector<IGameConfigParser*> ParsersOf(GameConfigs& configs) {
    // The pointers are borrowed from configs, and the list is built afresh for each pass, so it
    // must not outlive that pass or a change to the row tables.
    std::vector<IGameConfigParser*> parsers;
    const auto addRows = [&](const auto& rows) {
        for (const auto& row : rows) parsers.push_back(row.get());
    };
    addRows(configs.ShopProductConfigs);
    parsers.push_back(&configs.ShopProductManagement);
    parsers.push_back(&configs.GhostCollectionConfigsDirector);
    parsers.push_back(&configs.StageConfigsDirector);
    parsers.push_back(&configs.FightEquipItemDirector);
    parsers.push_back(&configs.FightModeConfigsManagement);
    parsers.push_back(&configs.GaugeEventConfigsManagement);
    parsers.push_back(&configs.MysteryBoxConfigs);
    addRows(configs.IngameCouponRewardConfigs);
    addRows(configs.ItemExchangeSystemConfigs);
    parsers.push_back(&configs.StoryModeConfigs);
    parsers.push_back(&configs.DefenceModeConfigs);
    return parsers;
}

}  // namespace

void GameConfigs::OnAfterParsing() {
    // The id indexes come first because every hook receives the whole workbook and may look rows
    // up by id.
    IdInGameActiveItemConfigs.Create(InGameActiveItemConfigs);
    IdInGameCommonItemConfigs.Create(InGameCommonItemConfigs);
    IdTutorialConfigs.Create(TutorialConfigs);
    for (IGameConfigParser* parser : ParsersOf(*this)) parser->OnAfterParsing(*this);
    // A hook that raises skips this line, which leaves the flag false and turns later translation
    // passes into no-ops.
    isComplete_ = true;
}

void GameConfigs::OnUpdateTranslations() {
    // A failed load may have left null rows and unbuilt links, which only the title's verdict may look at.
    if (!isComplete_) return;
    for (IGameConfigParser* parser : ParsersOf(*this)) parser->OnUpdateTranslations();
}

// A table's name need not match its member: ConfigInfo fills AppConfig. The id indexes have no
// entry because OnAfterParsing derives them.
void GameConfigs::Describe(Fields<GameConfigs>& fields) {
    fields.Add("meta", &GameConfigs::Meta);
    fields.Add("ConfigInfo", &GameConfigs::AppConfig);
    fields.Add("InGameActiveItemConfig", &GameConfigs::InGameActiveItemConfigs);
    fields.Add("ShopProductConfig", &GameConfigs::ShopProductConfigs);
    fields.Add("ShopProductTimeLimitConfig", &GameConfigs::ShopProductTimeLimitConfigs);
    fields.Add("", &GameConfigs::DailyRewardManagement);
    fields.Add("TutorialConfigs", &GameConfigs::TutorialConfigs);
    fields.Add("", &GameConfigs::GhostCollectionConfigsDirector);
    fields.Add("", &GameConfigs::StageConfigsDirector);
    fields.Add("", &GameConfigs::FightEquipItemDirector);
    fields.Add("", &GameConfigs::FightModeConfigsManagement);
    fields.Add("", &GameConfigs::GaugeEventConfigsManagement);
    fields.Add("InGameCommonItemConfig", &GameConfigs::InGameCommonItemConfigs);
    fields.Add("GhostCaptureRewardInfo", &GameConfigs::GhostCaptureRewardInfoConfig);
    fields.Add("GhostCaptureRewardsConfig", &GameConfigs::GhostCaptureRewardsConfigs);
    fields.Add("", &GameConfigs::BossModeConfigs);
    fields.Add("", &GameConfigs::MysteryBoxConfigs);
    fields.Add("IngameCouponRewardConfig", &GameConfigs::IngameCouponRewardConfigs);
    fields.Add("ItemExchangeListConfig", &GameConfigs::ItemExchangeSystemConfigs);
    fields.Add("", &GameConfigs::StoryModeConfigs);
    fields.Add("NoticePopupOpenSystemConfig", &GameConfigs::NoticePopupOpenSystemConfigs);
    fields.Add("", &GameConfigs::DefenceModeConfigs);
}

}  // namespace Quondel::inline Datastructure
