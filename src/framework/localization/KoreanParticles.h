#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/Format.h"

namespace Quondel::PX {

/// Some Korean particles take one form after a final consonant and another after a vowel: 이/가, 을/를, 은/는, 과/와,
/// 으로/로 (로 also after ㄹ). A text that puts a name in a place writes both, as in "{0}이(가) 부족해요"; this keeps
/// the one that suits what fills the place. A number or a capital letter reads as it is said ("10" as 십, "L" as 엘);
/// where the last sound cannot be told, such as after a Latin word, the pair stays as written. Translations format
/// their texts this way; other languages have no such pairs.
std::string FormatTranslatedList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string FormatTranslated(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatTranslatedList(format, list);
}

}  // namespace Quondel::PX
