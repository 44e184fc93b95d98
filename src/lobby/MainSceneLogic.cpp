/*
 * Starts the lobby on the page that the scene before reserved, greets the player, then routes
 * commands and page changes. LoadLevel fills the reservation before the scene changes; WhenStarted
 * spends its page and number, and OpenReservedDialog takes its command. Changes from the menu
 * arrive through the controller's callback and move the pages, while commands use GoToPage, which
 * moves both. The reservation and the clock flag sit outside the scene object, so they carry over
 * from one lobby to the next. Badges are redrawn at the start and on the player data events hooked
 * in WhenCreated.
 */
#include "lobby/MainSceneLogic.h"

#include "app/AppContext.h"
#include "base/Parse.h"
#include "config/ConfigContext.h"
#include "config/FightModes.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "fight/modes/dialogs/FightBossModePopupDialog.h"
#include "fight/modes/dialogs/FightChallengeModePopupDialog.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/dialogs/MessageBox.h"
#include "lobby/dialogs/AttendanceRewardPopupDialog.h"
#include "lobby/dialogs/ChallengeModeMainPagePopupDialog.h"
#include "lobby/dialogs/ClockBehindPopupDialog.h"
#include "lobby/dialogs/CommonNoticePopupDialog.h"
#include "lobby/dialogs/NoticePopupDialog.h"
#include "lobby/dialogs/defence/FightDefenceModeMainPopupDialog.h"
#include "lobby/dialogs/story/StoryModeDialogs.h"
#include "lobby/pages/MainPageContentsModeView.h"
#include "lobby/pages/MainPageViewController.h"
#include "lobby/pages/MainPagesView.h"
#include "lobby/pages/NormalChapter.h"
#include "lobby/tutorial/IngameTutorialLogic.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

// Stored times are written in this pattern but parsed without it, so it must stay one that
// DateTime::Parse can read: a time that fails to parse keeps its notice from opening.
constexpr std::string_view NoticeTimePattern = "yyyy-MM-dd HH:mm:ss";

/// What the scene before asked of the next lobby.
EngineLocal<MainSceneLogic::Return> reservation;
/// The player has been told in this run that the clock stands behind the days seen.
EngineLocal<bool> isClockBehindTold;

/// Opens a notice that is running now, unless it has had its turns for today.
void OpenScheduledNotice(const std::shared_ptr<const NoticePopupOpenSystemConfig>& notice) {
    const DateTime now = TimeManager::Now();
    // The start belongs to the window and the end does not: a notice that ends at 12:00:00 no
    // longer opens at that second.
    if (now < notice->StartTime || now >= notice->EndTime) return;

    Preferences& preferences = Platform::Current().Preferences;
    // Both keys hang on the popup's name, so two notices with the same name share one daily count.
    const std::string timeKey = "noticetime" + notice->PopupName;
    const std::string countKey = "noticecount" + notice->PopupName;
    const std::optional<DateTime> lastShown =
        DateTime::Parse(preferences.GetString(timeKey, DateTime::MinValue().ToString(NoticeTimePattern)));
    if (!lastShown) return;
    // The reset must come before the count is read. With a DailyCount of 2, the notice opens at
    // counts 0 and 1 and is held back at 2, until a day has passed and the count starts again from
    // 0.
    if (TimeManager::IsOneDayPasses(*lastShown)) preferences.SetInt(countKey, 0);
    const int count = preferences.GetInt(countKey);
    if (count >= notice->DailyCount) return;

    CommonNoticePopupDialog::OpenPopup(notice->PopupName, notice);
    preferences.SetString(timeKey, now.ToString(NoticeTimePattern));
    preferences.SetInt(countKey, count + 1);
}

// The claim comes first, and the dialog opens from its callback with the outcome, failed or not.
// Closing the dialog starts the weapon guide, which in turn is what GreetPlayer waits for before
// it opens notices.
void ClaimAttendanceReward(NetClientLogic& logic) {
    logic.OnExecuteGetAttendanceReward([](bool ok, int, int, const NetClientLogic::Rewards& rewards) {
        AttendanceRewardPopupDialog::OpenPopup(
            ok, rewards, [] { AppContext::TutorialLogic()->ExecTutorial(TutorialDefFlags::WeaponViewFirst); });
    });
}

/// The mode dialog that a returning fight asked for; `number` is what it handed over, such as the challenge part.
using OpenModeDialog = void (*)(int number);

// The lambdas capture nothing, which lets them convert to a plain function pointer. Only the
// challenge dialog uses the number. NONE and commands without a dialog here give null, which the
// caller must test.
OpenModeDialog ReservedDialogOpener(PostCommadOpenScene command) {
    using enum PostCommadOpenScene;
    switch (command) {
        case OPEN_STORY_MODE_POPUP: return [](int) { StoryModeMainPopupDialog::OpenPopup(); };
        case OPEN_DEFENCE_MODE_POPUP: return [](int) { FightDefenceModeMainPopupDialog::TryOpenPopup(); };
        case OPEN_BOSS_MODE_POPUP: return [](int) { FightBossModePopupDialog::OpenPopup(); };
        case OPEN_CHALLENGEMODE_POPUP: return [](int part) { FightChallengeModePopupDialog::OpenPopup(part); };
        default: return nullptr;
    }
}

void OpenReservedDialog() {
    // The command is cleared as it is read, so a later lobby start does not open the dialog again.
    // The number is still needed on the next line, which is why WhenStarted resets it after the
    // greeting.
    const PostCommadOpenScene command = std::exchange(reservation->Command, PostCommadOpenScene::NONE);
    if (const OpenModeDialog open = ReservedDialogOpener(command)) open(reservation->Chapter);
}

/// The highest challenge part that the normal mode's progress has opened; the first is open from the start.
int HighestOpenChallengePart(const UserFightNormalInfo& progress) {
    // Takes the largest part that qualifies, so the order of the configs does not matter. With
    // none qualifying, the answer stays 1.
    int part = 1;
    for (const auto& config : Workbook().StageConfigsDirector().ChallengeModePartConfigs) {
        if (config->StageCondition <= progress.StageNumber && config->ChapterCondition <= progress.ChapterNumber)
            part = std::max(part, config->PartNum);
    }
    return part;
}

/// Each feature that has opened since it was last announced, once.
void AnnounceWhatOpened(NetClientLogic& logic) {
    using enum NoticePopupDialog::NoticeType;
    // Checked without a condition, unlike the modes below, because there is always at least part 1
    // to report.
    NoticePopupDialog::OnFireOpenCheck(OpenChallengeMode, ToString(HighestOpenChallengePart(*logic.FightNormalInfo())));
    if (FightBossModePopupDialog::IsAvailableStartBossMode()) NoticePopupDialog::OnFireOpenCheck(OpenGiantGhost, "");
    if (StoryModeMainPopupDialog::IsAvailableStoryModeMode()) NoticePopupDialog::OnFireOpenCheck(OpenStoryMode, "");
    if (FightDefenceModeMainPopupDialog::IsAvailableStartDefenceMode())
        NoticePopupDialog::OnFireOpenCheck(OpenDefenceMode, "");
    // The test for empty guards front(), which needs an element. Just the first number is
    // announced.
    if (!logic.HasOpenedCostumeNumber.empty())
        NoticePopupDialog::OnFireOpenCheck(UnlockCostume, ToString(logic.HasOpenedCostumeNumber.front()));
}

/// Once a start, while the clock stands behind the latest day that the game has seen, and so begins no day. It waits
/// for every other greeting, and for whatever else the player opened meanwhile, to close and fade out, so that it
/// never lies beneath another dialog; a lobby left before then tells it at the next.
void TellOfAClockBehind(const NetClientLogic& logic, Action tell) {
    if (!logic.NextDayWhileClockIsBehind() || *isClockBehindTold) return;
    // Without a dialog system nothing is queued. The flag is not set here but when the message
    // opens, so the next lobby start can try again.
    if (const Ref<PX::UI::DialogUISystem> dialogs = PX::UI::DialogUISystem::Instance()) dialogs->WhenNoneShown(tell);
}

void GreetPlayer(NetClientLogic& logic, Action tellOfAClockBehind) {
    // Until the first guide is cleared it is the whole greeting. The early return leaves the
    // reserved command in place for a later start.
    if (!logic.IsClearTutorial(TutorialDefFlags::FirstLobby)) {
        AppContext::TutorialLogic()->TryExecMainScene();
        return;
    }
    // The dialog that a fight asked for opens ahead of the notices and the attendance claim.
    OpenReservedDialog();
    if (logic.IsClearTutorial(TutorialDefFlags::WeaponViewFirst)) {
        for (const auto& notice : Workbook().GetNoticePopupSystemConfigList()) OpenScheduledNotice(notice);
    }
    if (AttendanceRewardPopupDialog::IsAvailableOpen()) ClaimAttendanceReward(logic);
    // Not at the first lobby of a run, which is busy enough.
    if (logic.OnEnterMainSceneCount > 1) AnnounceWhatOpened(logic);
    // Comes last, so that the dialogs opened above are already there to be waited for.
    TellOfAClockBehind(logic, std::move(tellOfAClockBehind));
}

}  // namespace

void MainSceneLogic::Describe(Fields<MainSceneLogic>& fields) {
    fields.Inherit<PX::SceneCanvases>();
    fields.Add("PageController", &MainSceneLogic::pageController_);
    fields.Add("PagesView", &MainSceneLogic::pagesView_);
    fields.Add("HeroNewIcon", &MainSceneLogic::heroNewIcon_).Optional();
    fields.Add("GhostNewIcon", &MainSceneLogic::ghostNewIcon_).Optional();
    fields.Add("ShopNewIcon", &MainSceneLogic::shopNewIcon_).Optional();
    fields.Add("ContentsNewIcon", &MainSceneLogic::contentsNewIcon_).Optional();
}

// The reservation has to be written before the load, because the new lobby reads it when it
// starts. It replaces whatever was reserved before.
void MainSceneLogic::LoadLevel(Ref<PX::SceneLogic> current, PageView page, int chapter, PostCommadOpenScene command) {
    *reservation = {page, chapter, command};
    SceneLogic::LoadLevel(current, std::string(SceneUniqName));
}

// Works out the return and reserves nothing; the result still has to reach LoadLevel. A mode
// without a row gives the defaults: normal fights, -1 and no command. The number survives only
// where the row returns to a chapter, so a 7 from another mode becomes -1.
MainSceneLogic::Return MainSceneLogic::ReturnFromFight(FightPlayMode mode, int number) {
    const FightModeRow* row = FightModeOf(mode);
    if (!row) return {};
    return {row->ReturnPage, row->ReturnsToChapter ? number : -1, row->ReturnDialog};
}

PageView MainSceneLogic::ReservedPageView() {
    return reservation->Page;
}

int MainSceneLogic::ReservedChapter() {
    return reservation->Chapter;
}

PostCommadOpenScene MainSceneLogic::PostCommand() {
    return reservation->Command;
}

void MainSceneLogic::WhenCreated() {
    SceneLogic::WhenCreated();
    // Set before WhenStarted opens the first page, since that call goes to the controller alone
    // and relies on this callback to move the pages.
    pageController_->Callback = {this, &MainSceneLogic::OnFireChangePageView};

    NetClientLogic& logic = Logic();
    // Any of these changes can alter a badge, so all six lead to the same full refresh.
    for (Event<>* change :
         {&logic.OnUpdateUserPossessions(), &logic.OnUpdateUserGhost(), &logic.OnUpdateUserGhostCollection(),
          &logic.OnUpdateUserEquipItem(), &logic.OnUpdateItemPurchase(), &logic.OnUpdateUserCommonItem()}) {
        change->Add({this, &MainSceneLogic::OnUpdateView});
    }
}

void MainSceneLogic::WhenStarted() {
    SceneLogic::WhenStarted();
    Input::SetMultiTouch(true);
    const PageView page = reservation->Page;
    // The page is looked up first, so that a reserved page missing from this lobby falls back to
    // the normal fights.
    pageController_->OnFireGoPageView(pagesView_->FindPageView(page) ? page : PageView::FightNormalView);

    NetClientLogic& logic = Logic();
    // Counted before the greeting, which compares it with 1: the first lobby sees 1 and announces
    // nothing, the second sees 2 and does.
    ++logic.OnEnterMainSceneCount;
    GreetPlayer(logic, {this, &MainSceneLogic::OpenClockBehindMessage});
    // Reset only now, since the pages and the greeting may read these until here. The command is
    // left alone because OpenReservedDialog clears it on taking it.
    reservation->Page = PageView::FightNormalView;
    reservation->Chapter = -1;
    OnUpdateView();
}

void MainSceneLogic::OpenClockBehindMessage() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    // The order of the tests matters: the exchange runs last, so the flag is set only when the
    // message is really about to open. If the clock was put right in the meantime, the flag stays
    // unset.
    if (!logic || !logic->NextDayWhileClockIsBehind() || std::exchange(*isClockBehindTold, true)) return;
    ClockBehindPopupDialog::OpenPopup();
}

void MainSceneLogic::OnUpdateView() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (!logic) return;
    // The icons are optional bindings, so each may be null and is tested by itself.
    if (heroNewIcon_) heroNewIcon_->SetActive(logic->IsAvailableHeroLevelUp());
    if (ghostNewIcon_) ghostNewIcon_->SetActive(logic->IsAvailableLevelUpAnyGhostCollection());
    if (shopNewIcon_) shopNewIcon_->SetActive(logic->HasShopRewardsWaiting());
    if (contentsNewIcon_) contentsNewIcon_->SetActive(MainPageContentsModeView::HasNews());
}

bool MainSceneLogic::OnBackBtn() {
    // The base goes first, and the question to quit appears only if it handled nothing. Either way
    // the press counts as handled.
    if (SceneLogic::OnBackBtn()) return true;
    MessageBox::ShowFatalQuestion(Translate("common/msg/exit/ask"_key), &AppContext::OnFireApplicationQuit);
    return true;
}

bool MainSceneLogic::OnFireCommand(IngameCommandVal command, const std::string& parameter) {
    using enum IngameCommandVal;
    switch (command) {
        case OpenShopView: GoToPage(PageView::ShopView); break;
        case OpenFightView: GoToPage(PageView::FightNormalView); break;
        // Starts the fight in the player's current chapter directly, without a change of page.
        case GoFightNormal: NormalChapter::StartFight(Logic().FightNormalInfo()->ChapterNumber); break;
        case OpenHeroView: GoToPage(PageView::HeroView); break;
        case OpenDefenceModeView:
            GoToPage(PageView::FightSelectPlayView);
            FightDefenceModeMainPopupDialog::TryOpenPopup();
            break;
        case OpenStoryModeView: StoryModeMainPopupDialog::OpenPopup(); break;
        case OpenGiantGhostView: FightBossModePopupDialog::OpenPopup(); break;
        case OpenChallengeModeView:
            GoToPage(PageView::FightSelectPlayView);
            ChallengeModeMainPagePopupDialog::OpenPopup();
            break;
        case GoFightChallenge:
            // The parameter carries the part: "3" goes to the page and opens part 3. Text that is
            // no number does nothing, not even the page change.
            if (const std::optional<int> part = ParseInt(parameter)) {
                GoToPage(PageView::FightSelectPlayView);
                FightChallengeModePopupDialog::OpenPopup(*part);
            }
            break;
        case OpenHeroWeaponView:
        case OpenHeroCostumeView:
            // The page must change first, so that the active page which then receives the command
            // is the hero page.
            GoToPage(PageView::HeroView);
            if (const Ref<MainPageViewBase> page = pagesView_->ActivePage()) page->OnFireCommand(command);
            break;
        default: break;
    }
    return false;
}

// The controller has already moved when it calls this, so only the pages follow.
void MainSceneLogic::OnFireChangePageView(PageView, PageView current) {
    pagesView_->OnFireGoPageView(current);
}

// Moves the pages and the menu together; moving one alone would leave the menu marking a different
// page from the one shown.
void MainSceneLogic::GoToPage(PageView page) {
    pagesView_->OnFireGoPageView(page);
    pageController_->OnFireGoPageView(page);
}

}  // namespace Quondel
