#pragma once

#include "platform/assets/AssetCatalog.h"
#include "platform/core/Task.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qingya::Velk {

using AssetLoadTable = std::map<std::string, AssetLoad>;

// Loads every asset of a label and records each in the two tables under its identity key. A key that is in
// one of them already is left to whoever put it there.
class LoadAssetsByLabelOperation {
public:
    using LoadedCallback = Action<const std::string&, const AssetLoad&>;

    // A table that is not given is replaced by an empty one.
    LoadAssetsByLabelOperation(std::shared_ptr<AssetLoadTable> loadedDictionary,
                               std::shared_ptr<AssetLoadTable> loadingDictionary, std::string label,
                               LoadedCallback loadedCallback);

    // Gives the loads once they have all ended; fails only if the callback throws.
    Future<std::vector<AssetLoad>> Execute() const;

private:
    static Task<std::vector<AssetLoad>> DoTask(LoadAssetsByLabelOperation self);

    std::string _label;
    std::shared_ptr<AssetLoadTable> _loadedDictionary;
    std::shared_ptr<AssetLoadTable> _loadingDictionary;
    LoadedCallback _loadedCallback;
};

// Moves a key from loading to loaded, unless it was unloaded while this load of it ran.
bool RecordAsLoaded(AssetLoadTable& loaded, AssetLoadTable& loading, const std::string& key,
                    const AssetLoad& load);

} // namespace Qingya::Velk
