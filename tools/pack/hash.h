#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pack {

using Bytes = std::vector<uint8_t>;

/// MD5 of some bytes as 32 lower-case hexadecimal digits: GUIDs and cache keys.
std::string Md5Hex(std::string_view bytes);
inline std::string Md5Hex(const Bytes& bytes) {
    return Md5Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
/// A bundle's version hash: the first 128 bits of the SHA-256 of its bytes, as 32 lower-case hex digits. The app
/// checks a downloaded bundle against it, so it must be a digest that nobody can match with other bytes.
std::string BundleHashHex(const Bytes& bytes);
/// The zip CRC-32 of some bytes.
uint32_t Crc32(const Bytes& bytes);

/// The GUID of an asset that pins none: the MD5 of its asset path.
inline std::string GuidForPath(std::string_view assetPath) {
    return Md5Hex(assetPath);
}

}  // namespace Pack
