#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "config/ConfigContext.h"
#include "config/text/GameText.h"
#include "engine/EngineLocal.h"
#include "framework/dialogs/MessageBox.h"
#include "playerdata/rules/RuleSteps.h"

namespace Quondel {
namespace {

using enum EventNotifyType;

constexpr int MaxTicketsAtOnce = 10;

/// Quests and fights leave prizes in the lists too, which the next dialog must not show as its own.
void ClearDrawLists(NetClientLogic& logic) {
    logic.ClearIngameRewardGhostRandomList();
    logic.ClearIngameRewardEquiptemRandomList();
}

/// Answers how many of the product's items gave something.
std::size_t GrantPurchase(NetClientLogic& logic, const ShopProductConfig& product) {
    std::size_t granted = 0;
    for (const InGameRewardInfo& item : product.ContainItems) {
        const auto reward = logic.OnProcAcquireIngameReward(item, true);
        if (!reward) continue;
        logic.Accessor().OnInsertLogBuyNoneCashShopProduct(std::nullopt, *reward);
        ++granted;
    }
    return granted;
}

/// The key of the message that stops a purchase; empty when none does, or when the refusal goes without a word: the
/// button of a price that cannot be paid is greyed, and the screen that sold what cannot be given says so.
std::optional<TextKey> ObjectionTo(const Offer& offer) {
    if (!Rules::IsOnline()) return "error/notreachable"_key;
    if (offer.Refusal == "error/duplicate"_key) return offer.Refusal;
    return std::nullopt;
}

/// Takes one ticket for each prize, and shows the prizes when there are any.
void DrawWithTickets(NetClientLogic& logic, const InGameCommonItemConfig& ticket, int held) {
    const bool isForGhosts = ticket.ItemAttr == ItemType::GhostNormalTicket;
    const int group = IntParseToString(ticket.Parameter);
    const auto kind = isForGhosts ? InGameRewardType::GhostRandomAll : InGameRewardType::RandomEquipItem;
    ClearDrawLists(logic);
    if (!logic.OnProcAcquireIngameReward({kind, group, std::min(held, MaxTicketsAtOnce)})) return;

    const auto prizes =
        isForGhosts ? logic.GetIngameRewardGhostRandomList() : logic.GetIngameRewardEquipItemRandomList();
    logic.Accessor().OnUpdateCommonItem(ticket.ItemNumber, -static_cast<int>(prizes.size()));
    if (isForGhosts) {
        logic.NeedEventUpdate(UpdateGhostCollection);
        NetClientLogic::Hooks().ShowGhostDraws(group, true);
    } else {
        logic.HasNewEquipItem = true;
        NetClientLogic::Hooks().ShowEquipItemDraws(group, true);
    }
}

}  // namespace

NetClientHooks& NetClientLogic::Hooks() {
    static EngineLocal<NetClientHooks> hooks;
    return *hooks;
}

bool NetClientLogic::OnProcAcquireBuyShopProduct(const ShopProductConfig& product) {
    return HasGame() && GrantPurchase(*this, product) == product.ContainItems.size();
}

void NetClientLogic::OnExecuteBuyShopProduct(const ShopProductConfig& product, Done done) {
    if (!HasGame()) return done(false);
    BuyAsOffered(product, ShopProductOffer(product), std::move(done));
}

void NetClientLogic::BuyAsOffered(const ShopProductConfig& product, const Offer& offer, Done done) {
    if (const std::optional<TextKey> objection = ObjectionTo(offer)) {
        MessageBox::ShowOKMessage(Translate(*objection));
        return done(false);
    }
    if (!offer) return done(false);

    ClearDrawLists(*this);
    if (GrantPurchase(*this, product) == 0 && !product.ContainItems.empty()) return done(false);
    if (!product.IsDuplicate()) accessor_->OnIncreaseDuplicateShopProduct(product.Product, 1);
    NeedEventUpdate(UpdateItemPurchase);
    NeedEventUpdate(UpdatePossessions);
    // The goods are handed over, so a screen that fails must not stop the payment.
    Log::Guard("OnExecuteBuyShopProduct", [&] { done(true); });

    Rules::Pay(*this, product.PriceUnit, product.Price);
    Accessor().SetDirty();
    SaveUserIngameData(true);
    OnFireEventNotify();
}

void NetClientLogic::OnExecuteBuyTimeLimitProduct(const ShopProductTimeLimitConfig& offer, bool isFree,
                                                  Delegate<void(bool, bool)> done) {
    const auto product = HasGame() ? Workbook().FindShopProduct(offer.Product) : nullptr;
    if (!product) return done(false, false);

    const bool isDue = IsTimeLimitProductDue(offer);
    const auto finish = [&](bool isBought) {
        if (isBought && isDue && product->IsContainPlace(ShopPlaceCategory::TimeLimit)) {
            accessor_->OnUpdateBuyTimeLimitItem(product->Product);
        }
        done(true, isBought);
    };
    if (isFree) {
        ClearDrawLists(*this);
        Rules::GrantAll(*this, product->ContainItems);
        finish(true);
    } else {
        OnExecuteBuyShopProduct(*product, finish);
    }
    OnFireEventNotify();
}

void NetClientLogic::OnExecuteBuyNeedAdsProduct(const ShopProductTimeLimitConfig& offer, Done done) {
    const auto product = HasGame() ? Workbook().FindShopProduct(offer.Product) : nullptr;
    if (!product) return done(false);
    ClearDrawLists(*this);
    Rules::GrantAll(*this, product->ContainItems);
    done(true);
}

void NetClientLogic::OnExecuteBuyLevelPackageProduct(const LevelingPackageConfig& package,
                                                     Delegate<void(bool, bool)> done) {
    const auto product = HasGame() ? Workbook().FindShopProduct(package.Product) : nullptr;
    if (!product) return done(false, false);
    // It is bought as the shop sells its product, with the same words for the player, on the package's offer. The
    // purchase saves once it is paid for, and the count goes with it.
    BuyAsOffered(*product, LevelPackageOffer(package), [&](bool isBought) {
        if (isBought) accessor_->OnUpdateLevelPackageInfo(package.Id, 1);
        done(isBought, isBought);
    });
    OnFireEventNotify();
}

void NetClientLogic::OnExecuteUseIngameCoupon(std::string_view code, Delegate<void(bool, int)> done) {
    const auto coupon = HasGame() ? Workbook().FindIngameCouponRewardConfig(code) : nullptr;
    if (!coupon) return done(false, 0);
    // The window first: a code typed outside it is not spent, and still pays once its window opens.
    if (!coupon->IsAvailableTime(TimeManager::Now()) || !accessor_->OnUpdateUseIngameCoupon(coupon->Type)) {
        return done(false, coupon->Type);
    }
    Rules::GrantAll(*this, coupon->Rewards);
    Rules::Commit(*this);
    done(true, coupon->Type);
}

void NetClientLogic::OnExecuteExchangeItem(const ItemExchangeListConfig& offer,
                                           Delegate<void(bool, std::optional<InGameRewardInfo>)> done) {
    const auto granted = ExchangeItemOffer(offer) ? OnProcAcquireIngameReward(offer.Reward) : std::nullopt;
    if (!granted) return done(false, std::nullopt);
    Rules::Pay(*this, offer.Price);
    if (IsExchangeItemCounted(offer)) accessor_->OnUpdateExchangeItemCount(offer.Group, offer.Index, 1);
    Rules::Commit(*this, {UpdatePossessions, UpdateCommonItem});
    done(true, granted);
}

void NetClientLogic::OnUseUserCommonItem(int id, int count) {
    const auto stock = GetUserCommonItemInfo(id);
    const auto item = CommonItemUseOffer(id) ? stock->Config() : nullptr;
    if (!item) return;
    switch (item->ItemAttr) {
        case ItemType::EquipItemGachaTicket:
        case ItemType::GhostNormalTicket: DrawWithTickets(*this, *item, stock->Count); break;
        case ItemType::MysteryBoxKey:
        case ItemType::EtcItem: accessor_->OnUpdateCommonItem(id, count); break;
        default: break;
    }
    Rules::Commit(*this, {UpdateCommonItem});
}

}  // namespace Quondel
