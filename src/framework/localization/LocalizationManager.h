#pragma once

#include "framework/singleton/SceneSingleton.h"
#include "platform/system/SystemLanguage.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Qingya::Velk {

struct LocalizationItem {
    std::string key;
    std::string value;
    QINGYA_FIELDS(key, value)
};

struct LocalizationData {
    std::vector<LocalizationItem> items;
    QINGYA_FIELDS(items)
};

enum class LocalizationFileType { Json, Strings, CSV };

struct LanguageFile {
    std::string name;
    std::string fileName;
};

// Texts by key in the player's language, from one table a language. It starts in the device's.
class LocalizationManager final : public SceneSingleton<LocalizationManager> {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // The offered languages in switching order, and the one that stands in for any other.
    std::vector<SystemLanguage> languages;
    SystemLanguage defaultLanguage = SystemLanguage::English;
    int Indexof(SystemLanguage language) const;
    bool AreLanguagesContain(SystemLanguage language) const { return Indexof(language) >= 0; }

    SystemLanguage CurrentLanguage() const { return _currentLanguage.value_or(defaultLanguage); }
    void ChangeLanguage(SystemLanguage language);
    void SwitchLanguage();
    void AddLanguageChangedListener(Action<> action) { _onLanguageChanged.Add(std::move(action)); }
    void RemoveLanguageChangedListener(const Action<>& action) { _onLanguageChanged.Remove(action); }

    // "<Missing>" for a key without a text.
    std::string GetLocalizationValue(std::string_view key) const;

    // A missing file is logged and gives an empty table; of a repeated key the last text counts.
    Table LoadLanguageFile() const;
    static Table LoadJsonFile(const std::filesystem::path& filePath);
    static Table LoadStringsFile(const std::filesystem::path& filePath);
    static Table LoadCSVFile(const std::filesystem::path& filePath);

private:
    void OnSingletonInit() override { ChangeLanguage(DeviceLanguage()); }

    std::optional<SystemLanguage> _currentLanguage;
    Table _localizationDatas;
    CallbackList<> _onLanguageChanged;
};

} // namespace Qingya::Velk
