#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/TypeName.h"

// An enumeration lists its members once, in a function found beside it:
//
//     enum class Grade { C, C_PLUS };
//     void Describe(EnumTable<Grade>& table) {
//         using enum Grade;
//         table.Add<C>("C").Add<C_PLUS>("C+");
//     }
//
// The compiler supplies the member names; the arguments are the stored texts. A set of bits also declares
// `std::true_type IsFlags(MyFlags);`, which gives it the bit operators.

namespace Quondel {

struct EnumMember {
    std::int64_t Value = 0;
    std::string_view Name;
    /// How files spell it: any of these is read, the first is written. May be empty.
    std::vector<std::string_view> Texts;
};

/// What is known of one enumeration, without its type.
struct EnumInfo {
    std::string Name;
    bool IsFlags = false;
    /// In ascending order of value, compared as unsigned numbers.
    std::vector<EnumMember> Members;

    const EnumMember* Find(std::int64_t value) const;
    const EnumMember* FindByName(std::string_view name) const;
    /// Without regard to letter case.
    const EnumMember* FindByText(std::string_view text) const;
    /// The member's name, or the number when no member has it.
    std::string NameOf(std::int64_t value) const;

    void Add(std::int64_t value, std::string_view name, std::initializer_list<std::string_view> texts);
};

template <class E>
concept FlagsEnum = std::is_enum_v<E> && requires(E value) {
    IsFlags(value);
};

namespace Detail {

std::string_view EnumMemberName(std::string_view signature);

template <auto Member>
std::string_view NameOfMember() {
    return EnumMemberName(__PRETTY_FUNCTION__);
}

}  // namespace Detail

template <class E>
class EnumTable {
public:
    explicit EnumTable(EnumInfo& info) : info_(info) {}

    template <E Member, class... Texts>
    EnumTable& Add(Texts... texts) {
        return Add(Member, Detail::NameOfMember<Member>(), texts...);
    }

    /// For a member that shares its value with another, whose name the compiler cannot tell.
    template <class... Texts>
    EnumTable& Add(E member, const std::string_view name, Texts... texts) {
        info_.Add(static_cast<std::int64_t>(member), name, {texts...});
        return *this;
    }

    /// Members whose stored text is their name.
    template <E... Members>
    EnumTable& AddNamed() {
        return (Add<Members>(Detail::NameOfMember<Members>()), ...);
    }

private:
    EnumInfo& info_;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(EnumTable<E>& table) {
    Describe(table);
};

template <DescribedEnum E>
const EnumInfo& EnumInfoOf() {
    static const EnumInfo info = [] {
        EnumInfo made{ShortTypeName(typeid(E)), FlagsEnum<E>, {}};
        EnumTable<E> table(made);
        Describe(table);
        return made;
    }();
    return info;
}

/// The member's name, or the number when no member has it.
template <DescribedEnum E>
std::string EnumName(E value) {
    return EnumInfoOf<E>().NameOf(static_cast<std::int64_t>(value));
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const EnumMember* member = EnumInfoOf<E>().FindByName(name);
    return member ? std::optional(static_cast<E>(member->Value)) : std::nullopt;
}

template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumInfoOf<E>().Members) values.push_back(static_cast<E>(member.Value));
    return values;
}

template <class E>
constexpr std::underlying_type_t<E> ToNumber(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <FlagsEnum E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(ToNumber(a) | ToNumber(b));
}

template <FlagsEnum E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(ToNumber(a) & ToNumber(b));
}

template <FlagsEnum E>
constexpr E operator~(E flags) {
    return static_cast<E>(~ToNumber(flags));
}

template <FlagsEnum E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <FlagsEnum E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

/// Whether every bit of `wanted` is set.
template <FlagsEnum E>
constexpr bool HasFlag(E flags, E wanted) {
    return (flags & wanted) == wanted;
}

}  // namespace Quondel
