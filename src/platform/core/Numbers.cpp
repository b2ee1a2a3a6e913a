/*
 * Converts numbers to text and back. The public functions choose a precision by type and pass the
 * work to a few shared helpers: GeneralText for the shortest general form, RoundedText for fixed
 * decimals and ParseNumber for reading. Fixed decimals are rounded on a string of digits, and the
 * trimmed form is cut from that result.
 */
#include "platform/core/Numbers.h"

#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Qingya {
namespace {

// A float reaches the helpers as a double, where 1.4F is about 1.39999998; seven digits hide that
// tail and show 1.4.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

std::string GeneralText(double value, int significant) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero equals 0 as well, so it never shows as "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
}

// Rounds the decimal digits that the number shows, not its binary value: 2.675 gives "2.68".
std::string RoundedText(double value, int significant, int decimals) {
    if (!std::isfinite(value)) {
        return GeneralText(value, significant);
    }
    // For 2.675 with 15 digits and 2 decimals, digits starts as "02675000..." and whole is 2.
    // Cutting to five characters leaves "02675"; the last 5 sets the carry, "0267" becomes "0268",
    // and the point and the skipped zero make it "2.68".
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const std::size_t mark = scientific.find('e');
    const int exponent = ParseInt(scientific.substr(mark + 1)).value();

    // One spare zero in front takes a carry.
    std::string digits =
        std::string(1 + std::max(-exponent, 0), '0') + scientific[0] + scientific.substr(2, mark - 2);
    const std::size_t whole = 2 + std::max(exponent, 0);
    digits.resize(whole + decimals + 1, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    // The spare zero ends the loop at the latest: 9.99 to one decimal goes from "099" to "100",
    // which gives "10.0".
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    const std::size_t firstNonZero = digits.find_first_not_of('0');
    // A value that rounds to nothing loses its sign: -0.001 with two decimals is "0.00".
    const bool negative = value < 0 && firstNonZero != std::string::npos;
    if (decimals > 0) {
        digits.insert(whole, ".");
    }
    return (negative ? "-" : "") + digits.substr(std::min(firstNonZero, whole - 1));
}

std::string WithoutTrailingZeros(std::string text) {
    // Without a point the zeros are part of the number, so "100" stays whole.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) {
            text.pop_back();
        }
    }
    return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is removed. It stays in "+-5", which would
    // otherwise pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out-of-range numbers, empty text and leftovers, as in "12px", all give nullopt.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::string NumberText(float value) {
    return GeneralText(value, FloatDigits);
}

std::string NumberText(double value) {
    return GeneralText(value, DoubleDigits);
}

std::string FixedText(float value, int decimals) {
    return RoundedText(value, FloatDigits, decimals);
}

std::string FixedText(double value, int decimals) {
    return RoundedText(value, DoubleDigits, decimals);
}

std::string TrimmedText(float value, int maxDecimals) {
    return WithoutTrailingZeros(FixedText(value, maxDecimals));
}

std::string TrimmedText(double value, int maxDecimals) {
    return WithoutTrailingZeros(FixedText(value, maxDecimals));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

} // namespace Qingya
