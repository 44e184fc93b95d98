#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/EnumTable.h"
#include "base/FunctionRef.h"
#include "base/Math.h"
#include "base/OrderedMap.h"

// The run-time description of a member's type. The JSON mapper and the template loader walk these, so that neither
// is a template and a record's header needs neither of them. To declare a record, see Fields.h.

namespace Quondel {

class DateTime;
struct Int2;
template <class T>
struct Range;

using Bytes = std::vector<std::uint8_t>;

enum class ValueKind {
    // Scalars: the kind alone tells the C++ type.
    Bool,
    Int16,
    Int32,
    Int64,
    UInt32,
    UInt64,
    Float,
    Double,
    Text,
    DateTime,
    Int2,
    IntRange,
    LongRange,
    FloatRange,
    Vec2,
    Vec3,
    Color,
    Bytes,
    // Each of these has a class below.
    Enum,
    Nullable,
    List,
    Map,
    Record,
    // Known only to a higher layer, such as a reference to a node.
    External,
};

class ValueType {
public:
    constexpr explicit ValueType(ValueKind kind) : Kind(kind) {}

    const ValueKind Kind;

    /// Assigns one value to another. Raises for a type that cannot be copied.
    virtual void Copy(const void* from, void* to) const = 0;
    /// Moves one value into another, which leaves `from` valid but unspecified.
    virtual void Move(void* from, void* to) const = 0;
    /// Lends a new default value.
    virtual void WithDefault(FunctionRef<void(void*)> use) const = 0;
    /// A new default value that lives as long as the pointer.
    virtual std::shared_ptr<void> MakeDefault() const = 0;

    /// The class that belongs to Kind.
    template <class Type>
    const Type& As() const {
        return static_cast<const Type&>(*this);
    }

protected:
    ~ValueType() = default;
};

/// Specialise with a member type `Type`, derived from ValueType, to let field tables hold another kind of member.
template <class T>
struct ValueTraits;

template <class T>
const auto& TypeOf() {
    static const typename ValueTraits<T>::Type type;
    return type;
}

class EnumType : public ValueType {
public:
    virtual const EnumInfo& Info() const = 0;
    virtual std::int64_t Get(const void* value) const = 0;
    virtual void Set(void* value, std::int64_t number) const = 0;

protected:
    constexpr EnumType() : ValueType(ValueKind::Enum) {}
    ~EnumType() = default;
};

/// An optional or a shared_ptr.
class NullableType : public ValueType {
public:
    virtual const ValueType& Inner() const = 0;
    /// Null when there is no value.
    virtual const void* Peek(const void* nullable) const = 0;
    /// Puts a new default value in, and answers it.
    virtual void* Emplace(void* nullable) const = 0;

protected:
    constexpr NullableType() : ValueType(ValueKind::Nullable) {}
    ~NullableType() = default;
};

class ListType : public ValueType {
public:
    virtual const ValueType& Element() const = 0;
    virtual std::size_t Size(const void* list) const = 0;
    virtual const void* At(const void* list, std::size_t index) const = 0;
    /// Replaces the contents by `count` default elements.
    virtual void Reset(void* list, std::size_t count) const = 0;

    void* At(void* list, std::size_t index) const {
        return const_cast<void*>(At(static_cast<const void*>(list), index));
    }

protected:
    constexpr ListType() : ValueType(ValueKind::List) {}
    ~ListType() = default;
};

class MapType : public ValueType {
public:
    virtual const ValueType& Key() const = 0;
    virtual const ValueType& Value() const = 0;
    virtual std::size_t Size(const void* map) const = 0;
    virtual const void* KeyAt(const void* map, std::size_t index) const = 0;
    virtual const void* ValueAt(const void* map, std::size_t index) const = 0;
    virtual void Clear(void* map) const = 0;
    /// Adds a default value and answers it; null when the key is taken.
    virtual void* Add(void* map, const void* key) const = 0;

protected:
    constexpr MapType() : ValueType(ValueKind::Map) {}
    ~MapType() = default;
};

namespace Detail {

[[noreturn]] void ThrowNotCopyable(const std::type_info& type);

/// The part of a description that is the same for every type.
template <class T, class Base>
class TypeBasics : public Base {
public:
    using Base::Base;

    void Copy([[maybe_unused]] const void* from, [[maybe_unused]] void* to) const override {
        if constexpr (std::is_copy_assignable_v<T>) {
            Of(to) = Of(from);
        } else {
            ThrowNotCopyable(typeid(T));
        }
    }

    void Move(void* from, void* to) const override { Of(to) = std::move(Of(from)); }

    void WithDefault(FunctionRef<void(void*)> use) const override {
        T value = T();
        use(&value);
    }

    std::shared_ptr<void> MakeDefault() const override { return std::make_shared<T>(); }

protected:
    ~TypeBasics() = default;

    static T& Of(void* value) { return *static_cast<T*>(value); }
    static const T& Of(const void* value) { return *static_cast<const T*>(value); }
};

template <class T, ValueKind ScalarKind>
struct ScalarTraits {
    struct Type final : TypeBasics<T, ValueType> {
        constexpr Type() : TypeBasics<T, ValueType>(ScalarKind) {}
    };
};

}  // namespace Detail

// clang-format off
template <> struct ValueTraits<bool> : Detail::ScalarTraits<bool, ValueKind::Bool> {};
template <> struct ValueTraits<std::int16_t> : Detail::ScalarTraits<std::int16_t, ValueKind::Int16> {};
template <> struct ValueTraits<std::int32_t> : Detail::ScalarTraits<std::int32_t, ValueKind::Int32> {};
template <> struct ValueTraits<std::int64_t> : Detail::ScalarTraits<std::int64_t, ValueKind::Int64> {};
template <> struct ValueTraits<std::uint32_t> : Detail::ScalarTraits<std::uint32_t, ValueKind::UInt32> {};
template <> struct ValueTraits<std::uint64_t> : Detail::ScalarTraits<std::uint64_t, ValueKind::UInt64> {};
template <> struct ValueTraits<float> : Detail::ScalarTraits<float, ValueKind::Float> {};
template <> struct ValueTraits<double> : Detail::ScalarTraits<double, ValueKind::Double> {};
template <> struct ValueTraits<std::string> : Detail::ScalarTraits<std::string, ValueKind::Text> {};
template <> struct ValueTraits<DateTime> : Detail::ScalarTraits<DateTime, ValueKind::DateTime> {};
template <> struct ValueTraits<Int2> : Detail::ScalarTraits<Int2, ValueKind::Int2> {};
template <> struct ValueTraits<Range<int>> : Detail::ScalarTraits<Range<int>, ValueKind::IntRange> {};
template <> struct ValueTraits<Range<std::int64_t>> : Detail::ScalarTraits<Range<std::int64_t>, ValueKind::LongRange> {};
template <> struct ValueTraits<Range<float>> : Detail::ScalarTraits<Range<float>, ValueKind::FloatRange> {};
template <> struct ValueTraits<Vec2> : Detail::ScalarTraits<Vec2, ValueKind::Vec2> {};
template <> struct ValueTraits<Vec3> : Detail::ScalarTraits<Vec3, ValueKind::Vec3> {};
template <> struct ValueTraits<Color> : Detail::ScalarTraits<Color, ValueKind::Color> {};
template <> struct ValueTraits<Bytes> : Detail::ScalarTraits<Bytes, ValueKind::Bytes> {};
// clang-format on

template <DescribedEnum E>
struct ValueTraits<E> {
    struct Type final : Detail::TypeBasics<E, EnumType> {
        const EnumInfo& Info() const override { return EnumInfoOf<E>(); }
        std::int64_t Get(const void* value) const override { return static_cast<std::int64_t>(this->Of(value)); }
        void Set(void* value, std::int64_t number) const override { this->Of(value) = static_cast<E>(number); }
    };
};

template <class T>
struct ValueTraits<std::optional<T>> {
    struct Type final : Detail::TypeBasics<std::optional<T>, NullableType> {
        const ValueType& Inner() const override { return TypeOf<T>(); }
        const void* Peek(const void* value) const override { return this->Of(value) ? &*this->Of(value) : nullptr; }
        void* Emplace(void* value) const override { return &this->Of(value).emplace(); }
    };
};

template <class T>
struct ValueTraits<std::shared_ptr<T>> {
    using Held = std::remove_const_t<T>;

    struct Type final : Detail::TypeBasics<std::shared_ptr<T>, NullableType> {
        const ValueType& Inner() const override { return TypeOf<Held>(); }
        const void* Peek(const void* value) const override { return this->Of(value).get(); }
        void* Emplace(void* value) const override {
            const auto made = std::make_shared<Held>();
            this->Of(value) = made;
            return made.get();
        }
    };
};

template <class T>
struct ValueTraits<std::vector<T>> {
    static_assert(!std::is_same_v<T, bool>, "The elements of vector<bool> have no addresses");

    struct Type final : Detail::TypeBasics<std::vector<T>, ListType> {
        const ValueType& Element() const override { return TypeOf<T>(); }
        std::size_t Size(const void* list) const override { return this->Of(list).size(); }
        const void* At(const void* list, std::size_t index) const override { return &this->Of(list)[index]; }
        void Reset(void* list, std::size_t count) const override { this->Of(list) = std::vector<T>(count); }
    };
};

template <class K, class V>
struct ValueTraits<OrderedMap<K, V>> {
    struct Type final : Detail::TypeBasics<OrderedMap<K, V>, MapType> {
        const ValueType& Key() const override { return TypeOf<K>(); }
        const ValueType& Value() const override { return TypeOf<V>(); }
        std::size_t Size(const void* map) const override { return this->Of(map).size(); }
        const void* KeyAt(const void* map, std::size_t i) const override { return &this->Of(map).At(i).first; }
        const void* ValueAt(const void* map, std::size_t i) const override { return &this->Of(map).At(i).second; }
        void Clear(void* map) const override { this->Of(map).Clear(); }
        void* Add(void* map, const void* key) const override {
            const K& newKey = *static_cast<const K*>(key);
            return this->Of(map).Contains(newKey) ? nullptr : &this->Of(map)[newKey];
        }
    };
};

}  // namespace Quondel
