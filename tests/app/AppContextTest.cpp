/*
 * Checks the life of the application root: its start on first access, restart, quit and
 * destruction. Spy services write each step they receive into a shared log, the fixture installs
 * them through the hooks, and the tests compare the log as one string. The fixture also holds back
 * the web time answer, so a test chooses when, and with what result, a restart goes on.
 */
#include "app/AppContext.h"
#include "base/Text.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "support/FrameworkTest.h"

namespace Quondel {
namespace {

EngineLocal<std::vector<std::string>> calls;

std::string TakeCalls() {
    // Taking empties the log, so each expectation sees only the steps since the last one.
    return Join(std::exchange(*calls, {}), " ");
}

// The letter tells the services apart in the log: the create step of Spy<'D'> is written as
// "create:D".
template <char Letter>
class Spy : public PX::AppContextBehaviour {
    void OnCreate() override { Note("create"); }
    void OnStartup() override { Note("startup"); }
    // Notes "alone" if the music control is not yet reachable, so the expected "check" also proves
    // that it exists by then.
    void CheckInit() override { Note(AppContext::BGM() ? "check" : "alone"); }
    void DoCleanUp() override { Note("clean"); }
    void OnBeforeAplicationRestart() override { Note("restart"); }
    void Note(const std::string& step) { calls->push_back(step + ':' + Letter); }
};

}  // namespace

// The real ones belong to higher layers, which this program does not link.
class GameDataLogic : public Spy<'D'> {};
class NetClientLogic : public Spy<'N'> {};
class AdvertisementLogic : public Spy<'A'> {};

namespace {

template <class Service>
Ref<Service> Create(AppContext& root) {
    return root.CreateGameObjectnstance<Service>();
}

class AppContextTest : public FrameworkTest {
protected:
    AppContextTest() {
        AppHooks& hooks = AppContext::Hooks();
        hooks.CreateGameData = &Create<GameDataLogic>;
        // The game data has to be reachable through AppContext while it is still loading;
        // otherwise the log gets "unreachable" and the comparison fails.
        hooks.LoadGameData = [](GameDataLogic&) { calls->push_back(AppContext::GameData() ? "load" : "unreachable"); };
        hooks.CreateNetLogic = &Create<NetClientLogic>;
        hooks.CreateAdvertisement = &Create<AdvertisementLogic>;
        hooks.UpdateTime = [this] { ++ticks_; };
        // Keeps the answer without calling it, which leaves the restart waiting until the test
        // calls answerWebTime_.
        hooks.ResyncTime = [this](Delegate<void(bool)> answer) { answerWebTime_ = answer; };
        hooks.LoadStartScene = [] { calls->push_back("title"); };
    }

    int ticks_ = 0;
    Delegate<void(bool)> answerWebTime_;
};

TEST_F(AppContextTest, TheFirstAccessStartsEverythingOnceAndItOutlivesScenes) {
    Platform::Current().Preferences.SetInt("audio", 1);
    EXPECT_TRUE(AppContext::IsAvailable());
    // Asking whether the context is available must not itself create it.
    EXPECT_FALSE(AppContext::HasInstance());

    EXPECT_TRUE(AppContext::CommandManager());
    // Every service finishes one step before any begins the next, and the data is loaded before
    // the net logic is created.
    EXPECT_EQ(TakeCalls(), "create:D load create:N create:A startup:D startup:N startup:A check:D check:N check:A");
    EXPECT_TRUE(AppContext::IsFirstInitialize());
    EXPECT_TRUE(PX::Translations::HasInstance());
    EXPECT_EQ(AudioListener::Volume(), 0);

    engine_.AddContent("Scenes/Empty.xml", "<Node/>");
    Scenes::Load("Empty");
    engine_.Step(3);
    AppContext::FireCheckInit();
    // Neither a scene change nor another FireCheckInit may repeat a step, while the time hook
    // below still ran once for each of the three frames.
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_EQ(ticks_, 3);
    EXPECT_EQ(AppContext::BGM()->GetNode().Path(), "AppContext/BGMControl");

    // A second music control is refused with an empty reference and a logged error.
    EXPECT_FALSE(AppContext::Instance()->CreateGameObjectnstance<BGMControl>());
    ExpectError("BGMControl.Instance Duplicate");
}

TEST_F(AppContextTest, ARestartWithdrawsTheServicesUntilTheWebTimeComes) {
    const Ref<BGMControl> music = AppContext::BGM();
    music->PlayAudio("Audio/BGM/Start/Intro");
    const Ref<AudioSource> oldSource = music->AudioSrc;
    const Ref<NetClientLogic> oldLogic = AppContext::NetLogic();
    // Discards the steps of the first start, so the next comparison begins with the restart.
    TakeCalls();

    AppContext::ExcuteApplicationRestart();
    engine_.Step();
    EXPECT_FALSE(AppContext::BGM());
    // The time hook rests as well while the web time is awaited, although a frame has passed.
    EXPECT_EQ(ticks_, 0);

    answerWebTime_(true);
    // Only the net logic is created again; data and advertisement are kept. The new one therefore
    // comes last in the startup and check steps, unlike at the first start, and the title scene
    // loads after all of them.
    EXPECT_EQ(TakeCalls(),
              "restart:D restart:N restart:A clean:D clean:N clean:A create:N "
              "startup:D startup:A startup:N check:D check:A check:N title");
    engine_.Step();
    // The old logic's reference turns empty once a frame has passed, while NetLogic already gives
    // the new one.
    EXPECT_FALSE(oldLogic);
    EXPECT_TRUE(AppContext::NetLogic());
    EXPECT_FALSE(oldSource->IsPlaying());
    // Asks for the same track as before the restart, which must play again and not count as still
    // running.
    AppContext::BGM()->PlayAudio("Audio/BGM/Start/Intro");
    EXPECT_TRUE(music->AudioSrc->IsPlaying());
    EXPECT_FALSE(engine_->IsQuitRequested());

    AppContext::ExcuteApplicationRestart();
    answerWebTime_(false);
    // A failed web time quits without even a restart step, so the services are told only after a
    // good answer.
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_TRUE(engine_->IsQuitRequested());
}

TEST_F(AppContextTest, QuittingLeavesOnlyWhatNeedsNoRoot) {
    AppContext::FireCheckInit();
    AppContext::OnFireApplicationQuit();
    engine_.Step();

    EXPECT_TRUE(engine_->IsQuitRequested());
    EXPECT_FALSE(AppContext::IsAvailable());
    EXPECT_FALSE(AppContext::CommandManager());
    EXPECT_TRUE(AppContext::Translation());
    // The frame stepped after the quit must not reach the time hook.
    EXPECT_EQ(ticks_, 0);
}

TEST_F(AppContextTest, RunsAndRestartsWithoutAnyHook) {
    // Clears the fixture's hooks before the first access, so the root has to cope with empty ones,
    // the web time request included.
    AppContext::Hooks() = {};
    AppContext::ExcuteApplicationRestart();
    engine_.Step();
    EXPECT_TRUE(AppContext::BGM());
    EXPECT_FALSE(AppContext::NetLogic());
}

TEST_F(AppContextTest, ADestroyedRootIsNotMadeAgain) {
    // Differs from a first access, where asking creates the root: once destroyed, it stays away.
    AppContext::Instance()->GetNode().DestroyImmediately();
    EXPECT_FALSE(AppContext::Instance());
    EXPECT_FALSE(AppContext::BGM());
}

}  // namespace
}  // namespace Quondel
