#include "framework/manager/ResManager.h"

#include "framework/frame/InstanceTracker.h"
#include "framework/manager/LoadAssetsByLabelOperation.h"
#include "platform/assets/ObjectAsset.h"
#include "platform/core/Strings.h"

#include <map>

namespace Qingya::Velk {
namespace {

// A screen that is closed and reopened at once finds its template still loaded.
constexpr int AutoReleaseFrames = 2;

struct AssetTables {
    bool Holds(const std::string& key) const { return Loaded->contains(key) || Loading->contains(key); }

    std::shared_ptr<AssetLoadTable> Loading = std::make_shared<AssetLoadTable>();
    std::shared_ptr<AssetLoadTable> Loaded = std::make_shared<AssetLoadTable>();
    std::map<std::string, std::vector<Handle<SceneObject>>> Instances;
    // The inactive parents of the copies that LoadComponentAsync hands out components of.
    std::map<std::string, Handle<SceneObject>> PrototypeHolders;
    bool AutoRelease = true;
    CallbackList<const std::string&, const AssetLoad&> OnAssetLoaded;
    CallbackList<const std::string&> OnAssetUnloaded;
};

AssetTables& HeldAssets() {
    return Global<AssetTables>();
}

Task<> RecordWhenLoaded(std::string key, AssetLoad load) {
    co_await load;
    if (RecordAsLoaded(*HeldAssets().Loaded, *HeldAssets().Loading, key, load)) {
        HeldAssets().OnAssetLoaded(key, load);
    }
}

Task<> ReleaseIfUnused(std::string key) {
    co_await WaitFrames(AutoReleaseFrames);
    if (ResManager::IsInstantiated(key) && ResManager::InstantiatedCount(key) == 0) {
        ResManager::Unload(key);
    }
}

void OnTrackerDestroyed(InstanceTracker& tracker) {
    const auto key = std::any_cast<std::string>(tracker.Key);
    const auto instances = HeldAssets().Instances.find(key);
    if (instances == HeldAssets().Instances.end()) {
        return;
    }
    // An instance that was never active goes without a word, and is only noticed here.
    std::erase_if(instances->second,
                  [&](const auto& instance) { return !instance || instance.Get() == &tracker.Object(); });
    if (HeldAssets().AutoRelease && instances->second.empty() && !App().IsQuitting()) {
        Detach(App(), ReleaseIfUnused(key));
    }
}

void DestroyInstancesOf(const std::string& key) {
    if (const auto instances = HeldAssets().Instances.extract(key)) {
        for (auto instance = instances.mapped().rbegin(); instance != instances.mapped().rend(); ++instance) {
            if (*instance) {
                (*instance)->Destroy();
            }
        }
    }
}

void RequireComponent(SceneObject& object, ComponentFilter filter) {
    if (!filter.Accepts(object)) {
        throw std::runtime_error(fmt::format("Cannot GetComponent of Type {}.", TypeName(*filter.Type)));
    }
}

Handle<SceneObject> PrototypeOf(const std::string& key, const ObjectAsset* original, ComponentFilter filter) {
    Handle<SceneObject>& holder = HeldAssets().PrototypeHolders[key];
    if (!holder && original) {
        holder = SceneObject::Create(key);
        holder->SetActive(false);
        holder->KeepAcrossScenes();
        original->Instantiate(holder);
    }
    if (!holder || holder->ChildCount() == 0) {
        throw std::runtime_error(fmt::format("The asset '{}' cannot be converted to a scene object.", key));
    }
    RequireComponent(*holder->Child(0), filter);
    return holder->Child(0);
}

Handle<SceneObject> InstantiateInternal(const std::string& key, const ObjectAsset* original,
                                        std::optional<WorldPlacement> place, Handle<SceneObject> parent,
                                        ComponentFilter filter) {
    if (*filter.Type != typeid(SceneObject)) {
        PrototypeOf(key, original, filter);
    }
    const Handle<SceneObject> instance = original ? original->Instantiate(parent) : nullptr;
    if (!instance) {
        throw std::runtime_error(
            fmt::format("Instantiated Object of type '{}' is null.", TypeName(*filter.Type)));
    }
    if (place) {
        instance->SetWorldPosition(place->Position);
        instance->SetRotation(place->Rotation);
    }
    const auto tracker = instance->GetOrAddComponent<InstanceTracker>();
    tracker->Key = key;
    tracker->OnDestroyed = &OnTrackerDestroyed;
    HeldAssets().Instances[key].push_back(instance);
    return instance;
}

// Makes something of a template once it is loaded. A caller that is still on the stack gets the failure; one
// that had to wait gets nothing, and the failure goes to the log.
Task<> MakeWhenLoaded(std::string key, AssetLoad load, Delegate<Handle<SceneObject>(const ObjectAsset*)> make,
                      Future<Handle<SceneObject>> result) {
    const bool waited = !load.IsDone();
    const auto original = std::dynamic_pointer_cast<ObjectAsset>(co_await load);
    Handle<SceneObject> made;
    try {
        if (HeldAssets().Holds(key)) {
            made = make(original.get());
        } else {
            Log::Error("Load Operation was invalid: {}.", key);
        }
    } catch (...) {
        waited ? Log::Exception(std::current_exception()) : result.Fail(std::current_exception());
    }
    result.Resolve(made);
}

} // namespace

Task<std::shared_ptr<Sprite>> ResManager::LoadSpriteAsync(std::string_view atlasName,
                                                          std::string_view spriteName) {
    return LoadAssetAsync<Sprite>(SpriteKey(atlasName, spriteName));
}

void ResManager::LoadSpriteAsync(std::string_view atlasName, std::string_view spriteName,
                                 Action<std::shared_ptr<Sprite>> callback) {
    LoadAssetAsync<Sprite>(SpriteKey(atlasName, spriteName), std::move(callback));
}

AssetLoad ResManager::LoadShared(const AssetKey& key) {
    for (const auto& table : {HeldAssets().Loaded, HeldAssets().Loading}) {
        if (const auto held = table->find(key.Text()); held != table->end()) {
            return held->second;
        }
    }
    const AssetLoad load = Assets().Load(key.Text());
    HeldAssets().Loading->emplace(key.Text(), load);
    // The first to wait, so the key counts as loaded by the time any caller resumes.
    Detach(App(), RecordWhenLoaded(key.Text(), load));
    return load;
}

ResManager::ObjectLoad ResManager::LoadPrototype(const AssetKey& key, ComponentFilter filter) {
    const ObjectLoad result;
    const auto make = [=](const ObjectAsset* original) { return PrototypeOf(key.Text(), original, filter); };
    Detach(App(), MakeWhenLoaded(key.Text(), LoadShared(key), make, result));
    return result;
}

ResManager::ObjectLoad ResManager::Instantiate(const AssetKey& key, std::optional<WorldPlacement> place,
                                               Handle<SceneObject> parent, ComponentFilter filter) {
    const ObjectLoad result;
    const auto make = [=, hadParent = static_cast<bool>(parent)](const ObjectAsset* original) {
        // With its parent gone during the load, the copy would be left on the screen for good.
        return hadParent && !parent ? nullptr
                                    : InstantiateInternal(key.Text(), original, place, parent, filter);
    };
    Detach(App(), MakeWhenLoaded(key.Text(), LoadShared(key), make, result));
    return result;
}

void ResManager::Unload(const AssetKey& key) {
    AssetTables& tables = HeldAssets();
    if (tables.Loading->erase(key.Text()) == 0 && tables.Loaded->erase(key.Text()) == 0) {
        Log::Warning("Cannot Unload '{}': It is not loading or loaded.", key.Text());
        return;
    }
    DestroyInstancesOf(key.Text());
    if (const auto holder = tables.PrototypeHolders.extract(key.Text()); holder && holder.mapped()) {
        holder.mapped()->Destroy();
    }
    tables.OnAssetUnloaded(key.Text());
}

void ResManager::DestroyAllInstances(const AssetReference& reference) {
    if (!IsInstantiated(reference)) {
        Log::Warning("AssetReference '{}' has not been instantiated. 0 Instances destroyed.",
                     reference.ToString());
    }
    DestroyInstancesOf(reference.RuntimeKey);
}

bool ResManager::AutoReleaseInstantiatedAssets() {
    return HeldAssets().AutoRelease;
}

void ResManager::SetAutoReleaseInstantiatedAssets(bool release) {
    HeldAssets().AutoRelease = release;
}

bool ResManager::IsLoaded(const AssetKey& key) {
    return HeldAssets().Loaded->contains(key.Text());
}

bool ResManager::IsLoading(const AssetKey& key) {
    return HeldAssets().Loading->contains(key.Text());
}

bool ResManager::IsInstantiated(const AssetKey& key) {
    return HeldAssets().Instances.contains(key.Text());
}

int ResManager::InstantiatedCount(const AssetKey& key) {
    return IsInstantiated(key) ? static_cast<int>(HeldAssets().Instances.at(key.Text()).size()) : 0;
}

std::vector<std::shared_ptr<Asset>> ResManager::LoadedAssets() {
    std::vector<std::shared_ptr<Asset>> assets;
    for (const auto& [key, load] : *HeldAssets().Loaded) {
        assets.push_back(load.Result());
    }
    return assets;
}

int ResManager::LoadedAssetsCount() {
    return static_cast<int>(HeldAssets().Loaded->size());
}

int ResManager::LoadingAssetsCount() {
    return static_cast<int>(HeldAssets().Loading->size());
}

int ResManager::InstantiatedObjectsCount() {
    std::size_t count = 0;
    for (const auto& [key, instances] : HeldAssets().Instances) {
        count += instances.size();
    }
    return static_cast<int>(count);
}

CallbackList<const std::string&, const AssetLoad&>& ResManager::OnAssetLoaded() {
    return HeldAssets().OnAssetLoaded;
}

CallbackList<const std::string&>& ResManager::OnAssetUnloaded() {
    return HeldAssets().OnAssetUnloaded;
}

Future<std::vector<AssetLoad>> ResManager::LoadAssetsByLabelAsync(std::string label) {
    const auto announce = [](const std::string& key, const AssetLoad& load) { OnAssetLoaded()(key, load); };
    return LoadAssetsByLabelOperation(HeldAssets().Loaded, HeldAssets().Loading, std::move(label), announce)
        .Execute();
}

void ResManager::UnloadByLabel(std::string_view label) {
    if (IsBlank(label)) {
        Log::Error("Label cannot be empty.");
        return;
    }
    const auto locations = Assets().WithLabel(label);
    if (locations.empty()) {
        Log::Error("Cannot Unload by label '{}'", label);
    }
    for (const auto& key : GetKeysFromLocations(locations)) {
        if (HeldAssets().Holds(key)) {
            Unload(key);
        }
    }
}

std::vector<std::string> ResManager::GetKeysFromLocations(const std::vector<AssetLocation>& locations) {
    std::vector<std::string> keys;
    for (const auto& location : locations) {
        keys.push_back(location.Guid);
    }
    return keys;
}

} // namespace Qingya::Velk
