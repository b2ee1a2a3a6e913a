#pragma once

#include "config/ConfigHelper.h"
#include "config/Tables.h"
#include "framework/singleton/Singleton.h"

namespace Qingya {

// Holds the design data, which is loaded once at start-up and only read afterwards.
class ConfigManager final : public Velk::Singleton<ConfigManager> {
public:
    // Loads the asset "AllConfigData" and builds every table, or fails with the first failure met.
    Task<> Init();

    // The second half of Init, for files that are already in memory.
    void Load(ConfigFiles files);

    const cfg::Tables& GetTables() const { return s_tables; }
    const cfg::Vertical& GetVertical() const { return s_tables.Vertical; }

    // A reader over one file of the container. Raises cfg::TableDataError when there is no such file.
    cfg::TableByteReader LoadByteBuf(const std::string& file) const;

private:
    friend Velk::SingletonCreator;
    ConfigManager() = default;

    cfg::Tables s_tables;
    ConfigFiles s_allConfigData;
};

// The tables, as the rules read them: `Config().Item[id]`, `Config().Vertical.InitStone`.
const cfg::Tables& Config();

} // namespace Qingya
