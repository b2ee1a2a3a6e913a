#pragma once

#include "platform/core/BigDouble.h"

#include <string>
#include <string_view>

// Big numbers with units that grow by thousands: K, M, B, T, then "aa" up to "ZZZZ".
namespace Qingya::Velk::BigDoubleExtension {

// "1.50K", "20M"; written out where there is no unit.
std::string ToHumanReadable(BigDouble num);

// A unit without a number throws std::invalid_argument; any other bad text is logged and gives zero.
BigDouble ToBigDouble(std::string_view str);

} // namespace Qingya::Velk::BigDoubleExtension
