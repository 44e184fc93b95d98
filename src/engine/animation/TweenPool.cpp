/*
 * Stores tween states in reusable slots and advances the outermost ones; their steps are moved by
 * the sequences.
 */
#include "engine/animation/TweenPool.h"

#include "engine/EngineLocal.h"

namespace Quondel {
namespace {
EngineLocal<TweenPool> pool;
}

TweenPool& TweenPool::Get() {
    return *pool;
}

TweenState& TweenPool::Make(TweenState::Kind kind, float seconds) {
    // Growing a deque at its end leaves its elements in place, so the slot pointers and the
    // returned references stay valid.
    if (free_.empty()) free_.push_back(&slots_.emplace_back());
    used_.push_back(free_.back());
    free_.pop_back();
    return used_.back()->emplace(kind, seconds);
}

void TweenPool::ForEach(FunctionRef<void(TweenState&)> visit) {
    for (std::size_t i = 0, count = used_.size(); i < count; ++i) {
        Slot& slot = *used_[i];
        if (slot && slot->Life().IsAlive()) visit(*slot);
    }
}

// The count is fixed beforehand, and used_ is indexed because a callback may make tweens and so
// reallocate it.
void TweenPool::Advance(float seconds) {
    // Not by ForEach, which would also visit every step only for its sequence to advance it.
    for (std::size_t i = 0, count = used_.size(); i < count; ++i) {
        Slot& slot = *used_[i];
        if (slot && slot->IsOutermost() && slot->Life().IsAlive()) slot->Advance(seconds);
    }
    // Spent states are destroyed only after the loop, since a tween can end while its own Advance
    // is still running.
    std::erase_if(used_, [this](Slot* slot) {
        if (!(*slot)->IsSpent()) return false;
        slot->reset();
        free_.push_back(slot);
        return true;
    });
}

}  // namespace Quondel
