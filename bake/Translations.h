#pragma once

#include "bake/Output.h"
#include "bake/Source.h"

namespace Quondel::Bake {

/// Turns tab-separated rows of key, English, Korean and Japanese into one "<Language>.json" for each language.
Outputs BakeTranslations(const std::vector<Source>& topics);

}  // namespace Quondel::Bake
