/*
 * Builds small node trees from markup, lets the engine lay them out, and compares the sizes and
 * places with figures worked out by hand. The first test turns each group into one string through
 * Boxes, so that a whole layout is a single comparison. The other tests change a tree that already
 * stands, by its text or by its active and enabled state, and check what follows.
 */
#include "UiFixture.h"
#include "base/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LineLayout.h"

namespace Quondel {
namespace {

using LayoutTest = UiFixture;

/// The group's size, then "left,top WxH" for each active child, from the group's top left.
std::string Boxes(const Node& group) {
    std::string boxes = Format("{0}x{1}:", group.Size().x, group.Size().y);
    for (const Node& child : group.Children()) {
        // Local y grows upwards, so a child below the group's top edge has a negative corner.y.
        // Taking it from 0 instead of negating it prints a plain 0 at the top, never a negative
        // zero.
        const Vec2 corner = Vec2(child.LocalPosition()) + child.LocalRect().At({0, 1}) - group.LocalRect().At({0, 1});
        if (child.IsActive())
            boxes += Format(" {0},{1} {2}x{3}", corner.x, 0 - corner.y, child.Size().x, child.Size().y);
    }
    return boxes;
}

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    const std::string two = "<Node size='100,40' pivot='0,1'/><Node size='60,20' anchor='right'/>";
    // In the first case the width is 5 + 100 + 10 + 60 + 5 = 180 and the height 15 + 40 + 5 = 60;
    // the inactive child takes no room, and the lower one is centred at 15 + (40 - 20) / 2 = 25.
    // In the fifth, the 300 left over is shared 2 to 1, so the first child gets 100 + 200. The
    // grid of 250 fits two cells of 100 and a gap of 10, and half of the spare 40 is its left
    // margin.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"0", "<RowLayout Gap='10' Padding='5' PaddingTop='15'/><Node size='9' active='false'/>" + two,
         "180x60: 5,15 100x40 115,25 60x20"},
        {"200,100", "<ColumnLayout Align='BottomRight'/>" + two, "200x100: 100,40 100x40 140,80 60x20"},
        {"200,0", "<ColumnLayout Stretch='true'/>" + two, "200x60: 0,0 200x40 0,40 200x20"},
        {"300,0", "<RowLayout Equal='true' Gap='20' Align='Top'/>" + two, "300x40: 0,0 140x40 160,0 140x20"},
        {"400,50", "<RowLayout/><Node size='100,50'><LayoutElement Flexible='2'/></Node><Node anchor='fill'/>",
         "400x50: 0,0 300x50 300,0 100x50"},
        {"0",
         "<RowLayout/><Node anchor='fill'><LayoutElement Ignore='true'/></Node>"
         "<Node size='10'><LayoutElement Preferred='70,0' Minimum='30'/></Node>",
         "70x30: 0,0 70x30 0,0 70x30"},
        {"0", "<ColumnLayout Padding='10'/><Node><RowLayout/>" + two + "</Node>", "180x60: 10,10 160x40"},
        {"250,0", "<GridLayout Gap='10'/><Node/>" + two, "250x90: 20,0 100x40 130,0 100x40 20,50 100x40"},
        {"0", "<GridLayout Columns='2' CellSize='50' AlignLastRow='true'/><Node/>" + two,
         "100x100: 0,0 50x50 50,0 50x50 25,50 50x50"},
        {"500", "<RowLayout/><SizeFitter FitHeight='true'/><Node size='100'/>", "500x100: 200,0 100x100"},
        {"0", "<GridLayout Padding='4'/>", "8x8:"},
    };
    for (const auto& [size, content, expected] : cases) {
        Show(Format("<Node name='Group' size='{0}'>{1}</Node>", size, content));
        EXPECT_EQ(Boxes(At("Group")), expected) << content;
        // A further pass starts from sizes that the layout itself has written, and must arrive at
        // the same result.
        engine.Step();
        EXPECT_EQ(Boxes(At("Group")), expected) << "a frame later: " << content;
    }
}

TEST_F(LayoutTest, ATextWrapsInTheWidthThatIsLeftAndItsGroupsFollowInOneFrame) {
    Show(R"(<Node name="Panel" size="500,0"><ColumnLayout/>
                <Node name="Row"><RowLayout/><Node size="100,10"/><Node name="Words"><Has.Text Value="Boo"/></Node></Node>
            </Node>)");
    Text& text = At<Text>("Panel/Row/Words");
    const Vec2 oneWord = text.GetNode().Size();

    text.Value = "A ghost with a sweet tooth has eaten every one of the moon cookies";
    engine.Step();
    // The row has 500 and its fixed child takes 100, which leaves 400 for the words. Their height
    // depends on that width, so one step has to settle widths first and then heights up to the
    // panel.
    EXPECT_NEAR(text.GetNode().Size().x, 400, 0.01f);
    EXPECT_FALSE(text.Overflows());
    EXPECT_GT(At("Panel").Size().y, 2 * oneWord.y);

    text.Value = "Boo";
    engine.Step();
    EXPECT_EQ(At("Panel/Row").Size(), oneWord + Vec2(100, 0));
}

TEST_F(LayoutTest, AGroupCanBeFittedWhileInactiveAndSwitchedOff) {
    Show(
        "<Node name='List' size='100,999' active='false'><ColumnLayout/><Node name='A' size='30'/><Node "
        "size='20'/></Node>");
    ColumnLayout& column = At<ColumnLayout>("List");
    // The width of 100 stays and only the height goes from 999 to 30 + 20 = 50, without a step and
    // while the list is inactive.
    column.Fit(1);
    EXPECT_EQ(Boxes(At("List")), "100x50: 35,0 30x30 40,30 20x20");

    column.SetActive(true);
    column.SetEnabled(false);
    // The moved node becomes the last child, but with the layout disabled both keep their places;
    // only enabling it again stacks them in the new order.
    At("List/A").MoveToFront();
    engine.Step();
    EXPECT_EQ(Boxes(At("List")), "100x50: 40,30 20x20 35,0 30x30");
    column.SetEnabled(true);
    engine.Step();
    EXPECT_EQ(Boxes(At("List")), "100x50: 40,0 20x20 35,20 30x30");
}

}  // namespace
}  // namespace Quondel
