#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Numbers.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Record.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// JSON for records and the values in them.
//
// A record is an object with its fields as keys, in order. A list is an array, a map an object keyed by
// the key's text, an enumeration its number, a date its stored text, and an empty optional or pointer
// is null. On reading, an unknown key is ignored, a missing key leaves the field as it was, and so does
// null unless the field can be empty; anything of the wrong type throws.

namespace Qingya {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws JsonError, which never quotes the text.
Json ParseJson(std::string_view text);

// On one line, without spaces.
std::string JsonText(const Json& json);

// Specialise this, with Write and Read, for a type that needs a form of its own.
template <class T>
struct JsonForm;

template <class T>
Json ToJson(const T& value) {
    return JsonForm<T>::Write(value);
}

template <class T>
void ReadJson(const Json& json, T& value) {
    if (!json.is_null()) {
        JsonForm<T>::Read(json, value);
    } else if constexpr (requires { value.reset(); }) {
        value.reset();
    }
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
std::string ToJsonText(const T& value) {
    return JsonText(ToJson(value));
}

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(ParseJson(text));
}

namespace Detail {

// An object that outgrows its room copies every member, however deep, since their keys cannot be moved.
inline Json JsonObjectWithRoom(std::size_t members) {
    Json json = Json::object();
    json.get_ref<Json::object_t&>().reserve(members);
    return json;
}

void ExpectJson(bool matches, std::string_view expected, const Json& found);

template <class T>
struct ScalarJsonForm {
    static Json Write(const T& value);
    static void Read(const Json& json, T& value);
};

template <class Key>
std::string JsonKeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else {
        if constexpr (NamedEnum<Key>) {
            if (const std::string_view name = EnumName(key); !name.empty()) {
                return std::string(name);
            }
        }
        return std::to_string(static_cast<int>(key));
    }
}

template <class Key>
Key ParseJsonKey(const std::string& text) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return text;
    } else {
        if constexpr (NamedEnum<Key>) {
            if (const auto named = ParseEnum<Key>(text)) {
                return *named;
            }
        }
        const auto number = ParseInt(text);
        ExpectJson(number.has_value(), "a numeric key", text);
        return static_cast<Key>(*number);
    }
}

} // namespace Detail

template <>
struct JsonForm<bool> : Detail::ScalarJsonForm<bool> {};
template <>
struct JsonForm<float> : Detail::ScalarJsonForm<float> {};
template <>
struct JsonForm<double> : Detail::ScalarJsonForm<double> {};
template <>
struct JsonForm<std::string> : Detail::ScalarJsonForm<std::string> {};
template <>
struct JsonForm<DateTime> : Detail::ScalarJsonForm<DateTime> {};

template <>
struct JsonForm<Json> {
    static Json Write(const Json& value) { return value; }
    static void Read(const Json& json, Json& value) { value = json; }
};

template <std::integral T>
struct JsonForm<T> {
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& value) {
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<T>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
        Detail::ExpectJson(fits, "a whole number in range", json);
        value = json.get<T>();
    }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonForm<T> {
    static Json Write(T value) { return static_cast<int>(value); }
    static void Read(const Json& json, T& value) {
        value = json.is_string() ? Detail::ParseJsonKey<T>(json.get<std::string>())
                                 : static_cast<T>(FromJson<int>(json));
    }
};

template <class T>
struct JsonForm<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::optional<T>& value) { value = FromJson<T>(json); }
};

template <class T>
struct JsonForm<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::shared_ptr<T>& value) {
        value = std::make_shared<T>();
        ReadJson(json, *value);
    }
};

template <class T>
struct JsonForm<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json json = Json::array();
        for (const T& value : values) {
            json.push_back(ToJson(value));
        }
        return json;
    }
    static void Read(const Json& json, std::vector<T>& values) {
        Detail::ExpectJson(json.is_array(), "an array", json);
        values.clear();
        for (const Json& element : json) {
            values.push_back(FromJson<T>(element));
        }
    }
};

template <class Key, class Value>
struct JsonForm<OrderedMap<Key, Value>> {
    static Json Write(const OrderedMap<Key, Value>& map) {
        Json json = Detail::JsonObjectWithRoom(map.size());
        for (const auto& [key, value] : map) {
            json[Detail::JsonKeyText(key)] = ToJson(value);
        }
        return json;
    }
    static void Read(const Json& json, OrderedMap<Key, Value>& map) {
        Detail::ExpectJson(json.is_object(), "an object", json);
        map.clear();
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            map.Set(Detail::ParseJsonKey<Key>(entry.key()), FromJson<Value>(entry.value()));
        }
    }
};

template <Record T>
struct JsonForm<T> {
    static Json Write(const T& record) {
        Json json;
        record.VisitFields([&](auto&... fields) { json = Detail::JsonObjectWithRoom(sizeof...(fields)); });
        ForEachField(record, [&](std::string_view name, const auto& field) {
            json[std::string(name)] = ToJson(field);
        });
        return json;
    }
    static void Read(const Json& json, T& record) {
        Detail::ExpectJson(json.is_object(), "an object", json);
        ForEachField(record, [&](std::string_view name, auto& field) {
            if (const auto entry = json.find(name); entry != json.end()) {
                ReadJson(*entry, field);
            }
        });
    }
};

} // namespace Qingya
