/*
 * Wraps OpenSSL's digest, key derivation, AES-128-CBC and Base64 calls in functions over byte
 * vectors. Encryption pads first and then runs the cipher; decryption runs the cipher and then
 * checks and removes the padding, both through RunCbc. Failures come back as an empty result, with
 * a reason where the caller passed an error string. No state is kept between calls.
 */
#include "platform/crypto/crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace Engine {

namespace {

using Bytes = Crypto::Bytes;

// Returns nullopt_t, which converts to any optional, so a caller can store the reason and leave in
// one statement. A null error drops the message.
std::nullopt_t Fail(std::string* error, std::string message) {
    if (error)
        *error = std::move(message);
    return std::nullopt;
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Runs the cipher over whole blocks with OpenSSL's own padding switched off; padding is handled here so that
// every mode the caller may ask for goes one way.
std::optional<Bytes> RunCbc(const Bytes& key, const Bytes& iv, const Bytes& input, bool encrypt, std::string* error) {
    if (key.size() != Crypto::AES_KEY_BYTES)
        return Fail(error, "an AES-128 key has 16 bytes, not " + std::to_string(key.size()));
    if (iv.size() != Crypto::AES_BLOCK_BYTES)
        return Fail(error, "a CBC initialisation vector has 16 bytes, not " + std::to_string(iv.size()));
    // With OpenSSL's padding off, a partial block would make the final step fail; testing here
    // gives a clearer reason. This is also where Padding::None refuses an uneven length.
    if (input.size() % Crypto::AES_BLOCK_BYTES != 0)
        return Fail(error, "the text does not fill whole 16-byte blocks");
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    // One spare block, because OpenSSL asks for room beyond the input length in an update; the
    // resize below trims it.
    Bytes output(input.size() + Crypto::AES_BLOCK_BYTES);
    int written = 0;
    int final = 0;
    // The chain stops at the first step that fails, so a null context is not passed on.
    bool ok = context &&
              EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) &&
              EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
              EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) &&
              EVP_CipherFinal_ex(context.get(), output.data() + written, &final);
    if (!ok)
        return Fail(error, "the cipher failed");
    output.resize(static_cast<size_t>(written + final));
    return output;
}

}  // namespace

std::string Crypto::ToHex(const Bytes& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        hex.push_back(DIGITS[byte >> 4]);
        hex.push_back(DIGITS[byte & 0xf]);
    }
    return hex;
}

std::string Crypto::Md5Hex(std::string_view text) {
    // Sized for the largest digest OpenSSL has, then cut to the 16 bytes that MD5 reports.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr);
    digest.resize(size);
    return ToHex(digest);
}

Bytes Crypto::Pbkdf2Sha1(std::string_view password, const Bytes& salt, int iterations, size_t keyBytes) {
    Bytes key(keyBytes);
    bool ok = iterations > 0 && keyBytes > 0 &&
              PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(key.size()),
                                key.data()) == 1;
    // On failure the zero-filled buffer is dropped, so callers must test for an empty key.
    return ok ? key : Bytes();
}

std::optional<Bytes> Crypto::AesCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain, Padding padding,
                                           std::string* error) {
    Bytes padded = plain;
    size_t remainder = plain.size() % AES_BLOCK_BYTES;
    if (padding == Padding::Pkcs7) {
        // Between 1 and 16 bytes are added, each holding the count: 13 bytes gain three bytes of
        // 3, and 16 bytes gain a whole block of 16. Because something is always added, decryption
        // can rely on the last byte being a count.
        size_t fill = AES_BLOCK_BYTES - remainder;
        padded.insert(padded.end(), fill, static_cast<uint8_t>(fill));
    } else if (padding == Padding::Zeros && remainder != 0) {
        padded.insert(padded.end(), AES_BLOCK_BYTES - remainder, 0);
    }
    return RunCbc(key, iv, padded, true, error);
}

std::optional<Bytes> Crypto::AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher, Padding padding,
                                           std::string* error) {
    std::optional<Bytes> plain = RunCbc(key, iv, cipher, false, error);
    if (!plain)
        return std::nullopt;
    if (padding == Padding::Zeros) {
        while (!plain->empty() && plain->back() == 0)
            plain->pop_back();
    } else if (padding == Padding::Pkcs7) {
        // The last byte says how many to remove. Empty text yields 0, which the next test refuses;
        // that test also keeps size minus fill from wrapping below zero.
        size_t fill = plain->empty() ? 0 : plain->back();
        if (fill == 0 || fill > AES_BLOCK_BYTES || fill > plain->size())
            return Fail(error, "bad padding: wrong key or damaged text");
        for (size_t i = plain->size() - fill; i < plain->size(); ++i)
            if ((*plain)[i] != fill)
                return Fail(error, "bad padding: wrong key or damaged text");
        plain->resize(plain->size() - fill);
    }
    return plain;
}

std::string Crypto::Base64Encode(const Bytes& bytes) {
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 = 2 groups,
    // so 8 characters.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    // Checked by hand first because EVP_DecodeBlock tolerates white space at the ends, which is
    // refused here.
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool alphabet =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        // '=' only as one of the last two characters, and never followed by anything but '='.
        bool padding = c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=');
        if (!alphabet && !padding)
            return std::nullopt;
    }
    Bytes bytes(text.size() / 4 * 3);
    int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (written < 0)
        return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes. "QQ==" reports 3 written, and taking
    // off 2 leaves the single byte "A".
    size_t pad = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    bytes.resize(static_cast<size_t>(written) - pad);
    return bytes;
}

}  // namespace Engine
