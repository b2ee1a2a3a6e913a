/*
 * Converts RSA keys between OpenSSL objects and XML text, and encrypts or decrypts a single block
 * with them. One table of key numbers drives both writing and parsing. Each encryption or
 * decryption parses its key text anew, builds an EVP_PKEY from it and runs that through ApplyKey,
 * so nothing is kept between calls.
 */
#include "framework/security/RSA.h"

#include "framework/security/Base64.h"
#include "framework/security/Bytes.h"

#include <fmt/format.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <memory>
#include <span>
#include <vector>

namespace Qingya::Velk {
namespace {

void RequireRsa(bool succeeded, const char* message) {
    if (!succeeded) {
        throw SecurityError(message);
    }
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Takes ownership of a fresh OpenSSL object. A null one throws, so a call that left its output
// null is caught here.
template <class T>
Owned<T> Own(T* object, void (*release)(T*)) {
    RequireRsa(object != nullptr, "The RSA key could not be made.");
    return {object, release};
}

// One number of a key. The text pads it to its share of the modulus's length.
struct KeyNumber {
    const char* Tag;
    const char* Parameter;
    // 2 stands for the full length, 1 for half and 0 for no padding: with a 2048-bit key, 256
    // bytes, 128 bytes, or just what the number needs.
    int HalvesOfModulus;
};

constexpr KeyNumber PrivateNumbers[] = {{"Modulus", OSSL_PKEY_PARAM_RSA_N, 2},
                                        {"Exponent", OSSL_PKEY_PARAM_RSA_E, 0},
                                        {"P", OSSL_PKEY_PARAM_RSA_FACTOR1, 1},
                                        {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2, 1},
                                        {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, 1},
                                        {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, 1},
                                        {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 1},
                                        {"D", OSSL_PKEY_PARAM_RSA_D, 2}};
// A view of the first two entries, so Modulus and Exponent must stay at the head of the table.
constexpr auto PublicNumbers = std::span(PrivateNumbers).first<2>();

std::string KeyText(const EVP_PKEY& key, std::span<const KeyNumber> numbers) {
    std::string text;
    for (const KeyNumber& number : numbers) {
        BIGNUM* read = nullptr;
        EVP_PKEY_get_bn_param(&key, number.Parameter, &read);
        const auto value = Own(read, BN_clear_free);
        // The number's own length wins where its share is smaller: the exponent 65537 has a share
        // of 0 and takes 3 bytes.
        std::string bytes(std::max(BN_num_bytes(read), EVP_PKEY_get_size(&key) * number.HalvesOfModulus / 2),
                          '\0');
        BN_bn2binpad(read, WritableBytesOf(bytes), SizeOf(bytes));
        text += fmt::format("<{0}>{1}</{0}>", number.Tag, Base64::Encode(bytes));
    }
    return "<RSAKeyValue>" + text + "</RSAKeyValue>";
}

std::string_view ElementText(std::string_view xml, std::string_view tag) {
    const std::string opening = fmt::format("<{}>", tag);
    const std::size_t start = xml.find(opening);
    // If the opening tag is missing, start is npos and this search gives npos too, so one check
    // covers both tags.
    const std::size_t end = xml.find(fmt::format("</{}>", tag), start);
    RequireRsa(end != std::string_view::npos, "The RSA key text is malformed.");
    return xml.substr(start + opening.size(), end - start - opening.size());
}

Owned<EVP_PKEY> ParseKey(std::string_view xml, std::span<const KeyNumber> numbers) {
    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder holds only pointers to the numbers until OSSL_PARAM_BLD_to_param copies them, so
    // they must outlive that call.
    std::vector<Owned<BIGNUM>> values;
    for (const KeyNumber& number : numbers) {
        const std::string bytes = Base64::Decode(ElementText(xml, number.Tag));
        values.push_back(Own(BN_bin2bn(BytesOf(bytes), SizeOf(bytes), nullptr), BN_clear_free));
        OSSL_PARAM_BLD_push_BN(builder.get(), number.Parameter, values.back().get());
    }
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    EVP_PKEY_fromdata_init(context.get());
    // Success is judged by key alone: it is still null after a failure, and Own then throws.
    EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get());
    return Own(key, EVP_PKEY_free);
}

// PKCS #1 v1.5 is OpenSSL's default padding in both directions.
std::string ApplyKey(std::string_view input, const Owned<EVP_PKEY>& key,
                     decltype(&EVP_PKEY_encrypt_init) begin, decltype(&EVP_PKEY_encrypt) apply) {
    const auto context = Own(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    // The modulus length bounds the output in both directions. Decryption gives less, so apply
    // writes the true length to size and the string is cut to it.
    std::string output(EVP_PKEY_get_size(key.get()), '\0');
    std::size_t size = output.size();
    // begin must run first, as it sets the context to the operation that apply performs. With a
    // 2048-bit key at most 245 bytes can be encrypted, since the padding takes 11 of the 256.
    RequireRsa(begin(context.get()) == 1 &&
                   apply(context.get(), WritableBytesOf(output), &size, BytesOf(input), input.size()) == 1,
               "The input does not fit the RSA key.");
    output.resize(size);
    return output;
}

} // namespace

// Writes one key as two texts, the private one repeating the public numbers. A size that OpenSSL
// refuses leaves no key, so Own throws.
RSA::KeyPair RSA::GenerateKeyPair(int bits) {
    const auto key =
        Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(bits)), EVP_PKEY_free);
    return {KeyText(*key, PublicNumbers), KeyText(*key, PrivateNumbers)};
}

std::string RSA::EncryptBytes(std::string_view input, std::string_view publicKey) {
    return ApplyKey(input, ParseKey(publicKey, PublicNumbers), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt);
}

std::string RSA::DecryptBytes(std::string_view input, std::string_view privateKey) {
    return ApplyKey(input, ParseKey(privateKey, PrivateNumbers), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt);
}

std::string RSA::Encrypt(std::string_view input, std::string_view publicKey) {
    return Base64::Encode(EncryptBytes(input, publicKey));
}

std::string RSA::Decrypt(std::string_view input, std::string_view privateKey) {
    return DecryptBytes(Base64::Decode(input), privateKey);
}

} // namespace Qingya::Velk
