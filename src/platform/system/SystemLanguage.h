#pragma once

#include "platform/core/Record.h"

namespace Qingya {

enum class SystemLanguage {
    English,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Unknown
};
QINGYA_ENUM(SystemLanguage, English, ChineseSimplified, ChineseTraditional, French, German, Japanese, Korean,
            Portuguese, Russian, Spanish, Unknown)

// The language that the desktop is set to.
SystemLanguage DeviceLanguage();

} // namespace Qingya
