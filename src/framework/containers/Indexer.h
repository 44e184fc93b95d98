#pragma once

#include <memory>
#include <unordered_map>

#include "base/Log.h"
#include "base/Ref.h"
#include "base/TypeName.h"

namespace Quondel::PX::UTIL {

/// Records by their `Key()`, in no order.
template <class T>
class Indexer {
public:
    /// Logs an error and keeps the old record when the key is taken.
    bool AddValue(const std::shared_ptr<T>& value) {
        const int key = Require(value).Key();
        if (index_.try_emplace(key, value).second) return true;
        Log::Error("error Indexer AddValue!!!{0}={1}", ShortTypeName(typeid(T)), key);
        return false;
    }

    template <class Values>
    void AddValues(const Values& values) {
        for (const auto& value : values) AddValue(value);
    }

    bool HasKey(int key) const { return index_.contains(key); }
    std::shared_ptr<T> GetValue(int key) const { return HasKey(key) ? index_.at(key) : nullptr; }
    void Clear() { index_.clear(); }

private:
    std::unordered_map<int, std::shared_ptr<T>> index_;
};

}  // namespace Quondel::PX::UTIL
