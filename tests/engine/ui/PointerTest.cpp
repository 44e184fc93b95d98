/*
 * Sends made-up touches, keys and wheel turns through Input and checks which events reach a
 * handler, and in what order. SetUp subscribes to the trigger's events and writes their names into
 * one string, which each pointer test reads and empties through TakeCalls. Input waits for an
 * engine step before it is delivered, so several calls before one step belong to the same frame.
 */
#include "UiFixture.h"
#include "engine/ui/controls/PointerTrigger.h"

namespace Quondel {
namespace {

class PointerTest : public UiFixture {
protected:
    void SetUp() override {
        // The handler sits on Pad while the fully transparent Picture inside it is what the finger
        // meets, so an event has to climb from child to parent. Cover is a later sibling and
        // therefore lies above both once it is active.
        Show(R"(<Node name="Pad" size="600"><PointerTrigger/>
                    <Node name="Picture" size="400"><Has.Image Color="#FFFFFF00"/></Node>
                </Node>
                <Node name="Cover" size="600" active="false"><InvisibleUIGraphic/></Node>)");
        PointerTrigger& pad = At<PointerTrigger>("Pad");
        const auto record = [this](Event<const PointerEvent&>& event, const char* name) {
            event.Add([this, name](const PointerEvent&) {
                // Repeats in a row are written once, so the many drag events of a long move read
                // as a single "drag ".
                if (!calls.ends_with(name)) calls += name;
            });
        };
        record(pad.Pressed, "down ");
        record(pad.Released, "up ");
        record(pad.Clicked, "click ");
        record(pad.DragBegan, "begin ");
        record(pad.Dragged, "drag ");
        record(pad.DragEnded, "end ");
        record(pad.Exited, "exit ");
    }

    std::string TakeCalls() { return std::exchange(calls, ""); }

    std::string calls;
};

TEST_F(PointerTest, EventsRiseFromTheTopmostGraphicToItsNearestHandler) {
    Tap("Pad");
    EXPECT_EQ(TakeCalls(), "down up click ");
    Drag("Pad", {10, 0});
    EXPECT_EQ(TakeCalls(), "down up click ") << "within the threshold";
    // Pad reaches 300 from its middle, so a move of 450 ends outside it. The drag goes on after
    // the exit because the press began on the pad.
    Drag("Pad", {450, 0});
    EXPECT_EQ(TakeCalls(), "down begin drag exit drag up end ");

    At("Cover").SetActive(true);
    Tap("Pad");
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(PointerTest, ACancelledTouchIsReleasedWithoutAClick) {
    Input::Press(PointOf("Pad"), 3);
    Input::CancelTouches();
    Input::Release(PointOf("Pad"), 3);
    engine.Step();
    EXPECT_EQ(TakeCalls(), "down up exit ");
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(PointerTest, WithoutMultiTouchASecondFingerIsOnlyCounted) {
    Input::SetMultiTouch(false);
    // 500 from the middle is outside Pad but still on the canvas, whose half width is 540. The
    // first finger thus touches nothing, and the second, though on the pad, raises no event.
    Input::Press(PointOf("Pad", {500, 0}), 0);
    Input::Press(PointOf("Pad"), 1);
    engine.Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::Release(PointOf("Pad"), 1);
    engine.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(PointerTest, AHandlerMayThrowOrDestroyItsOwnTree) {
    PointerTrigger& pad = At<PointerTrigger>("Pad");
    pad.Pressed.Add([](const PointerEvent&) { throw std::runtime_error("oops"); });
    // The canvas is gone before the drag could report its end, so "end " is missing. The recorders
    // were added first, which is why "down " is written before the throwing handler runs.
    pad.Released.Add([this](const PointerEvent&) { canvas->DestroyImmediately(); });
    Drag("Pad", {100, 0});
    EXPECT_EQ(TakeCalls(), "down begin drag up ");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("oops")));
}

TEST_F(PointerTest, KeysButtonsAndTheWheelLastOneFrame) {
    const auto state = [] {
        return std::tuple(Input::WasPressed(Key::Back), Input::WasPressed(MouseButton::Right), Input::Wheel().y);
    };
    Input::PressKey(Key::Back);
    Input::SetRightButton(true);
    Input::TurnWheel({0, 1});
    // Turns within one frame add up: 1 + 2 = 3.
    Input::TurnWheel({0, 2});
    engine.Step();
    EXPECT_EQ(state(), std::tuple(true, true, 3.0f));
    engine.Step();
    EXPECT_EQ(state(), std::tuple(false, false, 0.0f));
}

}  // namespace
}  // namespace Quondel
