/*
 * Plays a clip inside a routine of the owner, which looks again each frame until the player stops
 * or is gone, then calls back.
 */
#include "config/motion/PlayAnimation.h"

#include <utility>

#include "engine/animation/ClipPlayer.h"

namespace Quondel {
namespace {

Routine PlayToEnd(Ref<ClipPlayer> player, std::string clip, Delegate<void(bool)> callback) {
    const bool hasClip = player && player->HasClip(clip);
    if (hasClip) {
        player->Stop();
        player->Play(clip);
        while (player && player->IsPlaying()) co_await NextFrame();
    }
    // Settled before the wait, so a player that vanishes midway still reports true.
    callback(hasClip);
}

}  // namespace

void PlayAnimation(Component& owner, Ref<ClipPlayer> player, std::string clip, Delegate<void(bool)> callback) {
    if (owner.IsLive()) owner.StartRoutine(PlayToEnd(player, std::move(clip), std::move(callback)));
}

}  // namespace Quondel
