#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace Quondel {

class CanvasGroup;
class Renderer;

/// Plays one clip at a time on its node and the nodes below. It stops when it is disabled, and a clip's events may
/// stop, replace or destroy it.
class ClipPlayer : public Component {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    /// Need not be among Clips.
    std::shared_ptr<Clip> DefaultClip;
    std::vector<std::shared_ptr<Clip>> Clips;
    /// Starts the default clip at every activation, unless a clip was started ahead of it.
    bool PlayWhenEnabled = true;

    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> ClipNames() const;

    /// Shows the first frame at once and empties the queue. A clip that is already playing just goes on.
    void Play(std::string_view name);
    void PlayDefault() { Switch(DefaultClip); }
    /// Plays it when the clips before it have reached their end, looping or not.
    void Queue(std::string_view name);
    /// Leaves the nodes as they are, and empties the queue.
    void Stop();
    /// Takes the playing clip back to its start.
    void Rewind() { Start(playing_); }

    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing_ && playing_->Name == name; }

    /// For a content check: raises ContentError for a track or event of any of its clips that reaches nothing.
    void Verify() const;

    void WhenEnabled() override;
    void WhenDisabled() override { Stop(); }
    void EachAnimationStep() override;

private:
    /// What one track of the playing clip changes.
    struct Binding {
        Ref<Node> Target;
        Ref<CanvasGroup> Group;
        Ref<Renderer> Drawn;
    };

    /// Where a moved node would be without the clips, and where they last put it.
    struct Displacement {
        Ref<Node> Target;
        Vec2 Rest;
        Vec2 Written;
    };

    std::vector<const Clip*> AllClips() const;
    std::shared_ptr<Clip> Find(std::string_view name) const;
    std::shared_ptr<Clip> FindOrReport(std::string_view name) const;
    Binding Resolve(const Clip::Track& track) const;
    MethodCall Resolve(const Clip::Call& event) const;

    void Switch(std::shared_ptr<Clip> clip);
    void Start(std::shared_ptr<Clip> clip);
    /// Each answers false when something that it set off has stopped or restarted the player.
    bool Pose(const Clip& clip);
    bool RaiseEvents(const Clip& clip);
    void Apply(const Clip::Track& track, Binding binding);
    void Displace(Node& node, Vec2 offset);

    std::shared_ptr<Clip> playing_;
    std::vector<std::shared_ptr<Clip>> queue_;
    std::vector<Binding> bindings_;
    std::vector<Displacement> displacements_;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    /// Changes with every start and stop.
    unsigned run_ = 0;
};

}  // namespace Quondel
