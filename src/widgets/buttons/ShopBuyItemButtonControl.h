#pragma once

#include <memory>
#include <string_view>

#include "app/AsksRules.h"
#include "config/GameEnums.h"
#include "engine/scene/Component.h"
#include "playerdata/Offer.h"

namespace Quondel {

inline namespace Datastructure {
class ShopProductConfig;
}

class Button;
class Image;
class Sprite;
class Text;

/// The buy button of a shop product: the price in a possession with its icon, or the look of an ad. It greys itself
/// while the price cannot be paid. A button that sells a product of its own (one fixed in its template, or one given
/// to SetPurchaseProduct) runs the whole purchase: the question, the rule and what the purchase brought.
class ShopBuyItemButtonControl : public Component, public AsksRules {
public:
    static void Describe(Fields<ShopBuyItemButtonControl>& fields);

    /// The click action, which a selling button sets for itself.
    Delegate<void(ShopBuyItemButtonControl&)> Action;

    int PriceValue() const { return priceValue_; }
    PossessionType PriceUnit() const { return priceUnit_; }
    Button& ButtonPtr() const;

    /// Shows the product's price. A possession price has no ad look.
    void SetProduct(const ShopProductConfig& product, bool isCanAdsBuy);
    /// Shows the product's price and sells it on a press.
    void SetPurchaseProduct(std::shared_ptr<const ShopProductConfig> product);
    void SetPriceInfo(PossessionType unit, std::string_view text, bool isCanAdsBuy);
    void SetPriceInfo(PossessionType unit, int amount, bool isCanAdsBuy);

    /// Whether the product of a selling button may be bought now; a button that sells nothing of its own never can.
    bool CanBuy() const;
    void SetEnableState(bool enabled);
    void SetChildEnableColor(bool enabled);
    /// Follows the purse, for a selling button.
    void UpdateView();

    virtual void OnClick();
    /// Shows what a bought product brought: the draw of a random prize, or a message.
    static void TryCheckHasRandomItem(const ShopProductConfig& product);

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

    Offer PurchaseOffer() const;
    void OnFirePurchase();
    void OnBought(bool ok);

    Ref<Node> noneCashAreaRect_;
    Ref<Node> adsBuyRect_;
    Ref<Image> noneCashPriceUnitImage_;
    Ref<Text> noneCashPrice_;
    std::shared_ptr<Sprite> noneCashButtonImage_;
    int shopPruductNumber_ = 0;
    bool usingDisableMessge_ = false;

    std::shared_ptr<const ShopProductConfig> purchase_;
    PossessionType priceUnit_ = PossessionType::None;
    int priceValue_ = -1;
};

}  // namespace Quondel
