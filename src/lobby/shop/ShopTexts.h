#pragma once

#include <string>

#include "base/DateTime.h"

namespace Quondel {

/// The countdown of a timed shop cell: the whole hours (past 24 too) and minutes until the next free claim, or in the
/// last minute a sentence of its own.
std::string FreeCountdownText(TimeSpan left);

}  // namespace Quondel
