/*
 * Binds one exchange offer to a cell and keeps it current. TryInit checks the offer, subscribes to
 * changes of the player's possessions and stores offer and callback; until then OnUpdateView and
 * OnFireExchange do nothing. Every redraw asks the logic again how many exchanges are left and
 * whether one can be made now. A tap sends the offer to the logic, whose answer reaches the
 * callback if something was granted, and then redraws the cell.
 */
#include "lobby/shop/ExchangeItemBoxUi.h"

#include "app/AppContext.h"
#include "base/Math.h"
#include "config/ConfigContext.h"
#include "config/items/ItemExchangeListConfig.h"
#include "config/resources/GameResources.h"
#include "config/rewards/RewardUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
void ExchangeItemBoxUi::Describe(Fields<ExchangeItemBoxUi>& fields) {
    fields.Add("RewardImage", &ExchangeItemBoxUi::rewardImage_);
    fields.Add("RewardBg", &ExchangeItemBoxUi::rewardBg_);
    fields.Add("PriceImg", &ExchangeItemBoxUi::priceImg_);
    // Layouts may leave out the four optional texts, so OnUpdateView tests each before use. The
    // other fields are used without a test and must be present.
    fields.Add("PriceCountText", &ExchangeItemBoxUi::priceCountText_).Optional();
    fields.Add("RewardCountText", &ExchangeItemBoxUi::rewardCountText_).Optional();
    fields.Add("DescText", &ExchangeItemBoxUi::descText_).Optional();
    fields.Add("LimitCountText", &ExchangeItemBoxUi::limitCountText_).Optional();
    fields.Add("ExchangeButton", &ExchangeItemBoxUi::exchangeButton_);
    fields.Add("DisExchangeButton", &ExchangeItemBoxUi::disExchangeButton_);
}

void ExchangeItemBoxUi::TryInit(std::shared_ptr<const ItemExchangeListConfig> config, Exchanged callBack) {
    const Ref<NetClientLogic> logic = ActiveLogic();
    if (!logic) return;
    if (!config || !config->Price.IsValid() || !config->Reward.IsValid()) {
        SetActive(false);
        return;
    }
    logic->OnUpdateUserPossessions().Add({this, &ExchangeItemBoxUi::OnUpdateView});
    // Tells WhenDestroyed that there is a subscription to take back; a cell that never got a valid
    // offer has none.
    isListening_ = true;
    config_ = std::move(config);
    exchangeCallback_ = std::move(callBack);
    OnUpdateView();
}

void ExchangeItemBoxUi::WhenDestroyed() {
    if (const Ref<NetClientLogic> logic = ActiveLogic(); logic && isListening_) {
        logic->OnUpdateUserPossessions().Remove({this, &ExchangeItemBoxUi::OnUpdateView});
    }
}

void ExchangeItemBoxUi::OnUpdateView() {
    const Ref<NetClientLogic> logic = ActiveLogic();
    if (!logic || !config_) return;
    const InGameRewardInfo& reward = config_->Reward;
    GameResources& resources = *AppContext::Resources();

    if (rewardCountText_) rewardCountText_->Value = Format("{0:N0}", reward.Count);
    // Identity is looked up as a weapon only for EquipItem rewards. Other rewards, and weapons
    // that are not found, leave this null and get the general reward icon.
    const auto weapon = reward.Reward == InGameRewardType::EquipItem
                            ? Workbook().GameItemDirector().TryGetEquipItemInfoBaseConfig(reward.Identity)
                            : nullptr;
    if (weapon) {
        rewardImage_->Sprite = resources.GetEquipItemIconImage(weapon->ArrowId);
        rewardBg_->Sprite = resources.GetEquipItemBgImage(weapon->Grade);
    } else {
        rewardImage_->Sprite = resources.GetRewardIcon(reward);
    }
    if (priceCountText_) priceCountText_->Value = Format("{0:N0}", config_->Price.Count);
    priceImg_->Sprite = resources.GetPriceIcon(config_->Price);

    if (limitCountText_) {
        // Offers that the logic does not count have no limit to show, so ExchangeCount is not read
        // for them.
        if (!logic->IsExchangeItemCounted(*config_)) {
            limitCountText_->Value = Translate("common/msg/unlimited"_key);
        } else {
            const int taken = logic->GetUserExchangeItemCount(config_->Group, config_->Index);
            // The subtraction runs in 64 bits so that it cannot overflow before Saturate brings
            // the result back to int. With 5 exchanges allowed and 2 taken, 3 are left.
            const int left = Saturate<int>(std::int64_t{config_->ExchangeCount} - taken);
            limitCountText_->Value = TranslateFormat("common/fmt/exchangecount"_key, left, config_->ExchangeCount);
        }
    }
    if (descText_) {
        // A reward without a name of its own, such as a costume, is named by the offer.
        std::string name = RewardItemName(reward);
        if (name.empty()) name = config_->DescText;
        // Without a count text of its own, the layout shows the amount here: a reward of 30 gets
        // its name and 30 in one line. With a count text, the name stands alone.
        descText_->Value = rewardCountText_ ? name : TranslateFormat("common/fmt/namecount"_key, name, reward.Count);
    }

    const bool isAvailable = logic->IsExchangeItemAvailable(*config_);
    disExchangeButton_->SetActive(!isAvailable);
    exchangeButton_->SetInteractable(isAvailable);
    // The action is set anew on each refresh, so a button that was emptied works again as soon as
    // the offer is available.
    exchangeButton_->Action = isAvailable ? Action{this, &ExchangeItemBoxUi::OnFireExchange} : Action{};
}

void ExchangeItemBoxUi::OnFireExchange() {
    const Ref<NetClientLogic> logic = ActiveLogic();
    if (!logic || !config_) return;
    const auto config = config_;  // the answer may bind another offer
    logic->OnExecuteExchangeItem(*config, {this, [this, config](bool ok, std::optional<InGameRewardInfo> granted) {
                                               // The callback hears only of exchanges that
                                               // succeeded and returned a reward, together with the
                                               // offer that was sent. The redraw runs after a
                                               // failure too, and shows the offer bound by then.
                                               if (ok && granted) exchangeCallback_(true, *config, *granted);
                                               OnUpdateView();
                                           }});
}

}  // namespace Quondel
