/*
 * Draws the lobby page that leads to the challenge, boss, defence and story modes, and opens the
 * one tapped. A table indexed by FightPlayMode gives each mode a test of availability, a
 * description of its progress and news, and a way to open it. ShowEntry and HasNews both read that
 * table, so a button's mark and the page's overall news follow the same rules. A description may
 * rely on its record being there, so availability has to be asked first, as both do.
 */
#include "lobby/pages/MainPageContentsModeView.h"

#include "app/AppContext.h"
#include "app/AsksRules.h"
#include "config/ConfigContext.h"
#include "config/modes/StoryModeConfigManagement.h"
#include "config/text/GameText.h"
#include "engine/ui/Text.h"
#include "fight/modes/dialogs/FightBossModePopupDialog.h"
#include "fight/modes/dialogs/MysteryBoxPopupDialog.h"
#include "framework/audio/BGMControl.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/dialogs/ChallengeModeMainPagePopupDialog.h"
#include "lobby/dialogs/GameSettingPopupDialog.h"
#include "lobby/dialogs/defence/FightDefenceModeMainPopupDialog.h"
#include "lobby/dialogs/story/StoryModeDialogs.h"
#include "lobby/tutorial/IngameTutorialLogic.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/DefenceRecords.h"
#include "playerdata/records/FightProgressRecords.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

constexpr std::string_view Music = "Audio/BGM/Lobby/Lobby";

MainPageContentsModeView::EntryState DescribeStory() {
    const NetClientLogic& logic = AsksRules::Logic();
    // Takes the record without a null test, so this must run only after the table's availability
    // test for the story has passed.
    const UserStoryModeInfo& story = *logic.StoryModeInfo();
    return {StoryModeMainPopupDialog::IsAvailableGetPassReward(),
            TranslateFormat("contents/fmt/storyprogress"_key, Translate("common/msg/progress"_key),
                            Translate("storymode/msg/episode"_key), story.Chapter, story.Stage,
                            StoryChapterName(story.Chapter))};
}

MainPageContentsModeView::EntryState DescribeBoss() {
    NetClientLogic& logic = AsksRules::Logic();
    const auto record = logic.TryGetBossModeInfo();
    const auto& config = Workbook().BossModeConfigs().Config;
    // Without a record or a config there is no progress to show, so the entry gets a dash and no
    // mark.
    if (!record || !config) return {false, "-"};
    // With a limit of 3 plays, 2 played today still mark the mode and 3 do not, unless a box
    // reward is possible.
    const bool isNew = MysteryBoxPopupDialog::IsPossibleReward() || record->TodayPlay < config->DayPlayLimitCount;
    // The translated text is itself a pattern that Format fills with the chapter: {0:D2} turns
    // chapter 4 into 04.
    const std::string chapterName = Format(
        Translate(TextKey::BuiltFromRow(BossModeConfigManagement::ChapterNameKey(record->Chapter)), "{0:D2}_챕터이름"),
        record->Chapter);
    return {isNew, TranslateFormat("contents/fmt/bossprogress"_key, Translate("common/msg/progress"_key), record->Stage,
                                   chapterName)};
}

/// A play not yet spent today, a pass reward to take or a mission to claim.
bool HasDefenceNews(const NetClientLogic& logic, const UserFightDefenceModeInfo& record) {
    const auto& config = Workbook().DefenceModeConfigs().BaseConfig;
    // Remaining plays at or above the daily count mean none is spent: with 3 a day, 3 left marks
    // the mode and 2 left does not. Without a config only the missions can mark it.
    return (config && record.RemainPlayCount >= config->DailyPlayCount) ||
           (config && logic.CheckPassRewardNoneReceive(config->PassGroupNumber)) ||
           FightDefenceModeMainPopupDialog::IsUserMissionClearAvailable();
}

MainPageContentsModeView::EntryState DescribeDefence() {
    const NetClientLogic& logic = AsksRules::Logic();
    const auto record = logic.DefenceModeInfo();
    if (!record) return {false, "-"};
    // The stage is padded to three digits, so stage 12 reads 012.
    return {HasDefenceNews(logic, *record),
            TranslateFormat("contents/fmt/defenceprogress"_key, Translate("common/msg/record"_key),
                            Format("{0:D3}", record->StageNumber))};
}

/// The next chapter of each open, unfinished part, keyed by part; the one with the lowest recommended damage is shown.
std::shared_ptr<const ChallengeModeChapterConfig> NextChallengeChapter(const NetClientLogic& logic) {
    const FightModeStageConfigDirector& stages = Workbook().StageConfigsDirector();
    const auto records = logic.FightChallengeModeInfo();
    // A player with no records gets this starting config rather than null, which would read as all
    // clear.
    if (records.empty()) return stages.GetChallengeModeConfig(1);

    std::vector<std::pair<int, std::shared_ptr<const ChallengeModeChapterConfig>>> next;
    for (const auto& record : records) {
        const int part = record->PartNumber;
        // The vector serves as a small map in which the first record to yield a chapter wins its
        // part. A part passed over further down is not in it, so a later record of the same part
        // is still looked at.
        if (std::ranges::any_of(next, [part](const auto& entry) { return entry.first == part; })) continue;
        if (!logic.IsChallengeModePartOpen(part)) continue;
        const auto last = stages.GetPartLastStageConfig(part);
        // Finished takes both numbers at the last chapter: if that is 10, a record at chapter 10
        // with RewardIndex 9 is still unfinished.
        if (last && record->ChapterNumber == last->ChapterNumber && record->RewardIndex == last->ChapterNumber) {
            continue;
        }
        auto chapter = stages.GetChallengeModeConfig(part, record->ChapterNumber);
        // When the workbook has no chapter of the recorded number, the first one in the part's
        // list stands in, if there is one.
        if (!chapter) {
            const auto* list = stages.GetPartChapterList(part);
            if (list && !list->empty()) chapter = list->begin()->second;
        }
        if (chapter) next.emplace_back(part, std::move(chapter));
    }
    // On equal damage min_element keeps the earlier entry, so the order of the records breaks
    // ties. An empty list gives null, which DescribeChallenge shows as all clear.
    const auto easiest = std::ranges::min_element(
        next, [](const auto& a, const auto& b) { return a.second->RecommandDamage < b.second->RecommandDamage; });
    return easiest == next.end() ? nullptr : easiest->second;
}

bool IsChallengeModeCountRemained(const NetClientLogic& logic) {
    return std::ranges::any_of(logic.FightChallengeModeInfo(), [](const auto& record) {
        const auto part = Workbook().StageConfigsDirector().GetPartConfig(record->PartNumber);
        // True while a part's daily plays are untouched, not merely while some are left: 3 of 3
        // counts, 2 of 3 does not. Whether the part is open or finished plays no role here.
        return part && record->RemainPlayCount >= part->DailyPlayCount;
    });
}

MainPageContentsModeView::EntryState DescribeChallenge() {
    const NetClientLogic& logic = AsksRules::Logic();
    const auto chapter = NextChallengeChapter(logic);
    const std::string progress =
        chapter ? TranslateFormat("contents/fmt/challengeprogress"_key, Translate("progress/mode/challengemode"_key),
                                  Translate("common/msg/part"_key), Format("{0:D2}", chapter->PartNum),
                                  Format("{0:D2}", chapter->Index))
                : Translate("common/msg/allclear"_key);
    return {IsChallengeModeCountRemained(logic), progress};
}

// An entry without an availability test counts as closed, so the challenge mode needs a real
// function that says yes.
bool IsAlwaysAvailable() {
    return true;
}

const std::array<MainPageContentsModeView::ModeEntry, std::size_t(FightPlayMode::NumValues)> Entries = [] {
    // The empty braces leave modes not set below with empty entries, which is why users of the
    // table test Open and IsAvailable before calling them.
    std::array<MainPageContentsModeView::ModeEntry, std::size_t(FightPlayMode::NumValues)> entries{};
    entries[std::size_t(FightPlayMode::FightChallenge)] = {&IsAlwaysAvailable, &DescribeChallenge,
                                                           [] { ChallengeModeMainPagePopupDialog::OpenPopup(); }};
    // The button was enabled at its last draw, so availability is asked again at the tap, and the
    // dialog is tried only if it still holds.
    entries[std::size_t(FightPlayMode::FightBoss)] = {
        &MainPageContentsModeView::IsAvailableStartBossMode, &DescribeBoss, [] {
            // Before its start date the mode's dialog does not open: the player is told, as when the mode has closed.
            if (!MainPageContentsModeView::IsAvailableStartBossMode() || !FightBossModePopupDialog::OpenPopup()) {
                MessageBox::ShowMessage(Translate("error/servermaintenance"_key), 1.2f);
            }
        }};
    entries[std::size_t(FightPlayMode::FightDefence)] = {&FightDefenceModeMainPopupDialog::IsAvailableStartDefenceMode,
                                                         &DescribeDefence,
                                                         [] { FightDefenceModeMainPopupDialog::TryOpenPopup(); }};
    entries[std::size_t(FightPlayMode::FightStoryMode)] = {&StoryModeMainPopupDialog::IsAvailableStoryModeMode,
                                                           &DescribeStory,
                                                           [] { StoryModeMainPopupDialog::OpenPopup(); }};
    return entries;
}();

}  // namespace

void MainPageContentsModeView::Describe(Fields<MainPageContentsModeView>& fields) {
    using Self = MainPageContentsModeView;
    fields.Inherit<MainPageViewBase>();
    fields.Add("OpenChallengeModeButton", &Self::challengeButton_);
    fields.Add("ChallengeModeProgressText", &Self::challengeProgress_);
    fields.Add("ChallengeModeNewIcon", &Self::challengeNew_);
    fields.Add("OpenBossModeButton", &Self::bossButton_);
    fields.Add("BossModeProgressText", &Self::bossProgress_);
    fields.Add("BossModeEndDateText", &Self::bossEndDate_);
    fields.Add("BossModeLockView", &Self::bossLock_);
    fields.Add("BossModePlayVIew", &Self::bossPlay_);
    fields.Add("BossModeNewIcon", &Self::bossNew_);
    fields.Add("OpenDefenceModeButton", &Self::defenceButton_);
    fields.Add("DefenceModeProgressText", &Self::defenceProgress_);
    fields.Add("DefenceModeLockView", &Self::defenceLock_);
    fields.Add("DefenceModePlayVIew", &Self::defencePlay_);
    fields.Add("DefenceModeNewIcon", &Self::defenceNew_);
    fields.Add("OpenStoryModeButton", &Self::storyButton_);
    fields.Add("StoryModeProgressText", &Self::storyProgress_);
    fields.Add("StoryModeLockView", &Self::storyLock_);
    fields.Add("StoryModePlayVIew", &Self::storyPlay_);
    fields.Add("StoryModeNewIcon", &Self::storyNew_);
    fields.Method("OpenSettingPopup", &Self::OpenSettings);
}

const MainPageContentsModeView::ModeEntry& MainPageContentsModeView::EntryOf(FightPlayMode mode) {
    // The lookup is bounds-checked: NumValues itself, for example, throws std::out_of_range.
    return Entries.at(std::size_t(mode));
}

bool MainPageContentsModeView::IsAvailableStartBossMode() {
    // Forwards to IsBossModeReached, which unlocks the button; the dialog's function with the same
    // name as this one sits behind IsAvailablePlayBossMode instead. Swapping the two would change
    // when the entry opens.
    return FightBossModePopupDialog::IsBossModeReached();
}

bool MainPageContentsModeView::IsAvailablePlayBossMode() {
    return FightBossModePopupDialog::IsAvailableStartBossMode();
}

bool MainPageContentsModeView::IsAvailablePlayDefenceMode() {
    return FightDefenceModeMainPopupDialog::IsAvailableStartDefenceMode();
}

bool MainPageContentsModeView::HasNews() {
    return std::ranges::any_of(Entries, [](const ModeEntry& entry) {
        // The order of the tests matters: empty entries drop out first, and Describe runs only for
        // an available mode. The search stops at the first mode with news.
        return entry.Open && entry.IsAvailable && entry.IsAvailable() && entry.Describe().IsNew;
    });
}

void MainPageContentsModeView::OnFireOpenPage() {
    MainPageViewBase::OnFireOpenPage();
    AppContext::BGM()->PlayAudio(Music);
    // The entries are drawn before the tutorial starts, so it begins on a page that is up to date.
    OnUpdateView();
    if (!Logic().IsClearTutorial(TutorialDefFlags::ContentsView)) {
        AppContext::TutorialLogic()->ExecTutorial(TutorialDefFlags::ContentsView);
    }
}

void MainPageContentsModeView::OnUpdateView() {
    // A refresh that comes while there is no app context or logic is dropped.
    if (!AppContext::IsAvailable() || !LogicIfAny()) return;
    // The challenge mode has no lock or play view; ShowEntry skips the two nulls.
    ShowEntry(FightPlayMode::FightChallenge, {challengeButton_, challengeProgress_, nullptr, nullptr, challengeNew_});
    ShowEntry(FightPlayMode::FightBoss, {bossButton_, bossProgress_, bossLock_, bossPlay_, bossNew_});
    ShowEntry(FightPlayMode::FightDefence, {defenceButton_, defenceProgress_, defenceLock_, defencePlay_, defenceNew_});
    ShowEntry(FightPlayMode::FightStoryMode, {storyButton_, storyProgress_, storyLock_, storyPlay_, storyNew_});
    // The record is fetched only for a reached mode. If it is null, the end date shows a dash even
    // though the mode may be unlocked.
    const auto boss = IsAvailableStartBossMode() ? Logic().TryGetBossModeInfo() : nullptr;
    const bool isBossOpen = boss != nullptr;
    bossEndDate_->Value =
        isBossOpen ? TranslateFormat("common/msg/limittime"_key, ToRemainTimeString(boss->EndTime - TimeManager::Now()))
                   : "-";
}

void MainPageContentsModeView::ShowEntry(FightPlayMode mode, const EntryViews& views) {
    const ModeEntry& entry = EntryOf(mode);
    const bool isOpen = entry.Open && entry.IsAvailable && entry.IsAvailable();
    // A closed mode is never described, so it shows a dash and no mark.
    const EntryState state = isOpen ? entry.Describe() : EntryState{false, "-"};
    if (views.LockView) views.LockView->SetActive(!isOpen);
    if (views.PlayView) views.PlayView->SetActive(isOpen);
    views.NewIcon->SetActive(state.IsNew);
    views.Progress->Value = state.Progress;
    views.Button->SetInteractable(isOpen);
    // The action keeps its own copy of the opening function. A closed mode is given an empty
    // action, which replaces the one left by an earlier draw when it was open.
    views.Button->Action = isOpen ? Action(this, [open = entry.Open] { open(); }) : Action();
}

void MainPageContentsModeView::OpenSettings() {
    GameSettingPopupDialog::OpenPopup();
}

}  // namespace Quondel
