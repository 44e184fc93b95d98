#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "config/rewards/InGameRewardInfo.h"
#include "config/workbook/IGameConfigParser.h"

namespace Quondel::inline Datastructure {

/// Whether a dialogue comes before its stage or after the clear.
enum class StoryShowType { Start, Clear };

void Describe(EnumTable<StoryShowType>& table);

/// One stage of the story.
struct StoryModeStageConfig {
    int Chapter = 0;
    int Stage = 0;
    /// The numbers of its dialogues; there is none at 0 or less.
    int StartStoryNum = 0;
    int ClearStoryNum = 0;
    InGameRewardInfo Reward;

    int StoryNum(StoryShowType type) const;

    static void Describe(Fields<StoryModeStageConfig>& fields);
};

/// One line of a dialogue.
struct StoryModeStageStoryConfig {
    /// The numbers of the dialogue and of the line, which together name its text.
    int UniqueNum = 0;
    int Index = 0;
    /// The speaker's skeleton, and the animation that it loops.
    int Npc = 0;
    std::string NpcAni;
    float NpcScale = 2;

    static void Describe(Fields<StoryModeStageStoryConfig>& fields);
};

/// The stages and dialogues of the story mode. A miss is null, false or an empty list.
class StoryModeConfigManagement final : public IGameConfigParser {
public:
    Rows<const StoryModeStageConfig> StoryModeStageConfigs;
    Rows<const StoryModeStageStoryConfig> StoryModeStageStoryConfigs;
    /// The number of stages in each chapter, counted once the workbook is read.
    OrderedMap<int, int> StoryModeStageCounts;

    std::vector<int> GetChapterList() const;
    std::shared_ptr<const StoryModeStageConfig> GetStageConfig(int chapter, int stage) const;
    Rows<const StoryModeStageConfig> GetStageList(int chapter) const;

    /// Whether the stage names a dialogue, which may still have no lines.
    bool IsExistStory(int chapter, int stage, StoryShowType type) const;
    Rows<const StoryModeStageStoryConfig> GetStoryList(int chapter, int stage, StoryShowType type) const;

    /// How many stages of the whole story lie up to that one; 0 while the mode is locked.
    int GetTotalChapterNumber(int userChapter, int userStageNumber) const;

    void OnAfterParsing(GameConfigs& configs) override;
    static void Describe(Fields<StoryModeConfigManagement>& fields);

private:
    std::shared_ptr<const StoryModeStageConfig> FindStageWithStory(int chapter, int stage, StoryShowType type) const;

    int openStage_ = 0;
};

/// The translated name of a story chapter.
std::string StoryChapterName(int chapter);

}  // namespace Quondel::inline Datastructure
