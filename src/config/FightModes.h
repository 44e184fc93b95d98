#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

    // What the level tool shows of it.

    /// The mode's name in the tool's lists.
    std::string_view ToolLabel;
    /// The preview's background by chapter. It is the preview's own, and its folders are not the fight scenes'.
    std::string_view ToolBackground;
};

/// In the order of FightPlayMode.
inline constexpr std::array<FightModeRow, ToNumber(FightPlayMode::NumValues)> FightModes{{
    {.Mode = FightPlayMode::FightNormal,
     .Scene = "FightNormalScene",
     .Music = "Audio/BGM/Lobby/InGame_Fight01",
     .ChapterList = "NormalChapters",
     .StageFolder = "Shooting",
     .ReturnPage = PageView::FightNormalView,
     .ReturnsToChapter = true,
     .ToolLabel = "일반모드",
     .ToolBackground = "Prefab/FightBG/Shooting/{0:D2}"},
    {.Mode = FightPlayMode::FightChallenge,
     .Scene = "FightChallengeModeScene",
     .Music = "Audio/BGM/Lobby/InGame_FightChallenge01",
     .ChapterList = "SelectPlayChapters",
     .StageFolder = "ShootingSelectPlay",
     .ReturnPage = PageView::FightSelectPlayView,
     .ReturnsToChapter = true,
     .ReturnDialog = PostCommadOpenScene::OPEN_CHALLENGEMODE_POPUP,
     .ToolLabel = "도전모드",
     .ToolBackground = "Prefab/FightBG/ShootingSelectPlay/{0:D2}"},
    {.Mode = FightPlayMode::FightBoss,
     .Scene = "FightBossModeScene",
     .Music = "Audio/BGM/Lobby/InGame_Fight01",
     .ChapterList = "BossChapters",
     .StageFolder = "ShootingBoss",
     .ReturnPage = PageView::FightNormalView,
     .ReturnDialog = PostCommadOpenScene::OPEN_BOSS_MODE_POPUP,
     .ToolLabel = "보스모드",
     .ToolBackground = "Prefab/FightBG/ShootingBoss/{0:D2}"},
    {.Mode = FightPlayMode::FightStoryMode,
     .Scene = "FightStoryModeScene",
     .Music = "Audio/BGM/Lobby/InGame_Fight01",
     .ChapterList = "StoryChapters",
     .StageFolder = "StoryMode",
     .ReturnPage = PageView::FightNormalView,
     .ReturnDialog = PostCommadOpenScene::OPEN_STORY_MODE_POPUP,
     .ToolLabel = "스토리모드",
     .ToolBackground = "Prefab/FightBG/ShootingStory/{0:D2}"},
    {.Mode = FightPlayMode::FightDefence,
     .Scene = "FightDefenceScene",
     .Music = "Audio/BGM/Lobby/InGame_Fight01",
     .ChapterList = "FightDefence",
     .StageFolder = "Defence",
     .ReturnPage = PageView::FightSelectPlayView,
     .ReturnDialog = PostCommadOpenScene::OPEN_DEFENCE_MODE_POPUP,
     .ToolLabel = "습격모드",
     .ToolBackground = "Prefab/FightBG/Defence/{0:D2}"},
}};

/// The row of a mode; null for what is no mode.
constexpr const FightModeRow* FightModeOf(FightPlayMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    return index < FightModes.size() ? &FightModes[index] : nullptr;
}

/// The modes' names in the level tool's lists, in the order of FightPlayMode.
inline std::vector<std::string> FightModeToolLabels() {
    std::vector<std::string> labels;
    for (const FightModeRow& row : FightModes) labels.emplace_back(row.ToolLabel);
    return labels;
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
