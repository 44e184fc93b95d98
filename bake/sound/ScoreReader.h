#pragma once

#include "bake/Source.h"
#include "bake/sound/Score.h"

namespace Quondel::Bake {

/// Reads the notation of docs/sound.md. Instruments and chords are shared between all the sources.
std::vector<Score> ReadScores(const std::vector<Source>& sources);

}  // namespace Quondel::Bake
