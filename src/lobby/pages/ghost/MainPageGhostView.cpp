/*
 * Runs the ghost page. Opening it builds the cards once, refreshes them, starts the music, listens
 * to scrolling and may start the page's tutorial; closing it stops the listening. A card's
 * level-up goes from its callback to the rules, and the answer comes back to OnLevelUpAnswered,
 * which redraws that card and the total. Most methods first ask IsShown, because calls can arrive
 * while the page is hidden or no game is loaded.
 */
#include "lobby/pages/ghost/MainPageGhostView.h"

#include "app/AppContext.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/audio/BGMControl.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/ui/UIExtensions.h"
#include "lobby/dialogs/GameSettingPopupDialog.h"
#include "lobby/pages/ghost/GhostCollectionBoxUI.h"
#include "lobby/tutorial/IngameTutorialLogic.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

constexpr std::string_view Music = "Audio/BGM/Main/ghost";

}  // namespace

void MainPageGhostView::Describe(Fields<MainPageGhostView>& fields) {
    fields.Inherit<MainPageViewBase>();
    fields.Add("CollectionBoxUIPrefab", &MainPageGhostView::collectionBoxUIPrefab_);
    fields.Add("ScrollView", &MainPageGhostView::scrollView_);
    fields.Add("DamagePointText", &MainPageGhostView::damagePointText_);
    fields.Method("OnOpenSetting", &MainPageGhostView::OnOpenSetting);
}

void MainPageGhostView::WhenCreated() {
    collectionBoxUIs_.TryInit(collectionBoxUIPrefab_);
    mainCamera_ = Camera::Main();
}

bool MainPageGhostView::IsShown() const {
    // The order matters: Logic() is asked only once the app context is there.
    return IsActiveInHierarchy() && AppContext::IsAvailable() && Logic().HasGame();
}

void MainPageGhostView::OnFireOpenPage() {
    MainPageViewBase::OnFireOpenPage();
    // Builds the cards on the first opening, so it has to come before the visibility check started
    // below.
    OnUpdateView();
    AppContext::BGM()->PlayAudio(Music);
    scrollView_->Scrolled.Add({this, &MainPageGhostView::OnScrolled});
    StartRoutine(CheckOnceLaidOut());
    if (!Logic().IsClearTutorial(TutorialDefFlags::CollectionView)) {
        AppContext::TutorialLogic()->ExecTutorial(TutorialDefFlags::CollectionView);
    }
}

void MainPageGhostView::OnFireClosePage() {
    MainPageViewBase::OnFireClosePage();
    // Names the same object and method as the Add in OnFireOpenPage. Without this, each new
    // opening would add a further handler.
    scrollView_->Scrolled.Remove({this, &MainPageGhostView::OnScrolled});
}

Routine MainPageGhostView::CheckOnceLaidOut() {
    // Waits out the frame, so that the check reads the cards' positions after they have been laid
    // out.
    co_await EndOfFrame();
    OnExecuteBoxVisibleCheck();
}

void MainPageGhostView::OnUpdateView() {
    if (!IsShown()) return;
    scrollView_->ScrollToTop();
    // The flag is set only past the IsShown check, so a call on a hidden page does not use up the
    // one chance to build the cards.
    if (!std::exchange(isInitialized_, true)) {
        for (const auto& collection : Workbook().GhostCollectionDirector().GhostCollection) {
            collectionBoxUIs_.Pop()->TryInit(collection, {this, &MainPageGhostView::OnFireActiveGhostCollection});
        }
        // Measured after the last card is in, since TryInit gives each card its own height.
        PX::UI::UIExtensions::CalculateLayoutHeightFromLayout(*scrollView_->Content);
    }
    collectionBoxUIs_.ForEach([](GhostCollectionBoxUI& card) { card.OnUpdateView(); });
    OnUpdateFightDamage();
}

void MainPageGhostView::OnUpdateFightDamage() {
    if (!IsShown()) return;
    damagePointText_->Value = Format("+{0:N0}", Logic().GetUserGhostCollectionDamage());
}

// One point of each card decides, which is enough for cards that are much shorter than the screen.
void MainPageGhostView::OnExecuteBoxVisibleCheck() {
    if (!IsShown() || !mainCamera_) return;
    const Rect screen = mainCamera_->PixelRect();
    collectionBoxUIs_.ForEach([&](GhostCollectionBoxUI& card) {
        // The card's own position is the point tested. A card whose point leaves the camera's
        // rectangle has its figures switched off, even if a part of it still shows.
        const Vec2 point = mainCamera_->WorldToScreen(Vec2(card.GetNode().Position()));
        card.SetGhostGraphicVisible(screen.Contains(point));
    });
}

void MainPageGhostView::OnFireActiveGhostCollection(GhostCollectionBoxUI& card) {
    if (!IsShown() || !card.Config()) return;
    NetClientLogic& logic = Logic();
    // Only a begun collection, one with a record, can be levelled.
    if (!logic.FindGhostCollection(card.Config()->GroupNumber)) return;
    // The answer may come later and holds the card by reference. That works because the page fills
    // its list of cards once and does not clear it.
    logic.OnExecuteGhostCollectionLevelUp(card.Config()->GroupNumber,
                                          {this, [this, &card](bool ok) { OnLevelUpAnswered(card, ok); }});
}

void MainPageGhostView::OnLevelUpAnswered(GhostCollectionBoxUI& card, bool ok) {
    // The page may have been closed while the request was under way; the next opening refreshes
    // every card anyway.
    if (!IsShown()) return;
    if (!ok) {
        MessageBox::ShowOKMessage(Translate("error/default"_key));
        return;
    }
    card.IsNeedUpdate = true;
    card.OnUpdateView();
    OnUpdateFightDamage();
}

void MainPageGhostView::OnOpenSetting() {
    GameSettingPopupDialog::OpenPopup();
}

}  // namespace Quondel
