/*
 * Runs a row of page buttons of which at most one is chosen. Each button leads to
 * OnFireGoPageView, which moves current_ on, lets the old button sink, raises the new one together
 * with the highlight, and then tells Callback. The lists are all indexed by the page's number. The
 * hero icons are set at creation and then follow the change event while the component is enabled.
 */
#include "lobby/pages/MainPageViewController.h"

#include "app/AppContext.h"
#include "config/resources/GameResources.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/pages/PageButton.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {
namespace {

// The caption waits this long and fades for the rest of the transition: of 0.7 seconds it fades
// for 0.5, and so ends together with the slide.
constexpr float CaptionDelay = 0.2f;
const Color DefaultHighlight{0.5f, 0.5f, 0.5f, 1};

/// The caption starts out invisible either way.
void ShowChosen(const PageButton& button, bool chosen) {
    button.Icon->SetActive(chosen);
    button.DisIcon->SetActive(!chosen);
    button.Caption->Color.A = 0;
    button.Caption->SetEnabled(chosen);
}

}  // namespace

void MainPageViewController::Describe(Fields<MainPageViewController>& fields) {
    fields.Add("ViewButtonColor", &MainPageViewController::viewButtonColor_);
    fields.Add("PageViewButton", &MainPageViewController::pageViewButton_);
    fields.Add("NavigationTarget", &MainPageViewController::navigationTarget_);
    fields.Add("NavigationImage", &MainPageViewController::navigationImage_);
    fields.Add("HeroIconImage", &MainPageViewController::heroIconImage_).Optional();
    fields.Add("HeroDisIconImage", &MainPageViewController::heroDisIconImage_).Optional();
    fields.Add("RestoreAnimTime", &MainPageViewController::restoreAnimTime_);
    fields.Add("TransitionsAnimTime", &MainPageViewController::transitionsAnimTime_);
    fields.Add("TransitionsIconHeight", &MainPageViewController::transitionsIconHeight_);
}

void MainPageViewController::WhenCreated() {
    // Has a slot for missing buttons too, so that the page's number stays a valid index.
    restingIconHeight_.resize(pageViewButton_.size());
    for (std::size_t index = 0; index < pageViewButton_.size(); ++index) {
        const Ref<PageButton> button = pageViewButton_[index];
        if (!button) continue;
        // Has to be read before a tween moves the icon, since Deselect returns the icon to this
        // height.
        restingIconHeight_[index] = button->Icon->AnchoredPosition().y;
        ShowChosen(*button, false);
        button->Button->Action = {this, [this, index] { OnFireGoPageView(static_cast<PageView>(index)); }};
    }
    // The event reports only later changes, so the first icons are set here.
    InternalOnChangeActiveHero();
}

void MainPageViewController::WhenEnabled() {
    if (const Ref<NetClientLogic> logic = LogicIfAny()) {
        logic->OnUpdateUserChangeHero().Add({this, &MainPageViewController::InternalOnChangeActiveHero});
    }
}

void MainPageViewController::WhenDisabled() {
    // Nothing in this class sets it again, so its user must assign it anew after a disable and
    // before the next page change.
    Callback = nullptr;
    if (const Ref<NetClientLogic> logic = LogicIfAny()) {
        logic->OnUpdateUserChangeHero().Remove({this, &MainPageViewController::InternalOnChangeActiveHero});
    }
}

void MainPageViewController::OnFireGoPageView(PageView view) {
    const auto index = static_cast<std::size_t>(view);
    // Only pages with a button get past this, so current_ names such a page after the first
    // choice, and Select and Deselect need not test for null.
    if (!IsActiveInHierarchy() || view == current_ || index >= pageViewButton_.size() || !pageViewButton_[index])
        return;

    // An unfinished sequence would go on pulling the highlight towards the page that is being
    // left.
    selection_.Kill();
    const PageView previous = std::exchange(current_, view);
    if (previous != PageView::NumValues) Deselect(static_cast<std::size_t>(previous));
    Select(index);
    // CurrentPageView already gives the new page here. At the first choice, previous is NumValues.
    Callback(previous, view);
}

void MainPageViewController::Select(std::size_t index) {
    const PageButton& button = *pageViewButton_[index];
    // A page may lack a color, but not a target: at() throws when that list is too short.
    const Color color = index < viewButtonColor_.size() ? viewButtonColor_[index] : DefaultHighlight;
    const Vec3 target = navigationTarget_.at(index)->Position();
    const float seconds = transitionsAnimTime_;

    ShowChosen(button, true);
    Tweens::Kill(*button.Icon);  // it may still be sinking
    selection_ = Tweens::Sequence(*this)
                     .Append(Tweens::Tint(*navigationImage_, color, seconds).SetEase(Ease::Linear))
                     .Join(Tweens::Move(navigationImage_->GetNode(), target, seconds).SetEase(Ease::OutBack))
                     .Join(Tweens::MoveAnchoredY(*button.Icon, transitionsIconHeight_, seconds).SetEase(Ease::OutBack))
                     .Join(Tweens::Fade(*button.Caption, 1, seconds - CaptionDelay).SetDelay(CaptionDelay));
}

void MainPageViewController::Deselect(std::size_t index) {
    const PageButton& button = *pageViewButton_[index];
    Tweens::Kill(*button.Icon);
    ShowChosen(button, false);
    Tweens::MoveAnchoredY(*button.Icon, restingIconHeight_[index], restoreAnimTime_).SetEase(Ease::OutBack);
}

void MainPageViewController::InternalOnChangeActiveHero() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (!logic || !logic->HasGame() || !heroIconImage_ || !heroDisIconImage_) return;

    const int hero = logic->ActiveHeroNumber();
    GameResources& resources = *AppContext::Resources();
    // The number is padded to two digits, so hero 3 ends in "_00_03" here and in "_01_03" for the
    // unchosen icon.
    heroIconImage_->Sprite = resources.GetSprite(Format("Sprite/Hero/Btn_ShootingMenu_00_{0:D2}", hero));
    heroDisIconImage_->Sprite = resources.GetSprite(Format("Sprite/Hero/Btn_ShootingMenu_01_{0:D2}", hero));
}

}  // namespace Quondel
