#pragma once

#include <string_view>

#include "base/Fields.h"

namespace Quondel::ReflectionUtil {

/// A listed field by its key; T() when there is none of that type.
template <class T, class Record>
T GetFieldValue(const Record& record, std::string_view key) {
    T result = T();
    const RecordView view = RecordView::Of(record);
    view.Table->Visit(view.Record, key, [&](const Field& field, void* owner) {
        if (field.Type == &TypeOf<T>()) field.Get(owner, [&](const void* value) { field.Type->Copy(value, &result); });
    });
    return result;
}

/// False when no field of that key and type is listed.
template <class T, class Record>
bool SetFieldValue(Record& record, std::string_view key, const T& newValue) {
    bool fits = false;
    FieldsOf<Record>().Visit(&record, key, [&](const Field& field, void* owner) {
        fits = field.Type == &TypeOf<T>();
        if (fits) field.Set(owner, [&](void* value) { field.Type->Copy(&newValue, value); });
    });
    return fits;
}

}  // namespace Quondel::ReflectionUtil
