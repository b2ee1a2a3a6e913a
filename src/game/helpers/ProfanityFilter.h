#pragma once

#include <string>
#include <string_view>

// Keeps forbidden words out of the names that players type. Letter case makes no difference.
namespace Qingya::GameLogic::ProfanityFilter {

// Adds the words of a list that has one word or phrase a line.
void Init(std::string_view words);

// Masks each listed word with as many asterisks as it has characters, and answers whether there was any.
bool Filter(std::string& censoredText);

// True for a clean text. Stricter than Filter: it also finds a phrase that is written without its spaces.
bool Test(std::string_view text);

} // namespace Qingya::GameLogic::ProfanityFilter
