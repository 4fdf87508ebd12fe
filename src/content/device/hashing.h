#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KavoUtils {

/// The MD5 digest of a text's UTF-8 bytes, as 32 lower-case hex digits.
class MD5Hash {
public:
    static std::string Hash(const std::string& text);
};

/// AES-128 in CBC mode with a PBKDF2 key, the initialisation vector equal to the key and zero padding, which
/// decryption leaves in place.
class AESHasher {
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr int KEY_ITERATIONS = 1000;

    /// 16 bytes from PBKDF2 with HMAC-SHA1 of the password and the salt text.
    static Bytes GetHashKey(const std::string& hashKey, const std::string& salt);
    /// Base64 of the cipher bytes of the text.
    static std::string Encrypt(const Bytes& key, const std::string& stringToEncrypt);
    static Bytes Encrypt(const Bytes& key, const Bytes& dataToEncrypt);
    /// The text of the decrypted Base64, zero padding included; none for text that is not such a cipher.
    static std::optional<std::string> Decrypt(const Bytes& key, const std::string& encryptedString);
    static std::optional<Bytes> Decrypt(const Bytes& key, const Bytes& encryptedData);
};

}  // namespace KavoUtils
