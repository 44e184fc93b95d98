/*
 * Walks a loaded record depth first and raises at the first null found in a list. Check picks the
 * way down by the kind of value, and a nested record goes back through RejectMissingRows, so lists
 * inside records inside lists are reached too.
 */
#include "config/workbook/DocumentCheck.h"

#include <stdexcept>

#include "base/Format.h"

namespace Quondel {
namespace {

void Check(const ValueType& type, const void* value, std::string_view key);

void CheckList(const ListType& list, const void* value, std::string_view key) {
    const ValueType& element = list.Element();
    for (std::size_t i = 0; i < list.Size(value); ++i) {
        const void* row = list.At(value, i);
        // Tested here because Check accepts a null. The index counts from 0, so a missing third
        // row reads "[2] is null".
        if (element.Kind == ValueKind::Nullable && !element.As<NullableType>().Peek(row)) {
            throw std::runtime_error(Format("{0}[{1}] is null", key, i));
        }
        Check(element, row, key);
    }
}

void Check(const ValueType& type, const void* value, std::string_view key) {
    if (type.Kind == ValueKind::Record) {
        RejectMissingRows(type.As<RecordType>().Actual(value));
    } else if (type.Kind == ValueKind::List) {
        CheckList(type.As<ListType>(), value, key);
    } else if (type.Kind == ValueKind::Nullable) {
        const NullableType& nullable = type.As<NullableType>();
        // A null outside a list is an absent optional value and passes; one that holds something
        // is searched further.
        if (const void* held = nullable.Peek(value)) Check(nullable.Inner(), held, key);
    }
}

}  // namespace

void RejectMissingRows(const RecordView& document) {
    document.ForEach([](const Field& field, void* owner) {
        field.Get(owner, [&](const void* value) { Check(*field.Type, value, field.Key); });
    });
}

}  // namespace Quondel
