/*
 * Turns the markup into plain text or into styled HTML spans, both from one walk over the input.
 * ForEachRun cuts the markup at its angle brackets and offers each bracketed piece to ApplyTag,
 * which pushes or pops a value in OpenTags. Whatever ApplyTag turns down goes to the visitor as
 * ordinary text, brackets included. Strip and ToHtml are two visitors over that walk, so they
 * agree on what counts as a tag.
 */
#include "platform/canvas/RichText.h"

#include "platform/core/Color.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace Qingya::RichText {
namespace {

constexpr int LargestSize = 500;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 9> ColorNames{{{"red", 0xFF0000},
                                                                                {"green", 0x008000},
                                                                                {"blue", 0x0000FF},
                                                                                {"yellow", 0xFFFF00},
                                                                                {"orange", 0xFFA500},
                                                                                {"purple", 0x800080},
                                                                                {"grey", 0x808080},
                                                                                {"white", 0xFFFFFF},
                                                                                {"black", 0x000000}}};

// The tags that are open. Each kind nests by itself, so crossed tags do no harm.
struct OpenTags {
    // The last entry is the one in force, and closing a tag brings back the one before it. A tag
    // left open holds to the end of the markup.
    std::vector<Color> colors;
    std::vector<int> sizes;
};

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, rgb] : ColorNames) {
        if (name == text) {
            return Color::FromRgb(rgb);
        }
    }
    return Color::Parse(text);
}

template <class T>
bool Open(std::vector<T>& stack, std::optional<T> value) {
    // A value that can't be read pushes nothing and answers false, so the whole tag stays visible
    // as text.
    if (value) {
        stack.push_back(*value);
    }
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack) {
    const bool wasOpen = !stack.empty();
    if (wasOpen) {
        stack.pop_back();
    }
    return wasOpen;
}

// Takes what stands between angle brackets, and answers whether it was a tag.
bool ApplyTag(std::string_view tag, OpenTags& open) {
    // Without an equals sign, find gives npos and adding 1 wraps to 0, so this is the whole tag
    // and substr can't throw.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) {
        return Open(open.colors, ReadColor(value));
    }
    if (tag.starts_with("size=")) {
        return Open(open.sizes, ParseInt(value));
    }
    return (tag == "/color" && Close(open.colors)) || (tag == "/size" && Close(open.sizes));
}

// Calls the visitor with each stretch of ordinary text and the tags in force there.
template <class Visitor>
void ForEachRun(std::string_view markup, Visitor visit) {
    OpenTags open;
    while (!markup.empty()) {
        // Stopping at a second opening bracket lets a stray one pass as text: "<<size=48>Hi" gives
        // the run "<", then the tag, then "Hi" at 48.
        const std::size_t end =
            markup.front() == '<' ? markup.find_first_of("<>", 1) : std::string_view::npos;
        if (end != std::string_view::npos && markup[end] == '>' &&
            ApplyTag(markup.substr(1, end - 1), open)) {
            markup.remove_prefix(end + 1);
            continue;
        }
        // The search starts at 1, so a run holds at least one character and the loop moves on even
        // when a refused tag comes first.
        const std::string_view run = markup.substr(0, markup.find('<', 1));
        visit(run, open);
        markup.remove_prefix(run.size());
    }
}

std::string Escaped(std::string_view text) {
    // The ampersand goes first; later, it would escape the entities just made, and "<" would end
    // as "&amp;lt;".
    return ReplaceAll(ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;"), "\n",
                      "<br>");
}

} // namespace

bool HasTags(std::string_view markup) {
    // Strip drops nothing but accepted tags, so a change in length means there was one.
    return Strip(markup).size() != markup.size();
}

std::string Strip(std::string_view markup) {
    std::string text;
    ForEachRun(markup, [&](std::string_view run, const OpenTags&) { text += run; });
    return text;
}

std::string ToHtml(std::string_view markup, float alpha) {
    std::string html;
    ForEachRun(markup, [&](std::string_view run, const OpenTags& open) {
        html += "<span style=\"white-space:pre-wrap";
        if (!open.colors.empty()) {
            const Color color = open.colors.back();
            const auto byte = [](float channel) { return std::clamp(RoundToInt(channel * 255), 0, 255); };
            // Alpha leads the hex digits: red with a = 1, faded by 0.2, gives #33FF0000.
            html += fmt::format(";color:#{:02X}{:02X}{:02X}{:02X}", byte(color.a * alpha), byte(color.r),
                                byte(color.g), byte(color.b));
        }
        if (!open.sizes.empty()) {
            // The stack keeps the size as written, and the limit applies here: 900 becomes 500px,
            // 0 becomes 1px.
            html += fmt::format(";font-size:{}px", std::clamp(open.sizes.back(), 1, LargestSize));
        }
        html += "\">" + Escaped(run) + "</span>";
    });
    return html;
}

} // namespace Qingya::RichText
