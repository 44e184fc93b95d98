#pragma once

#include <memory>
#include <string_view>

#include "app/AsksRules.h"
#include "config/GameEnums.h"
#include "engine/scene/Component.h"
#include "playerdata/IUserPossessionContext.h"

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
    /// Where the amounts that pay the price are read: the player's purse, unless another is given.
    Ref<IUserPossessionContext> PossessionContext() const { return possessionContext_; }
    void SetPossessionContext(Ref<IUserPossessionContext> context) { possessionContext_ = std::move(context); }

    /// Shows the product's price. A possession price has no ad look.
    void SetProduct(const ShopProductConfig& product, bool isCanAdsBuy);
    /// Shows the product's price and sells it on a press.
    void SetPurchaseProduct(std::shared_ptr<const ShopProductConfig> product);
    void SetPriceInfo(PossessionType unit, std::string_view text, bool isCanAdsBuy);
    void SetPriceInfo(PossessionType unit, int amount, bool isCanAdsBuy);

    /// Whether the price shown can be paid: never before a price is shown, always with the look of an ad, and otherwise
    /// when the possession context holds the amount. What else a purchase needs, the rule that sells it answers.
    bool CanBuy() const;
    void SetEnableState(bool enabled);
    void SetChildEnableColor(bool enabled);
    /// Follows the purse, for a selling button.
    void UpdateView();

    virtual void OnClick();
    /// Shows what a bought product brought: the draw of a random prize, or a message.
    static void TryCheckHasRandomItem(const ShopProductConfig& product);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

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
    bool isCanAdsBuy_ = false;
    int priceValue_ = -1;
    Ref<IUserPossessionContext> possessionContext_;
};

}  // namespace Quondel
