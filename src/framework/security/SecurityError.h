#pragma once

#include <stdexcept>

namespace Qingya::Velk {

// Data that does not decode or decipher: bad Base64, a wrong key, damaged or cut bytes.
class SecurityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Qingya::Velk
