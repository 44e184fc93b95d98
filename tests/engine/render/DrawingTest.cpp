/*
 * Renders small scenes and compares single pixels, pointer hits and drawing statistics with what
 * the scene should give. The fixture's window, camera and canvases share one scale, so the same
 * coordinates serve for placing a node, probing a pixel and pointing at it. Pictures are written
 * as SVG text and registered as content before anything loads them by name. A screen capture draws
 * the scene anew, so a test changes a node and then simply probes again.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/render/Atlas.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
constexpr Color Black = Color::Black();

/// A screen of 180 x 320 on which a unit of the world or of a canvas is a pixel, and the origin is in the middle.
class Drawing : public testing::Test {
protected:
    // Point counts from the middle of the screen, with y upwards.
    struct Probe {
        Int2 Point;
        Color Expected;
    };

    // A half height of 160 on a window 320 high makes one world unit one pixel. "Halves" is red
    // above and blue below, which exposes flips, crops and wrong tiling. Its green spot in the top
    // right corner is hidden unless asked for by name.
    Drawing() {
        Screen::SetWindowSize({180, 320});
        camera = engine.Build(R"(<Node tag="MainCamera"><Camera HalfHeight="160"/></Node>)")->Get<Camera>();
        AddPicture("Halves", "", R"(<g id="top"><rect width="40" height="20" fill="#F00"/></g>
                                    <g id="bottom"><rect y="20" width="40" height="20" fill="#00F"/></g>
                                    <g id="spot" display="none"><rect x="30" width="10" height="10" fill="#0F0"/></g>)");
    }

    void AddPicture(const std::string& name, std::string_view attributes, std::string_view shapes) {
        engine.AddContent(name + ".svg", Format(R"(<svg width="40" height="40" {0}>{1}</svg>)", attributes, shapes));
    }

    // The reference size equals the window's, so the canvas is not scaled. Extra attributes for
    // the canvas itself go into fields.
    Ref<Node> BuildCanvas(std::string_view children, std::string_view fields = "") {
        return engine.Build(Format(R"(<Node><Has.Canvas ReferenceSize="180,320" {0}/>{1}</Node>)", fields, children));
    }

    // A tolerance of 0.03 on each channel, about 7 steps of 255, absorbs rounding and blending but
    // not a wrong colour.
    void ExpectPixels(const std::vector<Probe>& probes) {
        const Texture screen = Display::CaptureScreen();
        for (const auto& [point, expected] : probes) {
            const Color seen = screen.At(screen.Width() / 2 + point.X, screen.Height() / 2 + point.Y);
            const Color error = seen - expected;
            EXPECT_LT(std::max({std::abs(error.R), std::abs(error.G), std::abs(error.B)}), 0.03f)
                << point.ToString() << " is " << seen.R << ", " << seen.G << ", " << seen.B;
        }
    }

    // Takes world coordinates, which agree with those of ExpectPixels as long as the camera stays
    // at the origin with its first height. Gives an empty name when nothing is hit.
    std::string TopmostAt(Vec2 point) {
        const Ref<Graphic> graphic = Graphic::TopmostAt(camera->WorldToScreen(point));
        return graphic ? graphic->GetNode().Name : "";
    }

    LogCapture log;
    TestEngine engine;
    Ref<Camera> camera;
};

TEST_F(Drawing, SpritesImagesAndPaints) {
    AddPicture("Frame", R"(data-border="10")",
               R"(<rect width="40" height="40" fill="#F00"/><rect x="10" y="10" width="20" height="20" fill="#0F0"/>)");
    AddPicture("Dress", "", R"(<g id="top"><rect width="20" height="20" fill="#0F0"/></g>)");
    // "Dress" has just a "top", half as wide as the one in "Halves". It replaces that part whole,
    // so the upper right is empty, while the bottom still comes from the picture underneath.
    engine.AddContent("Dressed.sprite", R"(<Sprite art="Dress" under="Halves"/>)");
    engine.AddContent("Cropped.sprite", R"(<Sprite art="Halves" crop="0,20,40,20"/>)");

    // The node covers x from -80 to 80 and y from -50 to 50. Sprites ignore that size unless
    // tiled, and tiles start at the bottom: blue up to -30, red up to -10, blue again. The frame's
    // border stays 10 wide, so x = -62 is green; plain stretching would make it 40 wide and red
    // there. A fill cuts the finished shape: a quarter from the left ends at x = -40. Clockwise
    // starts at the top, and 0.375 of a turn ends at the lower right.
    const std::pair<std::string, std::vector<Probe>> cases[] = {
        {R"(SpriteRenderer Sprite="Halves" PixelsPerUnit="1")", {{{15, 15}, Red}, {{0, -15}, Blue}, {{22, 5}, Black}}},
        {R"(SpriteRenderer Sprite="Halves" PixelsPerUnit="0.5" FlipY="true")", {{{0, 35}, Blue}, {{0, -35}, Red}}},
        {R"(SpriteRenderer Sprite="Halves" PixelsPerUnit="1" Mode="Tiled")",
         {{{0, -40}, Blue}, {{0, -20}, Red}, {{75, 0}, Blue}, {{0, 55}, Black}}},
        {R"(Has.Image Sprite="Halves" Grey="true")", {{{0, 10}, {0.3f, 0.3f, 0.3f}}}},
        {R"(Has.Image Sprite="Halves" FillPhase="0.5" FillColor="#00FF00")", {{{0, 10}, {0.5f, 0.5f, 0}}}},
        {R"(Has.Image Sprite="Halves" FillPhase="0.5" Color="#FFFFFF/0.5")", {{{0, 10}, {0.5f, 0.25f, 0.25f}}}},
        {R"(Has.Image Sprite="Halves" KeepAspect="true")", {{{45, 45}, Red}, {{55, 45}, Black}}},
        {R"(Has.Image Sprite="Dressed")", {{{-40, 25}, Green}, {{40, 25}, Black}, {{40, -25}, Blue}}},
        {R"(Has.Image Sprite="Cropped")", {{{0, 45}, Blue}, {{0, -45}, Blue}}},
        {R"(Has.Image Sprite="Frame")", {{{-75, 0}, Red}, {{-62, 0}, Green}, {{0, 35}, Green}, {{79, 49}, Red}}},
        {R"(Has.Image Sprite="Frame" Fill="Left" FillAmount="0.25")", {{{-45, 0}, Green}, {{-35, 0}, Black}}},
        {R"(Has.Image Color="#FF0000" Fill="Top" FillAmount="0.25")", {{{0, 30}, Red}, {{0, 20}, Black}}},
        {R"(Has.Image Sprite="Halves" Fill="Clockwise" FillAmount="0.375")",
         {{{78, 48}, Red}, {{70, -10}, Blue}, {{10, -40}, Black}, {{-10, 40}, Black}, {{85, 5}, Black}}},
        {R"(LineRenderer PixelsWide="4"><Lines From="-50,-50" To="50,50" Color="#00FF00"/></LineRenderer><Node)",
         {{{30, 30}, Green}, {{30, 20}, Black}}},
    };
    for (const auto& [component, probes] : cases) {
        SCOPED_TRACE(component);
        // Every entry is closed by the "/>" here. The LineRenderer has a child and closes itself,
        // so its entry ends in an open "<Node" for this to finish.
        const Ref<Node> canvas = BuildCanvas(Format(R"(<Node size="160,100"><{0}/></Node>)", component));
        ExpectPixels(probes);
        // The canvas must go before the next case, or its picture would stay on the screen and be
        // probed again.
        canvas->DestroyImmediately();
    }
}

TEST_F(Drawing, APartKeepsItsPlaceInThePictureAndATextureItsChanges) {
    const Ref<Image> image = BuildCanvas(R"(<Node size="40"><Has.Image Sprite="Halves"/></Node>)")->GetInTree<Image>();
    EXPECT_EQ(image->Sprite->Part("none"), nullptr);
    // The spot is hidden in the whole picture but can be had as a part. It is drawn in its own
    // corner, x and y from 10 to 20, and not stretched over the image.
    image->Sprite = image->Sprite->Part("spot");
    ExpectPixels({{{15, 15}, Green}, {{5, 15}, Black}, {{15, 5}, Black}});

    const auto texture = std::make_shared<Texture>(Int2{1, 2});
    image->Sprite = Sprite::FromTexture(texture);
    ExpectPixels({{{0, 15}, Black}});
    // The texture has already been drawn once, so the change must reach the screen without a new
    // sprite. Row 1 is the upper one.
    texture->Set(0, 1, Red);
    ExpectPixels({{{0, 15}, Red}, {{0, -15}, Black}});
}

TEST_F(Drawing, EdgesHaveNoDarkFringe) {
    AddPicture("Disc", "", R"(<circle cx="20" cy="20" r="15" fill="#FFF"/>)");
    camera->Background = Color::White();
    // The odd offset, angle and scale make the edge pixels a blend of disc and transparency. White
    // on white must stay white, so any darker pixel means that the colour of transparent pixels
    // was mixed in.
    engine.Build(R"(<Node pos="0.4,0.3" rotation="20"><SpriteRenderer Sprite="Disc" PixelsPerUnit="0.9"/></Node>)");
    const Texture screen = Display::CaptureScreen();
    EXPECT_GE(std::ranges::min(screen.Pixels(), {}, &Pixel::R).R, 253);
}

TEST_F(Drawing, TheEyeAndThePointerAgreeOnWhatIsOnTop) {
    BuildCanvas(R"(<Node name="Popup" pos="60,0" size="20"><Has.Image Color="#0000FF"/></Node>)",
                R"(SortingLayer="HUD")");
    // "Raised" comes before "Back" in the tree and is above it only through its sorting order. An
    // alpha of 0 hides "Unseen" from the eye but not from the pointer, while BlocksPointer="false"
    // does the reverse. The clip cuts both the image and the sprite inside it to 20 x 20.
    BuildCanvas(R"(
        <Node name="Raised" pos="-60,0" size="20">
          <Has.Canvas OverrideSorting="true" SortingOrder="1"/><Has.Image Color="#0000FF"/>
        </Node>
        <Node name="Back" anchor="fill"><Has.Image Color="#FF0000"/></Node>
        <Node name="Unseen" pos="0,140" size="20"><CanvasGroup Alpha="0"/><Has.Image/></Node>
        <Node pos="0,100" size="20"><CanvasGroup Alpha="0.5" BlocksPointer="false"/><Has.Image Color="#00FF00"/></Node>
        <Node size="20"><RectClip/>
          <Node name="Clipped" size="60"><Has.Image Color="#00FF00"/></Node>
          <Node pos="0,-25"><SpriteRenderer Sprite="Halves" PixelsPerUnit="1" FlipY="true"/></Node>
        </Node>)");
    // The first sprite is lifted over the canvas by its order. The second has a higher order but a
    // lower layer, and the layer decides, so it stays hidden behind "Back".
    engine.Build(R"(<Node>
        <Node pos="0,-100"><SpriteRenderer Sprite="Halves" PixelsPerUnit="1" SortingOrder="1"/></Node>
        <Node pos="60,-100"><SpriteRenderer Sprite="Halves" PixelsPerUnit="1" SortingLayer="Background" SortingOrder="9"/></Node>
        </Node>)");

    // Sprites are seen but not hit by the pointer: at (0, -8) the eye gets the sprite's blue and
    // the pointer gets "Clipped", and at (0, -110) it gets "Back". At (0, -15) the clip has ended,
    // for both alike.
    const std::tuple<Int2, Color, std::string> cases[] = {
        {{60, 0}, Blue, "Popup"},   {{-60, 0}, Blue, "Raised"},          {{0, 140}, Red, "Unseen"},
        {{0, 5}, Green, "Clipped"}, {{0, 100}, {0.5f, 0.5f, 0}, "Back"}, {{0, -8}, Blue, "Clipped"},
        {{0, -15}, Red, "Back"},    {{0, -110}, Blue, "Back"},           {{60, -110}, Red, "Back"}};
    for (const auto& [point, color, name] : cases) {
        ExpectPixels({{point, color}});
        EXPECT_EQ(TopmostAt(point.ToVector()), name) << point.ToString();
    }
}

TEST_F(Drawing, AFieldOfViewZoomsTheFlatViewAndThePointerFollows) {
    engine.Build(R"(<Node><SpriteRenderer Sprite="Halves" PixelsPerUnit="1"/></Node>)");
    // With the distance equal to the half height, half the view is the angle whose tangent is 1,
    // so the whole is 90 degrees.
    camera->Distance = 160;
    EXPECT_NEAR(camera->FieldOfView(), 90, 1e-3f);
    // Angles that give no usable height are ignored and leave the view as it was.
    for (const float refused : {0.0f, 180.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        camera->SetFieldOfView(refused);
        EXPECT_EQ(camera->HalfHeight, 160) << refused;
    }

    camera->SetFieldOfView(Degrees(2 * std::atan(0.5f)));  // half as high: everything twice as large
    EXPECT_NEAR(camera->HalfHeight, 80, 1e-3f);
    engine.Step();
    ExpectPixels({{{30, 30}, Red}, {{30, -30}, Blue}, {{45, 0}, Black}});
    const Vec2 centre = camera->PixelRect().Centre();
    // At twice the size, 30 pixels from the centre are 15 units in the world.
    const Vec2 world = camera->ScreenToWorld(centre + Vec2(30, -30));
    EXPECT_NEAR(world.x, 15, 1e-3f);
    EXPECT_NEAR(world.y, -15, 1e-3f);
}

TEST_F(Drawing, TheGameKeepsToItsPartOfTheWindowWithAToolBesideIt) {
    const Ref<Node> canvas = BuildCanvas(R"(<Node name="Game" anchor="fill"><Has.Image Color="#FF0000"/></Node>)");
    engine.Build(R"(<Node>
        <Node id="Eye"><Camera CoversWindow="true" ViewportMin="0.3,0" Order="1" Layers="Tool"/></Node>
        <Node><Has.Canvas ViewCamera="#Eye"/><Node name="Tool" anchor="fill"><Has.Image Color="#0000FF"/></Node></Node>
        </Node>)");
    Screen::SetWindowSize({1000, 160});
    // The game may use the left 300 of 1000 pixels. Its shape of 180 by 320 fits as 90 by 160,
    // centred from x = 105 to 194, with bars on both sides. The tool begins at 300.
    Screen::SetArea({{0, 0}, {0.3f, 1}});
    camera->GetNode().SetPosition(Vec2(7, 9));
    engine.Step();

    EXPECT_EQ(Screen::Size(), (Int2{90, 160}));
    EXPECT_EQ(canvas->Size(), Vec2(180, 320));
    // The canvas moves with the camera and keeps its reference size, so its corner is at (7 + 90,
    // 9 + 160).
    EXPECT_LT(glm::distance(canvas->WorldBounds().Max, Vec2(97, 169)), 0.01f);
    const Texture window = Display::CaptureWindow();
    for (const auto& [x, color] : {std::pair(104, Black), {105, Red}, {194, Red}, {195, Black}, {300, Blue}}) {
        EXPECT_EQ(window.At(x, 80), color) << x;
    }
    // Pointer positions count from the corner of the game's picture, not of the window: 45 is its
    // middle, and -10 lies in the left bar, where nothing is hit.
    EXPECT_EQ(Graphic::TopmostAt({45, 80})->GetNode().Name, "Game");
    EXPECT_EQ(Graphic::TopmostAt({500, 80})->GetNode().Name, "Tool");
    EXPECT_FALSE(Graphic::TopmostAt({-10, 80}));
}

TEST_F(Drawing, ManySpritesShareDrawCallsAndRasters) {
    const Ref<Node> first = engine.Build(R"(<Node><SpriteRenderer Sprite="Halves" PixelsPerUnit="1"/></Node>)");
    // Every other copy is grey, which must neither split the batch nor need a raster of its own.
    for (int i = 1; i < 2000; ++i) first->Clone()->Get<SpriteRenderer>()->Grey = i % 2 == 0;
    engine.Step();
    // Stepping alone rasterises nothing; the work is done when a picture is taken.
    EXPECT_EQ(Display::Stats().Rasterised, 0);

    for (const float scale : {1.0f, 0.9f, 0.75f, 0.6f}) {
        // Just the first sprite shrinks; the other 1999 stay at full size.
        first->SetLocalScale(scale);
        Display::CaptureScreen();
    }
    // Two triangles for each of the 2000 sprites, all in one call.
    EXPECT_EQ(Display::Stats().Triangles, 4000);
    EXPECT_EQ(Display::Stats().DrawCalls, 1);
    EXPECT_EQ(Display::Stats().Rasterised, 2);
}

TEST_F(Drawing, TheAtlasDropsWhatIsNoLongerShown) {
    const Ref<Image> image = BuildCanvas(R"(<Node size="40"><Has.Image/></Node>)")->GetInTree<Image>();
    const auto large = std::make_shared<Texture>(Int2{2000, 2000});
    std::ranges::fill(large->EditPixels(), Pixel::Of(Green));
    // Every round wraps the texture in a new sprite and drops the one before, and the right colour
    // must still appear each time.
    for (int i = 0; i < 12; ++i) {
        image->Sprite = Sprite::FromTexture(large);
        ExpectPixels({{{0, 0}, Green}});
    }
    // The extra 16 MiB leave room for about one such picture, at four bytes a pixel, beyond the
    // budget.
    EXPECT_LE(Display::Stats().AtlasBytes, Atlas::BudgetBytes + (16 << 20));
}

TEST_F(Drawing, TextIsInkedInItsColoursWithinItsPreferredSize) {
    const Ref<Text> text = BuildCanvas(R"(<Node size="180,100"><Has.Text Size="50" Color="#FF0000" Outline="3"
        OutlineColor="#0000FF"/></Node>)")
                               ->GetInTree<Text>();
    // The outer characters take the text's red and the middle one the green of its tag. Caret
    // positions count visible characters, so 1 and 2 enclose the middle one and the tags do not
    // count.
    text->Value = "H<color=#00FF00>한</color>漢";
    const Texture screen = Display::CaptureScreen();

    const auto inkOf = [&](const Color& color) {
        // The box starts inside out, so the first matching pixel sets all its sides, and a colour
        // that is absent gives a negative width and fails the checks. Blended edge pixels do not
        // match exactly, which is why the comparisons below allow a few pixels.
        Rect box{Vec2(1000), Vec2(-1000)};
        for (int i = 0; i < screen.Size().Area(); ++i) {
            const Int2 point{i % screen.Width(), i / screen.Width()};
            const Vec2 local = point.ToVector() - Vec2(90, 160);
            if (screen.At(point.X, point.Y) == color) box = {glm::min(box.Min, local), glm::max(box.Max, local)};
        }
        return box;
    };
    EXPECT_NEAR(inkOf(Green).Min.x, text->CaretPosition(1).x, 6);
    EXPECT_NEAR(inkOf(Green).Max.x, text->CaretPosition(2).x, 6);
    EXPECT_NEAR(inkOf(Red).Width(), text->PreferredWidth(), 10);
    EXPECT_NEAR(inkOf(Red).Centre().y, 0, 3);
    EXPECT_LT(glm::distance(inkOf(Blue).Centre(), inkOf(Red).Centre()), 1.5f);
    // An outline of 3 on both sides adds 6.
    EXPECT_NEAR(inkOf(Blue).Width() - inkOf(Red).Width(), 6, 2);
}

TEST_F(Drawing, AFaultyPictureIsOneErrorWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"A.svg", "<svg width='4' height='4'>\n<text/></svg>"},
        {"B.svg", "<svg width='4' height='4'\ndata-border='3'/>"},
        {"C.svg", "\n<svg/>"},
        {"D.sprite", "<Sprite\nart='../Halves'/>"},
        {"E.sprite", "<Sprite art='Halves'\ncrop='0,0,0,4'/>"},
    };
    for (const auto& [name, markup] : cases) {
        engine.AddContent(name, markup);
        EXPECT_EQ(Resources::Load<Sprite>(name.substr(0, 1)), nullptr);
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::StartsWith(name + ":2: ")));
    }
}

}  // namespace
}  // namespace Quondel
