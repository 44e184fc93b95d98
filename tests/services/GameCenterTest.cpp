/*
 * Drives the GameCenterLogic singleton through a platform double that inherits the local sign-in
 * and can be told to refuse. The fixture installs the double in ServiceClients; a sign-in goes
 * from the logic to the double, and the answer comes back as a response code that the tests await
 * by running the engine. The double's count of calls shows which attempts reached the platform.
 * The last test leaves sign-in aside and reports a score directly.
 */
#include "framework/io/AppData.h"
#include "services/Answers.h"
#include "services/ServiceClients.h"
#include "services/games/GameCenterLogic.h"
#include "services/games/LocalGamesServices.h"
#include "support/LogCapture.h"

namespace Quondel::GameCenter {
namespace {

using enum AuthenticateResponseCode;

/// The local profile, behind a player who may say no.
struct FickleGamesServices : LocalGamesServices {
    std::optional<GamesSignInStatus> Refusal;
    int SignIns = 0;

    void SignIn(Delegate<void(GamesSignInStatus)> answer) override {
        ++SignIns;
        Refusal ? answer(*Refusal) : LocalGamesServices::SignIn(answer);
    }
};

class GameCenterTest : public testing::Test {
protected:
    // The reset hands over ownership, so platform is only borrowed here and must not be deleted.
    // Its initializer has already run when this body starts.
    GameCenterTest() { ServiceClients::Current().GamesServices.reset(platform); }

    static GameCenterLogic& Logic() { return *GameCenterLogic::Instance(); }

    AuthenticateResponseCode SignIn() {
        Logic().SignInAsync(code);
        return code.Await(engine);
    }

    LogCapture log;
    TestEngine engine;
    FickleGamesServices* platform = new FickleGamesServices;
    Answers<AuthenticateResponseCode> code;
};

TEST_F(GameCenterTest, SigningInTakesHalfASecondAndTagsTheIdentity) {
    int announced = 0;
    Logic().OnSignIn.Add([&](GameCenterLogic& logic) { announced += logic.HasIdentity(); });
    Logic().SignInAsync(code);
    engine.Run(0.4f);
    EXPECT_EQ(Logic().GameCenterUserIDWithPlatformTag(), "");
    // Asked again at 0.4 seconds, the logic answers at once, without a frame, and the first
    // attempt stays pending.
    Logic().SignInAsync(code);
    EXPECT_EQ(code.Take(), AlreadyConnecting);

    EXPECT_EQ(code.Await(engine), Success);
    EXPECT_EQ(SignIn(), Success);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Logic().GameCenterUserIDWithPlatformTag(), "kq" + platform->LocalPlayer()->Id);
    EXPECT_EQ(Logic().GameCenterUserNickNameWithPlatformTag(), "kq.Archer");
}

TEST_F(GameCenterTest, APlayerWhoIsAlreadyAuthenticatedIsTakenOver) {
    // Goes past the logic, so a count that stays at 1 shows that the logic did not ask the
    // platform again.
    platform->SignIn(nullptr);
    EXPECT_EQ(SignIn(), Success);
    EXPECT_TRUE(Logic().HasIdentity());
    EXPECT_EQ(platform->SignIns, 1);
}

TEST_F(GameCenterTest, CancellingStopsTheAutomaticSignInUntilOneSucceeds) {
    platform->Refusal = GamesSignInStatus::Canceled;
    EXPECT_EQ(SignIn(), UserCanceled);
    platform->Refusal.reset();
    // The refusal is gone by now, so only the remembered cancellation can keep this attempt from
    // connecting within the second.
    Logic().OnFireTryAutoSign();
    engine.Run(1);
    EXPECT_FALSE(Logic().IsConnected());

    EXPECT_EQ(SignIn(), Success);
    EXPECT_FALSE(GameCenterLogic::IsUserGameCenterCanceled());
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(GameCenterTest, AttemptsComeInFoursAndOnlyTheFirstGoesAheadOffline) {
    platform->Refusal = GamesSignInStatus::InternalError;
    Platform::Current().IsNetworkReachable = false;
    EXPECT_EQ(SignIn(), Failed);
    EXPECT_EQ(SignIn(), NetworkNotReachable);

    Platform::Current().IsNetworkReachable = true;
    // The offline failure and three more make four attempts, the next is turned away, and then a
    // new four begins. The platform sees 1 + 3 + 1 = 5 calls, as NetworkNotReachable and
    // TryCountOver never get that far.
    for (const AuthenticateResponseCode expected : {Failed, Failed, Failed, TryCountOver, Failed}) {
        EXPECT_EQ(SignIn(), expected);
    }
    EXPECT_TRUE(Logic().IsConnectedError());
    EXPECT_EQ(platform->SignIns, 5);
    log.TakeErrors();
}

TEST_F(GameCenterTest, ADamagedProfileIsNotReplaced) {
    PX::IO::WriteTextFile("GamesProfile", "damaged");
    EXPECT_EQ(SignIn(), Failed);
    EXPECT_EQ(PX::IO::ReadTextFile("GamesProfile"), "damaged");
    log.TakeErrors();
}

TEST_F(GameCenterTest, AScoreCompletesTheAchievementsThatItReaches) {
    // With a score of 10, the goal of 50 is out of reach and 10 is just met. A goal of 0 or one
    // that is no number must not complete, although 0 is below the score.
    const GamesServicesIds::Entry ids[] = {
        {"achievement_50", "far"}, {"achievement_10", "near"}, {"achievement_0", "nil"}, {"achievement_x", "odd"}};
    GameCenterAchievements achievements;
    achievements.CalcAchievementsGoalPoint(ids);
    achievements.Report(10);
    for (const auto& [name, id] : ids) EXPECT_EQ(platform->IsAchievementCompleted(id), id == "near") << name;
}

}  // namespace
}  // namespace Quondel::GameCenter
