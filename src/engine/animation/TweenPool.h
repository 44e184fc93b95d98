#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "base/FunctionRef.h"
#include "engine/animation/TweenState.h"

namespace Quondel {

/// Holds every tween and advances them, the oldest first. For the engine's own use.
class TweenPool {
public:
    static TweenPool& Get();

    TweenState& Make(TweenState::Kind kind, float seconds);
    /// Those that have not ended, steps included.
    void ForEach(FunctionRef<void(TweenState&)> visit);
    /// A tween made on the way waits for the next frame.
    void Advance(float seconds);

private:
    using Slot = std::optional<TweenState>;

    std::deque<Slot> slots_;
    std::vector<Slot*> used_;
    std::vector<Slot*> free_;
};

}  // namespace Quondel
