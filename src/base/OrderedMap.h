#pragma once

#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quondel {

/// A map that is walked in insertion order. Adding or removing moves the values, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using value_type = Entry;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    /// Answers false, and changes nothing, when the key is taken.
    bool Add(const Key& key, Value value) {
        if (!positions_.try_emplace(key, entries_.size()).second) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    /// Adds a default value when the key is new.
    Value& operator[](const Key& key) {
        const auto [position, isNew] = positions_.try_emplace(key, entries_.size());
        if (isNew) entries_.emplace_back(key, Value());
        return entries_[position->second].second;
    }

    const Value* Find(const Key& key) const {
        const auto position = positions_.find(key);
        return position == positions_.end() ? nullptr : &entries_[position->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// A copy of the value, or the fallback: null for a map of records, 0 for a map of counts.
    Value Get(const Key& key, Value fallback = Value()) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    bool Contains(const Key& key) const { return positions_.contains(key); }

    /// The other entries keep their order.
    bool Remove(const Key& key) {
        const auto found = positions_.find(key);
        if (found == positions_.end()) return false;
        const std::size_t removed = found->second;
        positions_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(removed));
        for (std::size_t i = removed; i < entries_.size(); ++i) positions_[entries_[i].first] = i;
        return true;
    }

    void Clear() {
        entries_.clear();
        positions_.clear();
    }

    const Entry& At(std::size_t index) const { return entries_.at(index); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    /// Values may be changed through these; keys must not be.
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> positions_;
};

}  // namespace Quondel
