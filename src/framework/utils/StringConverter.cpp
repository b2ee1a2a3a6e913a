/*
 * Implements the lookup and the parsing for Rect, bool and std::string. Each Get specialization
 * hands out one shared converter, and unreadable text comes back as an empty optional, not as an
 * exception.
 */
#include "framework/utils/StringConverter.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

namespace Qingya::Velk {

template <>
const StringConverter<Rect>* StringConverter<Rect>::Get() {
    // Built on the first call and kept until the program ends. The caller gets a borrowed pointer
    // and must not delete it.
    static const RectStringConverter Converter;
    return &Converter;
}

template <>
const StringConverter<bool>* StringConverter<bool>::Get() {
    static const BooleanStringConverter Converter;
    return &Converter;
}

template <>
const StringConverter<std::string>* StringConverter<std::string>::Get() {
    static const StringStringConverter Converter;
    return &Converter;
}

std::string RectStringConverter::ConvertToString(const Rect& value) const {
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", FixedText(value.x, 2), FixedText(value.y, 2),
                       FixedText(value.width, 2), FixedText(value.height, 2));
}

std::optional<Rect> RectStringConverter::TryConvert(std::string_view self) const {
    std::vector<std::string> fields = Split(self, ",");
    // Pads a short list with empty fields, so that "1,2" can be indexed up to 3 below.
    fields.resize(4);
    const auto x = ParseFloat(fields[0]);
    const auto y = ParseFloat(fields[1]);
    const auto width = ParseFloat(fields[2]);
    const auto height = ParseFloat(fields[3]);
    // One unreadable field rejects the whole rectangle.
    return x && y && width && height ? std::optional(Rect{*x, *y, *width, *height}) : std::nullopt;
}

std::optional<bool> BooleanStringConverter::TryConvert(std::string_view self) const {
    // " TRUE " is read as true, while "1" or "yes" gives no value.
    const std::string word = ToLowerAscii(Trim(self));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

} // namespace Qingya::Velk
