#pragma once

#include <cstdint>

namespace Quondel {

/// How often this process has called operator new. A benchmark reads it before and after its loop.
std::int64_t AllocationCount();

}  // namespace Quondel
