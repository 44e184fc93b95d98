/*
 * Shows a price on a button and, when the button holds a product of its own, carries the sale
 * through. SetPurchaseProduct stores the product, shows its price and binds the click; a click
 * then runs through Action to OnFirePurchase, the yes/no question, the net logic and back to
 * OnBought. A set purchase_ marks such a selling button: without it, price changes and purse
 * events leave the enabled state alone. CanBuy reads the unit, the amount and the ad flag, so
 * these are stored before the state is refreshed.
 */
#include "widgets/buttons/ShopBuyItemButtonControl.h"

#include "app/AppContext.h"
#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "config/shop/ShopProductConfig.h"
#include "config/text/GameText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/audio/AudioFx.h"
#include "framework/dialogs/MessageBox.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

constexpr float DisabledAlpha = 0.5f;
constexpr float NotEnoughSeconds = 1.5f;

/// The shared grey look of a disabled graphic; colours are kept.
void ShowGrey(Renderer* renderer, bool enabled) {
    if (renderer) renderer->Grey = !enabled;
}

}  // namespace

void ShopBuyItemButtonControl::Describe(Fields<ShopBuyItemButtonControl>& fields) {
    fields.Add("NoneCashAreaRect", &ShopBuyItemButtonControl::noneCashAreaRect_);
    // The one part a template may leave out; a button without it falls back to the price look even
    // when an ad is asked for.
    fields.Add("AdsBuyRect", &ShopBuyItemButtonControl::adsBuyRect_).Optional();
    fields.Add("NoneCashPriceUnitImage", &ShopBuyItemButtonControl::noneCashPriceUnitImage_);
    fields.Add("NoneCashPrice", &ShopBuyItemButtonControl::noneCashPrice_);
    fields.Add("NoneCashButtonImage", &ShopBuyItemButtonControl::noneCashButtonImage_);
    fields.Add("ShopPruductNumber", &ShopBuyItemButtonControl::shopPruductNumber_);
    fields.Add("UsingDisableMessge", &ShopBuyItemButtonControl::usingDisableMessge_);
}

Button& ShopBuyItemButtonControl::ButtonPtr() const {
    return GetNode().At<Button>("");
}

void ShopBuyItemButtonControl::WhenCreated() {
    // Without a net logic this stays empty, and CanBuy then refuses any price that is not paid by
    // an ad.
    possessionContext_ = LogicIfAny();
}

void ShopBuyItemButtonControl::WhenEnabled() {
    ButtonPtr().Clicked.Add({this, &ShopBuyItemButtonControl::OnClick});
    // While disabled the button hears no purse events, so the state is worked out anew each time
    // it is enabled.
    if (purchase_) SetEnableState(CanBuy());
    if (const Ref<NetClientLogic> logic = LogicIfAny(); logic && logic->IsActiveLogic()) {
        // Jewels that a free claim brings also make a product affordable.
        logic->OnUpdateItemPurchase().Add({this, &ShopBuyItemButtonControl::UpdateView});
        logic->OnUpdateUserPossessions().Add({this, &ShopBuyItemButtonControl::UpdateView});
    }
}

void ShopBuyItemButtonControl::WhenStarted() {
    // Zero, the default, means that the template fixes no product and another class supplies the
    // price.
    if (shopPruductNumber_ <= 0) return;
    if (auto product = Workbook().ShopProducManagement().FindProduct(shopPruductNumber_)) {
        SetPurchaseProduct(std::move(product));
    }
}

void ShopBuyItemButtonControl::WhenDisabled() {
    ButtonPtr().Clicked.Remove({this, &ShopBuyItemButtonControl::OnClick});
    // Unlike WhenEnabled this does not ask IsActiveLogic, so the handlers are removed even if the
    // logic has stopped being active in between.
    if (const Ref<NetClientLogic> logic = LogicIfAny()) {
        logic->OnUpdateItemPurchase().Remove({this, &ShopBuyItemButtonControl::UpdateView});
        logic->OnUpdateUserPossessions().Remove({this, &ShopBuyItemButtonControl::UpdateView});
    }
}

// A product is priced in a possession, so it never has the ad look.
void ShopBuyItemButtonControl::SetProduct(const ShopProductConfig& product, [[maybe_unused]] bool isCanAdsBuy) {
    // Stored first, because the text overload of SetPriceInfo does not touch the amount but ends
    // with a CanBuy that reads it.
    priceValue_ = product.Price;
    SetPriceInfo(product.PriceUnit, Format("{0:N0}", product.Price), false);
}

void ShopBuyItemButtonControl::SetPurchaseProduct(std::shared_ptr<const ShopProductConfig> product) {
    // Must be set before SetProduct, whose final refresh is skipped while there is no purchase_.
    purchase_ = std::move(product);
    // Null ends the sale: the price stays on show and Action stays bound, but OnFirePurchase then
    // returns at once.
    if (!purchase_) return;
    SetProduct(*purchase_, false);
    Action = {this, [this](ShopBuyItemButtonControl&) { OnFirePurchase(); }};
}

void ShopBuyItemButtonControl::SetPriceInfo(PossessionType unit, int amount, bool isCanAdsBuy) {
    priceValue_ = amount;
    SetPriceInfo(unit, Format("{0:N0}", amount), isCanAdsBuy);
}

// This overload takes the price as ready text and leaves priceValue_ as it was. A caller whose
// button weighs an amount has to store it beforehand, as SetProduct and the int overload do.
void ShopBuyItemButtonControl::SetPriceInfo(PossessionType unit, std::string_view text, bool isCanAdsBuy) {
    priceUnit_ = unit;
    noneCashAreaRect_->SetActive(true);
    // The ad look needs both the request and its node, and the stored result, not the request, is
    // what CanBuy later trusts as free of charge.
    isCanAdsBuy_ = isCanAdsBuy && adsBuyRect_;
    if (isCanAdsBuy_) {
        adsBuyRect_->SetActive(true);
        // The price text and icon are switched off one by one instead of hiding their area, which
        // stays active in both looks.
        noneCashPrice_->SetEnabled(false);
        noneCashPriceUnitImage_->SetEnabled(false);
    } else {
        if (const Ref<Image> face = GetNode().Get<Image>()) face->Sprite = noneCashButtonImage_;
        if (adsBuyRect_) adsBuyRect_->SetActive(false);
        noneCashPrice_->Value = std::string(text);
        noneCashPrice_->SetEnabled(true);
        noneCashPriceUnitImage_->Sprite = AppContext::Resources()->GetPossessionImage(unit);
        noneCashPriceUnitImage_->SetEnabled(true);
    }
    if (purchase_) SetEnableState(CanBuy());
}

bool ShopBuyItemButtonControl::CanBuy() const {
    if (priceUnit_ == PossessionType::None) return false;
    // Comes before the purse check, so an ad can be watched with an empty purse or with no
    // possession context at all.
    if (isCanAdsBuy_) return true;
    return possessionContext_ && possessionContext_->HoldsAtLeast(priceUnit_, priceValue_);
}

void ShopBuyItemButtonControl::SetEnableState(bool enabled) {
    // With usingDisableMessge_ the button is never greyed here, so it stays pressable and
    // OnFirePurchase can explain the refusal. An unchanged state also ends here, before any
    // graphic is touched.
    if (usingDisableMessge_ || ButtonPtr().Interactable == enabled) return;
    ButtonPtr().Interactable = enabled;
    ShowGrey(GetNode().Get<Image>().Get(), enabled);
    if (noneCashAreaRect_->IsActiveInHierarchy()) ShowGrey(noneCashPriceUnitImage_.Get(), enabled);
    SetChildEnableColor(enabled);
}

// Reaches the area's own image and its direct children, but nothing nested deeper.
void ShopBuyItemButtonControl::SetChildEnableColor(bool enabled) {
    if (!noneCashAreaRect_) return;
    const float alpha = enabled ? 1 : DisabledAlpha;
    ShowGrey(noneCashAreaRect_->Get<Image>().Get(), enabled);
    for (Node& child : noneCashAreaRect_->Children()) {
        if (const Ref<Text> text = child.Get<Text>()) {
            // Disabling sets text and outline to 0.5 alpha and enabling sets both to 1, so an
            // alpha given in the template is not restored.
            text->Color.A = alpha;
            text->Grey = !enabled;
            text->OutlineColor.A = alpha;
        }
        ShowGrey(child.Get<Image>().Get(), enabled);
    }
}

// Bound to both the purchase and the possession event, since either can move the purse across the
// price: with a price of 300, going from 250 to 320 enables the button.
void ShopBuyItemButtonControl::UpdateView() {
    if (purchase_) SetEnableState(CanBuy());
}

void ShopBuyItemButtonControl::OnClick() {
    if (const Ref<AudioFx> effects = AudioFx::Instance()) effects->Play("fx/button");
    // The button passes itself along, so one handler can serve several buttons and read the price
    // from the sender.
    Action(*this);
}

void ShopBuyItemButtonControl::OnFirePurchase() {
    if (!purchase_) return;
    // Asked again at the press, because a button that uses the message stays pressable when the
    // price cannot be paid. Other buttons return without a word.
    if (!CanBuy()) {
        if (usingDisableMessge_) {
            MessageBox::ShowMessage(TranslateFormat("shop/msg/notenough"_key, PossessionToString(priceUnit_)),
                                    NotEnoughSeconds);
        }
        return;
    }
    // Runs when the player answers, perhaps much later, so the product and the logic are checked
    // at that point and not carried over from the press.
    const auto answer = [this](bool yes) {
        if (!yes || !purchase_) return;
        const Ref<NetClientLogic> logic = LogicIfAny();
        if (logic) logic->OnExecuteBuyShopProduct(*purchase_, {this, &ShopBuyItemButtonControl::OnBought});
    };
    MessageBox::ShowYesNoMessageT(Translate("shop/msg/buyitem"_key), {this, answer});
}

void ShopBuyItemButtonControl::OnBought(bool ok) {
    if (!ok || !purchase_) return;
    // The local shared pointer also keeps the product alive while its reference is in use below.
    const auto product = purchase_;  // the answer may rebind this button
    TryCheckHasRandomItem(*product);
    // The purchase may have emptied the purse, so the state is worked out again after the result
    // is shown.
    SetEnableState(CanBuy());
}

void ShopBuyItemButtonControl::TryCheckHasRandomItem(const ShopProductConfig& product) {
    // Both flags are gathered over all the rewards before anything is shown. Ghosts win: a product
    // with one ghost draw and one equipment draw shows the ghost draw.
    bool hasGhost = false;
    bool hasEquipment = false;
    for (const InGameRewardInfo& reward : product.ContainItems) {
        if (reward.IsGhostRandomItem()) {
            hasGhost = true;
        } else if (reward.IsRandomEquipItem()) {
            hasEquipment = true;
        }
    }
    const NetClientLogic& logic = Logic();
    const int identity = product.GetContainItem(0).Identity;
    if (hasGhost) {
        // When the logic has no list of drawn ghosts nothing appears, not even the plain message,
        // which is kept for products without a random item.
        if (logic.IsExistIngameRewardGhostRandomList()) NetClientLogic::Hooks().ShowGhostDraws(identity, false);
    } else if (hasEquipment) {
        if (logic.IsExistIngameRewardEquipItemRandomList()) NetClientLogic::Hooks().ShowEquipItemDraws(identity, false);
    } else {
        MessageBox::ShowOKMessage(Translate("shop/msg/buyitemresult"_key));
    }
}

}  // namespace Quondel
