#include "framework/widgets/VideoPlayControl.h"

#include "engine/animation/VideoPlayer.h"

namespace Quondel {

VideoPlayer& VideoPlayControl::SrcVideoPlayer() const {
    return GetNode().At<VideoPlayer>("");
}

void VideoPlayControl::WhenCreated() {
    SrcVideoPlayer().Started.Add({this, [this] { std::exchange(onStart_, nullptr)(); }});
    SrcVideoPlayer().ReachedEnd.Add({this, &VideoPlayControl::End});
}

void VideoPlayControl::OnPlayVideo(std::string_view path, Action onStart, Action onEnd, bool loop) {
    const std::shared_ptr<VideoClip> clip = Resources::TryLoad<VideoClip>(path);
    if (!clip) return onEnd();

    onStart_ = std::move(onStart);
    onEnd_ = std::move(onEnd);
    playing_ = true;
    VideoPlayer& player = SrcVideoPlayer();
    player.Clip = clip;
    player.Loop = loop;
    player.Play();
}

void VideoPlayControl::OnStop(bool cancelCallback) {
    if (!SrcVideoPlayer().IsPlaying()) return;
    if (cancelCallback) onEnd_ = nullptr;
    SrcVideoPlayer().Stop();
    End();
}

void VideoPlayControl::End() {
    if (std::exchange(playing_, false)) onEnd_();
}

}  // namespace Quondel
