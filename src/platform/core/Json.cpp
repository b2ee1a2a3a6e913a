/*
 * Turns text into Json values and back, and reads and writes the scalar types that the templates
 * in the header build on. Malformed text and values of the wrong type both end in a JsonError,
 * whose message gives a position or a type but not the content. ExpectJson makes the type checks,
 * and Read calls it before it assigns.
 */
#include "platform/core/Json.h"

#include <fmt/format.h>

namespace Qingya {

Json ParseJson(std::string_view text) {
    // Copying and writing a value recurse, so nesting without bound could overflow the stack.
    constexpr int DeepestNesting = 200;
    // A parse_error is also a Json::exception, so its handler must come first. JsonError is
    // neither, so the one thrown by the callback passes both handlers unchanged.
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            return depth <= DeepestNesting ? true : throw JsonError("The JSON text is nested too deeply.");
        });
    } catch (const Json::parse_error& error) {
        throw JsonError(fmt::format("The JSON text is malformed at byte {}.", error.byte));
    } catch (const Json::exception&) {
        throw JsonError("The JSON text holds a number that is out of range.");
    }
}

std::string JsonText(const Json& json) {
    // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
    // would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace Detail {

void ExpectJson(bool matches, std::string_view expected, const Json& found) {
    if (!matches) {
        throw JsonError(fmt::format("Expected {} but found a JSON {}.", expected, found.type_name()));
    }
}

template <class T>
Json ScalarJsonForm<T>::Write(const T& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return value.ToString();
    } else if constexpr (std::is_same_v<T, float>) {
        // The double nearest to the float's shortest text prints as that text: 1.4, not 1.399999976.
        const double shortest = ParseDouble(fmt::to_string(value)).value_or(value);
        // The shorter form is used only if it converts back to the same float. NaN equals nothing,
        // so it takes the other branch.
        return static_cast<float>(shortest) == value ? shortest : double{value};
    } else {
        return value;
    }
}

template <class T>
void ScalarJsonForm<T>::Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        const auto date = DateTime::Parse(FromJson<std::string>(json));
        ExpectJson(date.has_value(), "a date", json);
        value = *date;
    } else {
        if constexpr (std::is_same_v<T, bool>) {
            ExpectJson(json.is_boolean(), "true or false", json);
        } else if constexpr (std::is_same_v<T, std::string>) {
            ExpectJson(json.is_string(), "a text", json);
        } else {
            // Whole numbers pass too: 3 reads into a float as 3.0.
            ExpectJson(json.is_number(), "a number", json);
        }
        value = json.get<T>();
    }
}

// The header only declares Write and Read, so another type using ScalarJsonForm needs a line here
// to link.
template struct ScalarJsonForm<bool>;
template struct ScalarJsonForm<float>;
template struct ScalarJsonForm<double>;
template struct ScalarJsonForm<std::string>;
template struct ScalarJsonForm<DateTime>;

} // namespace Detail
} // namespace Qingya
