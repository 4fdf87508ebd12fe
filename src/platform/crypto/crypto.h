#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The hashes, key derivation, block cipher and text encoding that the app's services speak, over OpenSSL.
class Crypto {
public:
    using Bytes = std::vector<uint8_t>;

    /// How a cipher fills the last block. Zeros adds nothing when the text already fills whole blocks, and on
    /// decryption strips every trailing zero byte; None needs whole blocks.
    enum class Padding { Pkcs7, Zeros, None };

    static constexpr size_t AES_KEY_BYTES = 16;
    static constexpr size_t AES_BLOCK_BYTES = 16;

    /// The MD5 digest as 32 lower-case hex digits.
    static std::string Md5Hex(std::string_view text);
    /// PBKDF2 with HMAC-SHA1; empty when it cannot be computed (no iterations, no length), never a key of zeros.
    static Bytes Pbkdf2Sha1(std::string_view password, const Bytes& salt, int iterations, size_t keyBytes);

    /// AES-128 in CBC mode with a 16-byte key and IV. None, with the reason, for a bad key, IV, length or padding.
    static std::optional<Bytes> AesCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain, Padding padding,
                                              std::string* error = nullptr);
    static std::optional<Bytes> AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher, Padding padding,
                                              std::string* error = nullptr);

    /// Standard Base64 with '=' padding; decoding refuses anything else.
    static std::string Base64Encode(const Bytes& bytes);
    static std::optional<Bytes> Base64Decode(std::string_view text);

    static Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
    static std::string ToHex(const Bytes& bytes);
};

}  // namespace Engine
