#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Text is UTF-8 and is measured by character. A malformed byte counts as one character, U+FFFD.

namespace Qingya {

// Characters.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, int count);

// White space, which includes U+3000 and U+00A0.
bool IsWhiteSpace(char32_t character);
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);

// Keeps empty pieces: n separators give n + 1 of them.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

// A type's name with its namespaces, and without them.
std::string FullTypeName(const std::type_info& type);
std::string TypeName(const std::type_info& type);

} // namespace Qingya
