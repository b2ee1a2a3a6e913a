/*
 * Chooses a text converter by type at compile time and uses it through a common interface. The
 * general Get returns null, and its specializations return the converters for three types.
 * StringConverterExtension::TryConvert joins lookup and parsing in one call.
 */
#pragma once

#include "platform/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace Qingya::Velk {

// Between a value and its short text.
template <class T>
class StringConverter {
public:
    // Null for a type without a converter.
    static const StringConverter* Get() { return nullptr; }

    virtual ~StringConverter() = default;
    virtual std::string ConvertToString(const T& value) const = 0;
    // Empty when the text cannot be read as a T.
    virtual std::optional<T> TryConvert(std::string_view self) const = 0;
};

// Reads "x,y,width,height", and ignores what follows.
class RectStringConverter final : public StringConverter<Rect> {
    // Private here, so the calls go through the base pointer that Get returns.
    std::string ConvertToString(const Rect& value) const override;
    std::optional<Rect> TryConvert(std::string_view self) const override;
};

// Reads "true" and "false" in any letter case.
class BooleanStringConverter final : public StringConverter<bool> {
    // The capitals do not matter on the way back, as TryConvert ignores case.
    std::string ConvertToString(const bool& value) const override { return value ? "True" : "False"; }
    std::optional<bool> TryConvert(std::string_view self) const override;
};

// Passes text through unchanged both ways, so reading always succeeds.
class StringStringConverter final : public StringConverter<std::string> {
    std::string ConvertToString(const std::string& value) const override { return value; }
    std::optional<std::string> TryConvert(std::string_view self) const override { return std::string(self); }
};

// Declared here so that every file which includes this uses these specializations; otherwise it
// could instantiate the general Get and receive null.
template <>
const StringConverter<Rect>* StringConverter<Rect>::Get();
template <>
const StringConverter<bool>* StringConverter<bool>::Get();
template <>
const StringConverter<std::string>* StringConverter<std::string>::Get();

namespace StringConverterExtension {

// T cannot be deduced from the text, so it must be named, as in TryConvert<bool>("true").
template <class T>
std::optional<T> TryConvert(std::string_view self) {
    const auto* converter = StringConverter<T>::Get();
    return converter ? converter->TryConvert(self) : std::nullopt;
}

} // namespace StringConverterExtension
} // namespace Qingya::Velk
