#pragma once

#include "framework/frame/PersistentManager.h"
#include "framework/manager/ResManager.h"

namespace Qingya::Velk {

// Answers the engine's requests for a sprite atlas through ResManager, which keeps it loaded.
class SpriteAtlasBindingManager final : public Component {
public:
    // The start-up hook, called before the first scene loads.
    static void OnInitialized() {
        PersistentManager::Init();
        SceneObject::Create("SpriteAtlasBindingManager", &PersistentManager::Instance()->Object())
            ->AddComponent<SpriteAtlasBindingManager>();
    }

    void RequestAtlas(const std::string& atlasName, const AssetCatalog::AtlasCallback& callback) {
        ResManager::LoadAssetAsync<SpriteAtlas>(atlasName, callback);
    }

private:
    void OnEnable() override {
        Assets().OnAtlasRequested.Add({this, &SpriteAtlasBindingManager::RequestAtlas});
    }
    void OnDisable() override {
        Assets().OnAtlasRequested.Remove({this, &SpriteAtlasBindingManager::RequestAtlas});
    }
};

} // namespace Qingya::Velk
