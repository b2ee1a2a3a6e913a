#pragma once

#include "framework/architecture/Architecture.h"
#include "game/items/ItemSystem.h"

namespace Qingya::GameLogic {

// The role puts on a piece from the package.
class ItemEquipCommands final : public Velk::AbstractCommand {
public:
    ItemEquipCommands(Role& role, EquipPtr equip) : _role(role), _equip(std::move(equip)) {}

private:
    void OnExecute() override { GetSystem<ItemSystem>()->Equip(_role, _equip); }

    Role& _role;
    EquipPtr _equip;
};

// The role takes a piece off.
class ItemUnEquipCommands final : public Velk::AbstractCommand {
public:
    ItemUnEquipCommands(Role& role, EquipPtr equip) : _role(role), _equip(std::move(equip)) {}

private:
    void OnExecute() override { GetSystem<ItemSystem>()->UnEquip(_role, _equip); }

    Role& _role;
    EquipPtr _equip;
};

} // namespace Qingya::GameLogic
