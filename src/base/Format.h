#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "base/EnumTable.h"

namespace Quondel {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of a composite format. It borrows a text, so it must not outlive the call.
struct FormatArg {
    struct EnumValue {
        const EnumInfo* Info;
        std::int64_t Number;
    };

    FormatArg(bool value) : Value(value) {}
    FormatArg(std::signed_integral auto value) : Value(std::int64_t{value}) {}
    FormatArg(std::unsigned_integral auto value) : Value(std::uint64_t{value}) {}
    FormatArg(float value) : Value(value) {}
    FormatArg(double value) : Value(value) {}
    FormatArg(const char* value) : Value(std::string_view(value)) {}
    FormatArg(std::string_view value) : Value(value) {}
    FormatArg(const std::string& value) : Value(std::string_view(value)) {}
    /// Prints as the member's name.
    template <DescribedEnum E>
    FormatArg(E value) : Value(EnumValue{&EnumInfoOf<E>(), static_cast<std::int64_t>(value)}) {}

    std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string_view, EnumValue> Value;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// Composite formatting, as translations use it: "{0}", "{1:N0}", "{0:D3}", "{0:F1}", "{0:00}", "{0:x}", "{{" and "}}".
/// Free of locale; halves round away from zero; booleans print "True" and "False". A bad format raises FormatError.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(format, list);
}

/// One value under one specifier, such as "N0". Without one, a float has 7 significant digits and a double 15.
std::string ToString(const FormatArg& value, std::string_view specifier = {});

}  // namespace Quondel
