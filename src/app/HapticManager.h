#pragma once

#include "engine/platform/Device.h"

/// Short vibrations, on a device that has a vibrator.
namespace Quondel::HapticManager {

/// The power is from 1 to 255.
inline void OnExecuteHaptic(int milliseconds, int power) {
    Device::Vibrate(milliseconds, power);
}

inline void OnCancelAndroidVibrate() {
    Device::CancelVibration();
}

}  // namespace Quondel::HapticManager
