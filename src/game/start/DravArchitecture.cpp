/*
 * Assembles the game's utilities, systems and models into one architecture when Init runs.
 * Utilities come first, then systems, then models, because some constructors take a reference to a
 * member of an earlier group. Within a group, too, some entries need one registered before them,
 * so lines cannot be moved freely.
 */
#include "game/start/DravArchitecture.h"

#include "adventure/buildings/BuildingSystem.h"
#include "adventure/buildings/BuildingsModel.h"
#include "adventure/combat/CombatModel.h"
#include "adventure/combat/CombatSystem.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "adventure/secret_place/ScreatPlaceModel.h"
#include "adventure/secret_place/ScreatPlaceSystem.h"
#include "adventure/tribulation/DuJieModel.h"
#include "adventure/tribulation/DuJieSystem.h"
#include "framework/frame/DontDestroy.h"
#include "framework/save/UniversalSaveManager.h"
#include "game/achievements/AchieveModel.h"
#include "game/achievements/AchieveSystem.h"
#include "game/afterlife/FinishSystem.h"
#include "game/afterlife/HeavenSystem.h"
#include "game/bloodlines/BloodSystem.h"
#include "game/bloodlines/BloodTipsSystem.h"
#include "game/creation/CreateRoleModel.h"
#include "game/difficulty/DifficultModel.h"
#include "game/guidance/NewComerModel.h"
#include "game/guidance/NewComerSystem.h"
#include "game/items/ItemHelper.h"
#include "game/items/ItemSaveData.h"
#include "game/items/ItemSystem.h"
#include "game/items/PackageModel.h"
#include "game/partners/PartnerSystem.h"
#include "game/partners/PartnersModel.h"
#include "game/plots/BuildingPlotSystem.h"
#include "game/plots/EndPlotSystem.h"
#include "game/plots/PartnerPlotSystem.h"
#include "game/plots/PlotTempItemModel.h"
#include "game/plots/StartPlotModel.h"
#include "game/plots/StartPlotSystem.h"
#include "game/plots/WorldPlotModel.h"
#include "game/plots/WorldPlotSystem.h"
#include "game/popups/TemporaryViewDataModel.h"
#include "game/resources/ResModel.h"
#include "game/resources/ResSystem.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainCharacterSystem.h"
#include "game/start/StartModel.h"
#include "game/storage/GameStorageSystem.h"
#include "game/storage/OutSideGameStorageUtility.h"
#include "game/team/TeamModel.h"
#include "game/team/TeamSystem.h"
#include "game/team/TeamViewModel.h"
#include "game/techniques/GongFaSelectSystem.h"
#include "game/techniques/SkillSystem.h"
#include "game/treasures/TreasureSystem.h"
#include "game/treasures/TreasuresModel.h"
#include "game/upgrades/HeavenMainModel.h"
#include "game/upgrades/HeavenMainSystem.h"
#include "game/world/WorldModel.h"
#include "game/world/WorldSystem.h"
#include "services/ads/TopOnAd.h"
#include "services/crosspromo/IPushGame.h"

namespace Qingya::GameLogic {

namespace {

// Kept outside the architecture, since the store is chosen before the first access creates it.
struct ChosenSaveStore {
    std::shared_ptr<Velk::IGameSave> Store;
};

} // namespace

void DravArchitecture::UseSaveStore(std::shared_ptr<Velk::IGameSave> store) {
    // Only RegisterUtilities reads this, so a call after Init changes nothing. A null store leaves
    // the default in use.
    Global<ChosenSaveStore>().Store = std::move(store);
}

void DravArchitecture::Init() {
    // Created ahead of the registrations, so that whatever they construct can already find the
    // root.
    PersistentRoot = SceneObject::Create("PersistentRoot");
    PersistentRoot->AddComponent<Velk::DontDestroy>();

    RegisterUtilities();
    RegisterSystems();
    RegisterModels();
}

void DravArchitecture::RegisterUtilities() {
    const auto& chosen = Global<ChosenSaveStore>().Store;
    // Registered under the interface, so callers ask for Velk::IGameSave whichever store is behind
    // it. The reference is kept for OutSideGameStorageUtility below, which has to work on the same
    // store.
    auto& saves =
        RegisterUtility<Velk::IGameSave>(chosen ? chosen : std::make_shared<Velk::UniversalSaveManager>());
    RegisterUtility<Services::IAd>(std::make_shared<Services::TopOnAd>());
    RegisterUtility<Services::IPushGame>(std::make_shared<Services::DefaultPushGame>());
    RegisterUtility(std::make_shared<OutSideGameStorageUtility>(saves));
}

// The order of registration is the order of initialisation, and with it that of event handlers.
void DravArchitecture::RegisterSystems() {
    // Takes the store from the utilities, which must therefore be registered by now.
    RegisterSystem(std::make_shared<GameStorageSystem>(*GetUtility<Velk::IGameSave>()));
    RegisterSystem<BuildingSystem>();
    RegisterSystem<PartnerSystem>();
    RegisterSystem<DungeonSystem>();
    RegisterSystem<TreasureSystem>();
    RegisterSystem<MainCharacterSystem>();
    RegisterSystem<TeamSystem>();
    RegisterSystem<ItemSystem>();
    RegisterSystem<WorldPlotSystem>();
    RegisterSystem<BuildingPlotSystem>();
    RegisterSystem<PartnerPlotSystem>();
    RegisterSystem<StartPlotSystem>();
    RegisterSystem<EndPlotSystem>();
    RegisterSystem<ResSystem>();
    // Registering a system here does not give it a part in the years of a life; WorldSystem's own
    // list decides that.
    RegisterSystem<WorldSystem>();
    // MainCharacterSystem stands earlier but fetches this system only when it changes a heart
    // method or offers techniques, so the later place does no harm.
    RegisterSystem<SkillSystem>();
    RegisterSystem<CombatSystem>();
    RegisterSystem<BloodTipsSystem>();
    RegisterSystem<DuJieSystem>();
    RegisterSystem<HeavenSystem>();
    RegisterSystem<HeavenMainSystem>();
    RegisterSystem<GongFaSelectSystem>();
    RegisterSystem<BloodSystem>();
    RegisterSystem<ScreatPlaceSystem>();
    RegisterSystem<AchieveSystem>();
    RegisterSystem<FinishSystem>();
    RegisterSystem<NewComerSystem>();
}

void DravArchitecture::RegisterModels() {
    // The item store is opened at once, since models grant currencies as they initialise.
    ItemHelper::Init(RegisterModel<ItemSaveData>());

    RegisterModel<BuildingsModel>();
    RegisterModel<PartnersModel>();
    RegisterModel<DungeonsModel>();
    RegisterModel<TreasuresModel>();
    // Registered without a character: its MainRole() throws until a life is created or loaded.
    RegisterModel<MainCharacterModel>();
    // Needs PartnersModel, so it has to stay below that registration.
    RegisterModel(std::make_shared<TeamModel>(*GetModel<PartnersModel>()));
    RegisterModel<PackageModel>();
    RegisterModel<WorldPlotModel>();
    RegisterModel<StartPlotModel>();
    // The character holds plain pointers to this model and to TreasuresModel. Replacing either
    // instance during a life would leave them dangling; resetting its contents does not.
    RegisterModel<ResModel>();
    RegisterModel<WorldModel>();
    RegisterModel<CombatModel>();
    RegisterModel<DifficultModel>();
    RegisterModel<CreateRoleModel>();
    // Each new life reads the bought attribute upgrades from this model's RecordAttr, so its
    // contents must be ready before CreateNewWorld runs.
    RegisterModel<HeavenMainModel>();
    RegisterModel<DuJieModel>();
    RegisterModel<TeamViewModel>();
    // Takes a reference to its system, one reason why systems are registered before models.
    RegisterModel(std::make_shared<ScreatPlaceModel>(*GetSystem<ScreatPlaceSystem>()));
    // MainRole::GetIcon reads the chosen portrait from here.
    RegisterModel<AchieveModel>();
    RegisterModel<PlotTempItemModel>();
    RegisterModel<TemporaryViewDataModel>();
    // StartCommand stores the time of the shown notice in this model.
    RegisterModel<StartModel>();
    RegisterModel<NewComerModel>();
}

} // namespace Qingya::GameLogic
