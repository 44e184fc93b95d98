#pragma once

#include <string>

#include "base/DateTime.h"

namespace Quondel {

/// The countdown of a timed shop cell: "free" and the whole hours (past 24 too) and minutes until the next free claim,
/// or "free" and the under-a-minute text in the last minute.
std::string FreeCountdownText(TimeSpan left);

}  // namespace Quondel
