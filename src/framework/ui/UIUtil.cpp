#include "framework/ui/UIUtil.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/util/AniUtil.h"
#include "framework/util/VectorExt.h"

namespace Quondel::PX::UI::UIUtil {

Ref<Image> AddFullScreenImage(Node& parent, std::string name, Color color) {
    Node& node = *Node::Create(std::move(name), parent);
    node.Stretch();
    const Ref<Image> image = node.Add<Image>();
    image->Color = color;
    return image;
}

void AlignToWorld(Node& node, Ref<Camera> camera, Vec2 world) {
    const Vec2 point = CameraExt::WorldToFullViewport(camera ? *camera : *Camera::Main(), world);
    node.SetLocalPosition(Vec3(node.Parent()->LocalRect().At(point), 0));
}

void SetPositionFromWorld(Node& node, Vec2 world) {
    node.SetLocalPosition(Vec3((Camera::Main()->WorldToViewport(world) - 0.5f) * node.Parent()->Size(), 0));
}

float PixelRatioOf(const Node& node) {
    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    return canvas ? canvas->GetNode().Size().y / canvas->PixelRect().Height() : 1;
}

void FadeTo(Component& runner, Node& node, float toAlpha, float seconds, Action done) {
    node.SetActive(true);
    CanvasGroup& group = *node.GetOrAdd<CanvasGroup>();
    if (seconds > 0.001f) {
        runner.StartRoutine(
            FadeToRt(group.Alpha, toAlpha, seconds, {&group, [&group](float a) { group.Alpha = a; }}, done));
    } else {
        group.Alpha = toAlpha;
        done();
    }
}

void FadeFromTo(Component& runner, Node& node, float fromAlpha, float toAlpha, float seconds, Action done) {
    FadeTo(runner, node, fromAlpha, 0);
    FadeTo(runner, node, toAlpha, seconds, done);
}

Routine FadeToRt(float from, float to, float seconds, Delegate<void(float)> update, Action done) {
    return AniUtil::SmoothLerp(
        seconds, [=](float eased) { update(from * (1 - eased) + to * eased); }, done);
}

}  // namespace Quondel::PX::UI::UIUtil
