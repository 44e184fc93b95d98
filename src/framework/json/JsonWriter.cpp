/*
 * Builds a Json tree from a typed value by following its type description. ToJson looks through
 * the nullable layers and picks a writer by kind; records, lists and maps call it again for their
 * parts, and scalars end as strings from WriteValueText. An exception from any part passes
 * straight through, so no partial tree is returned.
 */
#include "framework/json/JsonWriter.h"

#include "framework/json/KeyPath.h"
#include "framework/json/ValueText.h"

namespace Quondel::PX::JsonIO::JsonWriter {
namespace {

/// A value with its optionals and pointers looked through. Address is null when one of them is empty.
struct Unwrapped {
    Unwrapped(const ValueType& type, const void* address) : Type(&type), Address(address) {
        // Stops at the first empty layer, so when Address is null, Type may still be a nullable
        // type. Check Address before using Type.
        while (Address && Type->Kind == ValueKind::Nullable) {
            Address = Type->As<NullableType>().Peek(Address);
            Type = &Type->As<NullableType>().Inner();
        }
    }

    const ValueType* Type;
    const void* Address;
};

/// Makes the objects along the path. The value is dropped when something else stands in the way.
void Set(Json& record, std::string_view path, Json value) {
    Json* node = &record;
    while (const auto parent = PopParentKey(path)) {
        // An existing object is reused, so "profile/name" and "profile/id" end up in one "profile"
        // object instead of the second replacing the first.
        Json* existing = node->Find(*parent);
        node = existing ? existing : &node->Set(*parent, Json::Object());
        if (node->Kind() != JsonKind::Object) return;
    }
    node->Set(path, std::move(value));
}

void WriteMembers(const RecordType& type, const void* record, Json& node) {
    type.Actual(record).ForEach([&](const Field& field, void* owner) {
        field.Get(owner, [&](const void* member) {
            const Unwrapped value(*field.Type, member);
            if (!value.Address) return;
            if (!field.Key.empty()) {
                Set(node, field.Key, ToJson(*value.Type, value.Address));
            } else if (value.Type->Kind == ValueKind::Record) {
                // A record without a key adds its members to the parent's own node.
                WriteMembers(value.Type->As<RecordType>(), value.Address, node);
            }
        });
    });
}

Json WriteRecord(const RecordType& type, const void* record) {
    Json node = Json::Object();
    WriteMembers(type, record, node);
    return node;
}

Json WriteList(const ListType& type, const void* list) {
    const std::size_t size = type.Size(list);
    Json node = size > 0 ? Json::Array() : Json();
    // An element without a value still becomes {}, so the elements after it keep their indexes.
    for (std::size_t i = 0; i < size; ++i) node.Append(ToJson(type.Element(), type.At(list, i)));
    return node;
}

Json WriteMap(const MapType& type, const void* map) {
    const std::size_t size = type.Size(map);
    Json node = size > 0 ? Json::Object() : Json();
    for (std::size_t i = 0; i < size; ++i) {
        node.Set(ToJson(type.Key(), type.KeyAt(map, i)).Text(), ToJson(type.Value(), type.ValueAt(map, i)));
    }
    return node;
}

}  // namespace

Json ToJson(const ValueType& type, const void* value) {
    const auto [inner, address] = Unwrapped(type, value);
    if (!address) return Json::Object();
    switch (inner->Kind) {
        case ValueKind::Record: return WriteRecord(inner->As<RecordType>(), address);
        case ValueKind::List: return WriteList(inner->As<ListType>(), address);
        case ValueKind::Map: return WriteMap(inner->As<MapType>(), address);
        case ValueKind::Color:
        // VisitScalar has no case for these two kinds, so the default branch would raise
        // std::logic_error.
        case ValueKind::External: return Json::Object();
        default: return Json::String(WriteValueText(*inner, address));
    }
}

}  // namespace Quondel::PX::JsonIO::JsonWriter
