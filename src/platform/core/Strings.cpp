/*
 * Reads and writes UTF-8 and builds the other text helpers on that. One decoder takes a character
 * at a time off the front of a view; counting, cutting, trimming and decoding are loops around it,
 * so they agree on what one character is. It drops at least one byte whatever the input, which is
 * what ends those loops. Splitting, joining and letter case work on plain bytes instead.
 */
#include "platform/core/Strings.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <bit>
#include <cstdlib>
#include <memory>

namespace Qingya {
namespace {

// The text must not be empty. E4 B8 AD has three leading one bits, so length is 3; the lead gives
// 4, and six bits from each following byte make 0x138 and then 0x4E2D.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        text.remove_prefix(1);
        return lead;
    }
    bool valid = length >= 2 && length <= 4 && length <= text.size();
    char32_t character = lead & (0x7FU >> length);
    for (std::size_t i = 1; valid && i < length; ++i) {
        valid = (text[i] & 0xC0) == 0x80;
        character = character << 6 | (text[i] & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // The earlier limits on length are tested first and guard the index into Smallest. C0 80
    // decodes to 0, below the 0x80 that two bytes must reach, so it is refused and only its first
    // byte is dropped.
    valid = valid && character >= Smallest[length] && character <= 0x10FFFF && !surrogate;
    text.remove_prefix(valid ? length : 1);
    return valid ? character : U'\uFFFD';
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    // The bytes of a longer UTF-8 character are all 0x80 or above, so none is mistaken for a
    // letter.
    for (char& letter : result) {
        if (letter >= fromA && letter < fromA + 26) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return result;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        text += static_cast<char>(LeadMarks[following] | character >> (6 * following));
        while (following-- > 0) {
            text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
        }
    }
    return text;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) {
        TakeCharacter(text);
    }
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        TakeCharacter(rest);
    }
    return text.substr(0, text.size() - rest.size());
}

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view Others = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (character >= U'\t' && character <= U'\r') || (character >= 0x2000 && character <= 0x200A) ||
           Others.find(character) != std::u32string_view::npos;
}

std::string_view Trim(std::string_view text) {
    const char* first = nullptr;
    const char* last = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (!IsWhiteSpace(TakeCharacter(text))) {
            first = first ? first : start;
            last = text.data();
        }
    }
    // For blank text both pointers are still null, which gives the empty view that IsBlank looks
    // for.
    return {first, last};
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator skips the loop: the text comes back as one piece, and ReplaceAll leaves
    // it unchanged.
    while (!separator.empty()) {
        const std::size_t place = text.find(separator);
        if (place == std::string_view::npos) {
            break;
        }
        pieces.emplace_back(text.substr(0, place));
        text.remove_prefix(place + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLowerAscii(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpperAscii(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free, and gives null for a name it cannot read.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searches backwards from the first '<', so that A::B<C::D> becomes B<C::D> and not D>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Qingya
