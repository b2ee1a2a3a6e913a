#include "config/ConfigManager.h"

#include "platform/core/Application.h"

namespace Qingya {

ConfigManager& ConfigManager::Instance() {
    return Global<ConfigManager>();
}

Task<> ConfigManager::Init() {
    Load(co_await ConfigHelper::LoadConfigData());
}

void ConfigManager::Load(ConfigFiles files) {
    s_tables = cfg::Tables();
    s_allConfigData = std::move(files);
    s_tables.Load([this](const std::string& file) { return LoadByteBuf(file); });
}

cfg::TableByteReader ConfigManager::LoadByteBuf(const std::string& file) const {
    const auto found = s_allConfigData.find(file);
    if (found == s_allConfigData.end()) {
        throw cfg::TableDataError("the container has no table file " + file);
    }
    return cfg::TableByteReader(found->second);
}

const cfg::Tables& Config() {
    return ConfigManager::Instance().GetTables();
}

} // namespace Qingya
