#pragma once

#include <vector>

#include "bake/sound/Score.h"

namespace Quondel::Bake {

inline constexpr int SampleRate = 22050;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

/// A loop is exactly as long as its score, and what rings past its end is heard at its start. An effect lasts until it
/// has died away.
Samples Synthesise(const Score& score);

}  // namespace Quondel::Bake
