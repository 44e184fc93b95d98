/*
 * Plays taps, key presses and typed text into buttons, toggles, input fields and dropdowns, and
 * checks their values, events and looks. Each test shows markup on a canvas, finds controls by
 * node path and then acts through the input functions, with engine steps to let the controls
 * respond. Helpers build the shop and the input field that several tests share. Tests that loop
 * over input field settings destroy the canvas after each round, since the next round shows a new
 * one.
 */
#include "UiFixture.h"
#include "engine/render/Display.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

struct Shop : Component {
    static void Describe(Fields<Shop>& fields) { fields.Method("Buy", &Shop::Buy); }
    void Buy() { ++Sales; }
    int Sales = 0;
};

class ControlsTest : public UiFixture {
protected:
    // The type must be registered before the markup that names it is shown. Shop and the group sit
    // on the canvas itself, which the empty path finds, and the button's OnClick finds Buy there,
    // above its own node.
    void ShowShop() {
        engine->Components.Add<Shop>();
        Show(R"(<Shop/><CanvasGroup/>
                <Node name="Buy" size="300" scale="2"><Has.Image Color="#FF0000"/><Has.Button OnClick="Buy"/></Node>)");
    }

    InputField& ShowField(const std::string& settings) {
        Show(R"(<Node name="Field" size="300,100"><Has.Image/>
                    <Has.InputField Label="Label" Caret="Caret" Placeholder="Hint" )" +
             settings + R"(/>
                    <Node name="Label" anchor="fill"><Has.Text Align="Left"/></Node>
                    <Node name="Caret"/><Node name="Hint"/>
                </Node>)");
        // The tap starts editing, without which typed text would not reach the field. The returned
        // reference belongs to the canvas and ends with it.
        Tap("Field");
        return At<InputField>("Field");
    }

    // The text and then the keys are queued in order, and a single step handles them all in one
    // frame.
    void Type(std::string_view text, const std::vector<Key>& keysAfter = {}) {
        Input::Type(text);
        for (const Key key : keysAfter) Input::PressKey(key);
        engine.Step();
    }
};

TEST_F(ControlsTest, AButtonWorksAndKeepsItsColourOnlyWhileItAndItsGroupsAllow) {
    ShowShop();
    Button& button = At<Button>("Buy");
    int clicks = 0;
    button.Clicked.Add([&] { ++clicks; });

    // The round in which both allow the click must come first: the counts reach 1 there and have
    // to stay at 1 in the other two.
    for (const auto& [own, group] : {std::pair(true, true), {false, true}, {true, false}}) {
        button.Interactable = own;
        At<CanvasGroup>("").Interactable = group;
        Tap("Buy");
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(At<Shop>("").Sales, 1);
        const Color middle = Display::CaptureScreen().Sample(Vec2(0.5f));
        // Full red differs from green by 1. The colour must lose that clear lead as soon as the
        // button or its group disallows it.
        EXPECT_EQ(middle.R - middle.G > 0.5f, own && group);
    }
}

TEST_F(ControlsTest, AButtonSquashesUnderTheFingerAndAlwaysGetsItsScaleBack) {
    ShowShop();
    Node& button = At("Buy");
    Input::Press(PointOf("Buy"));
    engine.Run(0.5f);
    EXPECT_LT(button.LocalScale().x, 1.9f);
    Input::Release(PointOf("Buy"));
    engine.Run(0.5f);
    EXPECT_EQ(button.LocalScale().x, 2);

    // The tap leaves the squash under way, and switching the button off must restore the scale at
    // once, with no step in between. The comparison is exact, so repeated presses cannot make the
    // size drift.
    Tap("Buy");
    button.SetActive(false);
    EXPECT_EQ(button.LocalScale().x, 2);
}

TEST_F(ControlsTest, AClickAtTheVeryEdgeSurvivesTheSquash) {
    ShowShop();
    // Half of the size of 300 is 150, so this is 3 units inside the edge. A button squashed below
    // 1.9 of its scale of 2 reaches less than 142.5 units, which leaves the finger outside it. The
    // point is worked out before the press, while the button has its full size.
    const Vec2 edge = PointOf("Buy", {147, 0});
    Input::Press(edge);
    engine.Run(0.3f);
    Input::Release(edge);
    engine.Step();
    EXPECT_EQ(At<Shop>("").Sales, 1);
}

TEST_F(ControlsTest, AToggleShowsItsStateAndTellsOnlyOfLoudChanges) {
    Show(
        R"(<Node name="Sound" size="200"><Has.Image/><Has.Toggle IsOn="true" OffView="Cross"/><Node name="Cross"/></Node>)");
    Toggle& toggle = At<Toggle>("Sound");
    std::vector<bool> changes;
    toggle.Changed.Add([&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(At("Sound/Cross").IsActive());

    // The tap turns the toggle off and is the one change reported. Setting it to off again changes
    // nothing, and the silent call tells nobody.
    Tap("Sound");
    EXPECT_TRUE(At("Sound/Cross").IsActive());
    toggle.SetOn(false);
    toggle.SetOnSilently(true);
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(ControlsTest, AFieldFiltersWhatIsTyped) {
    // Tabs and line breaks are dropped, but angle brackets stay as text. An integer keeps a minus
    // at its start alone, and a decimal keeps its first point. The limit counts characters, not
    // bytes: each of these Korean ones takes three bytes in UTF-8.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "a\tb\n<c>", "ab<c>"},
        {"Filter='Integer'", "-1x.2-3", "-123"},
        {"Filter='Decimal'", "1.5.e2", "1.52"},
        {"CharacterLimit='3'", "유령사탕", "유령사"},
    };
    for (const auto& [settings, typed, expected] : cases) {
        const InputField& field = ShowField(settings);
        Type(typed);
        EXPECT_EQ(field.Value(), expected);
        canvas->DestroyImmediately();
    }
}

TEST_F(ControlsTest, AFieldIsEditedByCharactersAndKeepsItsKeysToItself) {
    InputField& field = ShowField("");
    std::vector<std::string> events;
    field.Changed.Add([&](const std::string& value) { events.push_back(value); });
    field.EditEnded.Add([&](const std::string&) { events.push_back("ended"); });

    // Left puts the caret before the last character, so Backspace removes the middle one. After
    // Home, Backspace has nothing to remove and sends no event, and Delete takes the first
    // character.
    Type("가나다", {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete});
    Type("x", {Key::Back});
    // Back ends the editing and is used up by the field, so the rest of the game must not see it.
    // What is typed afterwards goes nowhere.
    EXPECT_FALSE(Input::WasPressed(Key::Back));
    Type("ignored");
    Tap("Field");
    // A tap far outside the field ends the editing a second time. Clearing the value silently adds
    // no event but still brings the hint back.
    Tap("Field", {0, 500});
    field.SetValueSilently("");
    EXPECT_THAT(events, ElementsAre("가나다", "가다", "다", "x다", "ended", "ended"));
    EXPECT_TRUE(At("Field/Hint").IsActive());
}

TEST_F(ControlsTest, TheArrowKeysStepANumberAndMoveTheCaretInText) {
    // Up and Down add or subtract the step, which is 1 if not set, and 1.5 ends at a clean "1.6".
    // An empty value or a lone minus counts as 0. Without a number filter Up moves the caret to
    // the start, so Delete removes the "a".
    const std::tuple<const char*, const char*, std::vector<Key>, const char*> cases[] = {
        {"Filter='Decimal' IncreaseValue='0.1'", "1.5", {Key::Up, Key::Up, Key::Down}, "1.6"},
        {"Filter='Integer'", "", {Key::Down, Key::Down}, "-2"},
        {"Filter='Integer' IncreaseValue='5'", "-", {Key::Up}, "5"},
        {"", "ab", {Key::Up, Key::Delete, Key::Down}, "b"},
    };
    for (const auto& [settings, typed, keys, expected] : cases) {
        SCOPED_TRACE(settings);
        const InputField& field = ShowField(settings);
        Type(typed, keys);
        EXPECT_EQ(field.Value(), expected);
        canvas->DestroyImmediately();
    }
}

TEST_F(ControlsTest, ALongValueScrollsToKeepTheCaretInTheField) {
    ShowField("");
    const Text& label = At<Text>("Field/Label");
    Type("first and a great many more words to the last");
    EXPECT_THAT(label.Value, testing::EndsWith("last"));
    EXPECT_FALSE(label.Overflows());
    // The field is 300 wide, so its right edge is at 150 from the middle. The caret must be near
    // that edge but not past it.
    EXPECT_THAT(At("Field/Caret").LocalPosition().x, testing::AllOf(testing::Gt(100), testing::Le(150)));
    // Enter ends the editing, and the label goes back to showing the beginning of the value.
    Type("", {Key::Enter});
    EXPECT_THAT(label.Value, testing::StartsWith("first"));
}

TEST_F(ControlsTest, ADropdownOpensAboveEverythingAndWithinTheScreen) {
    Show(R"(<Node name="Mode" anchor="bottom" size="400,100"><Has.Image/><Has.Dropdown Caption="Caption" List="List"/>
                <Node name="Caption" anchor="fill"><Has.Text/></Node>
                <Node name="List" anchor="fill-bottom" pivot="0.5,1" size="800" active="false">
                    <Has.ScrollView Content="Rows"/>
                    <Node name="Rows" anchor="fill-top"><ColumnLayout Stretch="true"/>
                        <Node size="100"><Has.Image/><Has.Toggle/><Node anchor="fill"><Has.Text/></Node></Node>
                    </Node>
                </Node>
            </Node>
            <Node name="Later" anchor="bottom" pos="0,100" size="900"><Has.Image/></Node>)");
    Dropdown& dropdown = At<Dropdown>("Mode");
    std::vector<int> changes;
    dropdown.Changed.Add([&](int index) { changes.push_back(index); });
    dropdown.SetOptions({"Normal", "Boss", "Story"});

    Tap("Mode");
    // The open list is found under the canvas, not under Mode. It is as wide as the control, and
    // three rows of 100 need just 300 of the 800 it may take.
    EXPECT_NEAR(glm::distance(At("ModeOptions/List").Size(), Vec2(400, 300)), 0, 0.01f);
    // Later is drawn after Mode, so the tap reaches the option only if the open list lies above
    // it.
    Tap("ModeOptions/List/Rows/Option1");
    EXPECT_EQ(At<Text>("Mode/Caption").Value, "Boss");
    EXPECT_FALSE(canvas->Find("ModeOptions"));

    // Deactivation has to come last, since an inactive dropdown could not be tapped open for
    // another round.
    const Action waysOut[] = {[&] { Tap("Later"); }, [&] { Type("", {Key::Back}); },
                              [&] { dropdown.SetActive(false); }};
    for (const Action& leave : waysOut) {
        Tap("Mode");
        EXPECT_TRUE(dropdown.IsOpen());
        leave();
        EXPECT_FALSE(dropdown.IsOpen());
    }
    // An index past the end becomes the last one, 2. The three ways out chose nothing, so the list
    // of changes holds just the tapped option and this one.
    dropdown.SetValue(99);
    EXPECT_THAT(changes, ElementsAre(1, 2));
}

}  // namespace
}  // namespace Quondel
