/*
 * Shows one normal chapter at a time from its background template, and lets the player step
 * between chapters and start a fight. The first opening picks a chapter; ShowChapter then builds
 * it (background, navigation, ghosts) and refreshes what can change (stage text, pass, marks,
 * hero). The build replaces scenery_, from which the later steps take their views, so the
 * background comes first. A reopened page and the dialog system's close event run the refresh
 * alone, without a build.
 */
#include "lobby/pages/MainPageFightViewNormal.h"

#include "app/AppContext.h"
#include "app/AsksRules.h"
#include "base/Log.h"
#include "config/ConfigContext.h"
#include "config/Const_Values.h"
#include "config/resources/GameResources.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/dialogs/BuyCandyPopupDialog.h"
#include "lobby/dialogs/CrossGameAdsPopupDialog.h"
#include "lobby/dialogs/GameSettingPopupDialog.h"
#include "lobby/dialogs/GhostCaptureRewardPopupDialog.h"
#include "lobby/dialogs/events/AchievementPopupDialog.h"
#include "lobby/dialogs/events/PassPopupDialog.h"
#include "lobby/dialogs/events/SingleStageRankRewardPopupDialog.h"
#include "lobby/pages/ChapterScenery.h"
#include "lobby/pages/NormalChapter.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

constexpr std::string_view Music = "Audio/BGM/Lobby/Lobby";
/// The preference that keeps the furthest chapter looked at.
constexpr const char* LastViewChapterKey = "LastViewChapter";

std::shared_ptr<const UserFightNormalInfo> Progress() {
    return AsksRules::Logic().FightNormalInfo();
}

// The result is empty when the chapter has no row. BuildNavigation and UpdateStageText treat that
// as not open, while BuildGhosts requires the row for a chapter already passed.
std::shared_ptr<const FightChapterConfig> FindChapter(int chapter) {
    return Workbook().FightCommonChapterConfigsDirector().FindChapter(FightPlayMode::FightNormal, chapter);
}

/// The child named as the template's file, made from the template when there is none yet.
Node& ShowChild(Node& parent, const std::string& path) {
    // A path such as "a/b/C3" gives "C3". One without a slash is kept whole, because npos + 1
    // wraps to 0.
    const std::string name = path.substr(path.rfind('/') + 1);
    Ref<Node> child = parent.Child(name);
    if (!child) child = Instantiate(path, parent);
    // This name is the key of the lookup above, so a later call with the same path reuses the
    // child instead of making another.
    child->Name = name;
    child->SetActive(true);
    return *child;
}

/// Whether that ghost now stands there.
bool ShowGhost(SkeletonRenderer& view, int number) {
    // A number below 1 stands for no ghost: the view is hidden and nothing is loaded.
    view.SetActive(number >= 1);
    const std::shared_ptr<SkeletonData> skeleton =
        number >= 1 ? GameResources::LoadSDGhostSkeletonDataAsset(number) : nullptr;
    // A skeleton that did not load also counts as no ghost, so BuildGhosts hides the shadow for it
    // too.
    if (!skeleton) return false;
    view.SetData(skeleton);
    view.Play("idle");
    view.SetEnabled(true);
    return true;
}

}  // namespace

void MainPageFightViewNormal::Describe(Fields<MainPageFightViewNormal>& fields) {
    // Brings in the base's own binding, the canvas that fades when the page opens.
    fields.Inherit<MainPageViewBase>();
    fields.Add("FightBGView", &MainPageFightViewNormal::fightBGView_);
    fields.Add("IdleRewardView", &MainPageFightViewNormal::idleRewardView_);
    fields.Add("HeroView", &MainPageFightViewNormal::heroView_);
    fields.Add("CaptureRewardNewIcon", &MainPageFightViewNormal::captureRewardNewIcon_);
    fields.Add("AchievementNewIcon", &MainPageFightViewNormal::achievementNewIcon_);
    fields.Add("RankButton", &MainPageFightViewNormal::rankButton_);
    fields.Add("SingleStageRankNewIcon", &MainPageFightViewNormal::singleStageRankNewIcon_);
    fields.Method("OpenSettingPopup", &MainPageFightViewNormal::OpenSettingPopup);
    fields.Method("OpenCrossGamePopup", &MainPageFightViewNormal::OpenCrossGamePopup);
    fields.Method("OpenCandyPopup", &MainPageFightViewNormal::OpenCandyPopup);
    fields.Method("OpenCaptureRewardPopup", &MainPageFightViewNormal::OpenCaptureRewardPopup);
    fields.Method("OpenAchievementPopup", &MainPageFightViewNormal::OpenAchievementPopup);
    fields.Method("OpenRankPopup", &MainPageFightViewNormal::OpenRankPopup);
}

void MainPageFightViewNormal::OpenSettingPopup() {
    GameSettingPopupDialog::OpenPopup();
}

void MainPageFightViewNormal::OpenCrossGamePopup() {
    CrossGameAdsPopupDialog::OpenPopup();
}

void MainPageFightViewNormal::OpenCandyPopup() {
    BuyCandyPopupDialog::OpenPopup();
}

void MainPageFightViewNormal::OpenCaptureRewardPopup() {
    GhostCaptureRewardPopupDialog::OpenPopup();
}

void MainPageFightViewNormal::OpenAchievementPopup() {
    AchievementPopupDialog::OpenPopup();
}

void MainPageFightViewNormal::OpenRankPopup() {
    // Before the first build chapterNum_ is -1, and there is no chapter whose rank could be shown.
    if (chapterNum_ > 0) SingleStageRankRewardPopupDialog::OpenPopup(chapterNum_);
}

void MainPageFightViewNormal::WhenEnabled() {
    // What a dialog did may change the marks, the hero or the pass, so the page refreshes on the
    // close event. WhenDisabled must remove the same pair of object and method.
    PX::UI::DialogUISystem::OnUpdateCloseDialog().Add({this, &MainPageFightViewNormal::OnUpdateCloseDialog});
}

void MainPageFightViewNormal::WhenDisabled() {
    PX::UI::DialogUISystem::OnUpdateCloseDialog().Remove({this, &MainPageFightViewNormal::OnUpdateCloseDialog});
}

void MainPageFightViewNormal::OnFireOpenPage() {
    // The base sets the visible flag, which IsShown asks for. Called later, it would leave the
    // refresh below without effect.
    MainPageViewBase::OnFireOpenPage();
    // A page that has been built keeps its chapter, so the reserved chapter counts only for the
    // first build.
    if (chapterNum_ > 0) return InternalOnUpdateView();
    // A game loaded from the cloud may not have reached the chapter that was fought last.
    const int reached = Progress()->ChapterNumber;
    // The number is a chapter only when it was meant for this page.
    const bool isMine = MainSceneLogic::ReservedPageView() == PageView::FightNormalView;
    // The -1 fails the range test below, just as a chapter out of range does.
    const int asked = isMine ? MainSceneLogic::ReservedChapter() : -1;
    // With 5 reached, a request for 3 shows 3 as long as that is below MAX_CHAPTER_NORMAL. A
    // request for 7 falls back to the chapter fought last, but to no more than 5.
    const bool isBrowsable = asked >= 1 && asked <= reached && asked < Const_Values::MAX_CHAPTER_NORMAL;
    ShowChapter(isBrowsable ? asked : std::min(Logic().LastFightNormalChapter, reached));
}

// The order matters: Logic() is asked only once the context is there. The scenery is set by the
// first ShowBackground, so a true result also means that scenery_ may be dereferenced.
bool MainPageFightViewNormal::IsShown() const {
    return AppContext::IsAvailable() && Logic().HasGame() && IsVisible() && scenery_;
}

void MainPageFightViewNormal::ShowChapter(int chapter) {
    Log::Guard(
        "the chapter view", [&] { InternalBuildMainView(chapter); }, Log::Inner::Named);
    InternalOnUpdateView();
}

void MainPageFightViewNormal::InternalOnFireFightAction() {
    if (IsShown()) NormalChapter::StartFight(chapterNum_);
}

void MainPageFightViewNormal::InternalBuildMainView(int chapter) {
    ShowBackground(chapter);
    // Both calls below read this number, so it has to change before them.
    chapterNum_ = chapter;
    BuildNavigation();
    BuildGhosts();
}

void MainPageFightViewNormal::ShowBackground(int chapter) {
    // The old background is only hidden, so that ShowChild finds it again when the player returns
    // to its chapter.
    if (background_) background_->SetActive(false);
    background_ = ShowChild(*fightBGView_, GameResources::ChapterBackgroundTemplate(chapter));
    scenery_ = background_->Get<ChapterScenery>();
    // All backgrounds share one idle reward view. Left in the old background, it would be hidden
    // along with it.
    idleRewardView_->SetParent(background_);
    idleRewardView_->SetSiblingIndex(1);
}

void MainPageFightViewNormal::BuildNavigation() {
    // Sets the handler again on each build, also on a background that is being reused.
    const auto offer = [](ButtonControl& button, bool shown, Action action) {
        button.SetActive(shown);
        button.Action = std::move(action);
    };

    const int reached = Progress()->ChapterNumber;
    const bool isOpen = FindChapter(chapterNum_) && chapterNum_ <= reached;
    // With 5 reached, chapter 1 has no Previous and chapter 5 no Next. Chapter 3 has Previous, and
    // has Next if the logic offers the following chapter as well.
    const bool hasPrevious = chapterNum_ > 1 && chapterNum_ <= reached;
    const bool hasNext = chapterNum_ < reached && Logic().NextNormalChapterOffer(chapterNum_);
    offer(*scenery_->Play, isOpen, {this, &MainPageFightViewNormal::InternalOnFireFightAction});
    // The step is taken from chapterNum_ at the press, not from a number captured during the
    // build.
    offer(*scenery_->Previous, hasPrevious, {this, [this] { ShowChapter(chapterNum_ - 1); }});
    offer(*scenery_->Next, hasNext, {this, [this] { ShowChapter(chapterNum_ + 1); }});
    if (scenery_->PassButton) {
        offer(*scenery_->PassButton, true,
              {this, [this] { PassPopupDialog::OpenPopup(NormalChapter::PassGroup(chapterNum_)); }});
    }
    scenery_->Lock->SetActive(!isOpen);

    Preferences& preferences = Platform::Current().Preferences;
    const int lastViewed = preferences.GetInt(LastViewChapterKey, 1);
    // The stored number only rises, so browsing back does not bring the badge back to earlier
    // chapters. With 3 stored and Next on offer, chapter 3 shows the badge and chapter 2 does not;
    // once chapter 4 has been viewed, chapter 3 loses it too.
    if (lastViewed < chapterNum_) preferences.SetInt(LastViewChapterKey, chapterNum_);
    scenery_->NewBadge->SetActive(hasNext && lastViewed <= chapterNum_);
}

void MainPageFightViewNormal::BuildGhosts() {
    const auto progress = Progress();
    // A chapter already passed shows the ghosts of its last stage, the current one those of the
    // stage reached.
    const int stage =
        chapterNum_ < progress->ChapterNumber ? Require(FindChapter(chapterNum_)).MaxStageCount : progress->StageNumber;
    const auto row = Workbook().FightModeConfigsManagement().GetLobbyMainGhostConfig(chapterNum_, stage);

    // Require checks the row here, before the next line reads it unchecked.
    ShowGhost(*scenery_->MainGhost, Require(row).MainResNum);
    scenery_->SubGhostShadow->SetActive(ShowGhost(*scenery_->SubGhost, row->SubResNum));
}

void MainPageFightViewNormal::InternalOnUpdateView() {
    // The close event can arrive with no game loaded or no chapter built, and the steps below
    // dereference scenery_ without asking.
    if (!IsShown()) return;
    AppContext::BGM()->PlayAudio(Music);
    UpdateStageText();
    UpdatePassView();
    captureRewardNewIcon_->SetActive(GhostCaptureRewardPopupDialog::IsRewardAvailable());
    achievementNewIcon_->SetActive(AchievementPopupDialog::IsRewardAvailable());
    rankButton_->SetActive(Workbook().FightModeConfigsManagement().GetSingleStageRankingRewardByGroup(chapterNum_) !=
                           nullptr);
    singleStageRankNewIcon_->SetActive(SingleStageRankRewardPopupDialog::IsRewardAvailable(chapterNum_));
    InternalOnUpdateHeroView();
}

// Picks one of three texts. In a chapter of 60 stages, a player at stage 7 sees "007 / 060", and
// one who has moved on to a later chapter sees "060 / 060" with the cleared mark.
void MainPageFightViewNormal::UpdateStageText() {
    Text& text = *scenery_->Record;
    const auto chapter = FindChapter(chapterNum_);
    const auto progress = Progress();

    // A reused background may still have its text switched off by the error case below.
    text.SetEnabled(true);
    if (chapter && chapterNum_ <= progress->ChapterNumber) {
        const int stage = chapterNum_ < progress->ChapterNumber ? chapter->MaxStageCount : progress->StageNumber;
        text.Value = Format("{0:D3} / {1:D3}", stage, chapter->MaxStageCount);
        scenery_->Cleared->SetActive(stage >= chapter->MaxStageCount);
    } else if (chapterNum_ < Const_Values::MAX_CHAPTER_NORMAL) {
        // The number is within the normal range, but the chapter has no row or has not been
        // reached.
        Log::Error("Shooting Normal Chapter Error Code = 2");
        text.SetEnabled(false);
    } else {
        text.Value = Translate("common/msg/waitupdate"_key);
    }
}

void MainPageFightViewNormal::UpdatePassView() {
    // A template may come without the pass views. These two are needed together, while the new
    // icon may be missing by itself.
    if (!scenery_->PassView || !scenery_->NextRewardStage) return;
    const int group = NormalChapter::PassGroup(chapterNum_);
    scenery_->PassView->SetActive(Workbook().FightModeConfigsManagement().GetPassConfig(group) != nullptr);
    scenery_->NextRewardStage->Value = NormalChapter::NextRewardText(chapterNum_);
    if (scenery_->PassNewIcon) scenery_->PassNewIcon->SetActive(Logic().CheckPassRewardNoneReceive(group));
}

void MainPageFightViewNormal::InternalOnUpdateHeroView() {
    const std::string path = GameResources::LobbyHeroTemplate(Logic().ActiveHeroNumber());
    // The same hero's avatar stays active through a refresh. The slash makes the whole last part
    // of the path count: without it, a node named "Hero1" would also match "a/SubHero1".
    if (avatar_ && !path.ends_with("/" + avatar_->Name)) avatar_->SetActive(false);
    avatar_ = ShowChild(*heroView_, path);
}

}  // namespace Quondel
