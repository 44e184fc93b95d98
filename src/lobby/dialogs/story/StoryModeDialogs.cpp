/*
 * Drives the story mode dialogs: the map of an episode's stages, the list of episodes and the
 * start of a stage. They all read the player's progress from one record, in which Chapter and
 * Stage mark the current place and ClearStage a cleared stage, and compare it with the rows of the
 * story configs. The map and the list find their cells by numbered names in the template. A stage
 * cell opens the start dialog, which asks the rules for the fight and loads the scene only once
 * they accept.
 */
#include "lobby/dialogs/story/StoryModeDialogs.h"

#include "base/Format.h"
#include "config/ConfigContext.h"
#include "config/modes/StoryModeConfigManagement.h"
#include "config/resources/GameResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/modes/scenes/FightStoryModeSceneLogic.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/dialogs/events/PassPopupDialog.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/FightProgressRecords.h"
#include "playerdata/records/Workbook.h"
#include "widgets/RewardIcon.h"

namespace Quondel {
namespace {

const StoryModeConfigManagement& Stories() {
    return Workbook().StoryModeConfigs();
}

/// The cell of that name under `parent`, when the template has one.
template <class Cell>
Ref<Cell> CellNamed(const Node& parent, std::string_view format, int number) {
    // The number is put into the name, so "Stage{0:D2}" with 3 looks for Stage03. Callers must
    // expect null, for a missing node or one without the component.
    const Ref<Node> node = parent.Child(Format(format, number));
    return node ? node->Get<Cell>() : nullptr;
}

}  // namespace

// A stage on the map

void StoryModeStageCell::Describe(Fields<StoryModeStageCell>& fields) {
    using Self = StoryModeStageCell;
    fields.Inherit<Component>();
    fields.Add("Number", &Self::number_).Optional();
    fields.Add("NormalBase", &Self::normalBase_);
    fields.Add("OpenBase", &Self::openBase_);
    fields.Add("CompleteBase", &Self::completeBase_);
    fields.Add("GoBtn", &Self::goButton_);
}

void StoryModeStageCell::Set(int chapter, int stage, bool isLast, const UserStoryModeInfo& story) {
    // Stage 4 of episode 2 reads "2-4", and the last stage of an episode reads "BOSS".
    if (number_) number_->Value = isLast ? std::string("BOSS") : Format("{0}-{1}", chapter, stage);
    // With Stage 5 and ClearStage 4, stages 1 to 4 show as complete, 5 as open and 6 onwards as
    // normal. With both at 10, stage 10 shows as complete and not as open.
    normalBase_->SetActive(story.Stage < stage);
    openBase_->SetActive(stage == story.Stage && stage != story.ClearStage);
    // The last stage of the last episode stays the current one once it is cleared.
    completeBase_->SetActive(stage < story.Stage || (stage == story.ClearStage && story.Stage >= story.ClearStage));
    // Stages before the current one cannot be pressed. Later ones can, and the start dialog then
    // shows its lock view.
    goButton_->SetInteractable(stage >= story.Stage);
    goButton_->Action = {this, [chapter, stage] { StoryModeStartPopupDialog::OpenPopup(chapter, stage); }};
}

// An episode of the list

void StoryModeEpisodeCell::Describe(Fields<StoryModeEpisodeCell>& fields) {
    fields.Inherit<Component>();
    fields.Add("Clear", &StoryModeEpisodeCell::clear_);
    fields.Add("Lock", &StoryModeEpisodeCell::lock_);
}

void StoryModeEpisodeCell::Set(bool cleared, bool locked) {
    clear_->SetActive(cleared);
    lock_->SetActive(locked);
}

// The episode's map

void StoryModeMainPopupDialog::Describe(Fields<StoryModeMainPopupDialog>& fields) {
    using Self = StoryModeMainPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("ChapterNum", &Self::chapterNum_);
    fields.Add("ChapterName", &Self::chapterName_);
    fields.Add("StageListView", &Self::stageListView_);
    fields.Add("PassNewMark", &Self::passNewMark_).Optional();
    fields.Add("PassGroup", &Self::passGroup_);
    fields.Method("OnFireChapterList", &Self::OnFireChapterList);
    fields.Method("OnFirePass", &Self::OnFirePass);
}

bool StoryModeMainPopupDialog::IsAvailableStoryModeMode() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    // The mode opens by progress in the normal stages. Without the logic it counts as closed.
    return logic && logic->HasReachedNormalStage(Workbook().AppConfig().StoryModeOpenStage);
}

bool StoryModeMainPopupDialog::IsAvailableGetPassReward() {
    const NetClientLogic& logic = Logic();
    const std::vector<int>& groups = Workbook().AppConfig().StoryModePassGroupList;
    // Looks through all the pass groups of the mode, whereas the mark on the map follows only the
    // map's own group.
    return std::ranges::any_of(groups, [&](int group) { return logic.CheckPassRewardNoneReceive(group); });
}

Ref<StoryModeMainPopupDialog> StoryModeMainPopupDialog::OpenPopup() {
    // Callers get null while the mode is still closed.
    if (!IsAvailableStoryModeMode()) return nullptr;
    const int chapter = Logic().StoryModeInfo()->Chapter;
    // Each episode has a template and a dialog name of its own: episode 3 opens as
    // StoryModeMainPopupDialog_03.
    return OpenFrom<StoryModeMainPopupDialog>(GameResources::StoryEpisodeTemplate(chapter),
                                              Format("StoryModeMainPopupDialog_{0:D2}", chapter), nullptr);
}

void StoryModeMainPopupDialog::WhenCreated() {
    GameDialog::WhenCreated();
    // Kept from creation on, because the template was chosen for this episode. Progress made later
    // does not turn this map into another one.
    curChapter_ = Logic().StoryModeInfo()->Chapter;
}

void StoryModeMainPopupDialog::WhenStarted() {
    GameDialog::WhenStarted();
    // The stage cells are filled once, at the start; OnUpdateView refreshes only the pass mark.
    InitView();
}

void StoryModeMainPopupDialog::OnUpdateView() {
    if (passNewMark_) passNewMark_->SetActive(Logic().CheckPassRewardNoneReceive(passGroup_));
}

void StoryModeMainPopupDialog::InitView() {
    chapterNum_->Value = Format("EP{0:D2}", curChapter_);
    chapterName_->Value = StoryChapterName(curChapter_);
    const auto story = Logic().StoryModeInfo();
    const auto stages = Stories().GetStageList(curChapter_);
    for (const auto& row : stages) {
        const Ref<StoryModeStageCell> cell = CellNamed<StoryModeStageCell>(*stageListView_, "Stage{0:D2}", row->Stage);
        // The last stage is told by its number reaching the count of rows: with 10 rows it is
        // stage 10. This needs stages numbered from 1 without gaps. A stage without a cell in the
        // template is skipped.
        if (cell) cell->Set(row->Chapter, row->Stage, row->Stage >= std::ssize(stages), *story);
    }
}

void StoryModeMainPopupDialog::OnFireChapterList() {
    StoryModeChapterListPopupDialog::OpenPopup();
}

void StoryModeMainPopupDialog::OnFirePass() {
    // The callback refreshes the mark, as rewards may have been taken in the pass dialog.
    PassPopupDialog::OpenPopup(passGroup_, {this, [this] { OnUpdateView(); }});
}

// The list of episodes

void StoryModeChapterListPopupDialog::Describe(Fields<StoryModeChapterListPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("ChapterListView", &StoryModeChapterListPopupDialog::chapterListView_);
}

Ref<StoryModeChapterListPopupDialog> StoryModeChapterListPopupDialog::OpenPopup() {
    return Open<StoryModeChapterListPopupDialog>("StoryModeChapterListPopupDialog");
}

void StoryModeChapterListPopupDialog::OnUpdateView() {
    const std::vector<int> chapters = Stories().GetChapterList();
    const UserStoryModeInfo& story = *Logic().StoryModeInfo();
    const auto lastStages = Stories().GetStageList(story.Chapter);
    // No later episode exists to show that the last one is done, so its stages decide. With 5
    // episodes and 10 stages in the fifth, Chapter must be 5, ClearStage 10 and Stage at least 10.
    // Comparing the count with Chapter needs episodes numbered from 1 without gaps.
    const bool lastDone = std::ssize(chapters) == story.Chapter && !lastStages.empty() &&
                          story.ClearStage == std::ssize(lastStages) && story.Stage >= story.ClearStage;
    for (const int chapter : chapters) {
        const auto cell = CellNamed<StoryModeEpisodeCell>(*chapterListView_, "Episode{0:D2}", chapter);
        // With Chapter at 3, episodes 1 and 2 are cleared, 3 is neither cleared nor locked, and 4
        // onwards are locked.
        if (cell) cell->Set(story.Chapter > chapter || (story.Chapter == chapter && lastDone), story.Chapter < chapter);
    }
}

// The start of a stage

void StoryModeStartPopupDialog::Describe(Fields<StoryModeStartPopupDialog>& fields) {
    using Self = StoryModeStartPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("StageName", &Self::stageName_);
    fields.Add("RewardCount", &Self::rewardCount_);
    fields.Add("RewardImage", &Self::rewardImage_).Optional();
    fields.Add("StartButton", &Self::startButton_);
    fields.Add("LockView", &Self::lockView_);
    fields.Add("CompleteView", &Self::completeView_);
    fields.Method("OnFireStart", &Self::OnFireStart);
}

Ref<StoryModeStartPopupDialog> StoryModeStartPopupDialog::OpenPopup(int chapter, int stage) {
    // Captures by reference, so it may be run only while this call lasts.
    const auto init = [&](StoryModeStartPopupDialog& dialog) { dialog.TryInit(chapter, stage); };
    return Open<StoryModeStartPopupDialog>("StoryModeStartPopupDialog", init);
}

void StoryModeStartPopupDialog::TryInit(int chapter, int stage) {
    chapter_ = chapter;
    stage_ = stage;
    // A dialog that is already on screen is redrawn at once for the new stage.
    if (IsVisible()) OnUpdateView();
}

void StoryModeStartPopupDialog::OnUpdateView() {
    stageName_->Value = TranslateFormat("storymode/fmt/stage"_key, StoryChapterName(chapter_), chapter_, stage_);
    // If the configs lack the stage, the reward's count and picture stay as they were.
    if (const auto row = Stories().GetStageConfig(chapter_, stage_)) {
        rewardCount_->Value = Format("{0:N0}", row->Reward.Count);
        if (rewardImage_) rewardImage_->Sprite = RewardIcon(row->Reward);
    }
    // Only the stage number is compared, so the chapter has to be the player's current one, as it
    // is for the map's cells. Exactly one of the three views is then active: with the current
    // stage at 5, stage 5 can be started, 6 is locked and 4 is complete.
    const int current = Logic().StoryModeInfo()->Stage;
    startButton_->SetActive(current == stage_);
    lockView_->SetActive(current < stage_);
    completeView_->SetActive(current > stage_);
}

void StoryModeStartPopupDialog::OnFireOpenStart(int chapter, int stage) {
    // The answer may come after the dialog has gone, so the scene is loaded only if it is still
    // visible. The chapter and stage are copied, because the arguments do not outlive this call.
    const auto start = [this, chapter, stage](bool accepted) {
        if (accepted && IsVisible())
            FightStoryModeSceneLogic::LoadLevel(PX::SceneLogic::Current(), chapter, stage, 0, false);
    };
    Logic().OnExecuteStartFightStoryMode(chapter, stage, {this, start});
}

}  // namespace Quondel
