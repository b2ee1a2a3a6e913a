#pragma once

#include <string>
#include <string_view>

// The game's markup: <color=#RRGGBB>, <size=48> and line breaks. Everything else is ordinary text, so a typed
// name or a server's message can never become markup or load a file.
namespace Qingya::RichText {

bool HasTags(std::string_view markup);

// What the player reads.
std::string Strip(std::string_view markup);

// For the text renderer. Tagged colours are faded by the alpha, as the rest of the text is.
std::string ToHtml(std::string_view markup, float alpha = 1);

} // namespace Qingya::RichText
