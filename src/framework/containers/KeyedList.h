#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "framework/containers/ContainerExtension.h"

namespace Quondel::PX::UTIL {

/// What IndexList and ListIndexer share: a list of records that are also found by what their `Key()` answers.
/// A miss is null or false. `Owner::List()` supplies the list.
template <class Owner, class Key, class T>
class KeyedList {
public:
    using Pointer = std::shared_ptr<T>;

    const std::vector<Pointer>& Items() const { return static_cast<const Owner*>(this)->List(); }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    int Count() const { return static_cast<int>(Items().size()); }
    bool IsEmpty() const { return Items().empty(); }

    Pointer GetAt(int position) const { return position >= 0 && position < Count() ? Items()[position] : nullptr; }
    bool HasValue(const Key& key) const { return positions_.contains(key); }
    /// Whether a record with its key is listed, be it this one or another.
    bool HasValue(const Pointer& value) const { return HasValue(Require(value).Key()); }

    Pointer GetValue(const Key& key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : GetAt(found->second);
    }

    /// Unlike a range loop, this lets the action add and delete.
    template <class Function>
    void ForEach(Function&& action) const {
        UTIL::ForEach(Items(), action);
    }

    /// The last record moves into the hole.
    bool Delete(const Key& key) {
        const auto entry = positions_.extract(key);
        if (!entry) return false;
        std::vector<Pointer>& list = static_cast<Owner*>(this)->EditList();
        if (entry.mapped() != Count() - 1) {
            positions_[list.back()->Key()] = entry.mapped();
            std::swap(list.at(entry.mapped()), list.back());
        }
        list.pop_back();
        return true;
    }

    bool Delete(const Pointer& value) { return Delete(Require(value).Key()); }

protected:
    /// False, with nothing changed, when the key is taken.
    bool Append(Pointer value) {
        std::vector<Pointer>& list = static_cast<Owner*>(this)->EditList();
        if (!positions_.try_emplace(Require(value).Key(), Count()).second) return false;
        list.push_back(std::move(value));
        return true;
    }

    std::unordered_map<Key, int> positions_;
};

}  // namespace Quondel::PX::UTIL
