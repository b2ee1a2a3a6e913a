#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Conversions and texts of numbers. None of them looks at the locale.

namespace Qingya {

// Truncates towards zero, saturates, and gives 0 for NaN.
inline int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) {
        return 0;
    }
    return value >= Limits::max()   ? Limits::max()
           : value <= Limits::min() ? Limits::min()
                                    : static_cast<int>(value);
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

// Equal but for the last digit or so.
inline bool IsNearly(float a, float b) {
    return std::abs(a - b) < std::fmax(1e-6F * std::fmax(std::abs(a), std::abs(b)),
                                       8 * std::numeric_limits<float>::denorm_min());
}

inline int SaturatingAdd(int a, int b) {
    return ToInt(static_cast<double>(a) + b);
}

// Up to 7 significant digits for a float and 15 for a double: "1.4", "12", "1E+07".
std::string NumberText(float value);
std::string NumberText(double value);

// Exactly that many decimals, halves away from zero: "1.50".
std::string FixedText(float value, int decimals);
std::string FixedText(double value, int decimals);

// The same without trailing zeros: "1.5", "2".
std::string TrimmedText(float value, int maxDecimals);
std::string TrimmedText(double value, int maxDecimals);

// The whole text must be the number, apart from white space around it and a leading plus.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace Qingya
