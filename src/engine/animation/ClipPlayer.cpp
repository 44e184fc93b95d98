/*
 * Steps the playing clip through time, writing its tracks to nodes and raising its events. Start
 * binds each track to its target once, and every animation step then poses the clip and raises the
 * events it has passed. Either may call back into Play, Stop or Rewind, so run_ is bumped by every
 * Start, and a loop that sees it change gives up at once. Events are looked up only when they are
 * raised.
 */
#include "engine/animation/ClipPlayer.h"

#include "base/Log.h"
#include "engine/EngineTime.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/CanvasGroup.h"

namespace Quondel {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Add("Clip", &ClipPlayer::DefaultClip);
    fields.Add("Clips", &ClipPlayer::Clips);
    fields.Add("PlayWhenEnabled", &ClipPlayer::PlayWhenEnabled);
}

std::vector<const Clip*> ClipPlayer::AllClips() const {
    std::vector<const Clip*> all;
    if (DefaultClip) all.push_back(DefaultClip.get());
    for (const std::shared_ptr<Clip>& clip : Clips) {
        // Skips empty entries and a repeat of the default clip, so that Verify does not check it
        // twice.
        if (clip && clip != DefaultClip) all.push_back(clip.get());
    }
    return all;
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    for (const Clip* clip : AllClips()) names.push_back(clip->Name);
    return names;
}

std::shared_ptr<Clip> ClipPlayer::Find(std::string_view name) const {
    const auto isNamed = [name](const std::shared_ptr<Clip>& clip) { return clip && clip->Name == name; };
    // The default clip wins over one of the same name in Clips.
    if (isNamed(DefaultClip)) return DefaultClip;
    const auto found = std::ranges::find_if(Clips, isNamed);
    return found == Clips.end() ? nullptr : *found;
}

std::shared_ptr<Clip> ClipPlayer::FindOrReport(std::string_view name) const {
    std::shared_ptr<Clip> clip = Find(name);
    if (!clip) Log::Error("{0} has no clip \"{1}\"", GetNode().Path(), name);
    return clip;
}

ClipPlayer::Binding ClipPlayer::Resolve(const Clip::Track& track) const {
    const Ref<Node> node = GetNode().Find(track.Path);
    if (!node) track.Place.Fail("{0} has no \"{1}\"", GetNode().Path(), track.Path);

    Binding binding{.Target = node};
    // A fade prefers the node's CanvasGroup and falls back on its Renderer, so an Alpha track
    // binds one of the two, not both.
    if (track.Changes == Clip::Channel::Alpha) binding.Group = node->Get<CanvasGroup>();
    if (track.Changes == Clip::Channel::Color || (track.Changes == Clip::Channel::Alpha && !binding.Group)) {
        binding.Drawn = node->Get<Renderer>();
        if (!binding.Drawn) track.Place.Fail("{0} has nothing to colour or fade", node->Path());
    }
    return binding;
}

MethodCall ClipPlayer::Resolve(const Clip::Call& event) const {
    MethodCall call = MethodCall::Find(GetNode(), event.Method);
    if (!call.Target) event.Place.Fail("nothing at or above {0} lists {1}", GetNode().Path(), event.Method);
    return call;
}

void ClipPlayer::Verify() const {
    for (const Clip* clip : AllClips()) {
        for (const Clip::Track& track : clip->Tracks) Resolve(track);
        for (const Clip::Call& event : clip->Events) Resolve(event);
    }
}

void ClipPlayer::Play(std::string_view name) {
    Switch(FindOrReport(name));
}

void ClipPlayer::Queue(std::string_view name) {
    if (!playing_) return Play(name);
    if (std::shared_ptr<Clip> clip = FindOrReport(name)) queue_.push_back(std::move(clip));
}

void ClipPlayer::Stop() {
    queue_.clear();
    Start(nullptr);
}

void ClipPlayer::WhenEnabled() {
    if (PlayWhenEnabled && !playing_) PlayDefault();
}

void ClipPlayer::Switch(std::shared_ptr<Clip> clip) {
    if (!clip) return;
    // Emptied even when the clip is already playing, whereas an unknown name has returned above
    // and leaves the queue alone.
    queue_.clear();
    if (clip != playing_) Start(std::move(clip));
}

// Takes its own reference, since Rewind passes playing_ itself and a pose may replace playing_
// while the clip is still being read.
void ClipPlayer::Start(const std::shared_ptr<Clip> clip) {
    ++run_;
    time_ = 0;
    nextEvent_ = 0;
    playing_ = clip;
    if (!clip) return;

    bindings_.assign(clip->Tracks.size(), {});
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        // Guarded one by one: a track that fails to resolve keeps its empty binding, which Apply
        // skips, and the others still play.
        Scheduler::Guard(*this, [&] { bindings_[i] = Resolve(clip->Tracks[i]); });
    }
    // Shows time 0 without raising events; those at time 0 wait for the next step.
    Pose(*clip);
}

void ClipPlayer::EachAnimationStep() {
    // Time beyond a clip's end carries over. With a duration of 1, a time of 0.75 and a step of
    // 0.5, the clip is posed at 1, raises its last events, and hands 0.25 to the next round or
    // clip. ReadDuration rules out a zero duration, so each turn uses up some time.
    for (float left = EngineTime::Delta(); playing_ && left > 0;) {
        // Keeps the clip alive if one of its events replaces it.
        const std::shared_ptr<Clip> clip = playing_;
        const float reached = time_ + left;
        time_ = std::min(reached, clip->Duration);
        if (!Pose(*clip) || !RaiseEvents(*clip) || reached < clip->Duration) return;

        left = reached - clip->Duration;
        // The queue goes before looping, so a looping clip ends with its current round once
        // something is queued.
        if (!queue_.empty()) {
            std::shared_ptr<Clip> next = std::move(queue_.front());
            queue_.erase(queue_.begin());
            Start(std::move(next));
        } else if (clip->Loop) {
            time_ = 0;
            nextEvent_ = 0;
        } else {
            Stop();
        }
    }
}

bool ClipPlayer::Pose(const Clip& clip) {
    const unsigned run = run_;
    // The run is checked before indexing, because a restart may have left bindings_ with a
    // different size.
    for (std::size_t i = 0; i < clip.Tracks.size() && run == run_; ++i) Apply(clip.Tracks[i], bindings_[i]);
    return run == run_;
}

bool ClipPlayer::RaiseEvents(const Clip& clip) {
    const unsigned run = run_;
    while (run == run_ && nextEvent_ < clip.Events.size() && clip.Events[nextEvent_].Time <= time_) {
        // The index moves on before the call. An event that restarts the player therefore keeps
        // the reset index, and one that fails is not raised again.
        Scheduler::Guard(*this, [&] { Resolve(clip.Events[nextEvent_++])(); });
    }
    return run == run_;
}

// The binding is a copy, since setting a node may restart the player and reassign bindings_.
void ClipPlayer::Apply(const Clip::Track& track, Binding binding) {
    Node* node = binding.Target.Get();
    if (!node) return;
    switch (track.Changes) {
        case Clip::Channel::Move: return Displace(*node, track.At<Vec2>(time_));
        case Clip::Channel::Rotate: return node->SetLocalRotation(track.At<float>(time_));
        case Clip::Channel::Scale: return node->SetLocalScale(Vec3(track.At<Vec2>(time_), node->LocalScale().z));
        case Clip::Channel::Active: return node->SetActive(track.At<bool>(time_));
        case Clip::Channel::Color:
            if (binding.Drawn) binding.Drawn->Color = track.At<Color>(time_);
            return;
        case Clip::Channel::Alpha:
            if (binding.Group) binding.Group->Alpha = track.At<float>(time_);
            if (binding.Drawn) binding.Drawn->Color.A = track.At<float>(time_);
            return;
    }
}

// Offsets are added to a resting place, not to the current position, or they would pile up. From x
// = 100, an offset of 10 writes 110; the next step finds 110, keeps 100 as the rest, and with 12
// writes 112. If other code sets x to 200, the rest becomes 200. The records outlive Stop, so a
// later clip does not take an old offset for the rest.
void ClipPlayer::Displace(Node& node, Vec2 offset) {
    const Vec2 position = node.AnchoredPosition();
    auto moved = std::ranges::find(displacements_, Ref(node), &Displacement::Target);
    if (moved == displacements_.end()) moved = displacements_.insert(moved, {node, position, position});

    // An axis that someone else has set has a new resting place.
    for (int axis = 0; axis < 2; ++axis) {
        if (position[axis] != moved->Written[axis]) moved->Rest[axis] = position[axis];
    }
    moved->Written = moved->Rest + offset;
    node.SetAnchoredPosition(moved->Written);
}

}  // namespace Quondel
