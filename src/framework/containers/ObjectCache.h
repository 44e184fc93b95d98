#pragma once

#include <utility>
#include <vector>

#include "framework/containers/ContainerExtension.h"

namespace Quondel {

/// The free list of a pool: last in, first out. T is something that can be null, such as a Ref.
template <class T>
class ObjectCache {
public:
    int Count() const { return static_cast<int>(free_.size()); }

    void Add(T object) { free_.push_back(std::move(object)); }

    /// Null when it is empty.
    T Pop() {
        if (free_.empty()) return {};
        T object = std::move(free_.back());
        free_.pop_back();
        return object;
    }

    /// Oldest first.
    template <class Function>
    void ForEachValues(Function&& action) const {
        PX::UTIL::ForEach(free_, action);
    }

private:
    std::vector<T> free_;
};

}  // namespace Quondel
