/*
 * Hands out slots and tells lives apart by a generation counter: ending a life raises the slot's
 * counter, so that old handles stop matching even once the slot is reused.
 */
#include "base/Ref.h"

#include <vector>

#include "base/TypeName.h"

namespace Quondel {
namespace {

// Slot 0 belongs to default handles, and never has their generation.
std::uint32_t nullSlot = 1;

struct Slots {
    std::vector<std::uint32_t> Generations{nullSlot};
    std::vector<std::uint32_t> Free;
};

Slots& AllSlots() {
    static Slots& slots = *new Slots;  // never destroyed: static objects release their handles during exit
    return slots;
}

}  // namespace

// Set before any dynamic initialisation, so a default handle can be asked at once and reads as
// dead: generation 0 against 1.
constinit std::uint32_t* Handle::generations_ = &nullSlot;
constinit std::uint64_t Handle::endings_ = 0;

Handle Handle::Acquire() {
    Slots& slots = AllSlots();
    Handle handle;
    if (slots.Free.empty()) {
        handle.slot_ = static_cast<std::uint32_t>(slots.Generations.size());
        slots.Generations.push_back(0);
        // push_back may have moved the array that IsAlive reads.
        generations_ = slots.Generations.data();
    } else {
        handle.slot_ = slots.Free.back();
        slots.Free.pop_back();
    }
    handle.generation_ = generations_[handle.slot_];
    return handle;
}

void Handle::Release() const {
    // EndLife may come here ahead of the destructor; freeing a slot twice would give it to two
    // objects.
    if (!IsAlive()) return;
    ++generations_[slot_];
    ++endings_;
    AllSlots().Free.push_back(slot_);
}

void ThrowNullReference(const std::type_info& pointerType) {
    throw NullReference("Null reference: " + TypeName(pointerType));
}

}  // namespace Quondel
