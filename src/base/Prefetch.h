#pragma once

#include <cstddef>
#include <cstdint>

namespace Quondel {

/// How far ahead a walk over objects asks for the ones that it will reach.
inline constexpr std::size_t PrefetchDistance = 8;
inline constexpr std::size_t CacheLine = 64;

/// Asks the memory for `size` bytes from the start of an object that is about to be read. A walk over thousands of
/// objects that lie all over the heap then waits for many at once, where it would otherwise wait for each in turn. The
/// size may run past the end of the object, since a prefetch never faults. It must be inlined: the compiler drops a
/// call to a function that does nothing but this.
template <class T>
[[gnu::always_inline]] inline void Prefetch(const T& object, std::size_t size = sizeof(T)) {
    const auto start = reinterpret_cast<std::uintptr_t>(&object);
    for (std::size_t offset = 0; offset < size; offset += CacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(start + offset));
    }
}

}  // namespace Quondel
