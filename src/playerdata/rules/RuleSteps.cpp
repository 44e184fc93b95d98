/*
 * Small steps from which larger game operations are put together: test a reward, grant it, price
 * an offer, take the price and publish the outcome. Granting and paying change the player's data
 * through the logic or its accessor, and Pay only marks which kinds changed. Commit sets the dirty
 * flag and fires the marked events, so it belongs after the last change. A refusal travels as a
 * text key inside an Offer until TellRefusal shows it as a toast.
 */
#include "playerdata/rules/RuleSteps.h"

#include "base/Random.h"
#include "config/ConfigContext.h"
#include "config/rewards/RewardUtil.h"
#include "config/text/GameText.h"
#include "engine/platform/Platform.h"
#include "framework/dialogs/MessageBox.h"

namespace Quondel::Rules {
namespace {

constexpr float ToastSeconds = 1.2f;

}  // namespace

bool CanGrant(const InGameRewardInfo& reward) {
    // Random rewards are settled on their count alone, before any lookup of the identity: a count
    // of 0 is refused.
    if (reward.IsGhostRandomItem() || reward.IsRandomEquipItem()) return reward.Count > 0;
    const GameDataLogic& data = Workbook();
    const int id = reward.Identity;
    switch (reward.Reward) {
        using enum InGameRewardType;
        case Ghost: return data.FindGhostConfig(id) != nullptr;
        case EquipItem: return data.GameItemDirector().TryFindEquipItemFightBaseConfig(id) != nullptr;
        case HeroCostume: return data.GameItemDirector().FindCostumeItemConfig(id) != nullptr;
        case FightInstantBuffTicket: return data.FightModeConfigsManagement().GetFightInstantBuffConfig(id) != nullptr;
        // Accepted without a config lookup, so the answer says nothing about the identity.
        case ActiveItem:
        case CommonItem: return true;
        default: return reward.IsPossession();
    }
}

void GrantAll(NetClientLogic& logic, std::span<const InGameRewardInfo> rewards) {
    for (const InGameRewardInfo& reward : rewards) logic.OnProcAcquireIngameReward(reward);
}

void GrantAndShow(NetClientLogic& logic, const InGameRewardInfo& reward, NetClientLogic::Rewards& shown) {
    for (const InGameRewardInfo& prize : NormalizeRandomRewardList(reward)) {
        // Appends to what the list already holds, so one list can collect several rewards. A prize
        // for which the logic answers false is left out.
        if (logic.OnProcAcquireIngameReward(prize)) shown.push_back(prize);
    }
}

void Pay(NetClientLogic& logic, const InGamePriceInfo& price) {
    if (price.IsGhost()) {
        // The balance is not checked here. The count goes in negated: a price of 30 is an update
        // by -30.
        logic.Accessor().OnUpdateGhostChar(price.Identity, -price.Count);
        logic.NeedEventUpdate(EventNotifyType::UpdateGhost);
    } else if (price.IsCommonItem()) {
        logic.Accessor().OnUpdateCommonItem(price.Identity, -price.Count);
        logic.NeedEventUpdate(EventNotifyType::UpdateCommonItem);
    } else {
        Pay(logic, price.AsPossession(), price.Count);
    }
}

void Pay(NetClientLogic& logic, PossessionType type, int amount) {
    logic.Accessor().AddUserPossessionOf(type, -amount, true);
    logic.NeedEventUpdate(EventNotifyType::UpdatePossessions);
}

Offer PricedOffer(const NetClientLogic& logic, PossessionType type, int amount) {
    Offer offer{.Price = InGamePriceInfo::OfPossession(type, amount)};
    // Holding exactly the amount is enough: at a price of 100, a holder of 100 may buy and one of
    // 99 is refused. The price stays in a refused offer, because TellRefusal reads the possession
    // from it.
    if (logic.GetUserPossessionOf(type) < amount) offer.Refusal = NotEnough;
    return offer;
}

void Commit(NetClientLogic& logic, std::initializer_list<EventNotifyType> kinds) {
    logic.Accessor().SetDirty();
    // The kinds have to be marked before the fire call below, or they would miss this round of
    // events.
    for (const EventNotifyType kind : kinds) logic.NeedEventUpdate(kind);
    logic.OnFireEventNotify();
}

bool IsOnline() {
    return Platform::Current().IsNetworkReachable;
}

bool HasBackendAccount(const NetClientLogic& logic) {
    return logic.UserPlayerInfo()->UserBackend.IsValid();
}

void Toast(TextKey key) {
    MessageBox::ShowMessage(Translate(key), ToastSeconds);
}

void TellRefusal(const Offer& offer) {
    if (offer.IsAllowed()) return;
    // The shortage text takes the possession's name as an argument, so it needs the formatting
    // variant; other prices have no possession to name.
    if (*offer.Refusal == NotEnough && offer.Price && offer.Price->IsPossession()) {
        return ToastNotEnough(offer.Price->AsPossession());
    }
    Toast(*offer.Refusal);
}

bool Draw(float chancePercent) {
    // The comparison is strict: a chance of 0 fails even on a draw of 0, and a chance of 25
    // succeeds at 24.9 but not at 25.
    return Random::Current().Float(0, 100) < chancePercent;
}

void ToastNotEnough(PossessionType type) {
    MessageBox::ShowMessage(TranslateFormat("shop/msg/notenough"_key, PossessionToString(type)), ToastSeconds);
}

}  // namespace Quondel::Rules
