/*
 * Collects free rewards and spends jewels on draws through the game's own client logic, and
 * reports how many weapons and ghosts were drawn. Prizes are counted from two draw lists that the
 * game keeps: Drawn reads and clears them, so a call counts just what came in since the last one.
 * Tickets are the exception and are counted by how many were used up. Both public functions empty
 * the lists before they start, and answer zeros when there is no game.
 */
#include "playtest/Collector.h"

#include <algorithm>
#include <array>

#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

/// What the draw lists hold since they were last cleared, which is what a draw dialog would show.
Draws Drawn(NetClientLogic& player) {
    const Draws drawn{.Weapons = static_cast<int>(player.GetIngameRewardEquipItemRandomList().size()),
                      .Ghosts = static_cast<int>(player.GetIngameRewardGhostRandomList().size())};
    player.ClearIngameRewardEquiptemRandomList();
    player.ClearIngameRewardGhostRandomList();
    return drawn;
}

void TakeTheIdlePile(NetClientLogic& player) {
    const auto pile = player.GetIdleRewardStatus();
    if (pile && !pile->CurrentRewards().empty()) player.TryGetUserIdleReward({});
}

void TakeTheAttendanceGift(NetClientLogic& player) {
    player.OnExecuteGetAttendanceReward({});
}

// Steps up to RewardIndex are passed over, and the first one that is out of reach or refused ends
// that type, while the other types still get their turn. With a RewardIndex of 2, step 2 is
// skipped and step 3 is tried.
void ClaimAchievements(NetClientLogic& player) {
    for (const auto& [type, steps] : Workbook().FightModeConfigsManagement().AchievementGroups()) {
        for (const auto& [index, step] : steps) {
            const auto status = player.GetUserAchievementStatus(AchievementType(type));
            if (!status || index <= status->RewardIndex) continue;
            if (status->Count < step->ConditionParm()) break;
            // Read straight after the call, so it is true only if the callback has run by then.
            bool isClaimed = false;
            player.OnExecuteGetAchievementReward(step->AchievementType, index, [&](bool ok) { isClaimed = ok; });
            if (!isClaimed) break;
        }
    }
}

// A ProgressTime of zero or less sets no end. Otherwise it counts hours from the record's own
// start, the last instant included: 48 from 09:00 lasts to 09:00 two days later.
bool IsEventRunning(const EventConfig& event, const UserGaugeEventInfo& record) {
    return event.ProgressTime <= 0 || TimeManager::Now() <= record.EventStartTime.AddHours(event.ProgressTime);
}

void ClaimQuests(NetClientLogic& player) {
    for (const auto& event : Workbook().EventQuestConfigManagement().EventConfigs) {
        const auto record = player.GetUserGaugeEventInfo(event->Id);
        if (!record || !IsEventRunning(*event, *record)) continue;
        for (const auto& [group, quests] : event->GaugeEventQuestConfigs) {
            if (!event->IsQuestOpenCheck(record->EventStartTime, group)) continue;
            for (const auto& quest : quests) {
                const bool isReached = record->GetQuestStatus(quest->Condition).Y >= quest->ConditionAmount;
                if (isReached && !record->IsCompleteQuest(quest->Id)) {
                    player.OnExecuteGaugeEventQuests(event->Id, group, quest->Id, {});
                }
            }
        }
        // Asked for after the quests, so that the claims made above come first. The test here is
        // only whether a step was taken, not how full the gauge is.
        for (const auto& [index, step] : event->GaugeEventRewardConfigs) {
            if (!record->IsRewardTaken(index)) player.OnExecuteGaugeEventRewards(event->Id, index, {});
        }
    }
}

void ClaimFreePassSteps(NetClientLogic& player) {
    for (const auto& step : Workbook().FightModeConfigsManagement().PassRewardConfigs) {
        const auto pass = player.GetUserPassInfo(step->Group);
        // The same false goes into this check and the claim below, so both concern the free side
        // of the pass.
        if (pass && !pass->CheckRewardReceiveStatus(false, step->Index) &&
            player.GetPassRewardAvailable(step->Index, step->Group)) {
            player.TryGetStageClearPassReward(false, *step, {});
        }
    }
}

void ClaimGhostCatchingTiers(NetClientLogic& player) {
    const auto tiers = Workbook().GhostCaptureRewardInfoConfig();
    if (!tiers) return;
    // Each tier is asked for by its index from zero, with no check of progress here.
    for (int tier = 0; tier < std::ssize(tiers->RewardGroup); ++tier) player.TryGetUserGhostCaptureReward(tier, {});
}

void TakeFreeOffers(NetClientLogic& player) {
    for (const auto& offer : Workbook().ShopProductTimeLimitList()) {
        if (offer->FreePurchase && player.IsTimeLimitProductDue(*offer)) {
            player.OnExecuteBuyTimeLimitProduct(*offer, true, {});
        }
    }
}

/// The first gift of each window is free; the others take an ad, which this player does not watch.
void TakeDailyGifts(NetClientLogic& player) {
    for (const auto& gift : Workbook().DailyRewardManagement().DailyAdsRewardsConfigs) {
        const auto taken = player.GetUserDailyAdsRewardsInfo(gift->UniqueNum);
        // No record, a count of zero or a refresh time that has come means that the window's first
        // gift is still to be had. The null test has to stay first, since the others read the
        // record.
        if (!taken || taken->Count == 0 || taken->RefreshTime <= TimeManager::Now()) {
            player.OnExecuteGetDailyRewards(gift->UniqueNum, {});
        }
    }
}

/// One use of each kind of ticket draws with up to ten of them, and opens the dialog that shows the prizes; the dialog
/// reads the draw lists, which are left as they are.
Draws UseDrawTickets(NetClientLogic& player) {
    Draws drawn;
    for (const auto& item : Workbook().InGameCommonItemConfigs()) {
        const bool isForGhosts = item->ItemAttr == ItemType::GhostNormalTicket;
        if (item->ItemAttr != ItemType::EquipItemGachaTicket && !isForGhosts) continue;
        const auto held = player.GetUserCommonItemInfo(item->ItemNumber);
        if (!held || held->Count <= 0) continue;
        // Copied before the use, because held may show the changed record afterwards. If a stack
        // of 7 is used up and its record is gone, 0 are left and 7 draws are added.
        const int before = held->Count;
        player.OnUseUserCommonItem(item->ItemNumber, 1);
        const auto left = player.GetUserCommonItemInfo(item->ItemNumber);
        const int used = before - (left ? left->Count : 0);
        (isForGhosts ? drawn.Ghosts : drawn.Weapons) += used;
    }
    return drawn;
}

/// The shop's jewel products that hold nothing but `count` prizes of the first draw of that kind.
std::shared_ptr<const ShopProductConfig> DrawProduct(InGameRewardType kind, int count) {
    for (const auto& product : Workbook().ShopProducManagement().Products()) {
        if (product->PriceUnit != PossessionType::Jewel || product->ContainItems.size() != 1) continue;
        const InGameRewardInfo& item = product->ContainItems.front();
        if (item.Reward == kind && item.Identity == 1 && item.Count == count) return product;
    }
    // Buy takes null as a product that cannot be bought.
    return nullptr;
}

bool Buy(NetClientLogic& player, const std::shared_ptr<const ShopProductConfig>& product) {
    if (!product || player.GetUserPossessionOf(PossessionType::Jewel) < product->Price) return false;
    bool isBought = false;
    player.OnExecuteBuyShopProduct(*product, [&](bool ok) { isBought = ok; });
    return isBought;
}

}  // namespace

Draws& Draws::operator+=(const Draws& more) {
    Weapons += more.Weapons;
    Ghosts += more.Ghosts;
    return *this;
}

Draws CollectWhatIsFree(NetClientLogic& player) {
    if (!player.HasGame()) return {};
    // Throws away what earlier play left in the lists, which would otherwise be counted as drawn
    // here.
    Drawn(player);
    TakeTheIdlePile(player);
    TakeTheAttendanceGift(player);
    ClaimAchievements(player);
    ClaimQuests(player);
    ClaimFreePassSteps(player);
    ClaimGhostCatchingTiers(player);
    TakeFreeOffers(player);
    TakeDailyGifts(player);
    // Has to come before the tickets: their prizes go into the same lists, where the dialog still
    // reads them, and are counted by use instead.
    Draws drawn = Drawn(player);
    drawn += UseDrawTickets(player);
    return drawn;
}

Draws DrawWithJewels(NetClientLogic& player) {
    if (!player.HasGame()) return {};
    const std::array kinds{InGameRewardType::RandomEquipItem, InGameRewardType::GhostRandomAll};
    Drawn(player);
    Draws drawn;
    for (const int count : {10, 1}) {
        bool isBought = true;
        // Goes on until a round buys neither kind. With equal prices and jewels for three tens,
        // the rounds buy two, one and none, and single draws then start on what is left.
        while (isBought) {
            isBought = false;
            // Buy stands left of the || so that ghosts are still tried when weapons were bought.
            for (const InGameRewardType kind : kinds) isBought = Buy(player, DrawProduct(kind, count)) || isBought;
            drawn += Drawn(player);
        }
    }
    return drawn;
}

}  // namespace Quondel
