/*
 * Looks up animations and skins by name and works out where parts stand at a moment. Pose first
 * builds one transform per bone, then walks the slots in list order and hands the parts that show
 * to the visitor. It keeps nothing between calls.
 */
#include "engine/animation/SkeletonData.h"

#include <array>

#include "engine/render/Sprite.h"

namespace Quondel {
namespace {

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::Name);
    return found == items.end() ? nullptr : &*found;
}

// The picture's y runs down, so Affine's anticlockwise is clockwise here.
Affine MovedAbout(Vec2 pivot, const SkeletonData::BoneTracks& tracks, float time) {
    Affine moved = Affine::Of(pivot + tracks.Move.At(time), tracks.Rotate.At(time), tracks.Scale.At(time, Vec2(1)));
    // This makes it p -> pivot + move + RS(p - pivot), so the pivot stays put but for the move:
    // with pivot (10, 0) and scale 2, (12, 0) goes to (14, 0).
    moved.Origin = moved.Point(-pivot);
    return moved;
}

}  // namespace

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(animations_, name);
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(skins_, name);
}

void SkeletonData::Pose(const Skin& skin, const Animation* animation, float time, PartVisitor visit) const {
    std::array<Affine, MaxBones> posed;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        // Parents precede their children in the list, so the parent's entry is already filled
        // here.
        const Affine& parent = bones_[i].Parent == None ? pictureToUnits_ : posed[bones_[i].Parent];
        posed[i] = animation ? parent * MovedAbout(bones_[i].Pivot, animation->Bones[i], time) : parent;
    }

    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        const int part = animation ? animation->Slots[i].Show.At(time, slot.Part) : slot.Part;
        const float alpha = animation ? Clamp01(animation->Slots[i].Alpha.At(time, 1)) : 1;
        const Sprite* sprite = part == None ? nullptr : skin.Parts[part].get();
        // Turns the part's y over: for a height of 20, y 0 becomes 20 and y 20 becomes 0.
        if (sprite && alpha > 0)
            visit(*sprite, posed[slot.Bone] * Affine{{1, 0}, {0, -1}, {0, sprite->Size().y}}, alpha);
    }
}

}  // namespace Quondel
