#pragma once

#include <memory>
#include <string>

#include "app/AsksRules.h"
#include "engine/scene/Component.h"

namespace Quondel {

inline namespace Datastructure {
struct LevelingPackageConfig;
}

class ShopBuyItemButtonControl;
class Text;

/// The card of a levelling package: a product that may be bought a few times once the hero has reached its level.
/// Each package has a template of its own.
class ShopLevelPackageBoxUi : public Component, public AsksRules {
public:
    static void Describe(Fields<ShopLevelPackageBoxUi>& fields);

    /// Makes the package's card under `parent`; null when the package has no template.
    static Ref<ShopLevelPackageBoxUi> OnLoadShopLevelUpPackageBoxUi(Node& parent,
                                                                    std::shared_ptr<const LevelingPackageConfig> config,
                                                                    Action callBack);

    /// `callBack` runs after each purchase through the card. Null without a config.
    Ref<ShopLevelPackageBoxUi> TryInit(std::shared_ptr<const LevelingPackageConfig> config, Action callBack);
    void OnUpdateView();
    /// Whether it has not been bought up yet; a purchase may still be refused, as for want of jewels.
    bool IsCanBuy() const;
    /// Shows the card alone, as a notice does: the button goes.
    void HideBuyButton() const;

    int PackageId() const;

private:
    void OnFireClick();
    void OnBought(bool isHandled, bool isBought);

    Ref<ShopBuyItemButtonControl> buyButton_;
    Ref<Text> titleText_;
    Ref<Text> descText_;
    Ref<Text> leftText_;

    std::shared_ptr<const LevelingPackageConfig> config_;
    Action callBack_;
};

}  // namespace Quondel
