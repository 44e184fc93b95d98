/*
 * Drags, flings and taps a list that has a page strip nested in it, and reads the result from the
 * anchored position of the content. The rows are 300 + 400 + 2300 = 3000 high in a view of 1000,
 * which gives the range of 2000. How long the finger rests before it lifts decides between a plain
 * drag and a fling.
 */
#include "UiFixture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/PageView.h"

namespace Quondel {
namespace {

/// A list that can move by 2000, with a strip of three pages in its middle.
class ScrollViewTest : public UiFixture {
protected:
    void SetUp() override {
        Show(R"(<Node name="List" size="800,1000"><Has.ScrollView Content="Rows"/>
                    <Node name="Rows" anchor="fill-top"><ColumnLayout Stretch="true"/>
                        <Node name="Button" size="300"><Has.Image/><Has.Button/></Node>
                        <Node name="Strip" size="400"><Has.PageView Content="Pages"/>
                            <Node name="Pages" anchor="fill-left"><RowLayout/>
                                <Node size="800"/><Node size="800" active="false"/><Node size="800"/><Node size="800"/>
                            </Node>
                        </Node>
                        <Node name="Rest" size="2300"/>
                    </Node>
                </Node>)");
    }

    ScrollView& List() const { return At<ScrollView>("List"); }
    PageView& Strip() const { return At<PageView>("List/Rows/Strip"); }
    float Slid() const { return List().Content->AnchoredPosition().y; }
};

TEST_F(ScrollViewTest, ADragMovesTheContentAndCancelsTheClick) {
    int clicks = 0;
    At<Button>("List/Rows/Button").Clicked.Add([&] { ++clicks; });
    Drag("List/Rows/Button", {0, 200});
    EXPECT_NEAR(Slid(), 200, 1);
    // The position runs from 1 at the top to 0 at the bottom: 1 - 200 / 2000 = 0.9.
    EXPECT_NEAR(List().Position().y, 0.9f, 0.001f);
    EXPECT_EQ(clicks, 0);

    Tap("List/Rows/Button");
    EXPECT_EQ(clicks, 0) << "its middle is clipped away";
    // The button's middle is 150 below its top, and 200 of it have slid out, so the middle lies 50
    // above the view. A point 100 lower is 50 inside it.
    Tap("List/Rows/Button", {0, -100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, FlungContentCoastsSpringsBackFromTheEndAndFallsSilent) {
    int events = 0;
    List().Scrolled.Add([&](Vec2) { ++events; });
    Drag("List", {0, 200}, 0);
    engine.Run(0.5f);
    const float caught = Slid();
    EXPECT_GT(caught, 500);
    // A touch stops the coasting content at once, so it stays exactly where it was read before the
    // tap.
    Tap("List");
    engine.Run(1);
    EXPECT_EQ(Slid(), caught);
    Drag("List", {0, -900}, 0);
    engine.Run(3);
    EXPECT_NEAR(Slid(), 0, 0.02f);

    EXPECT_GT(std::exchange(events, 0), 0);
    engine.Run(1);
    EXPECT_EQ(events, 0);
}

TEST_F(ScrollViewTest, PositionsCountWhatWasAddedInThisFrameEvenAtScaleZero) {
    // The clone makes the rows 5300 high, so the bottom is at 5300 - 1000 = 4300. No step runs in
    // between, so the list has to lay out its content itself, and at scale 0 it can measure only
    // in local units.
    At("List/Rows/Rest").Clone(List().Content);
    At("List").SetLocalScale(0);
    List().SetVerticalPosition(0);
    EXPECT_NEAR(Slid(), 4300, 0.1f);
    // Rest begins at 700 and its middle is at 700 + 1150 = 1850; less half the view, that is 1350.
    // The button would give 150 - 500 = -350, which is held at 0.
    List().CentreOn(At("List/Rows/Rest"));
    EXPECT_NEAR(Slid(), 1350, 0.1f);
    List().CentreOn(At("List/Rows/Button"));
    EXPECT_NEAR(Slid(), 0, 0.1f);
}

TEST_F(ScrollViewTest, PagesSnapAndLeaveVerticalDragsAndTheWheelToTheList) {
    std::vector<int> pages;
    Strip().PageChanged.Add([&](int page) { pages.push_back(page); });
    const auto swipe = [&](float distance, float restSeconds) {
        Drag("List/Rows/Strip", {distance, 0}, restSeconds);
        engine.Run(1);
        return Strip().Content->AnchoredPosition().x;
    };
    // After a rest the nearest page wins: 200 of 800 goes back, 500 goes on. A quick flick of 200
    // is enough to turn the page, but at the last page it leads nowhere and reports no change. The
    // inactive page is not counted, so the end is at -1600.
    EXPECT_NEAR(swipe(-200, 0.6f), 0, 0.1f);
    EXPECT_NEAR(swipe(-200, 0), -800, 0.1f);
    EXPECT_NEAR(swipe(-500, 0.6f), -1600, 0.1f);
    EXPECT_NEAR(swipe(-500, 0), -1600, 0.1f);
    EXPECT_THAT(pages, testing::ElementsAre(1, 2));
    EXPECT_NEAR(Slid(), 0, 0.1f);

    Input::Move(PointOf("List/Rows/Strip"));
    Input::TurnWheel({0, -1});
    Drag("List/Rows/Strip", {0, 300});
    // The drag gives 300 and the one wheel step the other 140.
    EXPECT_NEAR(Slid(), 440, 1);
}

}  // namespace
}  // namespace Quondel
