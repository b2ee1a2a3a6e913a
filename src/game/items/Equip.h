#pragma once

#include "config/Enums.h"
#include "platform/core/Record.h"

#include <memory>
#include <vector>

namespace Qingya::GameLogic {

// One rolled attribute of an equipment piece.
struct EquipAttr {
    cfg::Role::AttrType AttrType{};
    float AttrValue = 0;
    int Id = 0; // the EquipAttr row it was rolled from

    QINGYA_FIELDS(AttrType, AttrValue, Id)
    bool operator==(const EquipAttr&) const = default;
};

// An equipment piece, saved whole.
struct Equip {
    int Id = 0; // its Equip row
    EquipAttr MainAttr;
    std::vector<EquipAttr> SecondaryAttrs;
    cfg::Items::EquipSlot slot{};

    QINGYA_FIELDS(Id, MainAttr, SecondaryAttrs, slot)
    bool operator==(const Equip&) const = default;

    cfg::Items::EquipSlot Slot() const { return slot; }
};

// Two pieces may roll alike, so in play a piece is known by its address.
using EquipPtr = std::shared_ptr<Equip>;

// Between play and the save. Loading drops a piece whose row the tables no longer have.
std::vector<Equip> SaveEquips(const std::vector<EquipPtr>& pieces);
std::vector<EquipPtr> LoadEquips(const std::vector<Equip>& saved);

} // namespace Qingya::GameLogic
