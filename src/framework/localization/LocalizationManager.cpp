#include "framework/localization/LocalizationManager.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/ContentFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"

#include <algorithm>

namespace Qingya::Velk {
namespace {

std::optional<std::string> ReadLanguageFile(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) {
        Log::Error("File not found: {}", file.string());
        return std::nullopt;
    }
    // Spreadsheets put this before their first line, where it would become part of a key.
    constexpr std::string_view ByteOrderMark = "\uFEFF";
    const std::string text = ReadFile(file);
    return text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
}

// Takes the key and the text from two of the pieces of each line that starts as it should.
LocalizationManager::Table TableOfLines(const std::filesystem::path& file, std::string_view start,
                                        std::string_view separator, std::size_t key, std::size_t text) {
    LocalizationManager::Table table;
    for (const std::string& line :
         Split(ReplaceAll(ReadLanguageFile(file).value_or(""), "\r\n", "\n"), "\n")) {
        if (const auto pieces = Split(line, separator); line.starts_with(start) && pieces.size() > text) {
            table[pieces[key]] = pieces[text];
        }
    }
    return table;
}

} // namespace

int LocalizationManager::Indexof(SystemLanguage language) const {
    const auto place = std::ranges::find(languages, language);
    return place == languages.end() ? -1 : static_cast<int>(place - languages.begin());
}

void LocalizationManager::ChangeLanguage(SystemLanguage language) {
    if (language != _currentLanguage) {
        _currentLanguage = AreLanguagesContain(language) ? language : defaultLanguage;
        _localizationDatas = LoadLanguageFile();
        _onLanguageChanged();
    }
}

void LocalizationManager::SwitchLanguage() {
    if (!languages.empty()) {
        ChangeLanguage(languages[(Indexof(CurrentLanguage()) + 1) % languages.size()]);
    }
}

std::string LocalizationManager::GetLocalizationValue(std::string_view key) const {
    if (_localizationDatas.empty()) {
        Log::Error("Localization data is empty");
    }
    const auto entry = _localizationDatas.find(key);
    return entry == _localizationDatas.end() || entry->second.empty() ? "<Missing>" : entry->second;
}

LocalizationManager::Table LocalizationManager::LoadLanguageFile() const {
    return LoadCSVFile(Assets().BuiltIn().Root() /
                       fmt::format("Velk/Localization/Resources/{}.csv", EnumName(CurrentLanguage())));
}

LocalizationManager::Table LocalizationManager::LoadJsonFile(const std::filesystem::path& filePath) {
    Table table;
    for (const auto& item : FromJsonText<LocalizationData>(ReadLanguageFile(filePath).value_or("{}")).items) {
        table[item.key] = item.value;
    }
    return table;
}

LocalizationManager::Table LocalizationManager::LoadStringsFile(const std::filesystem::path& filePath) {
    return TableOfLines(filePath, "\"", "\"", 1, 3);
}

LocalizationManager::Table LocalizationManager::LoadCSVFile(const std::filesystem::path& filePath) {
    return TableOfLines(filePath, "", ",", 0, 1);
}

} // namespace Qingya::Velk
