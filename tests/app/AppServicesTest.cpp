#include <exception>

#include <gmock/gmock.h>

#include "app/DebugFlagChecker.h"
#include "app/GameClock.h"
#include "app/GamingServicesLogic.h"
#include "app/InGameCommandManager.h"
#include "app/QuickContent.h"
#include "base/Text.h"
#include "engine/scene/Node.h"
#include "framework/io/AppData.h"
#include "support/FrameworkTest.h"

namespace Quondel {
namespace {

using AppServicesTest = FrameworkTest;

TEST_F(AppServicesTest, PausingTheGameClockLeavesAnimationsAndTimeRunning) {
    GameClock::SetTimeScale(0);
    engine_.Run(1);
    EXPECT_EQ(GameClock::DeltaTime(), 0);
    EXPECT_EQ(GameClock::FixedDeltaTime(), 0);
    // The scale of zero stops the two game deltas only; animations still get a whole frame, and
    // Time reaches 1 after the second that was run.
    EXPECT_EQ(GameClock::AnimationDeltaTime(), TestEngine::FrameSeconds);
    EXPECT_NEAR(GameClock::Time(), 1, 1e-4);
}

struct Receiver : Tracked, IIngameCommandReceiver {
    int Offers = 0;

    // Counts the offer and declines, so the manager goes on to the next receiver; the overload
    // below counts and accepts, which ends the search.
    bool OnFireCommand(const std::string&, const std::string&) override { return ++Offers, false; }
    bool OnFireCommand(IngameCommandVal, const std::string&) override { return ++Offers, true; }
};

TEST(InGameCommandManager, OffersACommandUntilALivingReceiverTakesIt) {
    InGameCommandManager manager;
    auto first = std::make_unique<Receiver>();
    Receiver second;
    EXPECT_TRUE(manager.OnAddCommandReceiver(*first));
    // Adding a receiver twice is refused, so it cannot be offered one command two times.
    EXPECT_FALSE(manager.OnAddCommandReceiver(*first));
    manager.OnAddCommandReceiver(second);

    manager.OnFireCommand("nobody takes this");
    manager.OnFireCommand(IngameCommandVal::OpenShopView);
    // The text command is declined by both receivers, giving 1 and 1. The shop command is taken by
    // the first, giving 2 and 1.
    EXPECT_EQ(first->Offers, 2);
    EXPECT_EQ(second.Offers, 1);

    // Destroyed without being removed: the manager must pass over it and offer the next command to
    // the second receiver, which then stands at 2.
    first.reset();
    manager.OnFireCommand(IngameCommandVal::OpenShopView);
    EXPECT_TRUE(manager.OnRemoveCommandReceiver(second));
    manager.OnFireCommand(IngameCommandVal::OpenShopView);
    // Still 2, because the last command was fired after the removal.
    EXPECT_EQ(second.Offers, 2);
}

TEST_F(AppServicesTest, TheDebugFlagFileIsOptionalAndABrokenOneRestoresTheDefaults) {
    // No file has been written yet, and installing must get by without one.
    DebugFlagChecker::InstallDebugFlag();
    PX::IO::WriteTextFile("DebugFlag", R"({"VersionInfoOverrideUrl": "http://localhost/version"})");
    DebugFlagChecker::InstallDebugFlag();
    EXPECT_EQ(DebugFlagChecker::Current().VersionInfoOverrideUrl, "http://localhost/version");

    // Broken JSON, installed over a good setting, so the URL read before must not survive the
    // failure.
    PX::IO::WriteTextFile("DebugFlag", "{");
    DebugFlagChecker::InstallDebugFlag();
    EXPECT_EQ(DebugFlagChecker::Current().VersionInfoOverrideUrl, "");
    ExpectError("Activate Failed");
}

TEST_F(AppServicesTest, AServiceWaitsOnceForTheGamingServices) {
    const IGamingService service;
    int calls = 0;
    const auto add = [&] { GamingServicesLogic::Instance()->AddService(service, [&](auto&) { ++calls; }); };
    add();
    // The same service added again while waiting must not gain a second callback, hence 1 after
    // the start.
    add();
    EXPECT_EQ(calls, 0);
    engine_.Step(2);
    EXPECT_EQ(calls, 1);
    // Once the services are up the callback runs inside AddService, without another frame, so the
    // count is 2 at once.
    add();
    EXPECT_EQ(calls, 2);
}

TEST_F(AppServicesTest, AServiceAddedBeforeTheStartIsAskedForIsNeverCalledBack) {
    const IGamingService service;
    int calls = 0;
    // Built by hand on a bare node, so that AddService can be called before CheckInit asks for the
    // start.
    const Ref<GamingServicesLogic> unstarted = Node::Create("GamingServices")->Add<GamingServicesLogic>();
    ASSERT_EQ(unstarted->State(), ServicesState::Uninitialized);
    unstarted->AddService(service, [&](auto&) { ++calls; });
    unstarted->CheckInit();
    engine_.Step(2);
    ASSERT_EQ(unstarted->State(), ServicesState::Initialized);
    // The start did succeed, as the state shows, yet the early service is not called back.
    EXPECT_EQ(calls, 0);
}

struct Sender : IContentRunnerSender {
    QuickContentType Type;
    std::vector<std::string> Strings;

    Sender(QuickContentType type, std::vector<std::string> strings) : Type(type), Strings(std::move(strings)) {}
    QuickContentType ContentType() const override { return Type; }
    const std::vector<std::string>& StringParam() const override { return Strings; }
    // Says false, yet the cases below still run: OnFireRunContent does not go by it.
    bool IsValid() const override { return false; }
};

TEST_F(AppServicesTest, QuickContentRunsOnlyARegisteredMethodOfTheRightShape) {
    using enum QuickContentType;
    namespace Linker = QuickContentLinkerExtended;
    std::string ran;
    // One name is registered in two shapes, text and list, so the content type of the sender has
    // to choose between them.
    Linker::Register("Pass", "Open", [&](const std::string& text) { ran = "text " + text; });
    Linker::Register("Pass", "Open", [&](const std::vector<std::string>& all) { ran = Join(all, " "); });
    Linker::Register("PX.Shop", "Open", [&] { ran = "plain"; });
    Linker::Register("Shop", "Fail", [] {
        try {
            throw std::runtime_error("no stock");
        } catch (const std::exception&) {
            std::throw_with_nested(std::runtime_error("sold out"));
        }
    });

    // Each case pairs a sender with the text its method should leave. With "Pass.Open()" and "3",
    // the string type passes "3", the array type passes both strings, and the plain type reaches
    // the text method with empty text. Names must match in full, so "Shop.Open()" does not find
    // "PX.Shop", and the empty brackets are required.
    const std::pair<Sender, std::string> cases[] = {
        {{RunStaticStringMethod, {"Pass.Open()", "3"}}, "text 3"},
        {{RunStaticStringArrayMethod, {"Pass.Open()", "3"}}, "Pass.Open() 3"},
        {{RunStaticMethod, {"Pass.Open()", "3"}}, "text "},
        {{RunStaticMethod, {"PX.Shop.Open()"}}, "plain"},
        {{RunStaticMethod, {"Shop.Open()"}}, ""},
        {{RunStaticMethod, {"Pass.Open"}}, ""},
        {{RunStaticMethod, {"Pass.Open(3)"}}, ""},
        {{RunStaticMethod, {}}, ""},
        {{RunStaticStringMethod, {"Pass.Open()"}}, ""},
        {{RunStaticStringMethod, {"PX.Shop.Open()", "3"}}, ""},
        {{None, {"Pass.Open()", "3"}}, ""},
    };
    for (const auto& [sender, expected] : cases) {
        SCOPED_TRACE(Join(sender.Strings, " "));
        // Without this, a case that runs nothing would still show the text of the one before.
        ran.clear();
        EXPECT_EQ(Linker::OnFireRunContent(sender), !expected.empty());
        EXPECT_EQ(ran, expected);
    }

    // An exception in the method does not escape: the call returns false, and the log names the
    // outer message, the method and the nested cause.
    EXPECT_FALSE(Linker::OnFireRunContent(Sender(RunStaticMethod, {"Shop.Fail()"})));
    EXPECT_THAT(log_.TakeErrors(), testing::ElementsAre("msg=[sold out], trace=[Shop.Fail()] inner= [no stock]"));
}

}  // namespace
}  // namespace Quondel
