#pragma once

#include <string>

#include "base/Delegate.h"

namespace Quondel {

class ClipPlayer;
class Component;

/// Plays a clip from its start and calls back true when it has stopped, or false at once when there is no such clip.
/// The wait is a routine of `owner`, so nothing is called back when that is not live or is deactivated meanwhile.
void PlayAnimation(Component& owner, Ref<ClipPlayer> player, std::string clip, Delegate<void(bool)> callback = {});

}  // namespace Quondel
