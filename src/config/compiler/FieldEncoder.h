/*
 * Turns the JSON of one field into table bytes, choosing the encoding at compile time from the
 * field's C++ type. Encode writes plain values itself and hands lists, maps, vectors and records
 * to helpers, which make child encoders with Member and Element and call Encode again. The
 * children share one writer, so the bytes come out in visiting order, and each extends the path,
 * so that a problem names the exact spot. A FieldProblem may leave part of the value in the
 * writer, so the caller must discard those bytes.
 */
#pragma once

#include "config/Row.h"
#include "config/TableByteWriter.h"
#include "platform/core/Json.h"

#include <fmt/format.h>

#include <cmath>

namespace Qingya::cfg {

// What is wrong with one field of a source row.
struct FieldProblem {
    // Empty when the outermost record is itself wrong, for instance a row that is a number and not
    // an object.
    std::string Path; // such as "Conds[1].Type"
    std::string Reason;
};

// The path of a field inside the record at `path`.
inline std::string FieldPath(const std::string& path, std::string_view field) {
    return fmt::format("{}{}{}", path, path.empty() ? "" : ".", field);
}

// Writes the JSON of one field in the byte encoding of the field's type, or raises FieldProblem.
class FieldEncoder {
public:
    // A null `source` is an omitted field.
    FieldEncoder(TableByteWriter& writer, const Json* source, std::string path = {})
        : _writer(writer), _source(source), _path(std::move(path)) {}

    // A type that matches no other branch is taken for a record, so a new sort of field needs its
    // branch before the last one. Omitted plain fields, lists and maps still write their zero or
    // empty value, because the bytes hold no field names and the reader goes by position.
    template <class T>
    void Encode() const {
        if constexpr (std::same_as<T, int>) {
            _writer.WriteInt(_source ? WholeNumber() : 0);
        } else if constexpr (std::is_enum_v<T>) {
            _writer.WriteInt(_source ? static_cast<int>(Enumerator<T>()) : 0);
        } else if constexpr (std::same_as<T, float>) {
            _writer.WriteFloat(_source ? Number() : 0);
        } else if constexpr (std::same_as<T, bool>) {
            _writer.WriteBool(_source && Expect(_source->is_boolean(), "true or false").get<bool>());
        } else if constexpr (std::same_as<T, std::string>) {
            _writer.WriteString(_source ? Text() : "");
        } else if constexpr (std::same_as<T, Vec2>) {
            EncodeVector();
        } else if constexpr (ListField<T>) {
            EncodeList<typename T::value_type>();
        } else if constexpr (MapField<T>) {
            EncodeMap<typename T::Entry::first_type, typename T::Entry::second_type>();
        } else if constexpr (OptionalField<T>) {
            // JSON null and an omitted field both mean absent here, and then only the flag is
            // written. For the other types null is a present value of the wrong type and is
            // refused.
            const bool present = _source && !_source->is_null();
            _writer.WriteBool(present);
            if (present) {
                Encode<typename T::value_type>();
            }
        } else if constexpr (PolymorphicField<T>) {
            EncodeKind<typename T::element_type>();
        } else {
            EncodeRecord<T>({});
        }
    }

private:
    static constexpr std::string_view KindKey = "$type";

    [[noreturn]] void Refuse(std::string reason) const { throw FieldProblem{_path, std::move(reason)}; }

    // Reads the source for both the message and the result, so it must not be called for an
    // omitted field.
    const Json& Expect(bool holds, std::string_view expected) const {
        if (!holds) {
            Refuse(fmt::format("expected {}, found {}", expected, _source->dump()));
        }
        return *_source;
    }

    // A missing key gives a child with a null source, the mark of an omitted field. The child
    // points into this encoder's JSON, which must outlive it.
    FieldEncoder Member(std::string_view name) const {
        const std::string key(name);
        return {_writer, _source && _source->contains(key) ? &_source->at(key) : nullptr,
                FieldPath(_path, name)};
    }

    FieldEncoder Element(std::size_t index) const {
        return {_writer, _source ? &_source->at(index) : nullptr, fmt::format("{}[{}]", _path, index)};
    }

    int WholeNumber() const {
        // The double shows when the cast to int wraps: 4294967297 becomes 1 as an int, the two
        // differ, and the number is refused. 3.0 is refused too, because it is parsed as a
        // floating-point number.
        const bool fits = _source->is_number_integer() && _source->get<double>() == _source->get<int>();
        return Expect(fits, "a whole number of 32 bits").get<int>();
    }

    float Number() const {
        // The type is tested first, as get would throw an exception of its own for a text. The
        // limit refuses numbers such as 1e39, which fit a double but not a float.
        const bool fits =
            _source->is_number() && std::abs(_source->get<double>()) <= std::numeric_limits<float>::max();
        return Expect(fits, "a number").get<float>();
    }

    std::string Text() const { return Expect(_source->is_string(), "a text").get<std::string>(); }

    template <class Enum>
    Enum Enumerator() const {
        const std::optional<Enum> value = ParseEnum<Enum>(Text());
        if (!value) {
            Refuse(fmt::format("unknown name {}", _source->dump()));
        }
        return *value;
    }

    void EncodeVector() const {
        if (_source) {
            Expect(_source->is_array() && _source->size() == 2, "[x, y]");
        }
        // For an omitted vector both elements are null as well, so this writes 0 and 0.
        Element(0).Encode<float>();
        Element(1).Encode<float>();
    }

    template <class T>
    void EncodeList() const {
        const std::size_t count = _source ? Expect(_source->is_array(), "a list").size() : 0;
        _writer.WriteInt(static_cast<int>(count));
        for (std::size_t index = 0; index < count; ++index) {
            Element(index).Encode<T>();
        }
    }

    template <class Key, class Value>
    void EncodeMap() const {
        const Json entries = _source ? Expect(_source->is_object(), "an object") : Json::object();
        _writer.WriteInt(static_cast<int>(entries.size()));
        for (const auto& entry : entries.items()) {
            // JSON keys are texts, so the key is wrapped as a JSON value and checked by the
            // encoding of its own type. {"LD": 2.5} writes the count 1, the number of LD and then
            // 2.5. A bad key is reported at the path of the map, a bad value at that path with the
            // key added.
            const Json key = entry.key();
            FieldEncoder(_writer, &key, _path).Encode<Key>();
            Member(entry.key()).Encode<Value>();
        }
    }

    template <class Family>
    void EncodeKind() const {
        Expect(_source->contains(KindKey), "an object with \"$type\"");
        const FieldEncoder tag = Member(KindKey);
        const std::string name = tag.Text();
        bool known = false;
        ForEachKind<Family>([&]<class Kind>(std::type_identity<Kind>) {
            if (name == Kind::ClassName) {
                known = true;
                // The number goes before the fields, so that the reader knows which kind follows.
                // "$type" is passed on as a known key, or the record would refuse it.
                _writer.WriteInt(Kind::__ID__);
                EncodeRecord<Kind>({KindKey});
            }
        });
        if (!known) {
            tag.Refuse(fmt::format("unknown kind \"{}\"", name));
        }
    }

    template <class Record>
    void EncodeRecord(std::vector<std::string_view> knownKeys) const {
        if (_source) {
            Expect(_source->is_object(), "an object");
        }
        // Serves only to list the names and types of the fields; its values are not used.
        const Record shape;
        ForEachField(shape, [&]<class T>(std::string_view name, const T&) {
            knownKeys.push_back(name);
            Member(name).Encode<T>();
        });
        RefuseOtherKeys(knownKeys, Record::ClassName);
    }

    // Without this a misspelt key would go unnoticed, and the field that it was meant for would be
    // written as omitted.
    void RefuseOtherKeys(const std::vector<std::string_view>& knownKeys, std::string_view record) const {
        if (!_source) {
            return;
        }
        for (const auto& entry : _source->items()) {
            if (std::ranges::find(knownKeys, entry.key()) == knownKeys.end()) {
                Member(entry.key()).Refuse(fmt::format("{} has no such field", record));
            }
        }
    }

    TableByteWriter& _writer;
    const Json* _source;
    std::string _path;
};

} // namespace Qingya::cfg
