/*
 * Runs a shop dialog that hangs under a page's node while open and returns to the dialog system's
 * node when it closes. TryInit binds the fixed cards and makes the package cards that are still
 * lacking; OnWillOpen then moves the dialog, refreshes it and listens for purchases, and
 * OnWillClose takes back the move and the listening. OnUpdateView is the one refresh that
 * purchases, package cards and the settings dialog are all given. The package ids and their cards
 * grow together and are not cleared, so a repeated TryInit adds only new ones.
 */
#include "lobby/dialogs/shop/IngameShopPopupDialog.h"

#include <algorithm>

#include "app/AppContext.h"
#include "app/AsksRules.h"
#include "config/shop/LevelingPackageConfig.h"
#include "config/shop/ShopProductConfig.h"
#include "engine/ui/controls/PageView.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/ui/UIExtensions.h"
#include "lobby/dialogs/GameSettingPopupDialog.h"
#include "lobby/shop/ExchangeItemBoxUi.h"
#include "lobby/shop/ShopLevelPackageBoxUi.h"
#include "lobby/shop/ShopProductTimeLimitBoxUI.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

// The rules count as active only when the app context is available, the logic exists and it
// reports itself active. Opening, closing, refreshing and destruction ask this before they touch
// the purchase event.
bool IsRulesActive() {
    const Ref<NetClientLogic> logic = AsksRules::LogicIfAny();
    return AppContext::IsAvailable() && logic && logic->IsActiveLogic();
}

/// Under a new parent, as if made there.
void PlaceUnder(Node& node, Ref<Node> parent) {
    node.SetParent(parent);
    // Scale, position and rotation are reset after the move, so that nothing set under the former
    // parent carries over.
    node.SetLocalScale(1);
    node.SetLocalPosition(Vec2(0));
    node.SetLocalRotation(0);
}

}  // namespace

void IngameShopPopupDialog::Describe(Fields<IngameShopPopupDialog>& fields) {
    using Self = IngameShopPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("TimeLimitItemBox", &Self::timeLimitItemBox_);
    fields.Add("ScrollRectView", &Self::scrollRectView_);
    fields.Add("LevelPackageItemView", &Self::levelPackageItemView_);
    fields.Add("LevelPackageNewButton", &Self::levelPackageNewButton_);
    fields.Add("LevelPackageScrollSnap", &Self::levelPackageScrollSnap_);
    fields.Add("ExchangeItemBox", &Self::exchangeItemBox_).Optional();
    fields.Add("ExchangeGroup", &Self::exchangeGroup_);
    fields.Method("OnOpenSetting", &Self::OnOpenSetting);
}

Ref<IngameShopPopupDialog> IngameShopPopupDialog::OpenPopup(Ref<Node> parent) {
    return Open<IngameShopPopupDialog>(Name, [parent](IngameShopPopupDialog& dialog) { dialog.TryInit(parent); });
}

// Finds the dialog by its name, so the caller needs no reference. Without a dialog system or such
// a dialog it does nothing.
void IngameShopPopupDialog::ClosePopup() {
    if (const Ref<PX::UI::DialogUISystem> system = PX::UI::DialogUISystem::Instance()) {
        if (const Ref<PX::UI::DialogUI> dialog = system->FindDialog(Name)) dialog->CloseDialog();
    }
}

void IngameShopPopupDialog::WhenCreated() {
    // It is a page, not a popup: nothing behind it is blurred.
    UsingBlurPostEffect = false;
    levelPackageScrollSnap_->PageChanged.Add({this, &IngameShopPopupDialog::OnFireCheckExistNextLevelPackage});
}

// OnWillClose normally ends the listening. This ends it for a dialog that is destroyed with no
// close action active, so that the purchase event does not keep a listener that is gone.
void IngameShopPopupDialog::WhenDestroyed() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (IsRulesActive() && !IsActiveCloseAction()) {
        logic->OnUpdateItemPurchase().Remove({this, &IngameShopPopupDialog::OnUpdateView});
    }
}

// The player must own the hero at the package's level or above, and the product must exist. With a
// DuplicateCount of 3, a count of 2 still passes and a count of 3 does not.
bool IngameShopPopupDialog::IsOffered(const LevelingPackageConfig& package) {
    const NetClientLogic& logic = Logic();
    const auto hero = logic.FindUserHeroChar(ToNumber(package.HeroId));
    if (!hero || hero->Level < package.Level) return false;
    const auto product = Workbook().FindShopProduct(package.Product);
    // A product without a limit is always offered.
    return product &&
           (product->IsDuplicate() || logic.GetDuplicateShopProduct(package.Product) < product->DuplicateCount);
}

void IngameShopPopupDialog::TryInit(Ref<Node> parent) {
    parent_ = std::move(parent);
    const auto& offers = Workbook().ShopProductTimeLimitList();
    // Offers and cells are paired by index up to the end of the shorter list: five offers with
    // three cells show the first three.
    for (std::size_t index = 0; index < offers.size() && index < timeLimitItemBox_.size(); ++index) {
        timeLimitItemBox_[index]->TryInit(offers[index]);
    }

    int offered = 0;
    Node& strip = *levelPackageScrollSnap_->Content;
    for (const auto& package : Workbook().FightModeConfigsManagement().LevelingPackageConfigList) {
        if (!IsOffered(*package)) continue;
        // A package that already has its card gets no second one, but it still counts as offered
        // below.
        if (std::ranges::find(currentLevelPackageList_, package->Id) == currentLevelPackageList_.end()) {
            const Ref<ShopLevelPackageBoxUi> card = ShopLevelPackageBoxUi::OnLoadShopLevelUpPackageBoxUi(
                strip, package, {this, &IngameShopPopupDialog::OnUpdateView});
            // A card that could not be made is neither recorded nor counted, so a later TryInit
            // tries it again.
            if (!card) continue;
            currentLevelPackageList_.push_back(package->Id);
            cards_.push_back(card);
        }
        ++offered;
    }
    ShowPackages(offered > 0);
    BindExchange();
}

// The cells of the exchange are bound in the order of the group's offers; a cell without one is hidden.
void IngameShopPopupDialog::BindExchange() {
    const auto offers = Workbook().FindItemExchangeListConfigs(exchangeGroup_);
    const auto exchanged = [](bool, const ItemExchangeListConfig&, const InGameRewardInfo&) {
        Tell("common/msg/rewardreceived"_key);
    };
    for (std::size_t index = 0; index < exchangeItemBox_.size(); ++index) {
        if (index < offers.size()) {
            exchangeItemBox_[index]->TryInit(offers[index], {this, exchanged});
        } else {
            exchangeItemBox_[index]->SetActive(false);
        }
    }
}

// Keeps the order in which the cards were made. A card under an inactive parent counts as not
// live, even if it is active itself.
std::vector<Ref<ShopLevelPackageBoxUi>> IngameShopPopupDialog::LiveCards() const {
    std::vector<Ref<ShopLevelPackageBoxUi>> live;
    for (const Ref<ShopLevelPackageBoxUi>& card : cards_) {
        if (card && card->IsActiveInHierarchy()) live.push_back(card);
    }
    return live;
}

void IngameShopPopupDialog::ShowPackages(bool shown) {
    levelPackageItemView_->SetActive(shown);
    // The width follows from the cards in the strip, so it is worked out again each time the strip
    // is shown.
    if (shown) PX::UI::UIExtensions::CalculateLayoutWidthFromLayout(*levelPackageScrollSnap_->Content);
}

void IngameShopPopupDialog::OnUpdateView() {
    if (!IsRulesActive()) return;
    for (const Ref<ShopProductTimeLimitBoxUI>& card : timeLimitItemBox_) card->OnUpdateView();
    PX::UI::UIExtensions::CalculateLayoutHeightFromLayout(*scrollRectView_->Content);
    // The cards are walked as they were made: a refresh may reorder the strip.
    const auto live = LiveCards();
    for (const Ref<ShopLevelPackageBoxUi>& card : live) card->OnUpdateView();
    ShowPackages(!live.empty());
}

void IngameShopPopupDialog::OnWillOpen() {
    // The base's hooks are left out on purpose, so that the page can open it again while it fades out.
    if (parent_) PlaceUnder(GetNode(), parent_);
    // The refresh comes after the move, because which cards are live depends on the node's new
    // place in the hierarchy.
    OnUpdateView();
    scrollRectView_->ScrollToTop();
    // Paired with the Remove in OnWillClose, which names the same object and method.
    if (IsRulesActive()) Logic().OnUpdateItemPurchase().Add({this, &IngameShopPopupDialog::OnUpdateView});
    PX::UI::UIExtensions::CalculateLayoutWidthFromLayout(*levelPackageScrollSnap_->Content);
    StartRoutine(OnFireLevelPackagePosition());
}

void IngameShopPopupDialog::OnWillClose() {
    if (!IsRulesActive()) return;
    if (parent_) {
        const Ref<PX::UI::DialogUISystem> system = PX::UI::DialogUISystem::Instance();
        // The node goes back to the dialog system, so that the closed dialog does not stay a child
        // of the page.
        if (system) PlaceUnder(GetNode(), &system->GetNode());
    }
    // Lets go of the page's node; the next TryInit brings a parent again.
    parent_ = nullptr;
    Logic().OnUpdateItemPurchase().Remove({this, &IngameShopPopupDialog::OnUpdateView});
}

Routine IngameShopPopupDialog::OnFireLevelPackagePosition() {
    // Waits out the frame, so that the cards from TryInit and the layout from OnWillOpen are in
    // place before pages are counted.
    co_await EndOfFrame();
    const auto live = LiveCards();
    const int buyable =
        static_cast<int>(std::ranges::count_if(live, [](const auto& card) { return card->IsCanBuy(); }));
    const int pages = levelPackageScrollSnap_->PageCount();
    // Three buyable cards on five pages open page 2, counted from 0. With none buyable the -1 is
    // clamped to 0. The check for at least one page keeps the upper bound from falling below the
    // lower one.
    if (pages >= 1) levelPackageScrollSnap_->ChangePage(std::clamp(buyable - 1, 0, pages - 1));
}

// Looks one page ahead and shows the button if that package can still be bought. The argument is
// not used, as the current page is read from the strip.
void IngameShopPopupDialog::OnFireCheckExistNextLevelPackage(int) {
    if (!IsActiveInHierarchy()) return;
    const int pages = levelPackageScrollSnap_->PageCount();
    if (pages <= 0) {
        // Without pages there is no current one to start from, so two or more known packages are
        // enough to show the button.
        if (currentLevelPackageList_.size() >= 2) levelPackageNewButton_->SetActive(true);
        return;
    }
    const int next = levelPackageScrollSnap_->CurrentPage() + 1;
    // On the last page nothing lies ahead. The id list is checked too, since it is indexed by the
    // page number below.
    if (next >= pages || next >= std::ssize(currentLevelPackageList_)) {
        levelPackageNewButton_->SetActive(false);
        return;
    }
    const int id = currentLevelPackageList_[static_cast<std::size_t>(next)];
    const auto bought = Logic().GetUserLevelPackageInfo(id);
    const auto config = Workbook().FightModeConfigsManagement().GetLevelPackageConfig(id);
    // Without a purchase record or a config there is nothing to compare, and the button stays as
    // it was.
    if (!bought || !config) return;
    levelPackageNewButton_->SetActive(bought->Count < config->Count);
}

void IngameShopPopupDialog::OnOpenSetting() {
    GameSettingPopupDialog::OpenPopup({this, &IngameShopPopupDialog::OnUpdateView});
}

}  // namespace Quondel
