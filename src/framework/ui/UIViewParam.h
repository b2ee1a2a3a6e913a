#pragma once

namespace Qingya::Velk {

// The base of the record that a screen is opened with.
struct UIViewParam {};

} // namespace Qingya::Velk
