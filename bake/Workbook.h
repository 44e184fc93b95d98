#pragma once

#include "bake/Output.h"
#include "bake/Source.h"

namespace Quondel::Bake {

/// Joins JSON tables into "gameconfig.json", each under the name of its file.
Outputs BakeWorkbook(const std::vector<Source>& tables);

}  // namespace Quondel::Bake
