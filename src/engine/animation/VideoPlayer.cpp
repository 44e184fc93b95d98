/*
 * Keeps a playback clock that runs with engine time, and draws the clip's frame for that time.
 * Stepping and drawing share only the clock and the clip, so a stopped video still shows its
 * frame.
 */
#include "engine/animation/VideoPlayer.h"

#include "engine/EngineTime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Quondel {

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("Clip", &VideoPlayer::Clip);
    fields.Add("Loop", &VideoPlayer::Loop);
}

void VideoPlayer::Play() {
    time_ = 0;
    playing_ = Clip != nullptr;
    if (playing_) Started.Fire();
}

void VideoPlayer::EachAnimationStep() {
    if (!Clip) Stop();
    if (!playing_) return;
    time_ += EngineTime::Delta();
    if (time_ < Clip->Length()) return;

    // State is settled before the event fires, so a handler may call Play or Stop and have it
    // last. Looping keeps the overshoot: 2.5 s into a 2 s clip becomes 0.5.
    playing_ = Loop;
    if (Loop) time_ = std::fmod(time_, Clip->Length());
    ReachedEnd.Fire();
}

void VideoPlayer::Draw(DrawList& list) const {
    if (!Clip) return;
    const Texture& frame = Clip->FrameAt(time_);
    if (std::exchange(shownClip_, Clip) != Clip || screen_->Size() != frame.Size()) {
        screen_ = std::make_shared<Texture>(frame.Size());
        sprite_ = Sprite::FromTexture(screen_);
        shownFrame_ = nullptr;
    }
    // Pixels are copied only when the frame changes.
    if (std::exchange(shownFrame_, &frame) != &frame) std::ranges::copy(frame.Pixels(), screen_->EditPixels().begin());
    list.Draw(*sprite_, GetNode().ToWorld(), GetNode().LocalRect(), OwnPaint());
}

}  // namespace Quondel
