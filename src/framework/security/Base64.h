#pragma once

#include "framework/security/SecurityError.h"

#include <string>
#include <string_view>

// RFC 4648, with padding.
namespace Qingya::Velk::Base64 {

std::string Encode(std::string_view input);

// Skips white space; throws SecurityError for anything else that is not Base64.
std::string Decode(std::string_view input);

} // namespace Qingya::Velk::Base64
