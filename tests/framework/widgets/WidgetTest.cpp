/*
 * Covers small interface parts, some on nodes built in a test engine and some as plain objects:
 * pooled cells, an animated number, a numeric input field, scrolling, picture resizing and time
 * texts. The engine-based tests change a state, advance the engine by frames and then look at the
 * result.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "framework/dialogs/DialogUIBackImage.h"
#include "framework/ui/ScrollInertia.h"
#include "framework/util/PXUtil.h"
#include "framework/widgets/AnimatableNumberUi.h"
#include "framework/widgets/InputFieldControl.h"
#include "support/FrameworkTest.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

using Widgets = FrameworkTest;

TEST_F(Widgets, PooledCellsComeBackInTheirOrderAndTheLastFillsAGap) {
    const Ref<Node> list = engine_.Build("<Node><Node name='Cell'/></Node>");
    InHierarchyPrefabFactory<Node> cells;
    cells.TryInit(list->Child("Cell"));
    const Ref<Node> c = cells.GetAt(2), a = cells.GetAt(0), b = cells.GetAt(1);

    cells.DoCleanup();
    EXPECT_FALSE(a->IsActive());
    // A braced list is evaluated from left to right, so the three Pop calls happen in the order in
    // which their results are compared.
    EXPECT_THAT((std::vector{cells.Pop(), cells.Pop(), cells.Pop()}), ElementsAre(a, b, c));

    cells.OnFree(a);
    // Freeing a cell twice must count once, leaving two of the three alive. The last cell, c, then
    // moves into the gap at index 0.
    cells.OnFree(a);
    EXPECT_EQ(cells.LiveCount(), 2);
    EXPECT_EQ(cells.GetAt(0), c);

    a->DestroyImmediately();
    // The spare cell was destroyed from outside, so Pop has to hand out another one instead of the
    // dead node.
    EXPECT_TRUE(cells.Pop());
    cells.FreeAlloc(3);
    EXPECT_EQ(list->ChildCount(), 1 + 3 + 4);
}

TEST_F(Widgets, ANumberJumpsToItsFirstValueThenCountsAndPulses) {
    AnimatableNumberUi number(*engine_.Build("<Text/>")->Get<Component>());
    std::vector<int> shown;
    float strongest = 0;
    number.OnIntValueChanged = [&](int value) { shown.push_back(value); };
    number.OnUpdateAnimation = [&](float power) { strongest = std::max(strongest, power); };

    number.SetValue(100);
    EXPECT_THAT(shown, ElementsAre(100));
    EXPECT_FALSE(number.IsOnAnimation());

    number.SetValue(600);
    int frames = 0;
    // The limit of 600 frames ends the loop even if the number never arrives, and the check on the
    // frame count then fails.
    for (; shown.back() != 600 && frames < 600; ++frames) {
        number.Update(TestEngine::FrameSeconds);
        engine_.Step();
    }
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_GT(strongest, 0.9f);
    engine_.Run(1.2f);
    EXPECT_FALSE(number.IsOnAnimation());
}

TEST_F(Widgets, ArrowKeysStepANumberField) {
    const struct {
        const char *Filter, *Before;
        Key Pressed;
        const char* After;
    } cases[] = {
        {"Integer", "7", Key::Up, "9"},
        {"Integer", "-", Key::Down, "-2"},
        {"Integer", "2147483647", Key::Up, "2147483647"},
        {"Decimal", "0.1", Key::Up, "3"},
        {"Any", "7", Key::Up, "7"},
    };
    for (const auto& [filter, before, key, after] : cases) {
        const Ref<Node> node = engine_.Build(
            Format("<Input Filter='{0}' Value='{1}'><InputFieldControl IncreaseValue='2.9'/></Input>", filter, before));
        node->Get<InputField>()->BeginEditing();
        Input::PressKey(key);
        engine_.Step();
        EXPECT_EQ(node->Get<InputField>()->Value(), after);
    }
}

TEST(ScrollInertia, SlowsDownAndComesToRest) {
    PX::UI::ScrollInertia inertia;
    inertia.BeginDrag();
    inertia.Drag({100, 0});
    inertia.Update(1);
    inertia.EndDrag();
    EXPECT_TRUE(inertia.Update(1));
    // A drag of 100 in one second is down to 13.5 one second after release. Two more seconds bring
    // it to rest, and Update reports that by returning false.
    EXPECT_FLOAT_EQ(inertia.MoveVector({}).x, 13.5f);
    EXPECT_FALSE(inertia.Update(2));
    EXPECT_FALSE(inertia.IsMoving());
}

TEST(DialogUIBackImage, ResizingRoundsHalvesToEvenAndStaysInsideTheSource) {
    using BackImage = PX::UI::DialogUIBackImage;
    using enum BackImage::ImageFilterMode;
    // An odd size shows the rounding: half of 5 is 2.5, which gives 2. Tripled, it has 15 × 15 =
    // 225 pixels, and all must stay pure red, so no filter may mix in anything from beyond the
    // edge.
    Texture source({5, 5});
    std::ranges::fill(source.EditPixels(), Pixel{255, 0, 0, 255});
    for (const BackImage::ImageFilterMode mode : {Nearest, Biliner, Average}) {
        EXPECT_EQ(BackImage::ResizeTexture(source, mode, 0.5f).Size(), Int2(2, 2));
        EXPECT_THAT(BackImage::ResizeTexture(source, mode, 3).Pixels(),
                    testing::Contains(Pixel{255, 0, 0, 255}).Times(225));
    }
}

TEST(PXUtil, WritesTimesInTheirLargestUnits) {
    // Seconds are left out once there are minutes, and a zero part is skipped: 3659 is 1 h 0 min
    // 59 s and gives "1h". With formats passed in, as below, the seconds are kept.
    const std::pair<int, const char*> cases[] = {
        {-5, "-5s"}, {59, "59s"}, {3599, "59m"}, {3659, "1h"}, {7325, "2h 2m"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PXUtil::TimeToString(seconds), text);
    EXPECT_EQ(PXUtil::TimeToString(75, "{0}h", "{0}m", "{0}s"), "1m15s");
}

}  // namespace
}  // namespace Quondel
