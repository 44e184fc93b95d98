#pragma once

#include <array>
#include <string_view>

#include "config/GameEnums.h"
#include "config/LobbyPages.h"

namespace Quondel {

/// What sets one fight mode apart from the others. A new mode is one more row of FightModes.
struct FightModeRow {
    FightPlayMode Mode = FightPlayMode::NumValues;
    /// The scene that fights it.
    std::string_view Scene;
    std::string_view Music;
    /// Its list in the chapter list.
    std::string_view ChapterList;
    /// Its folder under Levels/Fight/.
    std::string_view StageFolder;

    // Where the lobby opens after one of its fights.

    PageView ReturnPage = PageView::FightNormalView;
    /// The page shows the chapter that was fought, or in the challenge mode its part.
    bool ReturnsToChapter = false;
    PostCommadOpenScene ReturnDialog = PostCommadOpenScene::NONE;
};

/// In the order of FightPlayMode.
inline constexpr std::array<FightModeRow, ToNumber(FightPlayMode::NumValues)> FightModes{{
    {.Mode = FightPlayMode::FightNormal,
     .Scene = "FightNormalScene",
     .Music = "Audio/BGM/Lobby/InGame_Fight01",
     .ChapterList = "NormalChapters",
     .StageFolder = "Shooting",
     .ReturnPage = PageView::FightNormalView,
     .ReturnsToChapter = true},
    {.Mode = FightPlayMode::FightChallenge,
     .Scene = "FightChallengeModeScene",
     .Music = "Audio/BGM/Lobby/InGame_FightChallenge01",
     .ChapterList = "SelectPlayChapters",
     .StageFolder = "ShootingSelectPlay",
     .ReturnPage = PageView::FightSelectPlayView,
     .ReturnsToChapter = true,
     .ReturnDialog = PostCommadOpenScene::OPEN_CHALLENGEMODE_POPUP},
    {.Mode = FightPlayMode::FightBoss,
     .Scene = "FightBossModeScene",
     .Music = "Audio/BGM/Lobby/InGame_Fight01",
     .ChapterList = "BossChapters",
     .StageFolder = "ShootingBoss",
     .ReturnPage = PageView::FightNormalView,
     .ReturnDialog = PostCommadOpenScene::OPEN_BOSS_MODE_POPUP},
    {.Mode = FightPlayMode::FightStoryMode,
     .Scene = "FightStoryModeScene",
     .Music = "Audio/BGM/Lobby/InGame_Fight01",
     .ChapterList = "StoryChapters",
     .StageFolder = "StoryMode",
     .ReturnPage = PageView::FightNormalView,
     .ReturnDialog = PostCommadOpenScene::OPEN_STORY_MODE_POPUP},
    {.Mode = FightPlayMode::FightDefence,
     .Scene = "FightDefenceScene",
     .Music = "Audio/BGM/Lobby/InGame_Fight01",
     .ChapterList = "FightDefence",
     .StageFolder = "Defence",
     .ReturnPage = PageView::FightSelectPlayView,
     .ReturnDialog = PostCommadOpenScene::OPEN_DEFENCE_MODE_POPUP},
}};

/// The row of a mode; null for what is no mode.
constexpr const FightModeRow* FightModeOf(FightPlayMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    return index < FightModes.size() ? &FightModes[index] : nullptr;
}

static_assert(
    [] {
        for (std::size_t i = 0; i < FightModes.size(); ++i) {
            if (ToNumber(FightModes[i].Mode) != static_cast<int>(i)) return false;
        }
        return true;
    }(),
    "FightModes lists the modes in the order of FightPlayMode");

}  // namespace Quondel
