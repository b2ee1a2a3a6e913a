#pragma once

#include "framework/manager/AssetKey.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Application.h"
#include "platform/core/Task.h"
#include "platform/scene/Scenes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Qingya::Velk {

// Where a new instance goes on the canvas, and how it is turned.
struct WorldPlacement {
    Vec2 Position;
    float Rotation = 0;
};

// What a template must carry to be of use to the caller.
struct ComponentFilter {
    const std::type_info* Type;
    bool (*Accepts)(SceneObject&);
};

struct UpdateCheck {
    bool Needed = false;
    // Megabytes with two decimals; empty when no update is needed.
    std::string Size;
    std::optional<std::vector<std::string>> Keys;
};

// Loads, instantiates and releases the catalog's assets. A key is loaded once however many ask for it, and
// stays loaded until Unload or until its last instance is gone. So does a load that failed, which gives null.
//
// Work starts at the call, not when the task is awaited. A callback runs before the call returns if the key
// is loaded already; otherwise it may outlive its caller, so let it hold handles or be a bound method.
class ResManager {
public:
    // Loading. Asking for a type that the asset is not gives null, and disturbs nobody else.
    template <class T>
    static Task<std::shared_ptr<T>> LoadAssetAsync(const AssetKey& key) {
        return Typed<T>(LoadShared(key));
    }
    template <class T>
    static Task<std::shared_ptr<T>> LoadAssetAsync(const TypedAssetReference<T>& reference) {
        return Typed<T>(LoadShared(reference));
    }
    template <class T>
    static void LoadAssetAsync(const AssetKey& key, Action<std::shared_ptr<T>> callback) {
        Deliver(LoadAssetAsync<T>(key), std::move(callback));
    }
    static Task<std::shared_ptr<Sprite>> LoadSpriteAsync(std::string_view atlasName,
                                                         std::string_view spriteName);
    static void LoadSpriteAsync(std::string_view atlasName, std::string_view spriteName,
                                Action<std::shared_ptr<Sprite>> callback);

    // A component of a template itself, on a hidden copy that never wakes. When there is none, a key that was
    // loaded already fails the task and one that was not gives nothing.
    template <class T>
    static Task<Handle<T>> LoadComponentAsync(const AssetKey& key) {
        return ComponentOf<T>(LoadPrototype(key, FilterFor<T>()));
    }
    template <class T>
    static void LoadComponentAsync(const AssetKey& key, Action<Handle<T>> callback) {
        Deliver(LoadComponentAsync<T>(key), std::move(callback));
    }

    // Copies of a template, or their component T. Failure is as for components.
    template <class T = SceneObject>
    static Task<Handle<T>> InstantiateAsync(const AssetKey& key, Handle<SceneObject> parent = {}) {
        return ComponentOf<T>(Instantiate(key, std::nullopt, parent, FilterFor<T>()));
    }
    template <class T = SceneObject>
    static Task<Handle<T>> InstantiateAsync(const AssetKey& key, WorldPlacement place,
                                            Handle<SceneObject> parent) {
        return ComponentOf<T>(Instantiate(key, place, parent, FilterFor<T>()));
    }
    template <class T = SceneObject>
    static void InstantiateAsync(const AssetKey& key, Handle<SceneObject> parent,
                                 std::type_identity_t<Action<Handle<T>>> callback) {
        Deliver(InstantiateAsync<T>(key, parent), std::move(callback));
    }
    template <class T = SceneObject>
    static void InstantiateAsync(const AssetKey& key, WorldPlacement place, Handle<SceneObject> parent,
                                 std::type_identity_t<Action<Handle<T>>> callback) {
        Deliver(InstantiateAsync<T>(key, place, parent), std::move(callback));
    }

    // Releasing. Unload destroys the key's instances too; DestroyAllInstances leaves it loaded.
    static void Unload(const AssetKey& key);
    static void DestroyAllInstances(const AssetReference& reference);
    static bool AutoReleaseInstantiatedAssets();
    static void SetAutoReleaseInstantiatedAssets(bool release);

    // What is held.
    static bool IsLoaded(const AssetKey& key);
    static bool IsLoading(const AssetKey& key);
    static bool IsInstantiated(const AssetKey& key);
    static int InstantiatedCount(const AssetKey& key);
    static std::vector<std::shared_ptr<Asset>> LoadedAssets();
    static int LoadedAssetsCount();
    static int LoadingAssetsCount();
    static int InstantiatedObjectsCount();
    static CallbackList<const std::string&, const AssetLoad&>& OnAssetLoaded();
    static CallbackList<const std::string&>& OnAssetUnloaded();

    // Everything that carries a label, held under the assets' identity keys. The operation succeeds whatever
    // becomes of the single loads.
    static Future<std::vector<AssetLoad>> LoadAssetsByLabelAsync(std::string label);
    static void UnloadByLabel(std::string_view label);
    static std::vector<std::string> GetKeysFromLocations(const std::vector<AssetLocation>& locations);

    // Newer content. A failure counts as no update, or ends the download with CompletionEvent(false).
    static Task<UpdateCheck> CheckUpdate();
    static Task<std::int64_t> GetDownloadSize(std::vector<std::string> keys);
    static Task<> DownloadAssets(std::vector<std::string> keys, bool showPercent);
    static Action<float, std::string>& ProgressEvent();
    static Action<bool>& CompletionEvent();
    static void DeleteCatalogCache();
    static std::string ByteToM(std::int64_t bytes);
    // The copy in the game's own "Bundles" folder if there is one, else the location's own file.
    static std::string InternalIdTransformFunc(const AssetLocation& location);

    // Scenes load in one step, so the priority orders nothing.
    static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string key, LoadSceneMode mode,
                                                     bool activateOnLoad = true, int priority = 100);
    // Answers, once the scene's objects are gone, whether it was loaded.
    static Future<bool> UnloadSceneAsync(const SceneLoad& scene);

private:
    using ObjectLoad = Future<Handle<SceneObject>>;

    static AssetLoad LoadShared(const AssetKey& key);
    static ObjectLoad LoadPrototype(const AssetKey& key, ComponentFilter filter);
    static ObjectLoad Instantiate(const AssetKey& key, std::optional<WorldPlacement> place,
                                  Handle<SceneObject> parent, ComponentFilter filter);

    template <class T>
    static Handle<T> Pick(Handle<SceneObject> object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            return object ? object->GetComponent<T>() : Handle<T>();
        }
    }

    template <class T>
    static ComponentFilter FilterFor() {
        return {&typeid(T), [](SceneObject& object) { return static_cast<bool>(Pick<T>(&object)); }};
    }

    template <class T>
    static Task<std::shared_ptr<T>> Typed(AssetLoad load) {
        co_return std::dynamic_pointer_cast<T>(co_await load);
    }

    template <class T>
    static Task<Handle<T>> ComponentOf(ObjectLoad load) {
        co_return Pick<T>(co_await load);
    }

    template <class Result>
    static void Deliver(Task<Result> task, Action<Result> callback) {
        Detach(App(), [](Task<Result> result, Action<Result> receiver) -> Task<> {
            receiver(co_await result);
        }(std::move(task), std::move(callback)));
    }
};

} // namespace Qingya::Velk
