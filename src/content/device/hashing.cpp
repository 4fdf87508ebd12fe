#include "content/device/hashing.h"

#include "platform/crypto/crypto.h"

namespace KavoUtils {

std::string MD5Hash::Hash(const std::string& text) {
    return Engine::Crypto::Md5Hex(text);
}

AESHasher::Bytes AESHasher::GetHashKey(const std::string& hashKey, const std::string& salt) {
    return Engine::Crypto::Pbkdf2Sha1(hashKey, Engine::Crypto::ToBytes(salt), KEY_ITERATIONS,
                                      Engine::Crypto::AES_KEY_BYTES);
}

AESHasher::Bytes AESHasher::Encrypt(const Bytes& key, const Bytes& dataToEncrypt) {
    return Engine::Crypto::AesCbcEncrypt(key, key, dataToEncrypt, Engine::Crypto::Padding::Zeros).value_or(Bytes{});
}

std::string AESHasher::Encrypt(const Bytes& key, const std::string& stringToEncrypt) {
    return Engine::Crypto::Base64Encode(Encrypt(key, Engine::Crypto::ToBytes(stringToEncrypt)));
}

std::optional<AESHasher::Bytes> AESHasher::Decrypt(const Bytes& key, const Bytes& encryptedData) {
    return Engine::Crypto::AesCbcDecrypt(key, key, encryptedData, Engine::Crypto::Padding::None);
}

std::optional<std::string> AESHasher::Decrypt(const Bytes& key, const std::string& encryptedString) {
    auto cipher = Engine::Crypto::Base64Decode(encryptedString);
    if (!cipher)
        return std::nullopt;
    auto plain = Decrypt(key, *cipher);
    if (!plain)
        return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

}  // namespace KavoUtils
