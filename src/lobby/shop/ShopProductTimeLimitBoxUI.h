#pragma once

#include <memory>

#include "app/AsksRules.h"
#include "engine/scene/Component.h"

namespace Quondel {

inline namespace Datastructure {
class ShopProductConfig;
struct ShopProductTimeLimitConfig;
}  // namespace Datastructure

class ShopBuyItemButtonControl;
class Text;

/// The card of a product that is free once in each wait of its hours, directly or for watching an ad, and that can be
/// bought at its price in between. While it is enabled it counts down once a second.
class ShopProductTimeLimitBoxUI : public Component, public AsksRules {
public:
    static void Describe(Fields<ShopProductTimeLimitBoxUI>& fields);

    void TryInit(std::shared_ptr<const ShopProductTimeLimitConfig> config);
    void OnUpdateView();

    /// The next claim is free.
    bool IsAvailableFree() const { return isAvailableFree_; }
    /// The next claim goes through a rewarded ad.
    bool IsNeedAdsShow() const { return isNeedAdsShow_; }

private:
    void WhenEnabled() override { OnUpdateView(); }
    void WhenDisabled() override { CancelCall(&ShopProductTimeLimitBoxUI::OnUpdateView); }

    void ShowCoolDown(const ShopProductConfig* product, bool isDue, DateTime due);
    void ShowFreePrice(const ShopProductConfig* product, bool withAds);
    void OnFireClick();
    void OnFireClaim(bool isFree);
    void OnClaimed(bool isHandled, bool isBought);

    Ref<Text> limitText_;
    Ref<ShopBuyItemButtonControl> buyButton_;
    Ref<Node> remainingTimeObj_;
    Ref<Node> newIcon_;

    std::shared_ptr<const ShopProductTimeLimitConfig> config_;
    bool isAvailableFree_ = false;
    bool isNeedAdsShow_ = false;
};

}  // namespace Quondel
