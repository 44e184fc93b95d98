#include <sstream>

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "playtest/ScriptRunner.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

using testing::HasSubstr;

struct Stall : Component {
    static void Describe(Fields<Stall>& fields) {
        fields.Method("Sell", &Stall::Sell);
        fields.Method("Close", &Stall::Close);
        fields.Method("Break", &Stall::Break);
        fields.Method("Quit", &Stall::Quit);
    }

    void Sell() { GetNode().At<Text>("Count").Value += "I"; }
    void Close() {
        CallAfter(1, [this] { GetNode().At("Cover").SetActive(false); });
    }
    void Break() { Log::Error("the till is broken"); }
    void Quit() { Engine::Current().RequestQuit(); }
};

constexpr std::string_view StallScene = R"(<Node><Node name="Stall"><Has.Canvas/><Stall/>
    <Node name="Count" pos="0,800" size="1000,100"><Has.Text Value="Sold: "/></Node>
    <Node name="Shelf" size="900,300"><RowLayout Equal="true" Stretch="true"/>
        <Node name="Cell"><Has.Image/><Has.Button OnClick="Break"/></Node>
        <Node name="Cell"><Has.Image/><Has.Button OnClick="Sell"/>
            <Node name="Price" size="20"><Has.Text Value="1,000"/></Node>
        </Node>
        <Node name="Quit" tag="Fatal"><Has.Image/><Has.Button OnClick="Quit"/></Node>
    </Node>
    <Node name="Name" pos="0,-400" size="600,100"><Has.Image/><Has.InputField Label="Label"/>
        <Node name="Label" anchor="fill"><Has.Text/></Node>
    </Node>
    <Node name="Cover" size="1000,400"><Has.Image/><Has.Button OnClick="Close"/></Node>
</Node></Node>)";

/// What the script printed, and then why it failed, if it did.
std::string Play(const std::string& script, std::uint64_t seed = 1) {
    const Log::Sink quiet([](Log::Level, std::string_view) {}, Log::Sink::Console::Mute);
    const TemporaryFolder folder;
    ReplaceFile(folder.Path() / "open.inc", "scene Stall\ntap Cover\ngone Cover\n");
    ReplaceFile(folder.Path() / "test.play", script);

    TestEngine engine;
    engine->Components.Add<Stall>();
    engine.AddContent("Scenes/Stall.xml", StallScene);
    Scenes::Load("Stall");

    std::ostringstream out;
    try {
        ScriptRunner runner(*engine, seed, out);
        runner.RunFile(folder.Path() / "test.play");
        runner.Finish();
    } catch (const PlayError& error) {
        out << error.what();
    }
    return out.str();
}

TEST(ScriptRunner, PlaysThroughRealInput) {
    EXPECT_EQ(Play(R"(# A comment.
        include open.inc
        tap Stall/Cell[2]
        tap Shelf/Price
        expect Count Sold: II
        tap Name
        type Sir Wafer
        back
        allow till
        tap Cell
        dump)"),
              R"(Scene Stall
  Stall
    Count "Sold: II"
    Shelf
      Cell[1] [tap]
      Cell[2] [tap]
        Price "1,000" [overflows]
      Quit [tap]
    Name [tap]
      Label "Sir Wafer"
)");
}

TEST(ScriptRunner, AFailureNamesTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Price", "test.play:1: tap Price\n  Stall/Shelf/Cell/Price is covered by Stall/Cover"},
        {"include open.inc\ntap Cell[1]", "test.play:2: tap Cell[1]\n  an error was logged: the till is broken"},
        {"include open.inc\ntap Quit\nwait 1", "the game has quit"},
        {"tap Shelf/Stall/Cell", "is not visible"},
        {"scene Stall\nexpect Count 7", "it shows \"Sold: \""},
        {"scene Stall\ngone Cover 2", "after 2 seconds"},
        {"type boo", "no field is being edited"},
        {"wait soon", "is not a number"},
        {"back twice", "one argument too many"},
        {"dance", "no command"},
        {"include test.play", "without end"},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(Play(script), HasSubstr(message));
}

TEST(ScriptRunner, AConditionalLineRunsOnlyWhileItsPathIsVisible) {
    EXPECT_THAT(Play("scene Stall\nif Cover tap Cover\nif Cover tap Cover\nwait 1.5\nif Cover tap Cover\nif "
                     "Stall/Cell[2] tap Cell[2]\n"
                     "expect Count Sold: I\nif Cover expect Count nothing"),
                testing::Not(HasSubstr("test.play")));
    EXPECT_THAT(Play("scene Stall\nif Cover"), HasSubstr("test.play:2: if Cover\n  a line to run is missing"));
    EXPECT_THAT(Play("scene Stall\nif Cover dance"), HasSubstr("no command"));
    // The player's game is no part of a plain scene.
    EXPECT_THAT(Play("scene Stall\nspend"), HasSubstr("there is no game"));
}

TEST(ScriptRunner, TheMonkeyFollowsItsSeedAndSparesWhatIsFatal) {
    const std::string script = "scene Stall\nallow till\nmonkey 100\ndump\nwait 1\nexpect Count IIIII";
    const std::string first = Play(script);
    EXPECT_THAT(first, testing::Not(HasSubstr("test.play")));
    EXPECT_EQ(Play(script), first);
    EXPECT_NE(Play(script, 2), first);
}

}  // namespace
}  // namespace Quondel
