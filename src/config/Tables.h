/*
 * Holds each table as a member and loads them all in one call. Load walks the field list twice: it
 * first reads every table and registers those that are looked up by a single int key, then
 * resolves the references, so a row may point into a table that comes later in the list.
 */
#pragma once

#include "config/RootTables.h"
#include "config/Vertical.h"
#include "config/achievement/Achievements.h"
#include "config/dead_year_rewards/DeadYearReward.h"
#include "config/dungeons/Dungeons.h"
#include "config/heaven_elevates/HeavenElevate.h"
#include "config/plots/Plots.h"
#include "config/reward_stones/RewardStone.h"

namespace Qingya::cfg {

// All the design data of the game. Every table is empty until Load.
struct Tables {
    // Opens a table's file by its name in the container.
    using Loader = std::function<TableByteReader(const std::string& file)>;

    Tables();
    // Moving keeps the references valid, since a moved vector hands over its rows without changing
    // their addresses. Declaring the moves also rules out copies.
    Tables(Tables&&) noexcept;
    Tables& operator=(Tables&&) noexcept;
    ~Tables();

    // Reads the tables in the order below, then fills every `_Ref`. The first failure ends it.
    void Load(const Loader& loader);
    // A row type without a TranslateText of its own takes the one of TableRow, which changes
    // nothing.
    void TranslateText(const Translator& translator);

    Items::Item Item;
    Items::Itemd Itemd;
    Items::Treasure Treasure;
    Items::Equip Equip;
    Items::EquipQuality EquipQuality;
    Items::EquipAttr EquipAttr;
    Items::EquipSlotIcon EquipSlotIcon;
    Role::Attr Attr;
    Buildings::Building Building;
    Buildings::SubBuilding SubBuilding;
    Plots::PlotWorld PlotWorld;
    Plots::PlotPartner PlotPartner;
    Plots::PlotSubBuilding PlotSubBuilding;
    Plots::PlotStart PlotStart;
    Plots::PlotEnd PlotEnd;
    Dungeons::Dungeon Dungeon;
    Dungeons::DungeonMonster DungeonMonster;
    Monsters::Monster Monster;
    Skills::Skill Skill;
    Skills::XinFa XinFa;
    Skills::Buff Buff;
    Bloods::Blood Blood;
    Achievement::AchieveLevel AchieveLevel;
    Achievement::Achievements Achievements;
    Partners::Partner Partner;
    Difficults::Difficult Difficult;
    // Qualified because the member has the name of its type; a plain `Name Name;` would change
    // what Name means inside the struct.
    cfg::Name Name;
    RewardStones::RewardStone RewardStone;
    cfg::Vertical Vertical;
    cfg::MainRoleUpXp MainRoleUpXp;
    HeavenElevates::HeavenElevate HeavenElevate;
    DeadYearRewards::DeadYearReward DeadYearReward;
    DuJie::Level Level;
    DuJie::TianJie TianJie;
    cfg::ScreatPlaceStoneConsume ScreatPlaceStoneConsume;
    cfg::ScreatPlaceTreasurePool ScreatPlaceTreasurePool;
    cfg::ScreatStepIcon ScreatStepIcon;
    cfg::NewPeopleHelp NewPeopleHelp;

    // A table left out here is neither read nor registered, so it stays empty, and resolving an id
    // that refers to it raises std::out_of_range.
    QINGYA_FIELDS(Item, Itemd, Treasure, Equip, EquipQuality, EquipAttr, EquipSlotIcon, Attr, Building,
                  SubBuilding, PlotWorld, PlotPartner, PlotSubBuilding, PlotStart, PlotEnd, Dungeon,
                  DungeonMonster, Monster, Skill, XinFa, Buff, Blood, AchieveLevel, Achievements, Partner,
                  Difficult, Name, RewardStone, Vertical, MainRoleUpXp, HeavenElevate, DeadYearReward, Level,
                  TianJie, ScreatPlaceStoneConsume, ScreatPlaceTreasurePool, ScreatStepIcon, NewPeopleHelp)
};

} // namespace Qingya::cfg
