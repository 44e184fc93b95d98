#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// Ciphers and digests. Raw bytes travel in strings.

namespace Quondel::PX::Security {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The cipher of app-data files: Triple DES in CBC mode with PKCS7 padding, with key and IV cut from one pass phrase.
/// It deters tampering; it keeps no secret from whoever has the program.
class EncryptionHelper {
public:
    explicit EncryptionHelper(std::string_view passPhrase);

    std::string Encrypt(std::string_view text) const;
    /// Raises CryptoError when the length or the padding is wrong.
    std::string Decrypt(std::string_view bytes) const;

private:
    std::string key_;
};

/// 32 lower-case hexadecimal digits.
std::string GetMd5Hash(std::string_view text);
/// 32 bytes.
std::string GetSha256Hash(std::string_view text);
/// HMAC-SHA256 under the SHA-256 of the password: 32 bytes.
std::string GenerateNewHMAC(std::string_view password, std::string_view message);
/// Whether `actual` begins with `expected`, in constant time.
bool CheckHmac(std::string_view expected, std::string_view actual);
/// From the system's secure source.
std::string RandomBytes(std::size_t count);

/// Base64 of: the AES-256 ciphertext, a fresh 16-byte IV, and 16 bytes of the ciphertext's HMAC.
std::string AESEncrypt256(std::string_view text, std::string_view password);
/// Empty when the input is malformed or fails its check.
std::string AESDecrypt256(std::string_view base64, std::string_view password);

}  // namespace Quondel::PX::Security
