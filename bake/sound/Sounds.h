#pragma once

#include "bake/Output.h"
#include "bake/Source.h"

namespace Quondel::Bake {

/// Synthesises every piece of music and every effect into a 16-bit mono ".wav" file.
Outputs BakeSounds(const std::vector<Source>& sources);

}  // namespace Quondel::Bake
