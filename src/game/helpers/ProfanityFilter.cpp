/*
 * Finds listed words in a text after folding both to one letter case. Init adds to a shared list
 * that Filter and Test read, so until it has run no text is objected to. Filter changes the
 * caller's text, while Test only answers.
 */
#include "game/helpers/ProfanityFilter.h"

#include "platform/core/Application.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <vector>

namespace Qingya::GameLogic::ProfanityFilter {

namespace {

constexpr char32_t MaskCharacter = U'*';

struct NaughtyList {
    std::vector<std::u32string> FoldedWords;
};

// The Latin, Greek, Cyrillic and full-width letters that a keyboard offers, whatever the locale.
char32_t FoldCase(char32_t character) {
    // In each range the small letter lies 32 above its capital, so one offset serves all. The
    // multiplication sign between Ö and Ø is no letter and is left out.
    constexpr std::pair<char32_t, char32_t> Capitals[] = {{U'A', U'Z'}, {U'À', U'Ö'}, {U'Ø', U'Þ'},
                                                          {U'Α', U'Ω'}, {U'А', U'Я'}, {U'Ａ', U'Ｚ'}};
    for (const auto& [first, last] : Capitals) {
        if (character >= first && character <= last) {
            return character + (U'a' - U'A');
        }
    }
    return character;
}

std::u32string Folded(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    // One character becomes exactly one, so a position in the folded text is the same position in
    // the original. Filter relies on this.
    std::ranges::transform(characters, characters.begin(), FoldCase);
    return characters;
}

} // namespace

void Init(std::string_view words) {
    for (const std::string& line : Split(ReplaceAll(words, "\r", "\n"), "\n")) {
        // A word of nothing but asterisks would match its own mask for ever.
        if (auto word = Folded(line); word.find_first_not_of(MaskCharacter) != word.npos) {
            Global<NaughtyList>().FoldedWords.push_back(std::move(word));
        }
    }
}

bool Filter(std::string& censoredText) {
    std::u32string shown = DecodeUtf8(censoredText);
    std::u32string searched = Folded(censoredText);
    bool hasMasked = false;
    for (const auto& word : Global<NaughtyList>().FoldedWords) {
        // Each hit is masked in the searched copy too, so the next search from the front cannot
        // find it again and the loop ends.
        for (auto at = searched.find(word); at != searched.npos; at = searched.find(word)) {
            searched.replace(at, word.size(), word.size(), MaskCharacter);
            shown.replace(at, word.size(), word.size(), MaskCharacter);
            hasMasked = true;
        }
    }
    if (hasMasked) {
        censoredText = EncodeUtf8(shown);
    }
    return hasMasked;
}

bool Test(std::string_view text) {
    const std::u32string searched = Folded(text);
    const auto occurs = [&](const std::u32string& word) {
        // A listed line of spaces alone closes up to an empty word, which would otherwise be found
        // in every text.
        return !word.empty() && searched.find(word) != searched.npos;
    };
    return std::ranges::none_of(Global<NaughtyList>().FoldedWords, [&](const std::u32string& word) {
        std::u32string closedUp = word;
        std::erase(closedUp, U' ');
        return occurs(word) || occurs(closedUp);
    });
}

} // namespace Qingya::GameLogic::ProfanityFilter
