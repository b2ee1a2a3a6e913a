/*
 * Fetches the container asset, splits it and builds the tables from the parts. Init waits for the
 * asset and hands the files to Load, which can also be called directly.
 */
#include "config/ConfigManager.h"

#include "framework/manager/ResManager.h"

namespace Qingya {

// Apart from the rest of ConfigHelper, so that the table compiler links without the engine.
Task<ConfigFiles> ConfigHelper::LoadConfigData() {
    const auto asset = co_await Velk::ResManager::LoadAssetAsync<TextAsset>("AllConfigData");
    if (!asset) {
        throw cfg::TableDataError("the asset AllConfigData is missing");
    }
    co_return Unpack(asset->Text());
}

Task<> ConfigManager::Init() {
    Load(co_await ConfigHelper::LoadConfigData());
}

void ConfigManager::Load(ConfigFiles files) {
    s_tables = cfg::Tables();
    // The files must be stored before the tables load, because the callback below finds each one
    // through LoadByteBuf in this member.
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
