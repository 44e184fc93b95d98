#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/Fields.h"
#include "base/OrderedMap.h"

namespace Quondel::PX {

/// A map that a template or a file holds as two lists, "Keys" and "Values". Lists of unequal length change nothing.
template <class Key, class Value>
class SerializableDictionary : public OrderedMap<Key, Value> {
public:
    using OrderedMap<Key, Value>::OrderedMap;

    static void Describe(Fields<SerializableDictionary>& fields) {
        fields.Add("Keys", &SerializableDictionary::Keys, &SerializableDictionary::ReadKeys);
        fields.Add("Values", &SerializableDictionary::Values, &SerializableDictionary::ReadValues);
    }

    /// From any range of pairs; a later key replaces an equal one.
    template <class Pairs>
    void CopyFrom(Pairs pairs) {
        this->Clear();
        for (auto& [key, value] : pairs) (*this)[key] = std::move(value);
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : *this) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : *this) values.push_back(entry.second);
        return values;
    }

private:
    void ReadKeys(std::vector<Key> keys) {
        readKeys_ = std::move(keys);
        PairUp();
    }

    void ReadValues(std::vector<Value> values) {
        readValues_ = std::move(values);
        PairUp();
    }

    void PairUp() {
        if (!readKeys_ || !readValues_ || readKeys_->size() != readValues_->size()) return;
        this->Clear();
        for (std::size_t i = 0; i < readKeys_->size(); ++i) (*this)[(*readKeys_)[i]] = std::move((*readValues_)[i]);
        readKeys_.reset();
        readValues_.reset();
    }

    std::optional<std::vector<Key>> readKeys_;
    std::optional<std::vector<Value>> readValues_;
};

}  // namespace Quondel::PX
