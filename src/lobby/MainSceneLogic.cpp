#include "lobby/MainSceneLogic.h"

#include "app/AppContext.h"
#include "config/ConfigContext.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "framework/dialogs/MessageBox.h"
#include "lobby/dialogs/AttendanceRewardPopupDialog.h"
#include "lobby/dialogs/CommonNoticePopupDialog.h"
#include "lobby/pages/MainPageViewController.h"
#include "lobby/pages/MainPagesView.h"
#include "lobby/pages/NormalChapter.h"
#include "lobby/tutorial/IngameTutorialLogic.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

constexpr std::string_view NoticeTimePattern = "yyyy-MM-dd HH:mm:ss";

/// What the scene before asked of the next lobby.
EngineLocal<MainSceneLogic::Return> reservation;

/// Opens a notice that is running now, unless it has had its turns for today.
void OpenScheduledNotice(const std::shared_ptr<const NoticePopupOpenSystemConfig>& notice) {
    const DateTime now = TimeManager::Now();
    if (now < notice->StartTime || now >= notice->EndTime) return;

    Preferences& preferences = Platform::Current().Preferences;
    const std::string timeKey = "noticetime" + notice->PopupName;
    const std::string countKey = "noticecount" + notice->PopupName;
    const std::optional<DateTime> lastShown =
        DateTime::Parse(preferences.GetString(timeKey, DateTime::MinValue().ToString(NoticeTimePattern)));
    if (!lastShown) return;
    if (TimeManager::IsOneDayPasses(*lastShown)) preferences.SetInt(countKey, 0);
    const int count = preferences.GetInt(countKey);
    if (count >= notice->DailyCount) return;

    CommonNoticePopupDialog::OpenPopup(notice->PopupName, notice);
    preferences.SetString(timeKey, now.ToString(NoticeTimePattern));
    preferences.SetInt(countKey, count + 1);
}

void ClaimAttendanceReward(NetClientLogic& logic) {
    logic.OnExecuteGetAttendanceReward([](bool ok, int, int, const NetClientLogic::Rewards& rewards) {
        AttendanceRewardPopupDialog::OpenPopup(
            ok, rewards, [] { AppContext::TutorialLogic()->ExecTutorial(TutorialDefFlags::WeaponViewFirst); });
    });
}

void GreetPlayer(NetClientLogic& logic) {
    if (!logic.IsClearTutorial(TutorialDefFlags::FirstLobby)) {
        AppContext::TutorialLogic()->TryExecMainScene();
        return;
    }
    if (logic.IsClearTutorial(TutorialDefFlags::WeaponViewFirst)) {
        for (const auto& notice : Workbook().GetNoticePopupSystemConfigList()) OpenScheduledNotice(notice);
    }
    // The mode dialogs that a returning fight asks for are not built yet, so the post-command stays in the
    // reservation, unopened, for this step to open once they are.
    if (AttendanceRewardPopupDialog::IsAvailableOpen()) ClaimAttendanceReward(logic);
}

}  // namespace

void MainSceneLogic::Describe(Fields<MainSceneLogic>& fields) {
    fields.Inherit<PX::SceneCanvases>();
    fields.Add("PageController", &MainSceneLogic::pageController_);
    fields.Add("PagesView", &MainSceneLogic::pagesView_);
    fields.Add("HeroNewIcon", &MainSceneLogic::heroNewIcon_).Optional();
    fields.Add("GhostNewIcon", &MainSceneLogic::ghostNewIcon_).Optional();
    fields.Add("ShopNewIcon", &MainSceneLogic::shopNewIcon_).Optional();
}

void MainSceneLogic::LoadLevel(Ref<PX::SceneLogic> current, PageView page, int chapter, PostCommadOpenScene command) {
    *reservation = {page, chapter, command};
    SceneLogic::LoadLevel(current, std::string(SceneUniqName));
}

MainSceneLogic::Return MainSceneLogic::ReturnFromFight(FightPlayMode mode, int number) {
    using enum PostCommadOpenScene;
    switch (mode) {
        case FightPlayMode::FightNormal: return {PageView::FightNormalView, number, NONE};
        case FightPlayMode::FightChallenge: return {PageView::FightSelectPlayView, number, OPEN_CHALLENGEMODE_POPUP};
        case FightPlayMode::FightBoss: return {PageView::FightNormalView, -1, OPEN_BOSS_MODE_POPUP};
        case FightPlayMode::FightStoryMode: return {PageView::FightNormalView, -1, OPEN_STORY_MODE_POPUP};
        case FightPlayMode::FightDefence: return {PageView::FightSelectPlayView, -1, OPEN_DEFENCE_MODE_POPUP};
        default: return {};
    }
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
    pageController_->Callback = {this, &MainSceneLogic::OnFireChangePageView};

    NetClientLogic& logic = *AppContext::NetLogic();
    for (Event<>* change : {&logic.OnUpdateUserPossessions(), &logic.OnUpdateUserGhost(),
                            &logic.OnUpdateUserGhostCollection(), &logic.OnUpdateUserEquipItem()}) {
        change->Add({this, &MainSceneLogic::OnUpdateView});
    }
}

void MainSceneLogic::WhenStarted() {
    SceneLogic::WhenStarted();
    Input::SetMultiTouch(true);
    const PageView page = reservation->Page;
    pageController_->OnFireGoPageView(pagesView_->FindPageView(page) ? page : PageView::FightNormalView);

    NetClientLogic& logic = *AppContext::NetLogic();
    ++logic.OnEnterMainSceneCount;
    GreetPlayer(logic);
    reservation->Page = PageView::FightNormalView;
    reservation->Chapter = -1;
    OnUpdateView();
}

void MainSceneLogic::OnUpdateView() {
    const Ref<NetClientLogic> logic = AppContext::NetLogic();
    if (!logic) return;
    if (heroNewIcon_) heroNewIcon_->SetActive(logic->IsAvailableHeroLevelUp());
    if (ghostNewIcon_) ghostNewIcon_->SetActive(logic->IsAvailableLevelUpAnyGhostCollection());
    if (shopNewIcon_) shopNewIcon_->SetActive(logic->HasShopRewardsWaiting());
}

bool MainSceneLogic::OnBackBtn() {
    if (SceneLogic::OnBackBtn()) return true;
    MessageBox::ShowFatalQuestion(Translate("common/msg/exit/ask"_key), &AppContext::OnFireApplicationQuit);
    return true;
}

bool MainSceneLogic::OnFireCommand(IngameCommandVal command, const std::string&) {
    if (command == IngameCommandVal::OpenFightView) {
        GoToPage(PageView::FightNormalView);
    } else if (command == IngameCommandVal::GoFightNormal) {
        NormalChapter::StartFight(AppContext::NetLogic()->FightNormalInfo()->ChapterNumber);
    }
    return false;
}

void MainSceneLogic::OnFireChangePageView(PageView, PageView current) {
    pagesView_->OnFireGoPageView(current);
}

void MainSceneLogic::GoToPage(PageView page) {
    pagesView_->OnFireGoPageView(page);
    pageController_->OnFireGoPageView(page);
}

}  // namespace Quondel
