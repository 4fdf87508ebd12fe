/*
 * Checks the Crypto functions against known answers for MD5, PBKDF2 with SHA-1, AES in CBC mode
 * and Base64, and checks that malformed input is refused. The AES tests share one constant key and
 * IV; encryption is compared with a known result and then undone, so both directions are covered.
 * Failures show as an empty optional, with a message in the error string where one is passed.
 */
#include "platform/crypto/crypto.h"

#include <gtest/gtest.h>

using namespace Engine;
using Bytes = Crypto::Bytes;

namespace {

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    // Takes two digits per byte, so an odd last digit is left out: "0a1" gives the single byte 0a.
    // Adding to i, not subtracting from size(), keeps an empty string from wrapping around.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Expected values were made with the openssl command line, e.g.
//   echo -n "$TEXT" | openssl enc -aes-128-cbc -K $KEY -iv $IV | xxd -p
const Bytes KEY = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes IV = FromHex("f0e0d0c0b0a090807060504030201000");
// At 22 bytes it doesn't fill whole 16-byte blocks, so it needs 10 bytes of padding to reach 32.
const std::string TEXT = "Pudlet plays with you!";

}  // namespace

TEST(Crypto, HashesAndKeysMatchTheCommandLine) {
    EXPECT_EQ(Crypto::Md5Hex(TEXT), "254ab8a33a84ab0bf60d06e135f81ac7");
    EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::ToHex(Crypto::Pbkdf2Sha1("secret", Crypto::ToBytes("saltsalt"), 1000, 16)),
              "8b09c61e3ddee1285f60003548fcfb09");
    // 32 bytes are more than one SHA-1 result of 20, so the key has to be joined from two derived
    // blocks.
    EXPECT_EQ(Crypto::ToHex(Crypto::Pbkdf2Sha1("password", Crypto::ToBytes("salt"), 2, 32)),
              "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957cae93136266537a8d7bf4b76");
    // Zero iterations can't derive a key; the answer is an empty result.
    EXPECT_TRUE(Crypto::Pbkdf2Sha1("password", Crypto::ToBytes("salt"), 0, 16).empty());
}

TEST(Crypto, AesCbcInEveryPadding) {
    struct Case {
        std::string Plain;
        Crypto::Padding Padding;
        const char* Cipher;
    };
    // For TEXT both paddings give the same first block and differ only in the second, which holds
    // the padding. A text of exactly 16 bytes gets nothing added by Zeros, hence the same result
    // as None.
    for (const Case& c : {
             Case{TEXT, Crypto::Padding::Pkcs7, "f92a2d524df32deffdc9ae9a2ec03ffc62593a369778bee74090f44fbf6a399a"},
             Case{TEXT, Crypto::Padding::Zeros, "f92a2d524df32deffdc9ae9a2ec03ffc6b64f2cf1fb81dc2279442bf3165f750"},
             Case{"abcdefghijklmnop", Crypto::Padding::None, "7b1ee5960d851f036ff127603f8ef6d5"},
             Case{"abcdefghijklmnop", Crypto::Padding::Zeros, "7b1ee5960d851f036ff127603f8ef6d5"},
         }) {
        std::string error;
        auto cipher = Crypto::AesCbcEncrypt(KEY, IV, Crypto::ToBytes(c.Plain), c.Padding, &error);
        ASSERT_TRUE(cipher) << error;
        EXPECT_EQ(Crypto::ToHex(*cipher), c.Cipher) << c.Plain;
        auto plain = Crypto::AesCbcDecrypt(KEY, IV, *cipher, c.Padding, &error);
        ASSERT_TRUE(plain) << error;
        EXPECT_EQ(*plain, Crypto::ToBytes(c.Plain));
    }
}

TEST(Crypto, AesRefusesBadInputRatherThanGuessing) {
    std::string error;
    // Each call breaks one rule: a key of 15 bytes, an IV of 8, unpadded data that fills no block,
    // and a cipher text of 17 bytes.
    EXPECT_FALSE(Crypto::AesCbcEncrypt(Bytes(15), IV, Bytes(16), Crypto::Padding::None, &error));
    EXPECT_FALSE(Crypto::AesCbcEncrypt(KEY, Bytes(8), Bytes(16), Crypto::Padding::None, &error));
    EXPECT_FALSE(Crypto::AesCbcEncrypt(KEY, IV, Bytes(5), Crypto::Padding::None, &error));
    EXPECT_FALSE(Crypto::AesCbcDecrypt(KEY, IV, Bytes(17), Crypto::Padding::Pkcs7, &error));
    // A wrong key almost never leaves a valid PKCS#7 tail; it must be reported, not returned as text.
    auto cipher = *Crypto::AesCbcEncrypt(KEY, IV, Crypto::ToBytes(TEXT), Crypto::Padding::Pkcs7);
    Bytes wrongKey = KEY;
    // One flipped bit is enough to scramble the decrypted blocks. Key, IV and text are constant,
    // so the outcome is the same in every run.
    wrongKey[0] ^= 1;
    EXPECT_FALSE(Crypto::AesCbcDecrypt(wrongKey, IV, cipher, Crypto::Padding::Pkcs7, &error));
    EXPECT_FALSE(error.empty());
}

TEST(Crypto, Base64RoundTripsAndRefusesJunk) {
    EXPECT_EQ(Crypto::Base64Encode(Crypto::ToBytes(TEXT)), "UHVkbGV0IHBsYXlzIHdpdGggeW91IQ==");
    // Lengths 0 to 6 cover each ending: whole groups of three bytes, one byte left over ("==") and
    // two left over ("=").
    for (std::string text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
        auto decoded = Crypto::Base64Decode(Crypto::Base64Encode(Crypto::ToBytes(text)));
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(*decoded, Crypto::ToBytes(text));
    }
    EXPECT_EQ(Crypto::Base64Encode(Crypto::ToBytes("fo")), "Zm8=");
    // In order: missing padding, data after padding, padding too early, a character outside the
    // alphabet, a trailing space, and padding alone.
    for (const char* junk : {"Zm8", "Zm8=Zm8=", "Z=m8", "Zm!=", "Zm8 ", "===="})
        EXPECT_FALSE(Crypto::Base64Decode(junk)) << junk;
}
