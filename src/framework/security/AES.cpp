#include "framework/security/AES.h"

#include "framework/security/Base64.h"
#include "framework/security/Bytes.h"
#include "framework/security/Rijndael.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Qingya::Velk::AES {
namespace {

constexpr int AesBlockBits = 128;

struct CipherSizes {
    std::size_t BufferKeySize = 32;
    int BlockSize = 256;
};

CipherSizes CurrentSizes() {
    return Application::Current() ? Global<CipherSizes>() : CipherSizes{};
}

Rijndael CipherFor(std::string_view password, std::string_view salt) {
    constexpr int Iterations = 1000;
    std::string key(salt.size(), '\0');
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), SizeOf(password), BytesOf(salt), SizeOf(salt), Iterations,
                               SizeOf(key), WritableBytesOf(key)) != 1) {
        // Not a SecurityError: the data is not at fault, and must not be taken for damaged.
        throw std::logic_error("No key could be derived.");
    }
    return {key, CurrentSizes().BlockSize};
}

void Chain(char* block, std::string_view previous) {
    for (std::size_t i = 0; i < previous.size(); ++i) {
        block[i] = static_cast<char>(block[i] ^ previous[i]);
    }
}

void RequireOneBlock(const Rijndael& cipher, std::string_view iv) {
    if (iv.size() != cipher.BlockBytes()) {
        throw std::invalid_argument("The initialisation vector must be one block long.");
    }
}

std::string EncryptCbc(const Rijndael& cipher, std::string_view iv, std::string_view plain) {
    RequireOneBlock(cipher, iv);
    const std::size_t block = cipher.BlockBytes();
    const std::size_t padding = block - plain.size() % block;
    std::string bytes = std::string(plain).append(padding, static_cast<char>(padding));
    for (std::size_t offset = 0; offset < bytes.size(); offset += block) {
        Chain(&bytes[offset], offset == 0 ? iv : std::string_view(bytes).substr(offset - block, block));
        cipher.EncryptBlock(&bytes[offset]);
    }
    return bytes;
}

std::string DecryptCbc(const Rijndael& cipher, std::string_view iv, std::string_view ciphertext) {
    RequireOneBlock(cipher, iv);
    const std::size_t block = cipher.BlockBytes();
    if (ciphertext.empty() || ciphertext.size() % block != 0) {
        throw SecurityError("The ciphertext is not a whole number of blocks.");
    }
    std::string bytes(ciphertext);
    for (std::size_t offset = 0; offset < bytes.size(); offset += block) {
        cipher.DecryptBlock(&bytes[offset]);
        Chain(&bytes[offset], offset == 0 ? iv : ciphertext.substr(offset - block, block));
    }
    const std::size_t padding = static_cast<unsigned char>(bytes.back());
    if (padding == 0 || padding > block || !bytes.ends_with(std::string(padding, bytes.back()))) {
        throw SecurityError("The padding is invalid.");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace

std::string EncryptBytes(std::string_view input, std::string_view password) {
    const std::string salt = RandomBytes(CurrentSizes().BufferKeySize);
    const Rijndael cipher = CipherFor(password, salt);
    const std::string iv = RandomBytes(cipher.BlockBytes());
    return salt + iv + EncryptCbc(cipher, iv, input);
}

std::string DecryptBytes(std::string_view input, std::string_view password) {
    const CipherSizes sizes = CurrentSizes();
    const std::size_t ivSize = sizes.BlockSize / 8;
    if (input.size() < sizes.BufferKeySize + ivSize) {
        throw SecurityError("The input is shorter than its salt and initialisation vector.");
    }
    return DecryptCbc(CipherFor(password, input.substr(0, sizes.BufferKeySize)),
                      input.substr(sizes.BufferKeySize, ivSize), input.substr(sizes.BufferKeySize + ivSize));
}

std::string Encrypt(std::string_view input, std::string_view password) {
    return Base64::Encode(EncryptBytes(input, password));
}

std::string Decrypt(std::string_view input, std::string_view password) {
    return DecryptBytes(Base64::Decode(input), password);
}

std::string Encrypt(std::string_view input, std::string_view key, std::string_view iv) {
    return IsBlank(input) ? std::string(input) : Base64::Encode(EncryptCbc({key, AesBlockBits}, iv, input));
}

std::string Decrypt(std::string_view input, std::string_view key, std::string_view iv) {
    return IsBlank(input) ? std::string(input) : DecryptCbc({key, AesBlockBits}, iv, Base64::Decode(input));
}

void UpdateEncryptionKeySize(int bufferKeySize, int blockSize, [[maybe_unused]] int keySize) {
    // The derived key, as long as the salt, decides the key size that is really used.
    Global<CipherSizes>() = {static_cast<std::size_t>(bufferKeySize), blockSize};
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytesOf(bytes), SizeOf(bytes)) != 1) {
        throw SecurityError("The secure generator failed.");
    }
    return bytes;
}

} // namespace Qingya::Velk::AES
