/*
 * Drives a small engine frame by frame and checks the order in which components, scenes, routines
 * and delayed calls run and end. Components write a word for each hook or call into one shared
 * string, and a test compares that string with the expected sequence. Building markup already runs
 * the create and enable hooks, while start and frame hooks wait for the next step, so where a test
 * takes or clears the string decides what it compares. The last two tests use no engine and check
 * the folder a data folder lock prepares.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "base/ScopeExit.h"
#include "engine/EngineTime.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Shared by the whole program run, so text left by one test would reach the next if the fixture
// did not clear it.
std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, {});
}

/// Writes its hooks into the trace, and does what it is told in one of them.
struct Probe : Component {
    // The hook to act in. It is empty unless markup sets it, and no hook has an empty name, so
    // such a probe just records.
    std::string In;
    std::string Do;

    // Makes both fields settable as attributes, which the table of cases below relies on.
    static void Describe(Fields<Probe>& fields) {
        fields.Add("In", &Probe::In);
        fields.Add("Do", &Probe::Do);
    }

    // Writes before it acts, so hooks set off by the action follow their cause: destroying in
    // "create" reads "a.create a.destroy ".
    void Note(const std::string& hook) {
        trace += GetNode().Name + "." + hook + " ";
        if (hook != In) return;
        if (Do == "deactivate") SetActive(false);
        if (Do == "destroy") GetNode().DestroyImmediately();
        if (Do == "destroy parent") GetNode().Parent()->DestroyImmediately();
        // Calling through an empty Ref is the failure wanted here. It should come out as an
        // exception with "Null reference" in its text.
        if (Do == "throw") Ref<Node>()->SetActive(true);
    }

    void WhenCreated() override { Note("create"); }
    void WhenEnabled() override { Note("enable"); }
    void WhenStarted() override { Note("start"); }
    void EachFrame() override { Note("frame"); }
    void WhenDisabled() override { Note("disable"); }
    void WhenDestroyed() override { Note("destroy"); }
    void WhenPauseChanges(bool) override { Note("pause"); }
    void WhenQuitting() override { Note("quit"); }
};

struct Plain : Component {
    void Tick() { trace += "tick "; }
};

struct Lifecycle : testing::Test {
    // The members are built before this body runs, so the trace is also rid of anything written
    // while the engine started.
    Lifecycle() {
        trace.clear();
        Game->Components.Add<Probe>();
    }

    // Declared before the engine, so it is built first and destroyed last, and covers the engine's
    // start and end.
    LogCapture Logged;
    TestEngine Game;
};

TEST_F(Lifecycle, RunsHooksParentFirstAndCreatesOnlyOnFirstActivation) {
    const Ref<Node> a = Game.Build(R"(<Node name="a"><Probe/><Node name="b"><Probe/></Node>
                                      <Node name="c" active="false"><Probe/></Node></Node>)");
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable ");
    Game.Step();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.frame b.frame ");

    // The step taken while a is inactive must add no frame hooks. Switching a back on enables both
    // nodes again without a second create.
    a->SetActive(false);
    Game.Step();
    a->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.disable b.disable a.enable b.enable ");

    // Destroy waits for the end of the frame: the reference still holds, both nodes get one more
    // frame, and then every disable comes before the first destroy. There is no second start
    // either.
    a->Destroy();
    EXPECT_TRUE(a);
    Game.Step();
    EXPECT_EQ(TakeTrace(), "a.frame b.frame a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(a);
}

TEST_F(Lifecycle, SurvivesAHookThatEndsItsCaller) {
    // Each trace covers the build and one step. A probe that ends itself in "create" was not yet
    // enabled, so it gets no disable, and its sibling b carries on. Where the parent goes during
    // a's frame, b loses its own frame hook.
    const struct {
        const char *In, *Do, *Trace;
    } cases[] = {
        {"create", "deactivate", "a.create b.create b.enable b.start b.frame "},
        {"create", "destroy", "a.create a.destroy b.create b.enable b.start b.frame "},
        {"enable", "destroy parent", "a.create a.enable a.disable a.destroy "},
        {"start", "deactivate", "a.create a.enable b.create b.enable a.start a.disable b.start b.frame "},
        {"frame", "destroy parent",
         "a.create a.enable b.create b.enable a.start b.start a.frame a.disable b.disable a.destroy b.destroy "},
    };
    for (const auto& [in, action, expected] : cases) {
        const Ref<Node> root = Game.Build(
            Format(R"(<Node><Node name="a"><Probe In="{0}" Do="{1}"/></Node><Node name="b"><Probe/></Node></Node>)", in,
                   action));
        Game.Step();
        EXPECT_EQ(trace, expected) << action << " in " << in;
        // The "destroy parent" cases have already destroyed the root, which empties this
        // reference. In the others the teardown writes hooks of its own, so the trace is cleared
        // after it.
        if (root) root->DestroyImmediately();
        trace.clear();
    }
}

TEST_F(Lifecycle, LogsAnExceptionAndFinishesTheFrame) {
    Game.Build(R"(<Node name="a"><Probe In="frame" Do="throw"/><Node name="b"><Probe/></Node></Node>)");
    Game.Step();
    EXPECT_THAT(trace, HasSubstr("b.frame"));
    // Exactly one error is expected, naming both the component and its node, and b below the
    // failing node still gets its frame.
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(AllOf(HasSubstr("Null reference"), HasSubstr("Probe on a"))));
}

TEST_F(Lifecycle, QuittingPausesFirstWhileEverythingIsAlive) {
    Game.Build(R"(<Node name="a"><Probe/></Node>)");
    trace.clear();
    Platform::Current().Preferences.SetInt("audio", 1);
    // No step has run, so the expected trace has no start hook. The pause comes before the quit,
    // and both come before anything is disabled.
    Game->Quit();
    Game.Restart();
    EXPECT_EQ(trace, "a.pause a.quit a.disable a.destroy ");
    EXPECT_EQ(Platform::Current().Preferences.GetInt("audio"), 1);
    // The restarted engine holds the lock on its data folder, so a second lock on the same folder
    // must fail.
    EXPECT_THROW(DataFolderLock second(Platform::Current().DataFolder()), FileError);
}

TEST_F(Lifecycle, ALoadReplacesEverythingButKeptNodesAndTheResidentScene) {
    for (const char* name : {"one", "two", "tool"}) {
        Game.AddContent(Format("Scenes/{0}.xml", name),
                        Format(R"(<Node><Node name="{0}"><Probe/></Node></Node>)", name));
    }
    Scenes::SetResident("tool");
    Scenes::Load("tool");
    // A load comes in during a step, so the scene is not loaded right after the call.
    Scenes::Load("one");
    EXPECT_FALSE(Scenes::IsLoaded("one"));
    Game.Step();
    const Ref<Node> kept = Node::Create("kept");
    const Ref<Node> lost = Node::Create("lost");
    Scenes::KeepAcrossLoads(*kept);

    const Ref<SceneLoad> load = Scenes::Load("two");
    // Holds the finished load back: its progress stays at 0.9 and the old scene lives on until
    // activation is allowed.
    load->AllowActivation = false;
    Game.Step(3);
    EXPECT_EQ(load->Progress, 0.9f);
    trace.clear();
    load->AllowActivation = true;
    Game.Step();
    // The old scene is gone before the new one is created. The resident "tool" is neither disabled
    // nor created again, and just has its frame. The reference to the load empties once it is
    // done.
    EXPECT_EQ(trace, "one.disable one.destroy two.create two.enable two.start tool.frame two.frame ");
    EXPECT_TRUE(kept && !lost && !load);
}

TEST_F(Lifecycle, ACancelledLoadNeverComesIn) {
    for (const char* name : {"tool", "loading", "game"}) {
        Game.AddContent(Format("Scenes/{0}.xml", name), R"(<Node><Node/></Node>)");
    }
    Scenes::SetResident("tool");
    Scenes::Load("tool");
    Game.Step();
    Scenes::Load("loading");
    Game.Step();
    const Ref<SceneLoad> held = Scenes::Load("game");
    held->AllowActivation = false;
    Game.Step(2);
    // A held load does not count as loaded, so "game" is missing here.
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("tool", "loading"));

    // Cancelling empties the reference at once. The steps that follow prove that the scene does
    // not turn up later, even after the one it was to replace is unloaded.
    Scenes::CancelPendingLoads();
    Scenes::Unload("loading");
    EXPECT_FALSE(held);
    Game.Step(3);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("tool"));
}

Routine Inner(bool fails) {
    trace += "inner ";
    co_await WaitSeconds(0.5f);
    if (fails) throw std::runtime_error("inner failed");
}

Routine Outer(bool fails) {
    // An exception in the inner routine comes out of this wait, so "back" is not written when it
    // fails.
    co_await Inner(fails);
    trace += "back ";
    // The condition holds from the start, yet the wait still lasts until the next frame, which is
    // why "done" needs a step of its own.
    co_await WaitUntil([] { return true; });
    trace += "done ";
}

TEST_F(Lifecycle, ARoutineRunsToItsFirstWaitAndThroughNestedOnes) {
    const Ref<Plain> owner = Node::Create("a")->Add<Plain>();
    const RoutineHandle handle = owner->StartRoutine(Outer(false));
    EXPECT_EQ(TakeTrace(), "inner ");
    Game.Run(0.5f);
    EXPECT_EQ(TakeTrace(), "back ");
    Game.Step();
    EXPECT_EQ(TakeTrace(), "done ");
    EXPECT_FALSE(handle.IsRunning());

    owner->StartRoutine(Outer(true));
    Game.Run(1);
    EXPECT_EQ(trace, "inner ");
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("inner failed")));
}

// Takes the action by value, so the coroutine keeps its own copy while it is suspended.
Routine EveryEndOfFrame(Action step) {
    for (;;) {
        co_await EndOfFrame();
        trace += "step ";
        step();
    }
}

TEST_F(Lifecycle, ARoutineEndsWhenItStopsOrDeactivatesOrDestroysItself) {
    // The endings capture these two by reference, so each round must assign both before its first
    // step.
    Ref<Plain> owner;
    RoutineHandle handle;
    const Action endings[] = {
        [&] { handle.Stop(); },
        [&] { owner->SetActive(false), owner->SetActive(true); },
        [&] { owner->GetNode().DestroyImmediately(); },
    };
    for (const Action& ending : endings) {
        owner = Node::Create("a")->Add<Plain>();
        handle = owner->StartRoutine(EveryEndOfFrame(ending));
        // Three frames but one "step": the routine must not come back, not even when its owner is
        // switched off and on within the call.
        Game.Step(3);
        EXPECT_EQ(TakeTrace(), "step ");
    }
    // With an empty action nothing ends the routine, so two frames give two steps. This shows that
    // the single steps above come from the endings.
    Node::Create("b")->Add<Plain>()->StartRoutine(EveryEndOfFrame(nullptr));
    Game.Step(2);
    EXPECT_EQ(trace, "step step ");
}

TEST_F(Lifecycle, DelayedCallsOutlastDeactivationButNotCancellingOrDestruction) {
    const Ref<Plain> owner = Node::Create("a")->Add<Plain>();
    // The first tick is due at 0.1 and the next at 1.1, so 1.5 seconds give two, although the
    // owner is inactive.
    owner->CallRepeatedly(0.1f, 1, &Plain::Tick);
    owner->CallAfter(5, [] { trace += "late "; });
    owner->SetActive(false);
    Game.Run(1.5f);
    EXPECT_EQ(TakeTrace(), "tick tick ");

    // Without this, ticks due at 2.1 and 3.1 would fall into the next run. The component is then
    // removed at 3.5, before "late" is due at 5, and the last run goes past that time to 5.5.
    owner->CancelCall(&Plain::Tick);
    Game.Run(2);
    owner->Remove();
    Game.Run(2);
    EXPECT_EQ(trace, "");
}

TEST_F(Lifecycle, CapsTheFrameAndTakesWholeFixedSteps) {
    struct Stepper : Component {
        int Steps = 0;
        void EachFixedStep() override { ++Steps; }
    };
    const Ref<Stepper> stepper = Node::Create("a")->Add<Stepper>();
    // One frame of 10 seconds is cut down to a length that holds 16 fixed steps. At a time scale
    // of 0 no further step is due.
    Game->Step(10);
    EXPECT_EQ(stepper->Steps, 16);
    EngineTime::SetScale(0);
    Game.Run(1);
    EXPECT_EQ(stepper->Steps, 16);
}

TEST(DataFolder, IsMadeForTheUserAloneWhateverTheUmask) {
    const TemporaryFolder folder;
    // With a mask of 0 the system takes no permission bits away, so the folders show the very mode
    // they were created with. The mask belongs to the whole process and must be put back even when
    // an assertion leaves the test early.
    const mode_t mask = umask(0);
    const ScopeExit restore([mask] { umask(mask); });
    const DataFolderLock lock(folder.Path() / "share/quondel");
    for (const char* made : {"share", "share/quondel"}) {
        struct stat found {};
        ASSERT_EQ(stat((folder.Path() / made).c_str(), &found), 0);
        EXPECT_EQ(found.st_mode & 0777, 0700u) << made;
    }
}

TEST(DataFolder, IsClearedOfWhatWritesCutShortLeftAsTheGameStarts) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path writing = folder.Path() / WritingFolderName;
    fs::create_directory(writing);
    fs::permissions(writing, fs::perms::owner_all, fs::perm_options::replace);
    // A write of the preferences cut short, in a run that never wrote them again, and a note of the player's.
    ReplaceFile(writing / "preferences.json.tmp-Ab12cd", "{\"au");
    ReplaceFile(folder.Path() / "preferences.json.tmp-mynote", "mine");

    // Taking the lock does the clearing. The player's file has a similar name but lies outside the
    // writing folder, so it must stay.
    const DataFolderLock lock(folder.Path());
    EXPECT_FALSE(fs::exists(writing));
    EXPECT_EQ(ReadFile(folder.Path() / "preferences.json.tmp-mynote"), "mine");
}

}  // namespace
}  // namespace Quondel
