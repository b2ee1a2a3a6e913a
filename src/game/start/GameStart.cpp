#include "game/start/GameStart.h"

#include "config/ConfigManager.h"
#include "framework/manager/ResManager.h"
#include "framework/ui/UIManager.h"
#include "game/helpers/ProfanityFilter.h"
#include "game/helpers/StaticHelper.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/ContentUpdate.h"
#include "services/cloud/CloudService.h"
#include "services/crosspromo/IPushGame.h"
#include "services/loader/DamagedInstall.h"
#include "services/loader/Loader.h"

namespace Qingya::GameLogic {
namespace {

// What the start reads whole, and what could play on with a few bytes changed: the design data, the texts and
// the templates, a few hundred kilobytes. Pictures and sounds show their damage as they are drawn and played,
// and hashing them would cost every start some fifty megabytes; animations are read when they first play, and
// a bad one is logged and skipped. The settings are left out because whoever installs the game may edit them.
bool IsCheckedAtStart(const AssetLocation& location) {
    return location.Type == AssetType::Template ||
           (location.Type == AssetType::Text && !location.HasLabel("settings"));
}

bool IsLaterScreen(const AssetLocation& location) {
    return !Services::Loader::IsBuiltOf(location);
}

} // namespace

// Being activated last is what makes this the active scene.
void GameStart::BuildScene() {
    SceneObject::Create(SceneName)->AddComponent<GameStart>();
}

void GameStart::RefuseDamagedInstall(const std::string& damaged) {
    if (const auto loader = Global<Scenes>().FindFirst<Services::Loader>()) {
        loader->Halt(Services::DamagedInstallMessage(damaged));
    }
}

void GameStart::RefuseDamagedTables(std::string_view failed, const std::exception& failure) {
    Log::Error("The tables in AllConfigData {}: {}", failed, failure.what());
    DropUpdateInForce();
    const auto* damage = dynamic_cast<const cfg::TableDataError*>(&failure);
    RefuseDamagedInstall(damage && !damage->Table().empty() ? "AllConfigData 中的表 " + damage->Table()
                                                            : "AllConfigData");
}

void GameStart::DropUpdateInForce() {
    if (&Assets().Current() != &Assets().BuiltIn()) {
        Log::Warning(
            "The content update in force is dropped, so that the next start runs on the game's own.");
        ContentUpdate::DropInstalled();
    }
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

    // A few changed bytes mostly still read as tables, and the game would play on with numbers that nobody
    // wrote. So what the start reads is first held to the hashes of the catalog. Downloaded content was held
    // to all of its hashes when it was installed or opened, and is not read twice; but its templates were
    // never built, and one that cannot be would leave the window dark when its screen opens. Those of the
    // loader were built before the window opened, or, in the start that installed the update, are the game's
    // own.
    if (&Assets().Current() == &Assets().BuiltIn()) {
        if (const AssetLocation* damaged = Services::FindDamagedBuiltInFile(IsCheckedAtStart)) {
            RefuseDamagedInstall(damaged->File);
            co_return;
        }
    } else if (const AssetLocation* unbuildable = Services::FindUnbuildableTemplate(IsLaterScreen)) {
        DropUpdateInForce();
        RefuseDamagedInstall(unbuildable->File);
        co_return;
    }
    if (const auto words = co_await Velk::ResManager::LoadAssetAsync<TextAsset>("profanity")) {
        ProfanityFilter::Init(words->Text());
    }
    // Without the tables nothing may touch the rules, whose records they would misread.
    try {
        co_await ConfigManager::Instance().Init();
    } catch (const std::exception& failure) {
        RefuseDamagedTables("cannot be loaded", failure);
        co_return;
    }
    // The first use of the architecture: it loads the saves, which need the tables and the user id. The rules
    // set themselves up from the tables here, and tables that read but break what a rule assumes stop here.
    try {
        GetArchitecture();
    } catch (const std::exception& failure) {
        RefuseDamagedTables("cannot set the game up", failure);
        co_return;
    }

    co_await GetArchitecture().GetUtility<Services::IPushGame>()->PullData();

    Velk::UI().OpenView("StartView");
    Global<Scenes>().Unload(Services::Loader::SceneName);
}

} // namespace Qingya::GameLogic
