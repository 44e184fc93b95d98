/*
 * Builds a Clip from a markup file. Load reads the root's attributes first, because the duration
 * bounds the key and event times below it, and then sends each child to ReadEvent or ReadTrack.
 * Both keep the element's Place, so that ClipPlayer can point at the markup when a path or a
 * method turns out to reach nothing.
 */
#include "engine/animation/Clip.h"

namespace Quondel {
namespace {

Clip::Track ReadTrack(const MarkupElement& element, float duration) {
    using enum Clip::Channel;
    const auto track = [&](Clip::Channel channel, auto keys) {
        element.AllowOnly({"path", "keys", "ease"});
        return Clip::Track{channel, element.Get<std::string>("path", ""), std::move(keys), element.Place};
    };
    if (element.Name == "Move") return track(Move, Keyframes<Vec2>(element, duration));
    if (element.Name == "Rotate") return track(Rotate, Keyframes<float>(element, duration));
    if (element.Name == "Scale") return track(Scale, Keyframes<Vec2>(element, duration));
    if (element.Name == "Color") return track(Color, Keyframes<Quondel::Color>(element, duration));
    if (element.Name == "Alpha") return track(Alpha, Keyframes<float>(element, duration));
    if (element.Name == "Active") return track(Active, Keyframes<bool>(element, duration));
    element.Place.Fail("a clip has no <{0}>", element.Name);
}

Clip::Call ReadEvent(const MarkupElement& element, float duration) {
    element.AllowOnly({"time", "call"});
    const float time = element.At("time").As<float>();
    // Written as a negated range test so that a NaN time fails too. Both ends are allowed.
    if (!(time >= 0 && time <= duration)) element.Place.Fail("the event should lie between 0 and {0}", duration);
    return {time, element.At("call").Value, element.Place};
}

}  // namespace

std::shared_ptr<Clip> Clip::Load(const ResourceFile& file) {
    const MarkupElement root = MarkupElement::Parse(file);
    if (root.Name != "Clip") root.Place.Fail("expected <Clip>");
    root.AllowOnly({"name", "duration", "loop"});

    auto clip = std::make_shared<Clip>();
    clip->Name = root.Get("name", file.OnDisk.stem().string());
    clip->Duration = ReadDuration(root);
    clip->Loop = root.Get("loop", false);
    for (const MarkupElement& element : root.Children) {
        if (element.Name == "Event") {
            clip->Events.push_back(ReadEvent(element, clip->Duration));
        } else {
            clip->Tracks.push_back(ReadTrack(element, clip->Duration));
        }
    }
    // ClipPlayer walks the events with one forward index, so they must be in order of time. The
    // sort is stable: events at the same time keep their order in the file.
    std::ranges::stable_sort(clip->Events, {}, &Call::Time);
    return clip;
}

}  // namespace Quondel
