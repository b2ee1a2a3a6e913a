/*
 * Passes the start of a life and the turn of a year to the models and systems that take part, and
 * moves the year through its stages. OnInit must fill the two lists first, since the calls simply
 * walk them, with the models before the systems. WorldModel puts each new year at Plot; the end of
 * the year's plots, or a won demon fight, then moves it on through MoveTo. NextYear does not test
 * the stage itself, so callers ask IsCanToNextYear.
 */
#include "game/world/WorldSystem.h"

#include "adventure/buildings/BuildingSystem.h"
#include "adventure/buildings/BuildingsModel.h"
#include "adventure/combat/CombatModel.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "adventure/dungeon/Events.h"
#include "adventure/secret_place/ScreatPlaceModel.h"
#include "adventure/secret_place/ScreatPlaceSystem.h"
#include "adventure/tribulation/DuJieModel.h"
#include "adventure/tribulation/DuJieSystem.h"
#include "game/achievements/AchieveSystem.h"
#include "game/afterlife/FinishSystem.h"
#include "game/items/PackageModel.h"
#include "game/partners/PartnerSystem.h"
#include "game/partners/PartnersModel.h"
#include "game/plots/BuildingPlotSystem.h"
#include "game/plots/PlotTempItemModel.h"
#include "game/plots/WorldPlotModel.h"
#include "game/plots/WorldPlotSystem.h"
#include "game/resources/ResModel.h"
#include "game/resources/ResSystem.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainCharacterSystem.h"
#include "game/storage/GameStorageSystem.h"
#include "game/team/TeamModel.h"
#include "game/treasures/TreasuresModel.h"
#include "game/world/Events.h"

#include <algorithm>

namespace Qingya::GameLogic {

void WorldSystem::OnInit() {
    ListMembers();
    RegisterSaveParticipants();
    // Both handlers capture this, so they are valid only while the system lives.
    RegisterEvent<WorldPlotEndPlotEvent>([this](const auto&) { OnYearsPlotsEnded(); });
    RegisterEvent<DungeonTianMoWinEvent>([this](const auto&) { MoveTo(WorldStage::FreeMove); });
}

// The order is part of the rules: the year and the character come first since everyone reads them, and the
// year's stories are picked last, from what the character can afford by then.
void WorldSystem::ListMembers() {
    // The lists hold plain pointers and own nothing. Being listed here brings the calls for a new
    // world and a new year, but not saving, which needs a registration below as well:
    // PlotTempItemModel is listed and not registered.
    _worldModels = {
        GetModel<WorldModel>(),     GetModel<MainCharacterModel>(), GetModel<ResModel>(),
        GetModel<PartnersModel>(),  GetModel<TeamModel>(),          GetModel<PackageModel>(),
        GetModel<BuildingsModel>(), GetModel<WorldPlotModel>(),     GetModel<DungeonsModel>(),
        GetModel<TreasuresModel>(), GetModel<ScreatPlaceModel>(),   GetModel<CombatModel>(),
        GetModel<DuJieModel>(),     GetModel<PlotTempItemModel>(),
    };
    _worldSystems = {
        GetSystem<MainCharacterSystem>(), GetSystem<PartnerSystem>(),      GetSystem<ResSystem>(),
        GetSystem<BuildingSystem>(),      GetSystem<BuildingPlotSystem>(), GetSystem<GameStorageSystem>(),
        GetSystem<DuJieSystem>(),         GetSystem<DungeonSystem>(),      GetSystem<AchieveSystem>(),
        GetSystem<FinishSystem>(),        GetSystem<ScreatPlaceSystem>(),  GetSystem<WorldPlotSystem>(),
    };
}

// The team is loaded after the partners that it names.
void WorldSystem::RegisterSaveParticipants() {
    auto& storage = *GetSystem<GameStorageSystem>();
    storage.Register(*GetModel<WorldModel>());
    storage.Register(*GetModel<MainCharacterModel>());
    storage.Register(*GetModel<ResModel>());
    storage.Register(*GetModel<WorldPlotModel>());
    storage.Register(*GetModel<PartnersModel>());
    storage.Register(*GetModel<PackageModel>());
    storage.Register(*GetModel<BuildingsModel>());
    storage.Register(*GetModel<DungeonsModel>());
    storage.Register(*GetModel<ScreatPlaceModel>());
    storage.Register(*GetModel<CombatModel>());
    storage.Register(*GetModel<DuJieModel>());
    storage.Register(*GetModel<TeamModel>());
    storage.Register(*GetModel<TreasuresModel>());
}

void WorldSystem::CreateNewWorld(const CreateCfg& cfg) {
    for (IWorldModel* model : _worldModels) {
        model->CreateNewWorld(cfg);
    }
    // No system starts before the last model has been reset, so none works from a half-built life.
    for (IWorldSystem* system : _worldSystems) {
        system->CreateNewWorld(cfg);
    }
}

void WorldSystem::NextYear() {
    // When year 4 ends, WorldModel moves first, so the models after it and all the systems already
    // read year 5 and the stage Plot.
    std::ranges::for_each(_worldModels, &IWorldModel::NextYear);
    std::ranges::for_each(_worldSystems, &IWorldSystem::NextYear);
}

void WorldSystem::ReCoverRegister() {
    // Unlike the two calls above, this one goes to the systems alone.
    std::ranges::for_each(_worldSystems, &IWorldSystem::ReCoverRegister);
}

bool WorldSystem::IsCanToNextYear() const {
    return GetModel<WorldModel>()->Stage() == WorldStage::FreeMove;
}

void WorldSystem::OnYearsPlotsEnded() {
    const auto isDemonSeal = [](const auto& building) {
        return building->BuildingType() == cfg::Buildings::BuildingType::TIANMO;
    };
    // One TIANMO building among those that can be shown is enough for the TianMo stage, which
    // DungeonTianMoWinEvent later ends. With none, or an empty list, the year goes straight from
    // Plot to FreeMove.
    const bool mustFight =
        std::ranges::any_of(GetSystem<BuildingSystem>()->GetCanShowBuilding(), isDemonSeal);
    MoveTo(mustFight ? WorldStage::TianMo : WorldStage::FreeMove);
}

void WorldSystem::MoveTo(WorldStage stage) {
    // The stage is set before the event goes out, so that handlers read the new one. The event is
    // sent even if the stage was already the same.
    GetModel<WorldModel>()->SetStage(stage);
    SendEvent<WorldStageChangeEvent>();
}

} // namespace Qingya::GameLogic
