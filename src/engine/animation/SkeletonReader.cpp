/*
 * Loads a skeleton from markup in two stages. Expand first flattens a file and its includes into
 * one tree; SkeletonReader then turns that tree into skins, bones, slots and animations, in this
 * order, with names resolved to list indices. Part numbers are handed out on first use, by a slot
 * or a Show key, and each new one adds an entry to every skin. Bad markup is reported at the place
 * of the element or attribute at fault.
 */
#include <iterator>
#include <map>

#include "engine/animation/SkeletonData.h"
#include "engine/render/Sprite.h"

namespace Quondel {
namespace {

/// A file's root with the children of each included file in place of its <Include>.
MarkupElement Expand(const ResourceFile& file, std::vector<const ResourceFile*> includers = {}) {
    MarkupElement root = MarkupElement::Parse(file);
    if (root.Name != "Skeleton") root.Place.Fail("expected <Skeleton>");
    root.AllowOnly({"art", "origin", "unit"});
    includers.push_back(&file);

    bool isFirstInclude = true;
    // The old children are taken out first, so that the loop can refill root.Children without
    // disturbing what it walks. Included children land where their <Include> stood, which keeps
    // slots in drawing order.
    for (MarkupElement& child : std::exchange(root.Children, {})) {
        if (child.Name == "Bone" || child.Name == "Slot" || child.Name == "Skin" || child.Name == "Animation") {
            root.Children.push_back(std::move(child));
            continue;
        }
        if (child.Name != "Include") child.Place.Fail("a skeleton has no <{0}>", child.Name);
        child.AllowOnly({"path"});
        const std::string& path = child.At("path").Value;
        const ResourceFile* found = Resources::Find(path, SkeletonData::Extensions);
        if (!found) child.Place.Fail("there is no skeleton \"{0}\"", path);
        // Each call has its own copy of the list, so it holds just the chain of files above this
        // one. Two neighbouring includes may therefore name the same file, while a loop back to an
        // includer is refused.
        if (std::ranges::count(includers, found)) child.Place.Fail("\"{0}\" includes itself", path);

        MarkupElement included = Expand(*found, includers);
        std::ranges::move(included.Children, std::back_inserter(root.Children));
        // Only the first include hands down its attributes, and the includer's own win: a root
        // with its own unit but no art keeps the unit and takes the art.
        if (!std::exchange(isFirstInclude, false)) continue;
        for (const MarkupAttribute& attribute : included.Attributes) {
            if (!root.Find(attribute.Name)) root.Attributes.push_back(attribute);
        }
    }
    return root;
}

std::shared_ptr<Sprite> LoadPicture(const MarkupAttribute& art) {
    std::shared_ptr<Sprite> picture = Resources::TryLoad<Sprite>(art.Value);
    if (!picture) art.Place.Fail("there is no picture \"{0}\"", art.Value);
    return picture;
}

}  // namespace

/// Fills a skeleton from its expanded markup.
class SkeletonReader {
public:
    SkeletonReader(const MarkupElement& root, SkeletonData& data) : root_(root), data_(data) {}

    void Read() {
        const float unit = root_.Get("unit", 100.0f);
        // Written as a negation so that NaN is refused too.
        if (!(unit > 0)) root_.Place.Fail("unit must be positive");
        // Applied from right to left: with origin (50, 200) and unit 100, the picture's (150, 100)
        // first becomes (100, -100), then (1, 1).
        data_.pictureToUnits_ = Affine::Of({}, 0, Vec2(1, -1) / unit) * Affine{.Origin = -root_.Get("origin", Vec2())};
        picture_ = LoadPicture(root_.At("art"));

        // Each kind refers only to the kinds before it.
        ReadAll("Skin", &SkeletonReader::ReadSkin);
        // The skins must be complete before the first slot is read, since PartOf adds a part to
        // the skins that exist at that time. This one has no picture of its own and so takes each
        // part from the base picture.
        if (data_.skins_.empty()) AddSkin("", nullptr);
        ReadAll("Bone", &SkeletonReader::ReadRootBone);
        ReadAll("Slot", &SkeletonReader::ReadSlot);
        ReadAll("Animation", &SkeletonReader::ReadAnimation);
    }

private:
    static constexpr int None = SkeletonData::None;

    template <class T>
    static int IndexOf(const std::vector<T>& items, std::string_view name) {
        const auto found = std::ranges::find(items, name, &T::Name);
        return found == items.end() ? None : static_cast<int>(found - items.begin());
    }

    template <class T>
    static const std::string& NewName(const std::vector<T>& items, const MarkupElement& element) {
        const std::string& name = element.At("name").Value;
        if (IndexOf(items, name) != None) element.Place.Fail("there already is a <{0}> \"{1}\"", element.Name, name);
        return name;
    }

    template <class T>
    static int Existing(const std::vector<T>& items, const MarkupAttribute& name) {
        const int index = IndexOf(items, name.Value);
        if (index == None) name.Place.Fail("there is no {0} \"{1}\"", name.Name, name.Value);
        return index;
    }

    /// The bone or slot of a track. An included file serves many skeletons, so it may name what this one lacks.
    template <class T>
    int TargetOf(const MarkupElement& track, std::string_view kind, const std::vector<T>& items) const {
        track.AllowOnly({kind, "keys", "ease"});
        const MarkupAttribute& name = track.At(kind);
        // An unknown name in the skeleton's own file is an error; in an included file it gives
        // None, and the caller drops the track.
        return track.Place.File == root_.Place.File ? Existing(items, name) : IndexOf(items, name.Value);
    }

    void ReadAll(std::string_view kind, void (SkeletonReader::*read)(const MarkupElement&)) {
        for (const MarkupElement& element : root_.Children) {
            if (element.Name == kind) (this->*read)(element);
        }
    }

    void ReadSkin(const MarkupElement& element) {
        element.AllowOnly({"name", "art"});
        const MarkupAttribute* art = element.Find("art");
        AddSkin(NewName(data_.skins_, element), art ? LoadPicture(*art) : nullptr);
    }

    void AddSkin(const std::string& name, std::shared_ptr<Sprite> picture) {
        data_.skins_.push_back({name, {}});
        // Kept in step with skins_, because PartOf uses one index for both lists. A null picture
        // stands for a skin without art.
        skinPictures_.push_back(std::move(picture));
    }

    void ReadRootBone(const MarkupElement& element) { ReadBone(element, None); }

    void ReadBone(const MarkupElement& element, int parent) {
        if (element.Name != "Bone") element.Place.Fail("a bone has no <{0}>", element.Name);
        element.AllowOnly({"name", "pivot"});
        const int index = static_cast<int>(data_.bones_.size());
        // The index is the count so far, so the 64th bone still fits and the 65th is refused. Pose
        // has a fixed array of this size and does not check it.
        if (index == SkeletonData::MaxBones) element.Place.Fail("a skeleton has at most {0} bones", index);

        // Added before its children are read, which gives a parent a smaller index than its
        // children. Pose depends on that.
        data_.bones_.push_back({NewName(data_.bones_, element), parent, element.At("pivot").As<Vec2>()});
        for (const MarkupElement& child : element.Children) ReadBone(child, index);
    }

    void ReadSlot(const MarkupElement& element) {
        element.AllowOnly({"name", "bone", "part"});
        const MarkupAttribute* part = element.Find("part");
        // A slot without a part attribute shows the part that bears the slot's own name.
        data_.slots_.push_back({NewName(data_.slots_, element), Existing(data_.bones_, element.At("bone")),
                                PartOf(part ? *part : element.At("name"))});
    }

    /// A part's number, which is the same in every skin.
    int PartOf(const MarkupAttribute& name) {
        // An empty name or "-" hides the slot, as None does in Pose.
        if (name.Value.empty() || name.Value == "-") return None;
        // The size is taken before the insertion, so new names get 0, 1, 2 and so on. That equals
        // the index at which the loop below appends the sprite to each skin.
        const auto [entry, isNew] = parts_.try_emplace(name.Value, static_cast<int>(parts_.size()));
        if (!isNew) return entry->second;

        const std::shared_ptr<Sprite> base = picture_->Part(name.Value);
        bool isDrawn = false;
        for (std::size_t i = 0; i < skinPictures_.size(); ++i) {
            const std::shared_ptr<Sprite> own = skinPictures_[i] ? skinPictures_[i]->Part(name.Value) : nullptr;
            // A skin's own drawing goes before the base picture's. An entry is added even when
            // both are null, or later part numbers would point at the wrong sprites in this skin.
            isDrawn |= data_.skins_[i].Parts.emplace_back(own ? own : base) != nullptr;
        }
        // It is enough that one skin draws the part; the others keep null and leave it out.
        if (!isDrawn) name.Place.Fail("{0} has no part \"{1}\"", picture_->Path(), name.Value);
        return entry->second;
    }

    void ReadAnimation(const MarkupElement& element) {
        element.AllowOnly({"name", "duration"});
        SkeletonData::Animation animation{.Name = element.At("name").Value, .Duration = ReadDuration(element)};
        // One entry per bone and slot, with or without a track, since Pose indexes both lists by
        // bone and slot number.
        animation.Bones.resize(data_.bones_.size());
        animation.Slots.resize(data_.slots_.size());
        for (const MarkupElement& track : element.Children) {
            if (track.Name == "Show" || track.Name == "Alpha") {
                ReadSlotTrack(track, animation);
            } else if (track.Name == "Move" || track.Name == "Rotate" || track.Name == "Scale") {
                ReadBoneTrack(track, animation);
            } else {
                track.Place.Fail("an animation has no <{0}>", track.Name);
            }
        }
        // A repeated name is no error here, unlike for skins, bones and slots: the later animation
        // replaces the earlier one whole and keeps its position. A skeleton can thus override an
        // animation from an include that stands above it.
        const int earlier = IndexOf(data_.animations_, animation.Name);
        (earlier == None ? data_.animations_.emplace_back() : data_.animations_[earlier]) = std::move(animation);
    }

    void ReadBoneTrack(const MarkupElement& track, SkeletonData::Animation& animation) const {
        const int bone = TargetOf(track, "bone", data_.bones_);
        if (bone == None) return;
        SkeletonData::BoneTracks& tracks = animation.Bones[bone];
        if (track.Name == "Rotate") {
            tracks.Rotate = {track, animation.Duration};
        } else {
            (track.Name == "Move" ? tracks.Move : tracks.Scale) = {track, animation.Duration};
        }
    }

    void ReadSlotTrack(const MarkupElement& track, SkeletonData::Animation& animation) {
        const int slot = TargetOf(track, "slot", data_.slots_);
        if (slot == None) return;
        SkeletonData::SlotTracks& tracks = animation.Slots[slot];
        if (track.Name == "Show") {
            // The keys hold part names, which PartOf turns into numbers. A part that no slot shows
            // at rest is first added to the skins here.
            tracks.Show = {track, animation.Duration, [this](const MarkupAttribute& name) { return PartOf(name); }};
        } else {
            tracks.Alpha = {track, animation.Duration};
        }
    }

    // Held by reference, so the expanded tree must outlive the reader, as it does in Load.
    const MarkupElement& root_;
    SkeletonData& data_;
    std::shared_ptr<Sprite> picture_;
    std::vector<std::shared_ptr<Sprite>> skinPictures_;
    std::map<std::string, int> parts_;
};

std::shared_ptr<SkeletonData> SkeletonData::Load(const ResourceFile& file) {
    const MarkupElement root = Expand(file);
    auto data = std::make_shared<SkeletonData>();
    // The expanded root is asked, so art that came from an include counts as well.
    if (root.Find("art")) SkeletonReader(root, *data).Read();
    return data;
}

}  // namespace Quondel
