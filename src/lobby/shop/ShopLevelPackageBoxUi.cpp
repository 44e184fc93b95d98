/*
 * Makes the card of a levelling package and carries a purchase through it. The static loader
 * instantiates the package's own template and hands the config and callback to TryInit, which
 * fills in the texts and leaves the button to OnUpdateView. A press goes through a yes/no question
 * and a network check to the purchase rules, and their answer comes back in OnBought. All of it
 * works from config_, so the card does nothing useful until TryInit has run.
 */
#include "lobby/shop/ShopLevelPackageBoxUi.h"

#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "config/shop/LevelingPackageConfig.h"
#include "config/shop/ShopProductConfig.h"
#include "engine/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/MessageBox.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "widgets/buttons/ShopBuyItemButtonControl.h"

namespace Quondel {

void ShopLevelPackageBoxUi::Describe(Fields<ShopLevelPackageBoxUi>& fields) {
    fields.Add("BuyButton", &ShopLevelPackageBoxUi::buyButton_);
    fields.Add("Info01", &ShopLevelPackageBoxUi::titleText_).Optional();
    fields.Add("Info02", &ShopLevelPackageBoxUi::descText_).Optional();
    fields.Add("Ment", &ShopLevelPackageBoxUi::leftText_).Optional();
}

Ref<ShopLevelPackageBoxUi> ShopLevelPackageBoxUi::OnLoadShopLevelUpPackageBoxUi(
    Node& parent, std::shared_ptr<const LevelingPackageConfig> config, Action callBack) {
    if (!config) return nullptr;
    // Each package Id has its own template path. A package without a template is an ordinary case,
    // so it is looked up before anything is instantiated.
    const std::string path = GameResources::ShopPackageTemplate(config->Id);
    if (!Resources::Exists<Template>(path)) return nullptr;
    const Ref<Node> node = Instantiate(path, &parent);
    const Ref<ShopLevelPackageBoxUi> card = node ? node->Get<ShopLevelPackageBoxUi>() : nullptr;
    if (!card) {
        // A template without this component would leave a stray node under the parent, so the node
        // is destroyed before null is returned.
        if (node) node->Destroy();
        return nullptr;
    }
    node->SetLocalScale(1);
    node->SetLocalPosition(Vec2(0));
    return card->TryInit(std::move(config), std::move(callBack));
}

Ref<ShopLevelPackageBoxUi> ShopLevelPackageBoxUi::TryInit(std::shared_ptr<const LevelingPackageConfig> config,
                                                          Action callBack) {
    if (!config) return nullptr;
    config_ = std::move(config);
    callBack_ = std::move(callBack);
    if (titleText_) titleText_->Value = Translate(TextKey::BuiltFromRow(LevelingPackageConfig::TitleKey(config_->Id)));
    if (descText_) descText_->Value = Translate(TextKey::BuiltFromRow(LevelingPackageConfig::DescKey(config_->Id)));
    OnUpdateView();
    return this;
}

// 0 stands for a card that has not been given a config.
int ShopLevelPackageBoxUi::PackageId() const {
    return config_ ? config_->Id : 0;
}

bool ShopLevelPackageBoxUi::IsCanBuy() const {
    return config_ && !Logic().IsLevelPackageBoughtUp(*config_);
}

void ShopLevelPackageBoxUi::HideBuyButton() const {
    buyButton_->SetActive(false);
}

void ShopLevelPackageBoxUi::OnUpdateView() {
    if (!config_) return;
    // A product missing from the workbook leaves the button's price as it was, while the action
    // and the enabled state are still set.
    if (const auto product = Workbook().FindShopProduct(config_->Product)) buyButton_->SetProduct(*product, false);
    buyButton_->Action = {this, [this](ShopBuyItemButtonControl&) { OnFireClick(); }};
    // Only a package bought up greys its button; a press that the rules refuse, for want of jewels too, says so.
    buyButton_->SetEnableState(IsCanBuy());

    const auto bought = Logic().GetUserLevelPackageInfo(config_->Id);
    // Without a purchase record the counter keeps the text it already has. With one, a Count of 3
    // and 1 bought passes 2 and 3 to the format.
    if (!bought) return;
    if (leftText_) {
        leftText_->Value = TranslateFormat("shop/fmt/packageleft"_key, config_->Count - bought->Count, config_->Count);
    }
}

void ShopLevelPackageBoxUi::OnFireClick() {
    // The question is answered later, so the config is checked again here, and the network is
    // checked only after a yes.
    const auto answer = [this](bool yes) {
        if (!yes || !config_) return;
        if (!Platform::Current().IsNetworkReachable) {
            MessageBox::ShowOKMessage(Translate("error/notreachable"_key));
            return;
        }
        Logic().OnExecuteBuyLevelPackageProduct(*config_, {this, &ShopLevelPackageBoxUi::OnBought});
    };
    MessageBox::ShowYesNoMessageT(Translate("shop/msg/buyitem"_key), {this, answer});
}

// An answer that arrives while the card is inactive is dropped, with no message, callback or
// refresh. Both flags must be true to count as a purchase. The caller's callback then runs before
// the card refreshes itself.
void ShopLevelPackageBoxUi::OnBought(bool isHandled, bool isBought) {
    if (!IsActiveInHierarchy()) return;
    if (!isHandled || !isBought) {
        MessageBox::ShowOKMessage(Translate("shop/msg/cannotbuy"_key));
        return;
    }
    MessageBox::ShowOKMessage(Translate("shop/msg/buyitemresult"_key));
    callBack_();
    OnUpdateView();
}

}  // namespace Quondel
