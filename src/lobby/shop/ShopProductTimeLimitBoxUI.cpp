/*
 * Shows a timed shop offer and carries out its claims. OnUpdateView is the centre: it reads the
 * last claim from the rules, picks the free, ad or paid look, and books itself again a second
 * later while the card is live. It also sets isNeedAdsShow_, which OnFireClick reads to choose
 * between a rewarded ad and a yes/no question. Both ways end in OnFireClaim, and OnClaimed
 * refreshes the card. TryInit has to supply the config first, since without one the refresh and
 * the press return at once.
 */
#include "lobby/shop/ShopProductTimeLimitBoxUI.h"

#include "app/AsksRules.h"
#include "config/ConfigContext.h"
#include "config/Const_Values.h"
#include "config/shop/ShopProductConfig.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/MessageBox.h"
#include "lobby/shop/ShopTexts.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"
#include "widgets/buttons/ShopBuyItemButtonControl.h"

namespace Quondel {
namespace {

constexpr float NotEnoughSeconds = 1.5f;

// The rules may be absent or inactive, so this is asked before Logic() is used, and again in
// callbacks that run later.
bool IsRulesActive() {
    const Ref<NetClientLogic> logic = AsksRules::LogicIfAny();
    return logic && logic->IsActiveLogic();
}

}  // namespace

void ShopProductTimeLimitBoxUI::Describe(Fields<ShopProductTimeLimitBoxUI>& fields) {
    fields.Add("LimitText", &ShopProductTimeLimitBoxUI::limitText_);
    fields.Add("BuyButton", &ShopProductTimeLimitBoxUI::buyButton_);
    fields.Add("RemainingTimeObj", &ShopProductTimeLimitBoxUI::remainingTimeObj_);
    fields.Add("NewIcon", &ShopProductTimeLimitBoxUI::newIcon_);
}

// The button is wired only here, while the texts and prices are renewed by each refresh. A null
// config replaces the old one and leaves the view as it was.
void ShopProductTimeLimitBoxUI::TryInit(std::shared_ptr<const ShopProductTimeLimitConfig> config) {
    config_ = std::move(config);
    if (!config_) return;
    if (const auto product = Workbook().FindShopProduct(config_->Product)) buyButton_->SetProduct(*product, false);
    buyButton_->Action = {this, [this](ShopBuyItemButtonControl&) { OnFireClick(); }};
    OnUpdateView();
}

void ShopProductTimeLimitBoxUI::OnUpdateView() {
    // One pending refresh, however often this is called.
    CancelCall(&ShopProductTimeLimitBoxUI::OnUpdateView);
    // Returning here, after the pending call was cancelled, ends the once-a-second chain until
    // OnUpdateView is called from elsewhere.
    if (!config_ || !IsRulesActive()) return;
    if (IsLive()) CallAfter(1, &ShopProductTimeLimitBoxUI::OnUpdateView);

    const NetClientLogic& logic = Logic();
    const auto product = Workbook().FindShopProduct(config_->Product);
    // A claim on record starts the wait. Taken at 10:00 with a LimitTime of 4, the offer is due at
    // 14:00, and at exactly 14:00 it already counts as due.
    if (const auto taken = logic.GetBuyTimeLimitProduct(config_->Product)) {
        // Cleared first because ShowCoolDown sets it again only once the wait is over; until then
        // a press leads to the question and not to an ad.
        isNeedAdsShow_ = false;
        const DateTime due = taken->AcquireTime.AddHours(config_->LimitTime);
        isAvailableFree_ = due <= TimeManager::Now();
        ShowCoolDown(product.get(), isAvailableFree_, due);
        return;
    }
    // No claim is on record yet. FreePurchase is tested before IsCanAdsBuy, so a product with both
    // flags is given directly the first time and goes through an ad once a later wait is over.
    if (config_->FreePurchase) {
        isAvailableFree_ = true;
        limitText_->Value = Translate("shop/msg/freeget"_key);
        buyButton_->SetEnableState(true);
        ShowFreePrice(product.get(), false);
        newIcon_->SetActive(true);
    } else if (config_->IsCanAdsBuy) {
        isNeedAdsShow_ = true;
        newIcon_->SetActive(true);
        if (product) buyButton_->SetPriceInfo(product->PriceUnit, 0, true);
        limitText_->Value = Translate("shop/msg/freeget"_key);
    } else {
        remainingTimeObj_->SetActive(false);
        newIcon_->SetActive(false);
        if (product) buyButton_->SetPriceInfo(product->PriceUnit, product->Price, false);
    }
}

// Draws the card for a product that has been claimed before. The countdown text is renewed even
// when the workbook has no such product; the icon and the price are then left alone during the
// wait.
void ShopProductTimeLimitBoxUI::ShowCoolDown(const ShopProductConfig* product, bool isDue, DateTime due) {
    if (!isDue) {
        limitText_->Value = FreeCountdownText(due - TimeManager::Now());
        if (!product) return;
        newIcon_->SetActive(false);
        buyButton_->SetProduct(*product, config_->IsCanAdsBuy);
        return;
    }
    limitText_->Value = Translate("shop/msg/freeget"_key);
    buyButton_->SetEnableState(true);
    remainingTimeObj_->SetActive(true);
    isNeedAdsShow_ = config_->IsCanAdsBuy;
    ShowFreePrice(product, config_->IsCanAdsBuy);
    newIcon_->SetActive(true);
}

// The price is set to nothing first, so that the button can pay it.
void ShopProductTimeLimitBoxUI::ShowFreePrice(const ShopProductConfig* product, bool withAds) {
    if (!product) return;
    buyButton_->SetPriceInfo(product->PriceUnit, 0, false);
    buyButton_->SetPriceInfo(product->PriceUnit, Translate("shop/msg/free"_key), withAds);
}

// The offer is tested before the ad or the question, so a player who cannot take it gets only a
// short message. A watched ad claims at once as free, without a question, and one that was not
// completed does nothing.
void ShopProductTimeLimitBoxUI::OnFireClick() {
    if (!config_ || !IsRulesActive()) return;
    if (!Logic().TimeLimitProductOffer(*config_)) {
        MessageBox::ShowMessage(Translate("common/msg/notenoughjewel"_key), NotEnoughSeconds);
        return;
    }
    if (isNeedAdsShow_) {
        const auto watched = [this](bool ok) {
            if (ok && IsRulesActive()) OnFireClaim(true);
        };
        Logic().OnExecuteAdvertisement(Const_Values::ADS_UNIT_ID_REWARDAD, true, {this, watched});
        return;
    }
    // The config, the rules and the offer are all looked at again, because they may have changed
    // while the question was open.
    const auto answer = [this](bool yes) {
        if (!yes || !config_ || !IsRulesActive()) return;
        if (!Platform::Current().IsNetworkReachable) {
            MessageBox::ShowOKMessage(Translate("error/notreachable"_key));
            return;
        }
        // A free claim takes nothing, so it asks for nothing.
        const Offer offer = Logic().TimeLimitProductOffer(*config_);
        if (!offer) {
            MessageBox::ShowOKMessage(Translate("common/msg/notenoughjewel"_key));
            return;
        }
        // The price of the fresh offer decides whether the claim counts as free, not the look of
        // the card when it was pressed.
        OnFireClaim(!offer.Price);
    };
    MessageBox::ShowYesNoMessageT(Translate("shop/msg/buyitem"_key), {this, answer});
}

void ShopProductTimeLimitBoxUI::OnFireClaim(bool isFree) {
    Logic().OnExecuteBuyTimeLimitProduct(*config_, isFree, {this, &ShopProductTimeLimitBoxUI::OnClaimed});
}

// An unhandled claim gives a message and leaves the card as it is. A handled one refreshes the
// card even if nothing was bought, which also books the next tick anew.
void ShopProductTimeLimitBoxUI::OnClaimed(bool isHandled, bool isBought) {
    if (!IsActiveInHierarchy() || !config_) return;
    if (!isHandled) {
        MessageBox::ShowOKMessage(Translate("shop/msg/cannotbuy"_key));
        return;
    }
    if (isBought) {
        if (const auto product = Workbook().FindShopProduct(config_->Product)) {
            ShopBuyItemButtonControl::TryCheckHasRandomItem(*product);
        }
    }
    OnUpdateView();
}

}  // namespace Quondel
