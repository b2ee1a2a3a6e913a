#include "framework/manager/LoadAssetsByLabelOperation.h"

#include "platform/core/Application.h"

namespace Qingya::Velk {

LoadAssetsByLabelOperation::LoadAssetsByLabelOperation(std::shared_ptr<AssetLoadTable> loadedDictionary,
                                                       std::shared_ptr<AssetLoadTable> loadingDictionary,
                                                       std::string label, LoadedCallback loadedCallback)
    : _label(std::move(label)),
      _loadedDictionary(loadedDictionary ? std::move(loadedDictionary) : std::make_shared<AssetLoadTable>()),
      _loadingDictionary(loadingDictionary ? std::move(loadingDictionary)
                                           : std::make_shared<AssetLoadTable>()),
      _loadedCallback(std::move(loadedCallback)) {}

Future<std::vector<AssetLoad>> LoadAssetsByLabelOperation::Execute() const {
    return Spawn(App(), DoTask(*this));
}

Task<std::vector<AssetLoad>> LoadAssetsByLabelOperation::DoTask(LoadAssetsByLabelOperation self) {
    AssetLoadTable& loaded = *self._loadedDictionary;
    AssetLoadTable& loading = *self._loadingDictionary;

    const auto locations = Assets().WithLabel(self._label);
    std::vector<AssetLoad> loads;
    for (const auto& location : locations) {
        loads.push_back(Assets().Load(location.Key));
        if (!loaded.contains(location.Guid)) {
            loading.emplace(location.Guid, loads.back());
        }
    }
    for (const auto& load : loads) {
        co_await load;
    }

    // All are recorded before anybody is told, so a callback that throws leaves no key loading for good.
    std::vector<std::size_t> recorded;
    for (std::size_t index = 0; index < loads.size(); ++index) {
        if (RecordAsLoaded(loaded, loading, locations[index].Guid, loads[index])) {
            recorded.push_back(index);
        }
    }
    for (const std::size_t index : recorded) {
        self._loadedCallback(locations[index].Guid, loads[index]);
    }
    co_return loads;
}

bool RecordAsLoaded(AssetLoadTable& loaded, AssetLoadTable& loading, const std::string& key,
                    const AssetLoad& load) {
    const auto running = loading.find(key);
    if (running == loading.end() || running->second != load) {
        return false;
    }
    loaded.insert(loading.extract(running));
    return true;
}

} // namespace Qingya::Velk
