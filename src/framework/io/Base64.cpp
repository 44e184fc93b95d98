/*
 * Turns bytes into Base64 and back with OpenSSL's block calls, and checks the text before
 * decoding, since the decoder is laxer.
 */
#include "framework/io/Base64.h"

#include <openssl/evp.h>

#include "base/Text.h"

namespace Quondel::PX::IO {

std::string ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun: 4 bytes give 8. The closing null that OpenSSL
    // adds lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits;
    for (const std::string_view word : Words(text)) digits += word;

    // The decoder would take padding anywhere, and counts it as zero bytes.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // "T===" fails: padding counts 2, but the first foreign character is at 1, before 4 - 2. Empty
    // text passes and gives empty bytes.
    if (digits.size() % 4 != 0 || digits.find_first_not_of(Alphabet) < digits.size() - padding) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                    reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Quondel::PX::IO
