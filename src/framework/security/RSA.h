#pragma once

#include "framework/security/SecurityError.h"

#include <string>
#include <string_view>

namespace Qingya::Velk {

// RSA with PKCS #1 v1.5 padding and keys as <RSAKeyValue> texts. A malformed key, or input longer than
// the key allows, throws SecurityError.
struct RSA {
    struct KeyPair {
        std::string PublicKey;
        std::string PrivateKey;
    };

    static KeyPair GenerateKeyPair(int bits);

    static std::string EncryptBytes(std::string_view input, std::string_view publicKey);
    static std::string DecryptBytes(std::string_view input, std::string_view privateKey);

    // The same, with the ciphertext as Base64 text.
    static std::string Encrypt(std::string_view input, std::string_view publicKey);
    static std::string Decrypt(std::string_view input, std::string_view privateKey);
};

} // namespace Qingya::Velk
