#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Quondel {

class VideoPlayer;

/// Plays a video by its path on its node's player, and tells of its start and its end.
class VideoPlayControl : public Component {
public:
    bool IsActivePlay() const { return playing_; }
    VideoPlayer& SrcVideoPlayer() const;

    /// A missing video ends at once. A looping one reports its end once, after the first pass, and plays on.
    void OnPlayVideo(std::string_view path, Action onStart, Action onEnd, bool loop);
    void OnStop(bool cancelCallback);

private:
    void WhenCreated() override;
    void End();

    Action onStart_;
    Action onEnd_;
    bool playing_ = false;
};

}  // namespace Quondel
