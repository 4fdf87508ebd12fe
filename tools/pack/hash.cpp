/*
 * Turns bytes into lower-case hexadecimal digests through OpenSSL, and into a CRC-32 through zlib.
 */
#include "tools/pack/hash.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <fmt/format.h>

namespace Pack {

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string text;
    // Two digits for each byte keep leading zeros, so 10 becomes "0a" and the length stays fixed,
    // which IsSharedIn relies on.
    for (unsigned int i = 0; i < length; ++i)
        text += fmt::format("{:02x}", digest[i]);
    return text;
}

std::string BundleHashHex(const Bytes& bytes) {
    constexpr unsigned int HASH_BYTES = 16;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string text;
    // SHA-256 yields 32 bytes, of which the first 16 are written.
    for (unsigned int i = 0; i < HASH_BYTES && i < length; ++i)
        text += fmt::format("{:02x}", digest[i]);
    return text;
}

uint32_t Crc32(const Bytes& bytes) {
    return static_cast<uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

}  // namespace Pack
