#pragma once

#include "config/skills/Effects.h"

namespace Qingya::cfg::Items {

inline constexpr std::string_view GroupName = "Items";

// A currency, or the face of a treasure or a piece of equipment.
struct ItemCfg final : Row<ItemCfg> {
    int ID = 0;
    std::string Name;
    std::string Flag; // the key of a currency, otherwise empty
    int Type = 0;     // 1: equipment, 2: treasure
    int BagType = 0;  // 0 or less: in no bag
    std::string AltasName;
    std::string Icon;
    EQuality Quality{};
    int MaxNum = 0; // 0 or less: no cap
    std::string Desc;

    QINGYA_ROW(ItemCfg, ID, Name, Flag, Type, BagType, AltasName, Icon, Quality, MaxNum, Desc)
};

using Item = MapTable<"Items.Item", &ItemCfg::ID>;

// Part of the data format only: no rule reads it.
struct ItemdCfg final : Row<ItemdCfg> {
    int ID = 0;
    std::string Name;
    TypeQuality Quality{};
    std::string IconName;
    Role::AttrPair StarAttr;
    std::vector<int> AddTal;

    QINGYA_ROW(ItemdCfg, ID, Name, Quality, IconName, StarAttr, AddTal)
};

using Itemd = MapTable<"Items.Itemd", &ItemdCfg::ID>;

// A treasure of the main character. It has the id of its item.
struct TreasureCfg final : Row<TreasureCfg> {
    int ID = 0;
    std::string Name;
    std::vector<Role::AttrPair> AddAttr;
    std::vector<Role::AttrPair> MultiAttr;
    std::vector<Role::AttrPair> SpecialAttr; // a condition, then the multiplier that it earns
    std::vector<int> Skills;
    std::vector<const cfg::Skills::SkillCfg*> Skills_Ref;
    int ItemID = 0;
    const ItemCfg* ItemID_Ref = nullptr;
    std::string QulityName;
    int Sort = 0;
    int Weight = 0;

    QINGYA_ROW(TreasureCfg, ID, Name, AddAttr, MultiAttr, SpecialAttr, Skills, ItemID, QulityName, Sort,
               Weight)
    QINGYA_REFERENCES(Skills, ItemID)
};

using Treasure = MapTable<"Items.Treasure", &TreasureCfg::ID>;

// A model of equipment, from which pieces are rolled.
struct EquipCfg final : Row<EquipCfg> {
    int ID = 0;
    EquipSlot Slot{};
    int ItemID = 0;
    const ItemCfg* ItemID_Ref = nullptr;

    QINGYA_ROW(EquipCfg, ID, Slot, ItemID)
    QINGYA_REFERENCES(ItemID)
};

using Equip = MapTable<"Items.Equip", &EquipCfg::ID>;

// The weights of a new piece having 0 to 4 secondary attributes.
struct EquipQualityCfg final : Row<EquipQualityCfg> {
    EQuality Quality{};
    float Rate0 = 0;
    float Rate1 = 0;
    float Rate2 = 0;
    float Rate3 = 0;
    float Rate4 = 0;
    std::string FrameName;

    QINGYA_ROW(EquipQualityCfg, Quality, Rate0, Rate1, Rate2, Rate3, Rate4, FrameName)
};

using EquipQuality = MapTable<"Items.EquipQuality", &EquipQualityCfg::Quality>;

// What an attribute is worth on a piece of one rarity.
struct EquipAttrCfg final : Row<EquipAttrCfg> {
    int Id = 0;
    std::string Name;
    Role::AttrType Type{};
    EQuality Quality{};
    float MainValue = 0;
    float SecondaryMinValue = 0;
    float SecondaryMaxValue = 0;

    QINGYA_ROW(EquipAttrCfg, Id, Name, Type, Quality, MainValue, SecondaryMinValue, SecondaryMaxValue)
};

using EquipAttr = UnionTable<"Items.EquipAttr", &EquipAttrCfg::Type, &EquipAttrCfg::Quality>;

// The picture of an empty slot.
struct EquipSlotCfg final : Row<EquipSlotCfg> {
    EquipSlot Id{};
    std::string Name;
    std::string Atlas;
    std::string KeyName;

    QINGYA_ROW(EquipSlotCfg, Id, Name, Atlas, KeyName)
};

using EquipSlotIcon = MapTable<"Items.EquipSlotIcon", &EquipSlotCfg::Id>;

// An item and a count.
struct Simple final : Row<Simple> {
    int Id = 0;
    const ItemCfg* Id_Ref = nullptr;
    int Num = 0;

    QINGYA_ROW(Simple, Id, Num)
    QINGYA_REFERENCES(Id)
};

// A rarity and the weight of its dropping.
struct EquipDropPair final : Row<EquipDropPair> {
    EQuality Quality{};
    float Value = 0;

    QINGYA_ROW(EquipDropPair, Quality, Value)
};

} // namespace Qingya::cfg::Items
