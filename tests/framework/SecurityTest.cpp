/*
 * Holds the ciphers, digests and Base64 to fixed answers, and checks that encrypted text can be
 * read back. Known answers catch an error that both directions share, which a round trip alone
 * would hide. Damaged or malformed data must end in SecurityError.
 */
#include "framework/security/AES.h"
#include "framework/security/Base64.h"
#include "framework/security/Digests.h"
#include "framework/security/RSA.h"
#include "framework/security/Rijndael.h"
#include "support/platform/TestApplication.h"

#include <numeric>

namespace Qingya::Velk {
namespace {

constexpr std::string_view Phrase = "0123456789abcdef0123456789abcdef";

std::string FromHex(const std::string& hex) {
    std::string bytes;
    // Two digits make one byte, so "4dec" gives 0x4D and 0xEC; a leftover digit at the end would
    // become a byte of its own.
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

TEST(Ciphers, GiveTheKnownAnswers) {
    std::string block(32, '\0');
    Rijndael(block, 256).EncryptBlock(block.data());
    EXPECT_EQ(HexText(block), "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");

    std::string file(64, '\0');
    // Bytes 0 to 63 stand for 32 leading bytes and a 32-byte initialisation vector; the 32 bytes
    // added next are one encrypted block.
    std::iota(file.begin(), file.end(), '\0');
    file += FromHex("4decef92f79c086724a09943ed356e141e4da774aa48e4c4225701f593f7be0d");
    EXPECT_EQ(AES::DecryptBytes(file, Phrase), R"({"Data":{"1":5}})");

    const std::string_view key = Phrase.substr(0, 16);
    // The text is 29 bytes in UTF-8, so padding fills two blocks of 16, and 32 bytes make 44
    // Base64 characters.
    EXPECT_EQ(AES::Encrypt("青崖岁时记 in two blocks", key, key),
              "w8gNj4XBpDwaS2UlPi1nJXvG91z15FplBSmFITElLK4=");
    EXPECT_EQ(AES::Decrypt("w8gNj4XBpDwaS2UlPi1nJXvG91z15FplBSmFITElLK4=", key, key),
              "青崖岁时记 in two blocks");
    EXPECT_EQ(AES::Encrypt(" ", key, key), " ");
    EXPECT_THROW(AES::Encrypt("text", "short", key), std::invalid_argument);
}

TEST(Ciphers, ReadTheirOwnOutputAtEveryLengthAndBlockSize) {
    Testing::TestApplication app;
    for (const std::size_t block : {32, 24, 16}) {
        AES::UpdateEncryptionKeySize(32, static_cast<int>(block * 8), 256);
        for (const std::size_t length : {0, 1, 31, 32, 100}) {
            const std::string bytes = AES::EncryptBytes(std::string(length, 'x'), Phrase);
            // Padding takes at least one byte: with blocks of 32, length 31 still fits one block,
            // but length 32 needs a second and gives 128 bytes in all.
            EXPECT_EQ(bytes.size(), 32 + block + block * (length / block + 1));
            EXPECT_EQ(AES::Decrypt(Base64::Encode(bytes), Phrase), std::string(length, 'x'));
        }
    }
}

TEST(Ciphers, CheckEveryPaddingByte) {
    // The text fills bytes 0 to 4 of its block, so byte 10 is padding, and a check of the last
    // byte alone would miss the change.
    std::string bytes = AES::EncryptBytes("short", Phrase);
    bytes[32 + 10] ^= 1; // Through the initialisation vector, this changes one padding byte alone.
    EXPECT_THROW(AES::DecryptBytes(bytes, Phrase), SecurityError);
}

TEST(Digests, AndBase64MatchTheirStandards) {
    EXPECT_EQ(MD5::GetHash("abc", false), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(SHA::GetSHA1Hash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_THAT(SHA::GetSHA256Hash("abc"), testing::StartsWith("ba7816bf8f01cfea"));
    EXPECT_THAT(SHA::GetSHA512Hash("abc"), testing::StartsWith("ddaf35a193617aba"));
    EXPECT_EQ(Base64::Encode("fooba"), "Zm9vYmE=");
    EXPECT_EQ(Base64::Decode("Zm9v\nYg=="), "foob");
    // In turn: an incomplete group, a single digit before the padding, data after the padding, and
    // a character outside the alphabet.
    for (const char* text : {"Zm9", "Z===", "Zg==Zg==", "Zm9*"}) {
        EXPECT_THROW(Base64::Decode(text), SecurityError) << text;
    }
}

TEST(Rsa, OnlyThePrivateKeyReadsWhatThePublicOneWrote) {
    const RSA::KeyPair keys = RSA::GenerateKeyPair(1024);
    EXPECT_THAT(keys.PublicKey, testing::EndsWith("</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>"));
    const std::string secret = RSA::Encrypt("青崖", keys.PublicKey);
    EXPECT_EQ(RSA::Decrypt(secret, keys.PrivateKey), "青崖");
    EXPECT_THROW(RSA::Decrypt(secret, keys.PublicKey), SecurityError);
    EXPECT_THROW(RSA::Encrypt(std::string(118, 'x'), keys.PublicKey), SecurityError);
}

} // namespace
} // namespace Qingya::Velk
