#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quondel {

/// An upright, orthographic view of the world around its node.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    static void Describe(Fields<Camera>& fields);

    /// The first active one with the main tag.
    static Ref<Camera> Main();
    /// The live ones.
    static std::span<Camera* const> All();

    /// In world units.
    float HalfHeight = 5;
    /// How far it stands before the picture, for those who would rather zoom by an angle of view.
    float Distance = 10;
    /// Where it draws, as fractions of the screen. Templates write ViewportMin and ViewportMax.
    Rect Viewport{Vec2(0), Vec2(1)};
    /// Measures the viewport against the whole window instead, for tools that stand beside the game.
    bool CoversWindow = false;
    /// A higher one draws later.
    int Order = 0;
    /// Painted over the viewport first.
    Color Background = Color::Clear();

    /// The layers whose nodes it draws; none means all. A canvas in camera space goes by its camera instead.
    const std::vector<std::string>& Layers() const { return layers_; }
    void SetLayers(std::vector<std::string> names);
    bool Sees(Layer layer) const { return layers_.empty() || (mask_ & layer.Bit()) != 0; }

    /// In degrees: the angle that a camera at Distance would need to see HalfHeight above and below its centre.
    float FieldOfView() const;
    /// Sets HalfHeight to Distance x tan(degrees / 2). An angle outside 0 to 180, or one that is not a number,
    /// changes nothing.
    void SetFieldOfView(float degrees);

    /// The viewport in screen points.
    Rect PixelRect() const;
    float Aspect() const { return PixelRect().Width() / PixelRect().Height(); }
    /// What it shows of the world.
    Rect WorldRect() const;
    Affine ToScreen() const;

    // A viewport point runs from (0, 0) at the bottom left of the viewport to (1, 1).

    Vec2 WorldToScreen(Vec2 world) const { return ToScreen().Point(world); }
    Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Point(point); }
    Vec2 WorldToViewport(Vec2 world) const { return (world - WorldRect().Min) / WorldRect().Size(); }
    Vec2 ViewportToWorld(Vec2 point) const { return WorldRect().At(point); }

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    std::vector<std::string> layers_;
    std::uint32_t mask_ = 0;
};

}  // namespace Quondel
