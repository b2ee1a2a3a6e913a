/*
 * Brings a mantissa and exponent to normal form and prints the value as whole digits.
 */
#include "platform/core/BigDouble.h"

#include "platform/core/Numbers.h"

namespace Qingya {

BigDouble::BigDouble(double mantissa, std::int64_t exponent) : _mantissa(mantissa) {
    // Zero, infinities, NaN and subnormals are kept as given, with exponent 0.
    if (std::isnormal(mantissa)) {
        const int shift = FloorToInt(std::log10(std::abs(mantissa)));
        _mantissa = mantissa / std::pow(10.0, shift);
        _exponent = exponent + shift;
    }
}

std::string BigDouble::WholeText() const {
    constexpr std::int64_t KnownDigits = 14;
    if (_exponent <= KnownDigits) {
        return FixedText(_mantissa * std::pow(10.0, static_cast<double>(_exponent)), 0);
    }
    // 1.5 with exponent 16 gives 15 digits, then two zeros.
    return FixedText(_mantissa * 1e14, 0) + std::string(_exponent - KnownDigits, '0');
}

} // namespace Qingya
