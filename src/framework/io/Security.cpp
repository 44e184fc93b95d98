/*
 * Runs two separate schemes through one cipher routine and turns OpenSSL's failures into
 * CryptoError. The first is Triple DES, with a key made once from a pass phrase. The second is
 * AES, with a key hashed from a password; it joins ciphertext, IV and a shortened HMAC into one
 * Base64 text, and checks the HMAC before it decrypts. Input of a wrong length raises in the first
 * and comes back empty in the second.
 */
#include "framework/io/Security.h"

#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "base/Format.h"
#include "base/Text.h"
#include "framework/io/Base64.h"

namespace Quondel::PX::Security {
namespace {

constexpr std::size_t TripleDesKeySize = 24;
constexpr std::size_t AesBlockSize = 16;
constexpr std::size_t StoredHmacSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };
enum class Padding { None = 0, Pkcs7 = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Check(bool succeeded, const char* failure) {
    if (!succeeded) throw CryptoError(failure);
}

/// Uses as much of the key and the IV as the cipher needs.
std::string RunCipher(const EVP_CIPHER* cipher, Direction direction, Padding padding, std::string_view key,
                      std::string_view iv, std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    Check(context && EVP_CipherInit(context, cipher, In(key), In(iv), static_cast<int>(direction)),
          "The cipher is not available");
    // Without padding the input must fill whole blocks, or the final step fails.
    EVP_CIPHER_CTX_set_padding(context, static_cast<int>(padding));

    // Leaves room for a padding block: 16 bytes under Triple DES come to 24. The resize below cuts
    // the rest.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(context, Out(output), &body, In(input), static_cast<int>(input.size())) &&
              EVP_CipherFinal(context, Out(output) + body, &tail),
          "The data has a wrong length or padding");
    output.resize(body + tail);
    return output;
}

std::string Digest(const EVP_MD* kind, std::string_view text) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Check(EVP_Digest(text.data(), text.size(), Out(digest), nullptr, kind, nullptr), "The digest is not available");
    return digest;
}

std::string RunAes(Direction direction, std::string_view password, std::string_view iv, std::string_view input) {
    // The digest is 32 raw bytes, the key length of AES-256, so a password of any length fits.
    return RunCipher(EVP_aes_256_cbc(), direction, Padding::None, GetSha256Hash(password), iv, input);
}

}  // namespace

EncryptionHelper::EncryptionHelper(std::string_view passPhrase) {
    while (!passPhrase.empty()) {
        const char32_t character = PopCodePoint(passPhrase);
        // A character outside ASCII becomes one "?", however many bytes it takes.
        key_ += character < 0x80 ? static_cast<char>(character) : '?';
    }
    // A long phrase is cut and a short one filled with the digit 0: "abc" gets 21 of them. Another
    // rule here would make another key, and files already written would no longer read.
    key_.resize(TripleDesKeySize, '0');
}

// The IV is the first eight bytes of the key.
std::string EncryptionHelper::Encrypt(std::string_view text) const {
    return RunCipher(EVP_des_ede3_cbc(), Direction::Encrypt, Padding::Pkcs7, key_, key_, text);
}

std::string EncryptionHelper::Decrypt(std::string_view bytes) const {
    const std::string text = RunCipher(EVP_des_ede3_cbc(), Direction::Decrypt, Padding::Pkcs7, key_, key_, bytes);
    return std::string(SkipByteOrderMark(text));
}

std::string GetMd5Hash(std::string_view text) {
    std::string hexadecimal;
    for (const unsigned char byte : Digest(EVP_md5(), text)) hexadecimal += ToString(byte, "x2");
    return hexadecimal;
}

std::string GetSha256Hash(std::string_view text) {
    return Digest(EVP_sha256(), text);
}

std::string GenerateNewHMAC(std::string_view password, std::string_view message) {
    const std::string key = GetSha256Hash(password);
    std::string code(EVP_MD_get_size(EVP_sha256()), '\0');
    Check(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), In(message), message.size(), Out(code), nullptr),
          "HMAC is not available");
    return code;
}

bool CheckHmac(std::string_view expected, std::string_view actual) {
    // The size is tested first because the comparison reads that many bytes from both. The stored
    // code must be `expected`: 16 bytes against 32 pass the test, the reverse does not.
    return actual.size() >= expected.size() && CRYPTO_memcmp(expected.data(), actual.data(), expected.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes may answer -1, which would count as true, hence the comparison with 1.
    Check(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1, "The system has no random bytes to give");
    return bytes;
}

std::string AESEncrypt256(std::string_view text, std::string_view password) {
    std::string padded(text);
    // Rounds up to whole blocks: 20 bytes become 32, 16 stay 16, and none stay none.
    padded.resize((text.size() + AesBlockSize - 1) / AesBlockSize * AesBlockSize, '\0');
    const std::string iv = RandomBytes(AesBlockSize);
    const std::string cipherText = RunAes(Direction::Encrypt, password, iv, padded);
    return IO::ToBase64(cipherText + iv + GenerateNewHMAC(password, cipherText).substr(0, StoredHmacSize));
}

std::string AESDecrypt256(std::string_view base64, std::string_view password) {
    constexpr std::size_t TrailerSize = AesBlockSize + StoredHmacSize;
    const std::string bytes = IO::FromBase64(base64).value_or("");
    // Text that is not Base64 arrives here as no bytes and fails the first test. An empty message
    // has just the 32 bytes of the trailer.
    if (bytes.size() < TrailerSize || bytes.size() % AesBlockSize != 0) return {};

    const std::string_view cipherText = std::string_view(bytes).substr(0, bytes.size() - TrailerSize);
    const std::string_view trailer = std::string_view(bytes).substr(cipherText.size());
    if (!CheckHmac(trailer.substr(AesBlockSize), GenerateNewHMAC(password, cipherText))) return {};

    // The trailer begins with the IV, and the cipher reads just its first 16 bytes.
    std::string text = RunAes(Direction::Decrypt, password, trailer, cipherText);
    // Drops the zero padding. When all is zeros the search gives npos, and npos + 1 is 0, which
    // clears the text.
    text.erase(text.find_last_not_of('\0') + 1);
    return text.erase(0, text.find_first_not_of('\0'));
}

}  // namespace Quondel::PX::Security
