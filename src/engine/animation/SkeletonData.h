#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/FunctionRef.h"
#include "engine/Resources.h"
#include "engine/animation/Keyframes.h"
#include "engine/scene/Affine.h"

namespace Quondel {

class Sprite;

/// A picture cut into parts that hang on bones, with its skins and animations (see docs/animation.md).
class SkeletonData : public Resource {
public:
    static constexpr std::string_view Extensions[] = {".skeleton"};
    /// A file that is only there to be included loads as an empty skeleton.
    static std::shared_ptr<SkeletonData> Load(const ResourceFile& file);

    struct BoneTracks {
        Keyframes<Vec2> Move;
        Keyframes<float> Rotate;
        Keyframes<Vec2> Scale;
    };

    struct SlotTracks {
        Keyframes<int> Show;
        Keyframes<float> Alpha;
    };

    struct Animation {
        std::string Name;
        float Duration = 0;
        std::vector<BoneTracks> Bones;
        std::vector<SlotTracks> Slots;
    };

    struct Skin {
        std::string Name;
        /// Null where this skin does without a part.
        std::vector<std::shared_ptr<Sprite>> Parts;
    };

    const std::vector<Animation>& Animations() const { return animations_; }
    /// Without skins of its own, a skeleton has one with an empty name.
    const std::vector<Skin>& Skins() const { return skins_; }
    const Animation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;

    /// `place` takes the part's pixels, y up from its bottom left corner, to units around the origin.
    using PartVisitor = FunctionRef<void(const Sprite& part, const Affine& place, float alpha)>;
    /// Visits what shows at a moment, from back to front. No animation is the rest pose.
    void Pose(const Skin& skin, const Animation* animation, float time, PartVisitor visit) const;

private:
    friend class SkeletonReader;

    static constexpr int MaxBones = 64;
    static constexpr int None = -1;

    struct Bone {
        std::string Name;
        /// Comes earlier in the list.
        int Parent = None;
        Vec2 Pivot;
    };

    struct Slot {
        std::string Name;
        int Bone = 0;
        int Part = None;
    };

    Affine pictureToUnits_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
};

}  // namespace Quondel
