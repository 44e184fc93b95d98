#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/stages/FightCommonChapterConfigDirector.h"
#include "config/workbook/GameConfigLookups.h"
#include "framework/core/AppContextBehaviour.h"

namespace Quondel {

/// The service through which everything reads the game's design: the workbook and the shipped chapter list.
class GameDataLogic : public PX::AppContextBehaviour, public GameConfigLookups {
public:
    static constexpr bool IsDeveloperMode = true;

    /// The one that loaded last, or null. Unlike the root's accessor, this starts nothing.
    static Ref<GameDataLogic> Loaded();

    /// Replaces the workbook and the chapter list by the shipped ones; false when either is broken. Whatever points
    /// into the old workbook stays valid.
    bool LoadGameData();
    /// Whether the last load of the workbook and the chapter list worked.
    bool IsLoaded() const { return isSound_; }
    /// Whether the workbook has that digest. False after a failed load.
    bool IsEqualsConfigHash(std::string_view hash) const { return isSound_ && configs_->ConfigsHash == hash; }

    const FightCommonChapterConfigDirector& FightCommonChapterConfigsDirector() const { return chapters_; }

    void OnStartup() override;
    void OnUpdateTranslations() { configs_->OnUpdateTranslations(); }

private:
    FightCommonChapterConfigDirector chapters_;
    std::vector<std::shared_ptr<GameConfigs>> retired_;
    bool isSound_ = false;
};

}  // namespace Quondel
