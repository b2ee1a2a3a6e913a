#pragma once

#include "platform/core/DateTime.h"

#include <string>

namespace Qingya::Velk::DateTimeExtension {

// Midnight at the start of the week's Monday.
DateTime StartOfWeek(DateTime self);

// How long ago a local time was, by the device's clock: "刚刚", "3天前". A later day is written out.
std::string ToFriendlyDateTime(DateTime self);

} // namespace Qingya::Velk::DateTimeExtension
