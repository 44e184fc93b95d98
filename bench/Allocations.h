#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace Quondel {

/// How often this process has called operator new.
std::int64_t AllocationCount();

/// Times a frame, and reports as "allocations" how many all the timed frames made together.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

}  // namespace Quondel
