/*
 * Checks hashing and two kinds of encryption, which fail differently: the helper raises
 * CryptoError, while AESDecrypt256 answers an empty string.
 */
#include <gtest/gtest.h>

#include "framework/io/Base64.h"
#include "framework/io/Security.h"

namespace Quondel::PX::Security {
namespace {

TEST(Security, Md5IsLowerCaseHexadecimal) {
    EXPECT_EQ(GetMd5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Security, AShortOrForeignPassPhraseIsPaddedToAKey) {
    // The literal is split because \xBF would otherwise take the b of "boo" as another hexadecimal
    // digit. The byte order mark it spells does not come back from Decrypt.
    const std::string bytes = EncryptionHelper("유령").Encrypt(
        "\xEF\xBB\xBF"
        "boo");
    EXPECT_EQ(EncryptionHelper("??0000000000000000000000 is ignored").Decrypt(bytes), "boo");
    EXPECT_THROW(EncryptionHelper("another phrase").Decrypt(bytes), CryptoError);
}

TEST(Security, AesRefusesAlteredAndShortInput) {
    const std::string sealed = AESEncrypt256("seventeen letters", "word");
    EXPECT_EQ(AESDecrypt256(sealed, "word"), "seventeen letters");
    EXPECT_NE(AESEncrypt256("seventeen letters", "word"), sealed);
    EXPECT_EQ(AESDecrypt256(sealed, "other"), "");

    std::string bytes = IO::FromBase64(sealed).value();
    EXPECT_EQ(bytes.size(), 64u);
    EXPECT_EQ(AESDecrypt256(IO::ToBase64(bytes.substr(0, 16)), "word"), "");
    bytes.back() ^= 1;
    EXPECT_EQ(AESDecrypt256(IO::ToBase64(bytes), "word"), "");
    // The view covers just "ab", so a matching beginning must not pass for a match.
    EXPECT_FALSE(CheckHmac("abc", std::string_view("abc", 2)));
}

}  // namespace
}  // namespace Quondel::PX::Security
