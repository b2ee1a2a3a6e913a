#pragma once

#include <cstdint>
#include <string>

namespace Qingya {

// A number too large for a double: a mantissa, kept between 1 and 10 in size, times a power of ten.
class BigDouble {
public:
    BigDouble(double mantissa = 0, std::int64_t exponent = 0);

    double Mantissa() const { return _mantissa; }
    std::int64_t Exponent() const { return _exponent; }

    // Written out in full, without decimals.
    std::string WholeText() const;

    bool operator==(const BigDouble&) const = default;

private:
    double _mantissa;
    std::int64_t _exponent = 0;
};

} // namespace Qingya
