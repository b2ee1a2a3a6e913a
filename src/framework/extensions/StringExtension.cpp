/*
 * Checks, rearranges, encodes and generates UTF-8 text. Rotate and Substring take positions in
 * characters and have BytePosition validate them and turn them into byte offsets before cutting,
 * while the checks and the tag removal work directly on bytes. Patterns are static, so each is
 * built once, on first use.
 */
#include "framework/extensions/StringExtension.h"

#include "platform/core/Random.h"
#include "platform/system/Clipboard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <stdexcept>

namespace Qingya::Velk::StringExtension {
namespace {

// An index equal to the character count is allowed and gives the end. In "aéb", index 2 is byte 3,
// since é takes two bytes.
std::size_t BytePosition(std::string_view text, int characterIndex) {
    if (characterIndex < 0 || characterIndex > CharacterCount(text)) {
        throw std::out_of_range("The position is outside the text.");
    }
    return FirstCharacters(text, characterIndex).size();
}

bool IsHexDigitAt(std::string_view text, std::size_t position) {
    // The bounds test must come first, because callers look past a '%' that may end the text. The
    // cast keeps negative chars away from isxdigit, which is undefined for them.
    return position < text.size() && std::isxdigit(static_cast<unsigned char>(text[position])) != 0;
}

} // namespace

std::string Coloring(std::string_view self, std::string_view htmlStringRGBA) {
    return fmt::format("<color={}>{}</color>", htmlStringRGBA, self);
}

bool IsEmailAddress(const std::string& self) {
    // No address is longer, and the matcher recurses once for each character.
    constexpr std::size_t LongestAddress = 320;
    static const std::regex Pattern(
        R"(^[a-zA-Z0-9+=_]+[a-zA-Z0-9+=_.]+@[a-zA-Z0-9][\w\.-]*[a-zA-Z0-9]\.[a-zA-Z][a-zA-Z\.]*[a-zA-Z]$)");
    return self.size() <= LongestAddress && std::regex_search(self, Pattern);
}

bool IsValidIPv4(const std::string& self) {
    // Doubled braces are fmt escapes for the regex's own counts, and {0} inserts the 0 to 255
    // octet four times. The address may stand within longer text, but whitespace or an end must
    // bound it, so a trailing path fails.
    static const std::regex Pattern(
        fmt::format(R"((?:^|\s)([a-z]{{3,6}}(?=://))?(://)?({0}\.{0}\.{0}\.{0})(?::(\d{{2,5}}))?(?:\s|$))",
                    R"((?:25[0-5]|2[0-4]\d|[01]?\d\d?))"));
    return std::regex_search(self, Pattern);
}

bool IsHTMLModel(std::string_view self) {
    return self.starts_with("<!DOCTYPE") || self.starts_with("<html");
}

bool IsValidUrlWithOptionalParams(std::string_view self) {
    for (std::size_t i = 0; i < self.size(); ++i) {
        const bool mustBeEscaped =
            static_cast<unsigned char>(self[i]) <= ' ' ||
            std::string_view("\"<>\\^`{|}\x7F").find(self[i]) != std::string_view::npos;
        if (mustBeEscaped || (self[i] == '%' && !(IsHexDigitAt(self, i + 1) && IsHexDigitAt(self, i + 2)))) {
            return false;
        }
    }
    // A colon before any other delimiter ends a scheme, and "//" after one announces a host.
    const std::size_t delimiter = self.find_first_of(":/?#");
    if (delimiter != std::string_view::npos && self[delimiter] == ':') {
        static const std::regex Start(R"(^[a-zA-Z][a-zA-Z0-9+.-]{0,63}:(//[^/?#]|(?!//).))");
        return std::regex_search(self.begin(), self.end(), Start);
    }
    return !IsBlank(self);
}

std::string Rotate(std::string_view self, int count) {
    const std::size_t cut = BytePosition(self, count);
    return std::string(self.substr(cut)).append(self.substr(0, cut));
}

std::string Reverse(std::string_view self) {
    std::u32string characters = DecodeUtf8(self);
    std::ranges::reverse(characters);
    return EncodeUtf8(characters);
}

// The search covers the whole text, so a match before the start is ignored and the rest is
// returned. "a/b/c" from 0 up to "/" gives "a/b".
std::string Substring(std::string_view self, int startIndex, std::string_view end, bool includeEnd) {
    const std::size_t start = BytePosition(self, startIndex);
    std::size_t stop = self.rfind(end);
    // Adding to npos would wrap round to a small offset. Left alone, it exceeds any start, and
    // substr clamps the count.
    if (stop != std::string_view::npos && includeEnd) {
        stop += end.size();
    }
    return std::string(stop >= start ? self.substr(start, stop - start) : self.substr(start));
}

std::string ToUpperFirstLetter(std::string_view self) {
    return self.empty() ? "" : ToUpperAscii(self.substr(0, 1)).append(self.substr(1));
}

std::string RemoveXMLTags(std::string s, char tagStartChar, char tagEndChar) {
    for (;;) {
        const std::size_t start = s.find(tagStartChar);
        // Searching from npos finds nothing, so the one test below covers both a missing start and
        // an unclosed tag, which stays in the text.
        const std::size_t end = s.find(tagEndChar, start);
        if (end == std::string::npos) {
            return s;
        }
        s.erase(start, end - start + 1);
    }
}

std::string ToBytes(std::string_view self) {
    std::string bytes;
    const auto append = [&](char32_t unit) {
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    };
    for (const char32_t character : DecodeUtf8(self)) {
        if (character < 0x10000) {
            append(character);
        } else {
            // Splits a character above 0xFFFF into a surrogate pair: 0x1F600 becomes 0xD83D and
            // 0xDE00. The low half needs no subtraction, as 0x10000 has no bits in the lowest ten.
            append(0xD800 + ((character - 0x10000) >> 10));
            append(0xDC00 + (character & 0x3FF));
        }
    }
    return bytes;
}

std::string GenerateRandomString(int length) {
    constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    // A length of zero or less gives an empty text.
    for (int i = 0; i < length; ++i) {
        text += Alphabet[Random::Range(0, static_cast<int>(Alphabet.size()))];
    }
    return text;
}

void SystemCopy(std::string_view self) {
    Clipboard::SetText(self);
}

std::string SystemPaste() {
    return Clipboard::Text();
}

} // namespace Qingya::Velk::StringExtension
