#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

// A record lists its fields once; JSON, table encoding and debug text all follow from that list.
//
//     struct StartData {
//         std::string uid;
//         DateTime time;
//         QINGYA_FIELDS(uid, time)
//     };
//
// The order of the list is the stored order. A derived record names its base's fields too.
#define QINGYA_FIELDS(...)                                                                                   \
    static constexpr char FieldList[] = #__VA_ARGS__;                                                        \
    template <class Visitor>                                                                                 \
    void VisitFields(Visitor&& fieldVisitor) {                                                               \
        fieldVisitor(__VA_ARGS__);                                                                           \
    }                                                                                                        \
    template <class Visitor>                                                                                 \
    void VisitFields(Visitor&& fieldVisitor) const {                                                         \
        fieldVisitor(__VA_ARGS__);                                                                           \
    }

// Gives an enumeration its names. It stands right after the enumeration, in the same namespace.
#define QINGYA_ENUM(EnumType, ...)                                                                           \
    constexpr auto DescribeEnum(EnumType) {                                                                  \
        using enum EnumType;                                                                                 \
        return ::Qingya::Detail::MakeEnumEntries<EnumType>(#__VA_ARGS__, {__VA_ARGS__});                     \
    }

namespace Qingya {

template <class Enum>
struct EnumEntry {
    Enum Value;
    std::string_view Name;
};

namespace Detail {

// Cuts the first name off a comma-separated list.
constexpr std::string_view TakeName(std::string_view& list) {
    list.remove_prefix(list.find_first_not_of(", "));
    const std::string_view name = list.substr(0, list.find_first_of(", "));
    list.remove_prefix(name.size());
    return name;
}

template <class Enum, std::size_t Count>
constexpr auto MakeEnumEntries(std::string_view names, const Enum (&values)[Count]) {
    std::array<EnumEntry<Enum>, Count> entries{};
    for (std::size_t i = 0; i < Count; ++i) {
        entries[i] = {values[i], TakeName(names)};
    }
    return entries;
}

} // namespace Detail

template <class T>
concept Record = requires { std::remove_cvref_t<T>::FieldList; };

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { DescribeEnum(value); };

// Calls visitor(name, field) for each field, in the listed order.
template <Record T, class Visitor>
void ForEachField(T&& record, Visitor&& visitor) {
    [[maybe_unused]] std::string_view names = std::remove_cvref_t<T>::FieldList;
    record.VisitFields([&](auto&... fields) { (visitor(Detail::TakeName(names), fields), ...); });
}

template <NamedEnum Enum>
std::span<const EnumEntry<Enum>> EnumEntries() {
    static constexpr auto Entries = DescribeEnum(Enum{});
    return Entries;
}

// Empty for a value that has no name.
template <NamedEnum Enum>
std::string_view EnumName(Enum value) {
    for (const auto& entry : EnumEntries<Enum>()) {
        if (entry.Value == value) {
            return entry.Name;
        }
    }
    return {};
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<Enum>()) {
        if (entry.Name == name) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

} // namespace Qingya
