#pragma once

#include <cstddef>
#include <string_view>

namespace Quondel {

/// The key of a text in the translation tables. Code names its keys as literals, "common/msg/saved"_key, which the
/// content check finds in the sources and looks up in every language; a key put together from a workbook row is made
/// with BuiltFromRow, and the workbook's check answers for those. A key is a view: what it was made from must outlive
/// it.
class TextKey {
public:
    /// A key put together at run time, from a row's number or name.
    static constexpr TextKey BuiltFromRow(std::string_view key) { return TextKey(key); }

    constexpr std::string_view View() const { return key_; }
    constexpr bool operator==(const TextKey&) const = default;

private:
    friend consteval TextKey operator""_key(const char* text, std::size_t size);

    constexpr explicit TextKey(std::string_view key) : key_(key) {}

    std::string_view key_;
};

/// A key that code names.
consteval TextKey operator""_key(const char* text, std::size_t size) {
    return TextKey(std::string_view(text, size));
}

}  // namespace Quondel
