#pragma once

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/containers/ContainerExtension.h"

namespace Quondel::PX::UTIL {

/// Values under keys of the caller's choosing, kept in the order they were added. Value is a Ref or a shared_ptr,
/// and a miss is null or false.
template <class Key, class Value>
class IndexListSimpleT {
public:
    const std::vector<Value>& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    Value GetAt(int position) const { return position >= 0 && position < Count() ? items_[position] : Value(); }
    bool HasValue(const Key& key) const { return index_.contains(key); }

    Value GetValue(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? Value() : found->second;
    }

    /// Unlike a range loop, this lets the action add and delete.
    template <class Function>
    void ForEach(Function&& action) const {
        UTIL::ForEach(items_, action);
    }

    /// False, with nothing changed, when the key is taken.
    bool Add(const Key& key, Value value) {
        if (!index_.try_emplace(key, value).second) return false;
        items_.push_back(std::move(value));
        return true;
    }

    bool Delete(const Key& key) {
        const auto entry = index_.extract(key);
        if (!entry) return false;
        items_.erase(std::find(items_.begin(), items_.end(), entry.mapped()));
        return true;
    }

    void Clear() {
        index_.clear();
        items_.clear();
    }

private:
    std::unordered_map<Key, Value> index_;
    std::vector<Value> items_;
};

}  // namespace Quondel::PX::UTIL
