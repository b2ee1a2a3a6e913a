/*
 * Converts between big numbers and short text through one ordered table of units, where a unit's
 * position gives its power of ten. Writing derives the position from the exponent, and reading
 * searches the table for the letters.
 */
#include "framework/extensions/BigDoubleExtension.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Qingya::Velk::BigDoubleExtension {
namespace {

// Unit i stands for 1000 to the power of i + 1.
const std::vector<std::string>& NumberUnits() {
    static const std::vector<std::string> Units = [] {
        std::vector<std::string> units{"K", "M", "B", "T"};
        // For length 2 this adds "aa" to "zz", then "Aa" to "Zz", then "AA" to "ZZ". The order
        // fixes each unit's value, so moving an entry changes what existing text means.
        for (int length = 2; length <= 4; ++length) {
            for (int capitals = 0; capitals <= length; ++capitals) {
                for (char letter = 'a'; letter <= 'z'; ++letter) {
                    units.push_back(
                        ToUpperAscii(std::string(capitals, letter)).append(length - capitals, letter));
                }
            }
        }
        return units;
    }();
    return Units;
}

} // namespace

std::string ToHumanReadable(BigDouble num) {
    // Exponent 7 gives 7 / 3 - 1 = 1, which is M. Exponents below 3 give a negative position and
    // no unit.
    const std::int64_t unit = num.Exponent() / 3 - 1;
    if (unit < 0 || unit >= std::ssize(NumberUnits())) {
        return num.WholeText();
    }
    // The remainder of the exponent goes back into the count: mantissa 2 with exponent 7 becomes 2
    // * 10 = 20, hence "20M".
    const double count = num.Mantissa() * std::pow(10.0, static_cast<double>(num.Exponent() % 3));
    const bool whole = IsNearly(static_cast<float>(count - std::trunc(count)), 0);
    return FixedText(count, whole ? 0 : 2) + NumberUnits()[unit];
}

BigDouble ToBigDouble(std::string_view str) {
    std::string number(Trim(str));
    std::string unit = number;
    // What is left must equal a whole unit, and case counts. Plain digits leave nothing, which
    // matches no unit.
    std::erase_if(unit, [](unsigned char symbol) { return std::isdigit(symbol) != 0 || symbol == '.'; });
    if (const auto known = std::ranges::find(NumberUnits(), unit); known != NumberUnits().end()) {
        std::erase_if(number, [](unsigned char symbol) { return std::isalpha(symbol) != 0; });
        const auto mantissa = ParseDouble(number);
        // "2aa" finds position 4, so the result is 2 with exponent 15.
        return mantissa ? BigDouble(*mantissa, 3 * (known - NumberUnits().begin() + 1))
                        : throw std::invalid_argument("A unit needs a number before it.");
    }
    const auto plain = ParseDouble(number);
    if (!plain) {
        Log::Error("{0} -> {1}", number, "The text is not a number.");
    }
    return plain.value_or(0);
}

} // namespace Qingya::Velk::BigDoubleExtension
