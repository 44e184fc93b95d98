/*
 * Answers questions about the story mode's stages and their dialogues from two lists of rows.
 * OnAfterParsing derives the stage count of each chapter and the opening stage from the parsed
 * rows, so the chapter list and the running total mean nothing before it has run. The other
 * lookups filter the rows on each call. A dialogue is reached in two steps: the stage row gives
 * its number, and that number selects its lines.
 */
#include "config/modes/StoryModeConfigManagement.h"

#include "base/Format.h"
#include "config/ConfigContext.h"
#include "config/workbook/GameConfigs.h"

namespace Quondel::inline Datastructure {

void Describe(EnumTable<StoryShowType>& table) {
    using enum StoryShowType;
    table.AddNamed<Start, Clear>();
}

std::string StoryChapterName(int chapter) {
    // D2 pads the number to two digits, so chapter 3 looks up storymode/chapter/03/name and
    // chapter 12 storymode/chapter/12/name.
    const std::string key = Format("storymode/chapter/{0:D2}/name", chapter);
    return Translate(TextKey::BuiltFromRow(key));
}

int StoryModeStageConfig::StoryNum(StoryShowType type) const {
    // Whatever is not Start counts as Clear, so a new show type would need its own case here.
    return type == StoryShowType::Start ? StartStoryNum : ClearStoryNum;
}

void StoryModeStageConfig::Describe(Fields<StoryModeStageConfig>& fields) {
    fields.Add("Chapter", &StoryModeStageConfig::Chapter);
    fields.Add("Stage", &StoryModeStageConfig::Stage);
    fields.Add("StartStory", &StoryModeStageConfig::StartStoryNum);
    fields.Add("ClearStory", &StoryModeStageConfig::ClearStoryNum);
    fields.Add("Reward", &StoryModeStageConfig::Reward);
}

void StoryModeStageStoryConfig::Describe(Fields<StoryModeStageStoryConfig>& fields) {
    fields.Add("UniqueNum", &StoryModeStageStoryConfig::UniqueNum);
    // The stored key differs from the member: Sequence fills Index, the number of the line within
    // its dialogue.
    fields.Add("Sequence", &StoryModeStageStoryConfig::Index);
    fields.Add("NpcNum", &StoryModeStageStoryConfig::Npc);
    fields.Add("NpcAnimation", &StoryModeStageStoryConfig::NpcAni);
    fields.Add("NpcScale", &StoryModeStageStoryConfig::NpcScale);
}

std::vector<int> StoryModeConfigManagement::GetChapterList() const {
    std::vector<int> chapters;
    for (const auto& [chapter, stageCount] : StoryModeStageCounts) chapters.push_back(chapter);
    return chapters;
}

std::shared_ptr<const StoryModeStageConfig> StoryModeConfigManagement::GetStageConfig(int chapter, int stage) const {
    return FindRow(GetStageList(chapter), &StoryModeStageConfig::Stage, stage);
}

Rows<const StoryModeStageConfig> StoryModeConfigManagement::GetStageList(int chapter) const {
    return FilterRows(StoryModeStageConfigs, &StoryModeStageConfig::Chapter, chapter);
}

bool StoryModeConfigManagement::IsExistStory(int chapter, int stage, StoryShowType type) const {
    return FindStageWithStory(chapter, stage, type) != nullptr;
}

Rows<const StoryModeStageStoryConfig> StoryModeConfigManagement::GetStoryList(int chapter, int stage,
                                                                              StoryShowType type) const {
    // The row is found by the same type that picks the number below, so that number is above 0
    // here.
    const auto row = FindStageWithStory(chapter, stage, type);
    if (!row) return {};
    return FilterRows(StoryModeStageStoryConfigs, &StoryModeStageStoryConfig::UniqueNum, row->StoryNum(type));
}

std::shared_ptr<const StoryModeStageConfig> StoryModeConfigManagement::FindStageWithStory(int chapter, int stage,
                                                                                          StoryShowType type) const {
    // Stage and dialogue number are tested together, so a stage whose number is 0 or less is a
    // miss, just like a stage that does not exist.
    return FindRow(GetStageList(chapter),
                   [&](const auto& row) { return row.Stage == stage && row.StoryNum(type) > 0; });
}

int StoryModeConfigManagement::GetTotalChapterNumber(int userChapter, int userStageNumber) const {
    const auto progress = ConfigContext::Current().NormalModeProgress();
    // The opening stage matters only up to chapter 1: with an opening stage of 5, chapter 1 stage
    // 4 is locked, while chapter 2 stage 1 is open. Without any progress the mode counts as
    // locked.
    if (!progress || (progress->Chapter <= 1 && progress->Stage < openStage_)) return 0;

    int total = 0;
    for (const auto& [chapter, stageCount] : StoryModeStageCounts) {
        // Earlier chapters count in full, the user's own only up to the given stage, and later
        // ones not at all. With 10 stages in each chapter, chapter 3 stage 4 gives 10 + 10 + 4 =
        // 24. A chapter without stage rows adds nothing, not even the stage number.
        if (chapter <= userChapter) total = SaturatingAdd(total, chapter < userChapter ? stageCount : userStageNumber);
    }
    return total;
}

void StoryModeConfigManagement::OnAfterParsing(GameConfigs& configs) {
    // Without an app config, the default of a fresh ConfigInfo applies. The app config has to be
    // in place before this call to have an effect.
    openStage_ = configs.AppConfig ? configs.AppConfig->StoryModeOpenStage : ConfigInfo().StoryModeOpenStage;
    // A chapter's count starts at 0 on its first row. Counting adds to what the map holds, so this
    // must run once for a set of rows.
    for (const auto& row : StoryModeStageConfigs) ++StoryModeStageCounts[row->Chapter];
}

void StoryModeConfigManagement::Describe(Fields<StoryModeConfigManagement>& fields) {
    fields.Add("StoryModeStageConfig", &StoryModeConfigManagement::StoryModeStageConfigs);
    fields.Add("StoryModeStageStoryConfig", &StoryModeConfigManagement::StoryModeStageStoryConfigs);
}

}  // namespace Quondel::inline Datastructure
