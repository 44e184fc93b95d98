#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace Quondel {

/// How often this process has called operator new.
std::int64_t AllocationCount();

/// Runs frames until `quiet` of them in a row have allocated nothing, or `most` have run. The graphics driver compiles
/// what a frame needs on one of the first frames that draw it, which is a start-up cost and not a steady frame's.
template <class Frame>
void SettleFrames(Frame frame, int quiet = 30, int most = 600) {
    for (int run = 0, calm = 0; calm < quiet && run < most; ++run) {
        const std::int64_t before = AllocationCount();
        frame();
        calm = AllocationCount() == before ? calm + 1 : 0;
    }
}

/// Times a frame, and reports as "allocations" how many all the timed frames made together. A steady frame allocates
/// nothing, so the benchmark fails when one did.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("A steady frame allocated");
}

}  // namespace Quondel
