#pragma once

#include "adventure/buildings/BuildingData.h"
#include "adventure/combat/CombatData.h"
#include "adventure/dungeon/DungeonData.h"
#include "adventure/secret_place/ScreatGrid.h"
#include "game/items/Equip.h"
#include "game/partners/PartnerData.h"
#include "game/plots/PartnerAttrPlotData.h"
#include "game/roles/RoleData.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace Qingya::GameLogic {

// The run record: everything that is saved of one life. The fields' names are the file's keys, so their
// spelling and order stay as they are. Each group belongs to the model named above it.
struct GlobalStorageSaveData {
    // AchieveModel
    std::vector<int> plots;
    std::vector<int> ListPopupAchieve;

    // BuildingsModel
    int _CurrentBuilding = 0;
    OrderedMap<int, BuildingData> _buildings;

    // CombatModel
    std::optional<CombatData> _combatData;

    // DuJieModel
    int Level = 0;
    int MaxLevel = 0;

    // DungeonsModel
    int LastYear = 0;
    std::optional<OrderedMap<int, DungeonData>> _dungeons;

    // GameStorageSystem
    std::optional<std::string> uid;

    // PackageModel
    std::optional<std::vector<Equip>> _equipments;
    std::optional<std::vector<int>> _plotItems;

    // PartnersModel
    std::optional<std::vector<PartnerData>> _partner;
    std::optional<std::vector<PartnerData>> UpLevelPartners; // always null

    // WorldPlotModel
    std::optional<OrderedMap<int, std::vector<int>>> YearPlotHistory;
    std::optional<OrderedMap<std::string, int>> _yearPartnerRandomKVP;
    std::optional<OrderedMap<int, std::vector<PartnerAttrPlotData>>> _yearPartnerPlotsHistory;
    std::optional<std::vector<int>> _yearMainAndRandomPlots;

    // ResModel
    int Energy = 0;
    int maxEnergy = 0;
    int Stone = 0;

    // MainCharacterModel
    std::optional<GameLogic::MainRoleData> MainRoleData;

    // ScreatPlaceModel
    std::optional<std::vector<ScreatGridData>> GridsAndStatus;
    int TreasurePositon = 0;
    int Steps = 0;
    int TreasureId = 0;
    bool isGetTreasure = false;
    int OpenTime = 0;
    std::optional<std::vector<int>> yList;

    // TeamModel
    std::optional<OrderedMap<int, int>> _members;

    // TreasuresModel
    std::optional<std::vector<int>> _treasures;

    // WorldModel
    int _difficult = 0;
    std::optional<std::string> _name;
    int Year = 0;

    QINGYA_FIELDS(plots, ListPopupAchieve, _CurrentBuilding, _buildings, _combatData, Level, MaxLevel,
                  LastYear, _dungeons, uid, _equipments, _plotItems, _partner, UpLevelPartners,
                  YearPlotHistory, _yearPartnerRandomKVP, _yearPartnerPlotsHistory, _yearMainAndRandomPlots,
                  Energy, maxEnergy, Stone, MainRoleData, GridsAndStatus, TreasurePositon, Steps, TreasureId,
                  isGetTreasure, OpenTime, yList, _members, _treasures, _difficult, _name, Year)
};

} // namespace Qingya::GameLogic
