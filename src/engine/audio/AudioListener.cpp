/*
 * Exposes the master volume and pause of the AudioDevice, keeping no state of its own.
 */
#include "engine/audio/AudioListener.h"

#include "base/Math.h"
#include "engine/audio/AudioDevice.h"

namespace Quondel {

float AudioListener::Volume() {
    return AudioDevice::Get().Master().Volume;
}

// SetMaster replaces both controls, so the current pause is passed along.
void AudioListener::SetVolume(float volume) {
    AudioDevice::Get().SetMaster({Clamp01(volume), IsPaused()});
}

bool AudioListener::IsPaused() {
    return AudioDevice::Get().Master().Paused;
}

void AudioListener::SetPaused(bool paused) {
    AudioDevice::Get().SetMaster({Volume(), paused});
}

}  // namespace Quondel
