#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/TypeName.h"
#include "framework/containers/KeyedList.h"

namespace Quondel::PX::UTIL {

/// Finds the records of someone else's list by their `Key()`. Add and Delete change that list. T may be const.
/// Until Create binds a list, it answers as an empty one.
template <class Key, class T>
class ListIndexerT : public KeyedList<ListIndexerT<Key, T>, Key, T> {
    using Base = KeyedList<ListIndexerT, Key, T>;

public:
    ListIndexerT() = default;
    /// A copy is unbound: an indexer is copied with the list's owner, and must not point into the old one.
    ListIndexerT(const ListIndexerT&) : Base() {}
    ListIndexerT& operator=(const ListIndexerT&) {
        list_ = nullptr;
        this->positions_.clear();
        return *this;
    }

    /// Binds a list, which must outlive the binding, and builds the index.
    ListIndexerT& Create(std::vector<std::shared_ptr<T>>& list) {
        list_ = &list;
        Build();
        return *this;
    }

    /// Indexes the list afresh. Raises std::invalid_argument at the first repeated key.
    void Build() {
        this->positions_.clear();
        for (int i = 0; i < this->Count(); ++i) {
            const Key key = Require(List()[i]).Key();
            if (!this->positions_.try_emplace(key, i).second) {
                throw std::invalid_argument(
                    Format("key is already (TyeName : {0},Key:{1})", ShortTypeName(typeid(T)), key));
            }
        }
    }

    /// Answers the record, or null when its key is taken or no list is bound.
    std::shared_ptr<T> Add(std::shared_ptr<T> value) { return list_ && this->Append(value) ? value : nullptr; }

    /// Files a record under a free key, which the caller then gives to the record itself. Null when it cannot.
    std::shared_ptr<T> Swap(std::shared_ptr<T> value, const Key& newKey) {
        if (this->HasValue(newKey)) return nullptr;
        const auto entry = this->positions_.extract(Require(value).Key());
        if (!entry) return nullptr;
        this->positions_[newKey] = entry.mapped();
        return value;
    }

private:
    friend Base;

    const std::vector<std::shared_ptr<T>>& List() const {
        static const std::vector<std::shared_ptr<T>> none;
        return list_ ? *list_ : none;
    }
    auto& EditList() { return *list_; }

    std::vector<std::shared_ptr<T>>* list_ = nullptr;
};

template <class T>
using ListIndexer = ListIndexerT<int, T>;

}  // namespace Quondel::PX::UTIL
