/*
 * Tests the ads through AdvertisementLogic, and its mobile provider on its own, on an engine that
 * moves only when a test steps it. The first tests use the embedded local networks, which load and
 * end ads by themselves as frames pass. The last two put a scripted network into ServiceClients
 * before Start and raise its events by hand. Answers land in `result`: Take straight after a call
 * proves that the answer came inside it, while Await first lets a second of frames pass.
 */
#include <gmock/gmock.h>

#include "app/GameClock.h"
#include "framework/core/Application.h"
#include "services/Answers.h"
#include "services/ServiceClients.h"
#include "services/ads/AdvertisementLogic.h"
#include "services/ads/LocalAds.h"
#include "support/LogCapture.h"

namespace Quondel {
namespace {

using testing::HasSubstr;
using enum AdsPlayResult;

/// Ads that load and end only as the test says.
struct ScriptedMobileAds : LocalMobileAds {
    struct Ad : IMobileAd {
        MobileAdEvents Events;
        bool Loaded = false;
        int Shows = 0;

        bool IsLoaded() const override { return Loaded; }
        // Showing uses the load up, so IsLoaded is false again until the test sets `Loaded`.
        void Show() override {
            Loaded = false;
            ++Shows;
        }
        void Hide() override {}
    };

    std::shared_ptr<Ad> Rewarded;

    // Keeps only the newest rewarded ad within the test's reach: a later load replaces it in
    // `Rewarded`, and other formats are not kept.
    std::shared_ptr<IMobileAd> Load(MobileAdFormat format, std::string_view, MobileAdEvents events) override {
        const auto ad = std::make_shared<Ad>();
        ad->Events = events;
        return format == MobileAdFormat::Rewarded ? Rewarded = ad : ad;
    }
};

/// Loads like the local network, but leaves a show to the test.
struct ScriptedNetworkAds : LocalNetworkAds {
    NetworkAdsEvents Events;

    // The base gets the same events that the test keeps, so loads are still reported while the
    // start and end of a show wait for the test.
    void Initialize(std::string_view appId, NetworkAdsEvents events) override {
        LocalNetworkAds::Initialize(appId, Events = events);
    }
    void Show(std::string) override {}
};

class AdsTest : public testing::Test {
protected:
    void Start() {
        ads->CheckInit();
        engine.Step(2);
    }

    static bool IsGamePaused() {
        return GameClock::TimeScale() == 0 && GameClock::AnimationTimeScale() == 0 && PX::Application::IsAudioPause();
    }

    LogCapture log;
    TestEngine engine;
    Ref<AdvertisementLogic> ads = Node::Create("Ads")->Add<AdvertisementLogic>();
    Answers<AdsPlayResult> result;
};

TEST_F(AdsTest, AnAdPausesTheGameAndIsAnsweredHalfASecondAfterItEnds) {
    Start();
    GameClock::SetTimeScale(2);
    ads->OnFireAdvertisement("rewarded", result);
    // The first ad is still running, so this request is refused inside the call, and its Failed is
    // the one answer to take.
    ads->OnFireAdvertisement("rewarded", result);
    EXPECT_EQ(result.Take(), Failed);
    engine.Run(0.45f);
    EXPECT_TRUE(IsGamePaused() && result.All.empty());

    // That makes 0.6 seconds in all, past the wait before the answer. The time scale then returns
    // to 1, not to the 2 set before the ad.
    engine.Run(0.15f);
    EXPECT_EQ(result.Take(), Finished);
    EXPECT_EQ(GameClock::TimeScale(), 1);
    EXPECT_FALSE(PX::Application::IsAudioPause());
}

TEST_F(AdsTest, EitherNetworkServesWhenTheOtherIsOffAndNeitherMeansFailed) {
    Start();
    for (const AdsProvider used : {AdsProvider::MobileAds, AdsProvider::NetworkAds}) {
        ads->GetProvider(AdsProvider::MobileAds)->SetUsing(used == AdsProvider::MobileAds);
        ads->GetProvider(AdsProvider::NetworkAds)->SetUsing(used == AdsProvider::NetworkAds);
        for (int show = 0; show < 2; ++show) {
            ads->OnFireAdvertisement("rewarded", result);
            engine.Step();
            ads->IsReadyPlacement("rewarded");  // starts a load, which must not lose the ad on screen
            EXPECT_EQ(result.Await(engine), Finished);
        }
        EXPECT_EQ(ads->GetProviderAnalytics(used)->RewardAdsTryCount, 2);

        // Only the network provider serves ads without a reward, so this fails when mobile ads
        // alone are on.
        ads->OnFireNoneRewardAdvertisement("noneReward", result);
        EXPECT_EQ(result.Await(engine), used == AdsProvider::NetworkAds ? Finished : Failed);
    }
    ads->OnFireAdvertisement("unknown", result);
    EXPECT_EQ(result.Take(), Failed);
    EXPECT_FALSE(IsGamePaused());
}

TEST_F(AdsTest, ABannerLoadsOnceAndIsThenShownAtOnce) {
    Answers<AdsBannerResult> banner;
    ads->ShowBanner("banner", banner);
    EXPECT_EQ(banner.Take(), AdsBannerResult::Failed);

    Start();
    ads->ShowBanner("banner", banner);
    EXPECT_FALSE(ads->IsShowBanner());
    EXPECT_EQ(banner.Await(engine), AdsBannerResult::Open);
    ads->CloseBanner("");
    EXPECT_FALSE(ads->IsShowBanner());
    EXPECT_THAT(log.All(), HasSubstr("hiding"));
    // The banner is loaded by now, so Open comes inside the call, with no frame in between.
    ads->ShowBanner("banner", banner);
    EXPECT_EQ(banner.Take(), AdsBannerResult::Open);
    EXPECT_TRUE(ads->IsShowBanner());
}

TEST_F(AdsTest, AMobileAdIsWaitedForAndJudgedByWhatHappenedBeforeItClosed) {
    auto* network = new ScriptedMobileAds;
    // The client owns the network from here on, and `network` only borrows it.
    ServiceClients::Current().MobileAds.reset(network);
    Start();
    IAdsProvider& adapter = *ads->GetProvider(AdsProvider::MobileAds);

    for (const AdsPlayResult expected : {Finished, Skipped, Failed}) {
        adapter.ShowAdvertisement("rewarded", result);
        EXPECT_TRUE(adapter.IsWaitShowing());
        // A copy of the pointer, so that a load during Closed cannot swap the ad under test for
        // the next one.
        const auto ad = network->Rewarded;
        ad->Loaded = true;
        ad->Events.Loaded();
        EXPECT_EQ(ad->Shows, 1);
        // Opening and RewardEarned make Finished, Opening alone Skipped, and neither of them
        // Failed. The provider answers inside Closed; the half second is added by
        // AdvertisementLogic.
        if (expected != Failed) ad->Events.Opening();
        if (expected == Finished) ad->Events.RewardEarned();
        ad->Events.Closed();
        EXPECT_EQ(result.Take(), expected);
    }

    // A failed load ends the waiting show but leaves the provider available.
    adapter.ShowAdvertisement("rewarded", result);
    network->Rewarded->Events.FailedToLoad("no fill");
    EXPECT_EQ(result.Take(), Failed);
    EXPECT_TRUE(adapter.IsAvailable());
}

TEST_F(AdsTest, OnlyACompletedNetworkAdIsLoadedAgain) {
    auto* network = new ScriptedNetworkAds;
    ServiceClients::Current().NetworkAds.reset(network);
    Start();

    // Completed has to come first: it loads the ad that the Skipped round shows, and after Skipped
    // the placement stays unready.
    for (const auto& [ending, expected] :
         {std::pair(NetworkAdEnding::Completed, Finished), {NetworkAdEnding::Skipped, Skipped}}) {
        ads->OnFireNoneRewardAdvertisement("noneReward", result);
        network->Events.ShowStarted("noneReward");
        network->Events.ShowEnded("noneReward", ending);
        EXPECT_EQ(result.Await(engine), expected);
        EXPECT_EQ(ads->IsReadyNoneRewardPlacement("noneReward"), expected == Finished);
    }
}

}  // namespace
}  // namespace Quondel
