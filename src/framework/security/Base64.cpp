#include "framework/security/Base64.h"

#include "framework/security/Bytes.h"

#include <openssl/evp.h>

namespace Qingya::Velk::Base64 {

std::string Encode(std::string_view input) {
    std::string text((input.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytesOf(text), BytesOf(input), SizeOf(input)));
    return text;
}

std::string Decode(std::string_view input) {
    std::string text(input);
    std::erase_if(text, [](char symbol) { return symbol == ' ' || (symbol >= '\t' && symbol <= '\r'); });
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding ||
        EVP_DecodeBlock(WritableBytesOf(bytes), BytesOf(text), SizeOf(text)) != SizeOf(bytes)) {
        throw SecurityError("The text is not valid Base64.");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Qingya::Velk::Base64
