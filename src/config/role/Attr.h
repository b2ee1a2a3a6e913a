#pragma once

#include "config/Enums.h"
#include "config/TableShapes.h"

namespace Qingya::cfg::Role {

inline constexpr std::string_view GroupName = "Role";

// How one kind of attribute is named, capped, scaled and shown.
struct AttrCfg final : Row<AttrCfg> {
    int ID = 0;
    std::string Name;
    AttrType Key{};
    int MaxValue = 0;  // 0 or less: no cap
    AttrType BitKey{}; // the percentage that scales this kind
    int BitType = 0;   // 1: multiplied by 1 + BitKey, otherwise divided by it
    std::string Desc;
    int ShowType = 0; // 1: whole number, 2: up to two decimals, otherwise a percentage
    std::string Icon; // in "CommonAtlas"
    std::string ToEquipTipName;

    QINGYA_ROW(AttrCfg, ID, Name, Key, MaxValue, BitKey, BitType, Desc, ShowType, Icon, ToEquipTipName)
};

using Attr = TwoIndexTable<"Role.Attr", &AttrCfg::ID, &AttrCfg::Key>;

// An amount of one attribute. The field that holds the pair says what it does.
struct AttrPair final : Row<AttrPair> {
    AttrType Type{};
    float Value = 0;

    AttrPair(AttrType type, float value) : Type(type), Value(value) {}
    QINGYA_ROW(AttrPair, Type, Value)
};

// A list of amounts as one element of another list.
struct AttrPairList final : Row<AttrPairList> {
    std::vector<AttrPair> Attrs;

    QINGYA_ROW(AttrPairList, Attrs)
};

} // namespace Qingya::cfg::Role
