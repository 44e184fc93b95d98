/*
 * Plays one animation of a shared skeleton and draws it through SkeletonData::Pose. The chosen
 * names are what is kept as settings; animation_ is a pointer into data_'s list, derived from them
 * by ChosenAnimation whenever data or name is set in code and again in WhenCreated.
 * EachAnimationStep moves time_ on, and Draw poses the skeleton at that time. Reach runs the same
 * poses over the whole animation to find their bounds.
 */
#include "engine/animation/SkeletonRenderer.h"

#include <optional>

#include "base/Log.h"
#include "engine/EngineTime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Quondel {
namespace {

template <class T>
const T* OrFirst(const T* found, const std::vector<T>& all) {
    // Null only when nothing was found and the list is empty. The pointer leads into the list, so
    // it is good only while the skeleton lives.
    return found || all.empty() ? found : &all.front();
}

}  // namespace

void SkeletonRenderer::Describe(Fields<SkeletonRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("Data", &SkeletonRenderer::data_);
    fields.Add("Animation", &SkeletonRenderer::animationName_);
    fields.Add("Loop", &SkeletonRenderer::loop_);
    fields.Add("Skin", &SkeletonRenderer::skinName_);
    fields.Add("UnitSize", &SkeletonRenderer::UnitSize);
    fields.Add("TimeScale", &SkeletonRenderer::TimeScale);
    fields.Add("FlipX", &SkeletonRenderer::FlipX);
    fields.Add("FlipY", &SkeletonRenderer::FlipY);
}

const SkeletonData::Animation* SkeletonRenderer::ChosenAnimation() const {
    return data_ ? OrFirst(data_->FindAnimation(animationName_), data_->Animations()) : nullptr;
}

const SkeletonData::Skin* SkeletonRenderer::ChosenSkin() const {
    return data_ ? OrFirst(data_->FindSkin(skinName_), data_->Skins()) : nullptr;
}

bool SkeletonRenderer::Expect(bool exists, std::string_view kind, std::string_view name) const {
    if (!exists) Log::Error("The skeleton of {0} has no {1} \"{2}\"", GetNode().Path(), kind, name);
    return exists;
}

void SkeletonRenderer::SetData(std::shared_ptr<SkeletonData> data) {
    data_ = std::move(data);
    // A name the new skeleton lacks is cleared, which lets its first entry be chosen. With null
    // data the names stay, so that a skeleton set later can still match them.
    if (data_ && !HasAnimation(animationName_)) animationName_.clear();
    if (data_ && !HasSkin(skinName_)) skinName_.clear();
    // The old pointer led into the previous skeleton's list, so it must be replaced along with
    // data_.
    animation_ = ChosenAnimation();
    time_ = 0;
}

std::vector<std::string> SkeletonRenderer::AnimationNames() const {
    std::vector<std::string> names;
    if (!data_) return names;
    for (const SkeletonData::Animation& animation : data_->Animations()) names.push_back(animation.Name);
    return names;
}

std::optional<std::vector<std::string>> SkeletonRenderer::AnimationNamesIn(std::string_view templatePath,
                                                                           std::string_view node) {
    const auto loaded = Resources::TryLoad<Template>(templatePath);
    if (!loaded) return std::nullopt;
    const Node* found = node.empty() ? &loaded->Root() : loaded->Root().Find(node).Get();
    const Ref<SkeletonRenderer> renderer = found ? found->Get<SkeletonRenderer>() : nullptr;
    if (!renderer || !renderer->data_) return std::nullopt;
    return renderer->AnimationNames();
}

std::string_view SkeletonRenderer::AnimationName() const {
    const SkeletonData::Animation* animation = ChosenAnimation();
    return animation ? animation->Name : std::string_view();
}

void SkeletonRenderer::Play(std::string_view name, Repeat repeat) {
    // A missing name leaves the current animation, its time and its looping as they are. Playing
    // the current one again restarts it.
    if (!Expect(HasAnimation(name), "animation", name)) return;
    animationName_ = name;
    animation_ = ChosenAnimation();
    loop_ = repeat == Repeat::Loop;
    time_ = 0;
}

std::string_view SkeletonRenderer::SkinName() const {
    const SkeletonData::Skin* skin = ChosenSkin();
    return skin ? skin->Name : std::string_view();
}

void SkeletonRenderer::SetSkin(std::string_view name) {
    if (Expect(HasSkin(name), "skin", name)) skinName_ = name;
}

void SkeletonRenderer::WhenCreated() {
    if (!data_) return;
    // An empty name asks for the first animation and is not reported. An unknown one is logged,
    // and the first is then used all the same.
    Expect(animationName_.empty() || HasAnimation(animationName_), "animation", animationName_);
    Expect(skinName_.empty() || HasSkin(skinName_), "skin", skinName_);
    animation_ = ChosenAnimation();
}

void SkeletonRenderer::EachAnimationStep() {
    // An animation played once rests at time_ == Duration, so this test also keeps Completed from
    // firing again. A length of 0 stops here from the start.
    if (!animation_ || time_ >= animation_->Duration || !(TimeScale > 0)) return;
    time_ += EngineTime::Delta() * TimeScale;
    if (time_ < animation_->Duration) return;

    // Looping keeps the overshoot, so the rhythm does not drift: with a length of 2, a time of 2.1
    // becomes 0.1. A step that spans several loops still fires Completed once.
    time_ = loop_ ? std::fmod(time_, animation_->Duration) : animation_->Duration;
    const std::shared_ptr<SkeletonData> ownerOfName = data_;  // a handler may swap the skeleton
    // Fired last, when time_ is settled, so that a handler's own call to Play is not overwritten.
    Completed.Fire(animation_->Name);
}

Rect SkeletonRenderer::Reach() const {
    const SkeletonData::Skin* skin = ChosenSkin();
    if (!skin) return {};
    // Poses a little apart, which a part's quick sweep between them may leave out.
    constexpr float Step = 1.0f / 30;
    // A negative scale mirrors about the node's origin. Draw applies the same factors, and the two
    // must agree or the rectangle will not fit the picture.
    const Affine flip = Affine::Of({}, 0, Vec2(FlipX ? -1 : 1, FlipY ? -1 : 1) * UnitSize);
    std::optional<Rect> reach;
    const float length = animation_ ? animation_->Duration : 0;
    // The last sample is exactly the end: a length of 0.05 is posed at 0, 0.033 and 0.05. Without
    // an animation the rest pose is taken once.
    for (float time = 0;; time = std::min(time + Step, length)) {
        data_->Pose(*skin, animation_, time, [&](const Sprite& part, const Affine& place, float alpha) {
            if (alpha <= 0) return;
            const Rect drawn = (flip * place).Bounds({Vec2(0), part.Size()});
            reach = reach ? Rect{glm::min(reach->Min, drawn.Min), glm::max(reach->Max, drawn.Max)} : drawn;
        });
        if (time >= length) break;
    }
    return reach.value_or(Rect{});
}

void SkeletonRenderer::Draw(DrawList& list) const {
    const SkeletonData::Skin* skin = ChosenSkin();
    if (!skin) return;

    const Affine toWorld = GetNode().ToWorld() * Affine::Of({}, 0, Vec2(FlipX ? -1 : 1, FlipY ? -1 : 1) * UnitSize);
    Paint paint = OwnPaint();
    data_->Pose(*skin, animation_, time_, [&](const Sprite& part, const Affine& place, float alpha) {
        // One paint serves all the parts, so the alpha is computed from Color.A each time instead
        // of being multiplied in place: 0.8 with a part at 0.5 gives 0.4, and the next part starts
        // from 0.8 again.
        paint.Tint.A = Color.A * alpha;
        list.Draw(part, toWorld * place, {Vec2(0), part.Size()}, paint);
    });
}

}  // namespace Quondel
