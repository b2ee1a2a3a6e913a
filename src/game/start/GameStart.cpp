#include "game/start/GameStart.h"

#include "config/ConfigManager.h"
#include "framework/manager/ResManager.h"
#include "framework/ui/UIManager.h"
#include "game/helpers/ProfanityFilter.h"
#include "game/helpers/StaticHelper.h"
#include "services/cloud/CloudService.h"
#include "services/crosspromo/IPushGame.h"
#include "services/loader/Loader.h"

namespace Qingya::GameLogic {

// Being activated last is what makes this the active scene.
void GameStart::BuildScene() {
    SceneObject::Create(SceneName)->AddComponent<GameStart>();
}

void GameStart::Start() {
    Detach(*this, Run());
}

Task<> GameStart::Run() {
    StaticHelper& shared = StaticHelper::Instance();
    shared.BredeemCode =
        co_await Services::CloudService::CanUnlockFunction(Services::GameFunction::RedeemCode);
    const Services::LoaderInfo login = Services::Loader::Info();
    shared.uid = std::to_string(login.userId);
    shared.authId = login.authId.value_or("");
    shared.authSource = login.authSource;
    shared.BFreeAD = co_await Services::CloudService::CanSkipAd(shared.uid);

    if (const auto words = co_await Velk::ResManager::LoadAssetAsync<TextAsset>("profanity")) {
        ProfanityFilter::Init(words->Text());
    }
    co_await ConfigManager::Instance().Init();

    // The first use of the architecture: it loads the saves, which need the tables and the user id.
    co_await GetArchitecture().GetUtility<Services::IPushGame>()->PullData();

    Velk::UI().OpenView("StartView");
    Global<Scenes>().Unload(Services::Loader::SceneName);
}

} // namespace Qingya::GameLogic
