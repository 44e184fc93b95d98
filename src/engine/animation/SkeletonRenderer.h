#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Renderer.h"

namespace Quondel {

/// Shows a skeleton and plays one of its animations, in the world or in a canvas. Between draws it only keeps time.
class SkeletonRenderer : public Renderer {
public:
    static void Describe(Fields<SkeletonRenderer>& fields);

    enum class Repeat { Once, Loop };

    /// The length of the skeleton's unit in the node's space: 1 suits the world, some hundreds a canvas.
    float UnitSize = 1;
    float TimeScale = 1;
    bool FlipX = false;
    bool FlipY = false;
    /// Fired with the animation's name in every frame that reaches its end.
    Event<std::string_view> Completed;

    const std::shared_ptr<SkeletonData>& Data() const { return data_; }
    /// Starts afresh, with the same animation and skin where the new skeleton has them, and else with its first.
    void SetData(std::shared_ptr<SkeletonData> data);

    /// The animations of the skeleton that a node of a template shows, in the skeleton's order, read from the template
    /// without cloning it: the path names the node below the root, and the empty path the root. None when the
    /// template, the node, its renderer or its skeleton is missing.
    static std::optional<std::vector<std::string>> AnimationNamesIn(std::string_view templatePath,
                                                                    std::string_view node);

    bool HasAnimation(std::string_view name) const { return data_ && data_->FindAnimation(name); }
    std::vector<std::string> AnimationNames() const;
    std::string_view AnimationName() const;
    /// From its start, without blending; played once, it holds its last pose. A missing one is a logged error.
    void Play(std::string_view name, Repeat repeat = Repeat::Loop);
    /// Seconds into the animation.
    float Time() const { return time_; }

    bool HasSkin(std::string_view name) const { return data_ && data_->FindSkin(name); }
    std::string_view SkinName() const;
    /// A missing one is a logged error.
    void SetSkin(std::string_view name);

    /// In its node's space, the rectangle that the animation playing draws in over its whole length, at any moment.
    Rect Reach() const;

    void WhenCreated() override;
    void EachAnimationStep() override;
    void Draw(DrawList& list) const override;

private:
    const SkeletonData::Animation* ChosenAnimation() const;
    const SkeletonData::Skin* ChosenSkin() const;
    bool Expect(bool exists, std::string_view kind, std::string_view name) const;

    std::shared_ptr<SkeletonData> data_;
    std::string animationName_;
    std::string skinName_;
    bool loop_ = true;

    const SkeletonData::Animation* animation_ = nullptr;
    float time_ = 0;
};

}  // namespace Quondel
