/*
 * Keeps settings in one map in memory and carries them to and from a JSON file. The constructor
 * reads the file, setters and deletions mark the map as changed, and Save, which the destructor
 * also calls, writes only when something is marked. An empty _file means that the settings last no
 * longer than this object.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"

namespace Qingya {
namespace {

// Far more than a player's settings take.
constexpr std::size_t MaxFileBytes = std::size_t{4} << 20;

// One map a type, so that a float of 1 does not come back as an int.
struct StoredPreferences {
    OrderedMap<std::string, int> ints;
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, std::string> strings;
    QINGYA_FIELDS(ints, floats, strings)

    void Put(const std::string& key, int value) { ints.Set(key, value); }
    void Put(const std::string& key, float value) { floats.Set(key, value); }
    void Put(const std::string& key, const std::string& value) { strings.Set(key, value); }
};

} // namespace

Preferences::Preferences() {
    if (App().Settings().DataFolder.empty()) {
        return;
    }
    _file = App().Settings().DataFolder / "preferences.json";
    try {
        Read();
    } catch (const std::exception& failure) {
        Log::Warning("The preferences cannot be read and start afresh: {}", failure.what());
        // Moving the file away leaves its name free for the next Save.
        SetDamagedFileAside();
    }
}

Preferences::~Preferences() {
    Save();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    // The map's transparent comparison finds a string_view without building a string.
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : std::move(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::DeleteKey(std::string_view key) {
    // An earlier unsaved change must stay marked even when this key was absent.
    _changed |= _values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    _values.clear();
    _changed = true;
}

void Preferences::Save() {
    if (!_changed || _file.empty()) {
        return;
    }
    StoredPreferences stored;
    for (const auto& entry : _values) {
        // The overload of Put that fits the held type picks the map.
        std::visit([&](const auto& value) { stored.Put(entry.first, value); }, entry.second);
    }
    try {
        CreatePrivateFolder(_file.parent_path());
        ReplaceFile(_file, ToJsonText(stored));
        // Cleared only after the file is replaced, so that a failure leaves the changes due for
        // saving.
        _changed = false;
    } catch (const std::exception& failure) {
        Log::Error("The preferences cannot be saved: {}", failure.what());
    }
}

void Preferences::Set(std::string_view key, Value value) {
    // This replaces the old value whatever its type, so a key ends up in just one of the stored
    // maps.
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void Preferences::Read() {
    if (std::filesystem::exists(_file)) {
        // The whole text is parsed before anything is inserted, so a damaged file adds no values.
        // Insert keeps what is there: a key found in several maps takes the int first, then the
        // float.
        const auto stored = FromJsonText<StoredPreferences>(ReadFile(_file, MaxFileBytes));
        _values.insert(stored.ints.begin(), stored.ints.end());
        _values.insert(stored.floats.begin(), stored.floats.end());
        _values.insert(stored.strings.begin(), stored.strings.end());
    }
}

void Preferences::SetDamagedFileAside() {
    std::error_code failure;
    std::filesystem::path aside;
    // Takes the first free name, damaged1, then damaged2 and so on, to keep earlier damaged files.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, failure); ++number) {
        aside = fmt::format("{}.damaged{}", _file.string(), number);
    }
    std::filesystem::rename(_file, aside, failure);
    if (failure) {
        // The damaged file is still in place, and forgetting its path keeps Save from replacing
        // it.
        _file.clear();
    }
}

Preferences& Prefs() {
    return Global<Preferences>();
}

} // namespace Qingya
