#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/containers/KeyedList.h"

namespace Quondel::PX::UTIL {

/// A list of its own whose records are also found by their `Key()`.
template <class Key, class T>
class IndexListT : public KeyedList<IndexListT<Key, T>, Key, T> {
public:
    /// Adds each record, skipping those whose key is taken.
    IndexListT& Create(const std::vector<std::shared_ptr<T>>& values) {
        for (const auto& value : values) Add(value);
        return *this;
    }

    /// False when the key is taken: the record that has it stays.
    bool Add(std::shared_ptr<T> value) { return this->Append(std::move(value)); }
    /// Adds a record of a new key. One of a key that is taken changes nothing: the listed record is not replaced.
    void Update(std::shared_ptr<T> value) { Add(std::move(value)); }

    void Clear() {
        items_.clear();
        this->positions_.clear();
    }

private:
    friend KeyedList<IndexListT, Key, T>;

    const auto& List() const { return items_; }
    auto& EditList() { return items_; }

    std::vector<std::shared_ptr<T>> items_;
};

template <class T>
using IndexList = IndexListT<int, T>;

}  // namespace Quondel::PX::UTIL
