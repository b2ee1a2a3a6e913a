#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/Record.h"
#include "platform/core/Strings.h"

#include <optional>
#include <string>
#include <string_view>

// Text tools. Positions and lengths count characters; one outside the text throws std::out_of_range.
namespace Qingya::Velk::StringExtension {

// Wraps the text in the canvas's colour markup.
std::string Coloring(std::string_view self, std::string_view htmlStringRGBA);

// Questions.
inline bool IsNullOrEmptyOrWhiteSpace(std::string_view self) {
    return IsBlank(self);
}
template <class Text>
bool IsNullOrEmptyOrWhiteSpace(const std::optional<Text>& self) {
    return !self || IsBlank(*self);
}
bool IsEmailAddress(const std::string& self);
bool IsValidIPv4(const std::string& self);
bool IsHTMLModel(std::string_view self);
bool IsValidUrlWithOptionalParams(std::string_view self);

// Rearranging. Substring runs up to the last `end`, or to the end of the text when there is none.
std::string Rotate(std::string_view self, int count);
std::string Reverse(std::string_view self);
std::string Substring(std::string_view self, int startIndex, std::string_view end, bool includeEnd);
inline std::string Substring(std::string_view self, std::string_view end, bool includeEnd) {
    return Substring(self, 0, end, includeEnd);
}
std::string ToUpperFirstLetter(std::string_view self);
std::string RemoveXMLTags(std::string s, char tagStartChar = '<', char tagEndChar = '>');

// The UTF-16 code units, low byte first.
std::string ToBytes(std::string_view self);

// Lower-case letters and digits, from the game's generator.
std::string GenerateRandomString(int length);

// The system clipboard.
void SystemCopy(std::string_view self);
std::string SystemPaste();

// A name in any letter case, or a number.
template <NamedEnum T>
std::optional<T> TryParseEnum(std::string_view self) {
    for (const auto& entry : EnumEntries<T>()) {
        if (ToLowerAscii(entry.Name) == ToLowerAscii(Trim(self))) {
            return entry.Value;
        }
    }
    const std::optional<int> number = ParseInt(self);
    return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
}

} // namespace Qingya::Velk::StringExtension
