/*
 * Offers rewards for watching ads and pays them out. For each kind of gift, a function returning
 * an Offer decides what is available and an OnExecute function asks it again before acting, so a
 * stale button grants nothing. The ad comes next, and the reward and its bookkeeping follow only
 * if it was watched. Rewarded ads are answered before the call returns, which WatchAd depends on;
 * ads without a reward are answered through a callback.
 */
#include <utility>

#include "app/AppContext.h"
#include "app/DebugFlagChecker.h"
#include "app/SceneLogic.h"
#include "base/Log.h"
#include "config/Const_Values.h"
#include "playerdata/rules/RuleSteps.h"
#include "services/ads/AdvertisementLogic.h"

namespace Quondel {

namespace {

/// The embedded stand-in shows no ad, and fails only when a developer asks it to. The player is told.
bool IsAdFailed(bool showMessage) {
    // The exchange clears the flag as it reads it, so one request makes just one ad fail.
    if (!std::exchange(DebugFlagChecker::Current().FailNextAd, false)) return false;
    Log::Info("The rewarded ad could not be shown");
    if (showMessage) Rules::Toast("error/adfailed"_key);
    return true;
}

}  // namespace

bool Rules::WatchAd(NetClientLogic& logic) {
    bool isWatched = false;
    // The lambda writes to a local variable by reference. That works only because the call answers
    // done before it returns; a later answer would write to a variable that no longer exists.
    logic.OnExecuteAdvertisement(Const_Values::ADS_UNIT_ID_REWARDAD, true, [&](bool answer) { isWatched = answer; });
    return isWatched;
}

void NetClientLogic::OnExecuteAdvertisement(std::string_view, bool showMessage, Done done) {
    if (!HasGame()) return done(false);
    if (!Rules::IsOnline()) {
        if (showMessage) Rules::Toast("error/notreachable"_key);
        return done(false);
    }
    if (IsAdFailed(showMessage)) return done(false);
    // Counting the ad for the event gauge is part of the answer: if that step fails, the ad counts
    // as not watched.
    done(Log::Guard("OnExecuteAdvertisement",
                    [this] { accessor_->OnApplyUserEventGaugeStatus(EventQuestCondition::ShowAds, 1); }));
}

void NetClientLogic::OnExecuteAdvertisement(std::string_view, const InGameRewardInfo& reward, bool showMessage,
                                            Done done) {
    // The order matters: the reward is granted last, so nothing is acquired when there is no game
    // or the ad failed.
    if (!HasGame() || IsAdFailed(showMessage) || !OnProcAcquireIngameReward(reward)) return done(false);
    OnFireEventNotify();
    done(true);
}

void NetClientLogic::OnExecuteNoneRewardAdvertisement(std::string_view placement, Done done) {
    if (!HasGame() || !Rules::IsOnline()) return done(false);
    PX::SceneLogic::OnFireBeginJob();
    const AdsPlayCallback finish = [done](AdsPlayResult result) {
        PX::SceneLogic::OnFireEndJob();
        // The callback is guarded so that an error raised in it is logged here and does not travel
        // back into the ad service.
        Log::Guard("OnExecuteNoneRewardAdvertisement", [&] { done(result == AdsPlayResult::Finished); });
    };
    const auto ask = [&] { AppContext::Advertisement()->OnFireNoneRewardAdvertisement(placement, finish); };
    // If asking itself fails, no answer can be expected, so finish is called by hand to end the
    // busy indicator and inform the caller.
    if (!Log::Guard("OnExecuteNoneRewardAdvertisement", ask)) finish(AdsPlayResult::Failed);
}

void NetClientLogic::OnExecuteIngameAdvertisementBanner(std::string_view, Done done) {
    done(false);
}

Offer NetClientLogic::FreeCandyAdsOffer() const {
    if (!HasGame()) return Offer::Refused("error/default"_key);
    // The limit is compared with the candy held now: holding exactly the maximum refuses the
    // offer, one less still allows it.
    if (GetUserPossessionOf(PossessionType::Candy) >= Const_Values::MAX_FREE_CANDY_WITH_ADS) {
        return Offer::Refused("offer/msg/notnow"_key);
    }
    return {.Payout = {{.Reward = InGameRewardType::Candy, .Count = Const_Values::ACQUIRE_CANDY_WITH_ADS}}};
}

void NetClientLogic::OnExecuteGetCandyFreeAds(Done done) {
    // The offer is checked before the ad, so the player never watches one for a gift that would be
    // refused.
    if (!FreeCandyAdsOffer() || !Rules::WatchAd(*this)) return done(false);
    OnProcAcquireIngameReward({.Reward = InGameRewardType::Candy, .Count = Const_Values::ACQUIRE_CANDY_WITH_ADS});
    done(true);
    OnFireEventNotify();
}

bool NetClientLogic::IsAvailableIdleRewardAds() const {
    const auto pile = GetIdleRewardStatus();
    const auto& rules = Workbook().FightModeConfigsManagement().LobbyIdleRewardInfo;
    // The pointers are tested first because the later terms read through them.
    return pile && rules && !pile->AdShowed && pile->CurrentRewardCount() >= rules->GoldChanceMinCount;
}

// Draws the chance once and remembers the result, so this must run before IdleRewardAdsOffer can
// accept. Calling it again draws anew, whereas asking IdleRewardAdsOffer does not change the luck.
// Nothing is drawn while the offer is unavailable.
Offer NetClientLogic::MakeIdleRewardAdsOffer() {
    isIdleAdsDrawn_ = IsAvailableIdleRewardAds() && Rules::Draw(Workbook().AppConfig().IdleRewardGoldChancePercent);
    return IdleRewardAdsOffer();
}

Offer NetClientLogic::IdleRewardAdsOffer() const {
    // Availability is tested again because the pile may have been collected since the draw.
    if (!IsAvailableIdleRewardAds() || !isIdleAdsDrawn_) return Offer::Refused("offer/msg/notnow"_key);
    return {.Payout = {Require(Workbook().FightModeConfigsManagement().LobbyIdleRewardInfo).AdsReward}};
}

void NetClientLogic::OnExecuteIdleRewardAds(Done done) {
    if (!IdleRewardAdsOffer()) return done(false);
    if (!Rules::WatchAd(*this)) {
        Log::Info("Ads Result Fail");
        return done(false);
    }
    OnProcAcquireIngameReward(Require(Workbook().FightModeConfigsManagement().LobbyIdleRewardInfo).AdsReward);
    accessor_->OnUpdateIdleRewardAdsGold();
    // The save follows both updates, so the reward and the note about the idle gold are stored
    // together.
    SaveUserIngameData(true);
    OnFireEventNotify();
    done(true);
}

namespace {

/// The first claim of a window is free.
bool IsFreeDailyClaim(const NetClientLogic::View<DailyAdsRewardsInfo>& taken) {
    // A window that ends exactly now is over, so the Count left from it no longer matters.
    return !taken || taken->Count == 0 || taken->RefreshTime <= TimeManager::Now();
}

}  // namespace

Offer NetClientLogic::DailyRewardOffer(int id) const {
    const auto gift = HasGame() ? Workbook().FindDailyAdsRewardConfig(id) : nullptr;
    const auto rewards = gift ? Workbook().FindDailyAdsLevelRewardConfig(id) : nullptr;
    // A gift without a row for the hero's level would grant nothing, so it is not offered.
    if (!rewards) return Offer::Refused("error/default"_key);
    const auto taken = GetUserDailyAdsRewardsInfo(id);
    if (IsFreeDailyClaim(taken)) return {.Payout = {rewards->FreeReward()}};
    // Count includes the free claim: a DailyLimit of 3 allows one free gift and two for ads in one
    // window.
    if (taken->Count >= gift->DailyLimit) return Offer::Refused(Taken);
    return {.Payout = {rewards->AdsReward()}};
}

void NetClientLogic::OnExecuteGetDailyRewards(int id, Done done) {
    const Offer offer = DailyRewardOffer(id);
    if (!offer) return done(false);
    // Whether the claim is free must be asked before the record is updated below. A free claim
    // skips the ad.
    if (!IsFreeDailyClaim(GetUserDailyAdsRewardsInfo(id)) && !Rules::WatchAd(*this)) return done(false);
    // The claim is recorded only after the reward was granted, so a failed grant does not use up
    // one of the day's claims. An accepted offer holds exactly one reward, which makes front()
    // valid.
    if (!OnProcAcquireIngameReward(offer.Payout.front())) return done(false);
    accessor_->OnUpdateDailyAdsRewardInfo(id);
    SaveUserIngameData(true);
    OnFireEventNotify();
    done(true);
}

}  // namespace Quondel
