#pragma once

#include "platform/assets/AssetCatalog.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <optional>
#include <string_view>

namespace Qingya {

// Reads the built-in content/settings/<name>.json into a record; fields it leaves out keep their defaults.
// A missing or malformed file is logged and gives nothing.
template <class T>
std::optional<T> LoadSettings(std::string_view name) {
    const auto file = Assets().LoadBuiltIn<TextAsset>(name);
    if (!file) {
        Log::Error("The settings '{}' are missing.", name);
        return std::nullopt;
    }
    try {
        return FromJsonText<T>(file->Text());
    } catch (const JsonError& failure) {
        Log::Error("The settings '{}' cannot be read: {}", name, failure.what());
        return std::nullopt;
    }
}

} // namespace Qingya
