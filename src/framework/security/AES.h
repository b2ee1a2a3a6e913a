#pragma once

#include "framework/security/SecurityError.h"

#include <string>
#include <string_view>

// Rijndael in CBC mode with PKCS#7 padding. Bytes travel in std::string. Input that does not decipher
// throws SecurityError.
namespace Qingya::Velk::AES {

// With a pass phrase: a fresh salt, a fresh initialisation vector, then the ciphertext under a key
// derived by PBKDF2. Block and key have 256 bits.
std::string EncryptBytes(std::string_view input, std::string_view password);
std::string DecryptBytes(std::string_view input, std::string_view password);

// The same, as Base64 text.
std::string Encrypt(std::string_view input, std::string_view password);
std::string Decrypt(std::string_view input, std::string_view password);

// Plain AES with a key of 16, 24 or 32 bytes and a vector of 16, as Base64 text. Blank input is
// returned unchanged.
std::string Encrypt(std::string_view input, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view input, std::string_view key, std::string_view iv);

// Changes the pass-phrase cipher: bytes of salt and key, bits of a block, bits of the key.
void UpdateEncryptionKeySize(int bufferKeySize, int blockSize, int keySize);

// From the system's secure generator.
std::string RandomBytes(std::size_t count);

} // namespace Qingya::Velk::AES
