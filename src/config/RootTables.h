#pragma once

#include "config/Enums.h"
#include "config/TableShapes.h"

// The small tables that belong to no group.
namespace Qingya::cfg {

// Pieces of random names; any may be empty.
struct NameCfg final : Row<NameCfg> {
    int ID = 0;
    std::string FirstName;
    std::string SecondName;
    std::string ThirdName;

    QINGYA_ROW(NameCfg, ID, FirstName, SecondName, ThirdName)
};

using Name = MapTable<"Name", &NameCfg::ID>;

// The experience from the level below to the level ID.
struct MainRoleUpXpCfg final : Row<MainRoleUpXpCfg> {
    int ID = 0;
    int Lv = 0;
    int Xp = 0;

    QINGYA_ROW(MainRoleUpXpCfg, ID, Lv, Xp)
};

using MainRoleUpXp = MapTable<"MainRoleUpXp", &MainRoleUpXpCfg::ID>;

// The price of the Step-th cell in the Num-th period of the secret place.
struct ScreatPlaceStoneConsumeCFG final : Row<ScreatPlaceStoneConsumeCFG> {
    int Num = 0;
    int Step = 0;
    int Comsume = 0;
    int MaxConsume = 0; // of the steps without a row, read from step 1

    QINGYA_ROW(ScreatPlaceStoneConsumeCFG, Num, Step, Comsume, MaxConsume)
};

using ScreatPlaceStoneConsume = UnionTable<"ScreatPlaceStoneConsume", &ScreatPlaceStoneConsumeCFG::Num,
                                           &ScreatPlaceStoneConsumeCFG::Step>;

// The treasures that one period of the secret place may hide.
struct ScreatPlaceTreasurePoolCfg final : Row<ScreatPlaceTreasurePoolCfg> {
    int OpenTimes = 0;
    std::vector<int> TreasureDrop;

    QINGYA_ROW(ScreatPlaceTreasurePoolCfg, OpenTimes, TreasureDrop)
};

using ScreatPlaceTreasurePool = MapTable<"ScreatPlaceTreasurePool", &ScreatPlaceTreasurePoolCfg::OpenTimes>;

// The sign on an opened cell that is ID steps from the treasure.
struct ScreatStepIconCfg final : Row<ScreatStepIconCfg> {
    int ID = 0;
    std::string AtlasName;
    std::string IconName;

    QINGYA_ROW(ScreatStepIconCfg, ID, AtlasName, IconName)
};

using ScreatStepIcon = MapTable<"ScreatStepIcon", &ScreatStepIconCfg::ID>;

// A page of a guide for newcomers.
struct NewPeopleHelpCfg final : Row<NewPeopleHelpCfg> {
    int Id = 0;
    NewPeopleGuidanceType GuidanceType{};
    std::string BgIcon;
    std::string ButonText;
    std::string ContentText;

    QINGYA_ROW(NewPeopleHelpCfg, Id, GuidanceType, BgIcon, ButonText, ContentText)
};

using NewPeopleHelp = MapTable<"NewPeopleHelp", &NewPeopleHelpCfg::Id>;

} // namespace Qingya::cfg
