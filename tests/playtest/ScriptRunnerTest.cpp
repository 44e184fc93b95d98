/*
 * Plays short scripts against small scenes and compares what ScriptRunner prints, or the reason it
 * gives for stopping, with what is expected. Except for the test of a save kept aside, the tests
 * go through Play, which writes the script to a temporary folder, builds an engine with three
 * scenes, runs the script and returns its output and error as one string. The components Stall and
 * Desk turn input into changed texts and nodes, which the scripts read back. A message about a
 * failing line begins with the script's name, so several tests take the absence of "test.play" as
 * success.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "framework/io/DataFileManager.h"
#include "playtest/ScriptRunner.h"
#include "support/TestEngine.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

using testing::HasSubstr;

// Each handler leaves a different trace: a longer text, a node that vanishes late, a logged error
// or a request to quit. A test can thus tell which button a tap got to.
struct Stall : Component {
    // The names given here are those that the OnClick attributes in StallScene use, so the two
    // have to change together.
    static void Describe(Fields<Stall>& fields) {
        fields.Method("Sell", &Stall::Sell);
        fields.Method("Close", &Stall::Close);
        fields.Method("Break", &Stall::Break);
        fields.Method("Quit", &Stall::Quit);
    }

    // One stroke is added per sale: two taps turn "Sold: " into "Sold: II", which lets a script
    // count the taps that arrived.
    void Sell() { GetNode().At<Text>("Count").Value += "I"; }
    void Close() {
        // The cover stays in the way for a while after its tap, so a script needs "gone" or "wait"
        // before it can reach the shelf.
        CallAfter(1, [this] { GetNode().At("Cover").SetActive(false); });
    }
    // A logged error stops a script that has not allowed it; "allow till" matches a part of this
    // message.
    void Break() { Log::Error("the till is broken"); }
    void Quit() { Engine::Current().RequestQuit(); }
};

// Cover comes last and measures 1000 by 400 over a shelf of 900 by 300, so no part of the shelf
// can be tapped until it is gone. Name lies below it and stays free. The two nodes called Cell are
// there for numbered paths such as "Cell[2]", the tag Fatal on Quit is for the monkey, and the box
// of 20 round "1,000" is too small on purpose, for the "[overflows]" remark.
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

/// A desk of the tool's kind: a number field, a long drop-down, and a pad that tells what the mouse does over it.
struct Desk : Component {
    static void Describe(Fields<Desk>&) {}

    // The list is 400 high and its row 100, so forty entries are far more than it shows at once.
    // Month 33 has 32 rows above it and must be scrolled to.
    void WhenStarted() override {
        std::vector<std::string> months;
        for (int month = 1; month <= 40; ++month) months.push_back(Format("Month {0}", month));
        GetNode().At<Dropdown>("Month").SetOptions(months);
    }
    void EachFrame() override {
        Text& pad = GetNode().At<Text>("Pad/Said");
        const Vec2 wheel = Input::Wheel();
        if (wheel.y != 0) pad.Value += Format("wheel {0} ", wheel.y);
        // The press is looked at before the release, so that a click which begins and ends within
        // one frame is still measured from its own start.
        if (Input::WasPressed(MouseButton::Right)) pressedAt_ = Input::PointerPosition();
        if (Input::WasReleased(MouseButton::Right)) {
            const Vec2 moved = Input::PointerPosition() - pressedAt_;
            // A release at the place of the press adds "right 0,0 "; the blank at the end parts it
            // from the next remark.
            pad.Value += Format("right {0:F0},{1:F0} ", moved.x, moved.y);
        }
    }

    // Outlives the frame of the press, since the release may come many frames later.
    Vec2 pressedAt_{};
};

// Count shows its value in its child Label, so a script can read either node. List starts
// inactive, which means that its entries are out of sight until the drop-down opens it.
constexpr std::string_view DeskScene = R"(<Node><Node name="Desk"><Has.Canvas/><Desk/>
    <Node name="Count" pos="0,700" size="600,100"><Has.Image/><Has.InputField Label="Label" Filter="Integer"/>
        <Node name="Label" anchor="fill"><Has.Text/></Node>
    </Node>
    <Node name="Month" pos="0,400" size="400,100"><Has.Image/><Has.Dropdown Caption="Caption" List="List"/>
        <Node name="Caption" anchor="fill"><Has.Text/></Node>
        <Node name="List" anchor="fill-bottom" pivot="0.5,1" size="400" active="false">
            <Has.Image/><Has.ScrollView Content="Rows"/>
            <Node name="Rows" anchor="fill-top"><ColumnLayout Stretch="true"/>
                <Node size="100"><Has.Image/><Has.Toggle/><Node anchor="fill"><Has.Text/></Node></Node>
            </Node>
        </Node>
    </Node>
    <Node name="Pad" pos="0,-500" size="800,400"><Has.Image/><Node name="Said" anchor="fill"><Has.Text/></Node></Node>
</Node></Node>)";

/// A shop's sign, with a fault of each kind that the layout check finds and some arrangements that are none.
constexpr std::string_view SignScene = R"(<Node><Node name="Sign"><Has.Canvas/>
    <Node name="Plank" pos="0,700" size="800,200"><Has.Image/>
        <Node name="Title" anchor="fill" inset="20"><Has.Text Value="Fresh buns"/></Node>
        <Node name="Shine" size="200"><Has.Image Color="#FFFFFF80"/><MayCoverText Reason="it sweeps across"/></Node>
        <Node name="Sticker" pos="0,-230" size="100"><Has.Image/><MayCoverText Reason="it is stuck on"/></Node>
    </Node>
    <Node name="Tag" pos="0,450" size="200,60"><Has.Text Value="Everything half price" Wrap="false"/></Node>
    <Node name="Row" pos="0,250" size="800,100"><Has.Image/>
        <Node name="Label" anchor="fill"><Has.Text Value="Cinnamon swirl" Align="Left"/></Node>
        <Node name="Dim" anchor="fill"><Has.Image Color="#00000066"/></Node>
        <Node name="Lock" anchor="left" pos="150,0" size="80"><Has.Image/></Node>
    </Node>
    <Node name="Bar" pos="0,-80" size="600,40"><Has.Image/></Node>
    <Node name="Caption" pos="0,-50" size="800,80"><Has.Text Value="Baked at dawn"/></Node>
    <Node name="Price" pos="0,-50" size="200,80"><Has.Text Value="2,000"/></Node>
    <Node name="Stamp" pos="0,-300" size="100"><Has.Image/><MayCoverText/></Node>
    <Node name="Note" pos="0,-300" size="400,60"><Has.Text Value="Sold out"/></Node>
    <Node name="Back" pos="0,-600" size="600,100"><Has.Image/>
        <Node name="Small" size="100,60"><Has.Text Value="Too long for its box" Wrap="false"/></Node>
    </Node>
    <Node name="Shade" pos="0,-600" size="1000,300"><Has.Image Color="#000000"/></Node>
    <Node name="Breezy" pos="0,870" size="300,60"><Has.Text Value="Breezy"/></Node>
    <Node name="Pennant" pos="0,940"><SkeletonRenderer Data="Pennant"/></Node>
    <Node name="Warm" pos="-300,-820" size="300,60"><Has.Text Value="Warm"/>
        <Node name="Ring" anchor="fill" inset="-20"><Has.Image Sprite="Ring"/></Node>
    </Node>
    <Node name="Crumbs" pos="-300,-720"><ParticleEmitter Burst="5" Area="100,20" Size="10" Gravity="0,-200"/></Node>
    <Node name="Cool" pos="300,-820" size="300,60"><Has.Text Value="Cool"/>
        <Node name="Tight" size="20,60"><Has.Image Sprite="Ring"/></Node>
    </Node>
    <Node name="Steam" pos="300,-720">
        <ParticleEmitter Burst="5" Area="100,20" Size="10" Speed="0,80" Spread="0" Delay="5"/>
    </Node>
    <Node name="Board" pos="0,110" size="800,100"><Has.Image/>
        <Node name="Soup" size="100,60"><Has.Text Value="Soup of the day" Wrap="false"/></Node>
        <Node name="Dusk" anchor="fill"><Has.Image Color="#000000EB"/></Node>
    </Node>
    <Node name="Fine" pos="-430,370" size="130,60">
        <Has.Text Value="Fine print" Size="48" MinSize="10" Wrap="false"/>
    </Node>
    <Node name="Rail" pos="300,-180" size="300,60"><Has.Image/><RectClip/>
        <Node name="Days" pos="60,0" size="400,60"><Has.Text Value="Monday Tuesday" Wrap="false"/></Node>
    </Node>
    <Node name="Drawer" pos="-300,-180" size="300,60"><Has.Image/><RectClip/>
        <Node name="Spoons" pos="0,-30" size="280,60"><Has.Text Value="Spoons"/></Node>
    </Node>
</Node></Node>)";

/// What the script printed, and then why it failed, if it did.
std::string Play(const std::string& script, std::uint64_t seed = 1) {
    // Declared first and so destroyed last: the console stays mute for the errors that scripts
    // provoke on purpose until the engine is gone.
    const Log::Sink quiet([](Log::Level, std::string_view) {}, Log::Sink::Console::Mute);
    const TemporaryFolder folder;
    // Lies beside the script, where "include open.inc" finds it, and clears the cover away for the
    // scripts that need the shelf.
    ReplaceFile(folder.Path() / "open.inc", "scene Stall\ntap Cover\ngone Cover\n");
    ReplaceFile(folder.Path() / "test.play", script);

    TestEngine engine;
    // The scene texts use Stall and Desk as elements, so both components are made known before a
    // scene is loaded.
    engine->Components.Add<Stall>();
    engine->Components.Add<Desk>();
    engine.AddContent("Scenes/Stall.xml", StallScene);
    engine.AddContent("Scenes/Desk.xml", DeskScene);
    engine.AddContent("Scenes/Sign.xml", SignScene);
    engine.AddContent("Pennant.svg",
                      R"(<svg width="100" height="20"><g id="cloth"><rect width="100" height="20"/></g></svg>)");
    engine.AddContent("Pennant.skeleton", R"(<Skeleton art="Pennant" origin="50,10" unit="1">
        <Bone name="cloth" pivot="50,10"/><Slot name="cloth" bone="cloth"/>
        <Animation name="droop" duration="2"><Move bone="cloth" keys="0: 0,0; 1: 0,60; 2: 0,0"/></Animation></Skeleton>)");
    engine.AddContent("Ring.svg", R"(<svg width="60" height="60" data-border="20">
        <rect x="2" y="2" width="56" height="56" fill="none" stroke="#FFFFFF" stroke-width="4"/></svg>)");
    // The first words of the script choose the scene. A script that opens with anything else, be
    // it a comment, an include or a plain command, starts in Stall, so a Desk or Sign script must
    // have its scene command at the very start, without a blank before it.
    Scenes::Load(script.starts_with("scene Desk") ? "Desk" : script.starts_with("scene Sign") ? "Sign" : "Stall");

    std::ostringstream out;
    // Finish stands inside the try because it may report a failure too. The reason is appended to
    // what was printed before it, and an exception of another type is left to the test framework.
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
    // The tap on Price sells the second piece, since Price has no button and the press goes to the
    // Cell around it. The last tap hits the broken cell, which is why the count stays at "II" and
    // why "allow till" must come before it. In the dump Cover is missing because it is inactive,
    // while Shelf, which has nothing to say itself, is kept for its children.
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

// The script is meant to fail at its fourteenth line, and getting that far proves the lines before
// it. There the field goes from "34" to empty by two backspaces and then to "7". "Month 33" fits
// one entry, but a bare 2 fits several, and the message names the first two.
TEST(ScriptRunner, FillsFieldsChoosesEntriesAndUsesTheMouseAsTheToolWants) {
    // The filter refuses the letter as a keyboard would; a far entry is wheeled into view.
    EXPECT_THAT(Play(R"(scene Desk
        fill Count 12
        expect Count 12
        fill Count 3x4
        expect Count 34
        tap Count
        key end
        key backspace 2
        type 7
        key enter
        expect Count 7
        choose Month "Month 33"
        expect Month/Caption "Month 33"
        choose Month 2
        tap Pad right
        drag Pad 100 -50 right
        wheel Pad -2
        drag Pad to Count right
        expect Pad "right 0,0 right 148,-74 wheel -2 right 0,1100"
        gone MonthOptions)"),
                HasSubstr("test.play:14: choose Month 2\n  \"Month 2\" and \"Month 12\" both contain"));
    EXPECT_THAT(Play("scene Desk\nchoose Month \"Month 33\"\nexpect Month/Caption \"Month 33\"\nfill Count\nexpect "
                     "Count/Label 1"),
                HasSubstr("test.play:5: expect Count/Label 1\n  it shows \"\""));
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
        {"scene Stall\nfill Count 3", "is no input field"},
        {"scene Stall\nchoose Name x", "is no drop-down"},
        {"key space", "there is no key \"space\""},
        {"scene Stall\ntap Name middle", "a button is \"right\""},
        {"include test.play", "without end"},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(Play(script), HasSubstr(message));
}

TEST(ScriptRunner, AConditionalLineRunsOnlyWhileItsPathIsVisible) {
    // The second tap still finds the cover, as it goes only after a delay of 1; the wait of 1.5
    // outlasts that, and the third tap is skipped. The last line would fail if it ran, because the
    // count never reads "nothing".
    EXPECT_THAT(Play("scene Stall\nif Cover tap Cover\nif Cover tap Cover\nwait 1.5\nif Cover tap Cover\nif "
                     "Stall/Cell[2] tap Cell[2]\n"
                     "expect Count Sold: I\nif Cover expect Count nothing"),
                testing::Not(HasSubstr("test.play")));
    // A condition with nothing after it is an error even though its path is visible here, and a
    // command that does run is checked like one on a line of its own.
    EXPECT_THAT(Play("scene Stall\nif Cover"), HasSubstr("test.play:2: if Cover\n  a line to run is missing"));
    EXPECT_THAT(Play("scene Stall\nif Cover dance"), HasSubstr("no command"));
    // The player's game is no part of a plain scene.
    EXPECT_THAT(Play("scene Stall\nspend"), HasSubstr("there is no game"));
}

TEST(ScriptRunner, ABoundReadsTheNumberThatANodeShows) {
    // Both bounds include their number: 42 is neither below 42 nor above it.
    EXPECT_THAT(Play("scene Desk\nfill Count 42\natleast Count 42\natmost Count/Label 42"),
                testing::Not(HasSubstr("test.play")));
    // The text "1,042" is compared as 1042, not as 1. A text without digits, such as "Sold: ", is
    // a failure of its own and does not count as zero.
    const std::pair<const char*, const char*> cases[] = {
        {"scene Desk\nfill Count 42\natleast Count 43", "test.play:3: atleast Count 43\n  Count is 42, below 43"},
        {"scene Desk\nfill Count 1,042\natmost Count 999", "Count is 1042, above 999"},
        {"scene Stall\natleast Count 1", "Count shows no number"},
        {"scene Stall\natleast Till 1", "it is not visible"},
        {"scene Stall\ncollect", "there is no game"},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(Play(script), HasSubstr(message));
}

TEST(ScriptRunner, TheLayoutCheckNamesEachTextThatRunsOutOfItsBoxOrMeetsAnotherGraphic) {
    // A text on its backing under a shine that says why it may cover it, and one behind an opaque cover, are tidy;
    // so is a text under a tint over its whole backing.
    EXPECT_THAT(Play("scene Sign\ntidy Plank\ntidy Back"), testing::Not(HasSubstr("test.play")));
    // One run over the whole scene gathers the faults in a single message, so the checks below
    // look for parts of the same string. A text "lies under" a graphic that comes after it in the
    // scene and "runs into" one that comes before it.
    const std::string all = Play("scene Sign\ntidy");
    EXPECT_THAT(all, HasSubstr("test.play:2: tidy\n  Sign/Tag \"Everything half price\" runs out of its box"));
    EXPECT_THAT(all, HasSubstr("Sign/Row/Label \"Cinnamon swirl\" lies under Sign/Row/Lock"));
    // Caption spans -90 to -10 in height and Bar -100 to -60, so they share the strip from -90 to
    // -60.
    EXPECT_THAT(all, HasSubstr("Sign/Caption \"Baked at dawn\" runs into Sign/Bar"));
    EXPECT_THAT(all, HasSubstr("Sign/Caption \"Baked at dawn\" lies under Sign/Price \"2,000\""));
    EXPECT_THAT(all, HasSubstr("Sign/Stamp covers Sign/Note \"Sold out\" and says not why it may"));
    // An excuse holds only beside the graphic.
    EXPECT_THAT(all, HasSubstr("Sign/Tag \"Everything half price\" runs into Sign/Plank/Sticker"));
    EXPECT_THAT(all, testing::Not(HasSubstr("Title")));
    // Small does run out of its box, but the opaque Shade after it hides it whole, so there is
    // nothing to read.
    EXPECT_THAT(all, testing::Not(HasSubstr("Small")));
    EXPECT_THAT(all, testing::Not(HasSubstr("Dim")));
    // Particles count where they can fly and fall in a whole life, not only where they are now: the crumbs have not
    // fallen yet, and the steam that rises never comes down to its text. A ring hides nothing of what it rings, and
    // meets only what crosses its line.
    EXPECT_THAT(all, HasSubstr("Sign/Warm \"Warm\" lies under Sign/Crumbs"));
    EXPECT_THAT(all, testing::Not(HasSubstr("Sign/Steam")));
    EXPECT_THAT(all, testing::Not(HasSubstr("Sign/Warm/Ring")));
    EXPECT_THAT(all, HasSubstr("Sign/Cool \"Cool\" lies under Sign/Cool/Tight"));
    // So does a skeleton, at every pose of its animation: the pennant droops onto its text only later.
    EXPECT_THAT(all, HasSubstr("Sign/Breezy \"Breezy\" lies under Sign/Pennant"));
    // Each fault once: two texts that meet are named together only once.
    EXPECT_THAT(all, testing::Not(HasSubstr("Price \"2,000\" runs into Sign/Caption")));
    // A shade just short of opaque is a tint, which leaves the text under it to be read and checked.
    EXPECT_THAT(all, HasSubstr("Sign/Board/Soup \"Soup of the day\" runs out of its box"));
    // Best fit may shrink a text, but not below three quarters of its size.
    EXPECT_THAT(all, HasSubstr("Sign/Fine \"Fine print\" is shrunk to"));
    // A line that its view cuts at the side reads as another word; a row cut at its foot is what a list shows.
    EXPECT_THAT(all, HasSubstr("Sign/Rail/Days \"Monday Tuesday\" is cut short at the side of its view"));
    // The view of Drawer reaches 30 below its middle and Spoons 60, so only its lower half is cut.
    EXPECT_THAT(all, testing::Not(HasSubstr("Spoons")));
    EXPECT_THAT(Play("scene Sign\ntidy Till"), HasSubstr("it is not visible"));
}

TEST(ScriptRunner, AScriptFailsWhenAStartKeptTheSaveAside) {
    const Log::Sink quiet([](Log::Level, std::string_view) {}, Log::Sink::Console::Mute);
    TestPlayer game;
    // Makes sure that there is a save to read and edit.
    game.Logic().SaveUserIngameData(true);
    const std::string sound = PX::IO::DataFileManager::ReadFile("DbSet").value();
    // A save set by hand to a language that the game has no texts for is played in the system's, and kept aside.
    const std::string edited = ReplaceAll(sound, R"("language":"None")", R"("language":"CN_T")");
    // If the replacement found nothing, the second case would play a sound save and fail for a
    // misleading reason.
    ASSERT_NE(edited, sound);
    const std::pair<const std::string&, const char*> cases[] = {
        {sound, ""},
        {edited, "a start kept the save aside as DbSet.damaged-1.appdata"},
    };
    for (const auto& [json, message] : cases) {
        // The save has to be written before the relaunch, because only a new start reads it and
        // decides whether to keep it aside.
        PX::IO::DataFileManager::WriteFile("DbSet", json);
        game.KillAndRelaunch();
        std::ostringstream out;
        try {
            ScriptRunner runner(*game, 1, out);
            std::istringstream script("wait 1");
            runner.Run(script, "test.play");
            runner.Finish();
        } catch (const PlayError& error) {
            out << error.what();
        }
        // Compares the whole output: a sound save must leave it empty, and the complaint stands
        // without a script line before it.
        EXPECT_EQ(out.str(), message);
    }
}

TEST(ScriptRunner, TheMonkeyFollowsItsSeedAndSparesWhatIsFatal) {
    // The monkey may hit the broken cell, hence "allow till". Had it pressed Quit, which is tagged
    // Fatal, the wait after it would fail because the game has quit. Five strokes in a row prove
    // at least five sales.
    const std::string script = "scene Stall\nallow till\nmonkey 100\ndump\nwait 1\nexpect Count IIIII";
    const std::string first = Play(script);
    EXPECT_THAT(first, testing::Not(HasSubstr("test.play")));
    // The dump shows where the monkey left the scene, so equal dumps mean that a seed repeats its
    // run. The next check relies on seeds 1 and 2 ending in different states.
    EXPECT_EQ(Play(script), first);
    EXPECT_NE(Play(script, 2), first);
}

}  // namespace
}  // namespace Quondel
