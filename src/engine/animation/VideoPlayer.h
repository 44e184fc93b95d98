#pragma once

#include <memory>

#include "base/Event.h"
#include "engine/animation/VideoClip.h"
#include "engine/ui/Graphic.h"

namespace Quondel {

class Sprite;

/// Plays a video over its node's rectangle. A clip that has loaded is ready and cannot fail, so there is nothing to
/// prepare.
class VideoPlayer : public Graphic {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    std::shared_ptr<VideoClip> Clip;
    bool Loop = false;
    Event<> Started;
    /// After every pass. A video that does not loop has stopped by then, and shows its last frame.
    Event<> ReachedEnd;

    /// From the start. Does nothing without a clip.
    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    void WhenDisabled() override { Stop(); }
    void EachAnimationStep() override;
    void Draw(DrawList& list) const override;

private:
    float time_ = 0;
    bool playing_ = false;

    // One texture takes each frame in turn, so that a video does not fill the atlas.
    mutable std::shared_ptr<VideoClip> shownClip_;
    mutable const Texture* shownFrame_ = nullptr;
    mutable std::shared_ptr<Texture> screen_;
    mutable std::shared_ptr<Sprite> sprite_;
};

}  // namespace Quondel
