#pragma once

#include "adventure/combat/CombatSystem.h"
#include "adventure/dungeon/IAdventure.h"
#include "framework/architecture/Roles.h"

namespace Qingya::cfg::Dungeons {
struct DungeonCfg;
}

namespace Qingya::GameLogic {

// What every run does: opening cells, medicines, boxes, starting battles and collecting their rewards.
// The two kinds of dungeon add the price of a step and the ways in which a run ends.
class AdventureBase : public IAdventure,
                      protected Velk::ICanGetSystem,
                      protected Velk::ICanGetModel,
                      protected Velk::ICanSendEvent {
public:
    explicit AdventureBase(std::shared_ptr<Dungeon> map);

    void Init(std::shared_ptr<MainRole> mainRole, const TeamMembers& partners) override;
    void Start() override;
    void ExploreNode(int index) override;
    void OnCombatEnd(CombatResultEvent& result) override;

    int GetDungeonId() const override { return _dungeon->ID; }
    const std::vector<AdventureNode>& GetMaps() const override { return _maps; }
    OrderedMap<Direction, const AdventureNode*> LinkNodes(const AdventureNode& cell) const override;
    std::vector<const AdventureNode*> GetByElement(const std::type_info& elementClass) const override;

    MaxValueRes& GetHp() override { return *_hp; }
    MaxValueRes& GetShield() override { return *_shield; }
    MaxValueRes& GetMovePoint() override { return _movePoint; }
    void UpdateHpAndShieldMaxValue(const MainRole& mainRole) override;

    int GetEnterCombatHpValue() const override { return _enterCombatHpValue; }
    int GetEnterCombatShieldValue() const override { return _enterCombatShieldValue; }
    const std::vector<EquipPtr>& getEquips() const override { return _equips; }

    // Pays for the step and, if the party survives it, sets up a battle with the enemy in that cell.
    // A cell that the map does not hold ends the run.
    void StartCombat(int index, FighterType fighterType);

    // Pays for a step without opening anything. Walking is never refused.
    bool EnterMove();

    // Gives the treasure of a box, if one is left to give, and leaves the box open.
    void OpenNodeBox(ElementBox& box);

protected:
    Velk::IArchitecture& GetArchitecture() const override;

    // What kind of enemies live here.
    virtual TeamClass GetTeamClass() const = 0;

    // Pays for one step.
    virtual void OnMove() = 0;

    // Null for an index that the map does not hold.
    const AdventureNode* GetByIndex(int index) const;
    AdventureNode* GetByIndex(int index);

    // Notes the pools as they are, for a revive.
    void RememberPools();

    // Hands over the equipment found.
    std::vector<EquipPtr> TakeEquips();

    // A share of a pool's maximum, cut to a whole number.
    static int ShareOf(const MaxValueRes& pool, double share);

private:
    struct PoolLimits {
        float Hp = 0;
        float HpPercent = 1; // The part of the maximum that can be filled.
        float Shield = 0;
        float ShieldPercent = 1;
    };

    const cfg::Dungeons::DungeonCfg& Cfg() const;
    PoolLimits GetHpAndShieldMaxValue(const MainRole& mainRole) const;

    // Cells.
    void OpenNode(AdventureNode& cell);
    void SetOpen(AdventureNode& cell, bool force = false);
    void TakeMedicine(ElementMedicine& medicine, MaxValueRes& pool, std::string toast);
    void SetTreasure();

    // Battles.
    int GrantLoot(FighterType beaten, CombatResultEvent& result);
    void DropEquipment(int count, CombatResultEvent& result);
    void QueueBossTreasure();

    std::shared_ptr<Dungeon> _dungeon;
    std::vector<AdventureNode> _maps;
    Party _team;
    std::shared_ptr<MaxValueRes> _hp; // Shared with the battle.
    std::shared_ptr<MaxValueRes> _shield;
    MaxValueRes _movePoint;
    int _enterCombatHpValue = 0;
    int _enterCombatShieldValue = 0;
    std::vector<EquipPtr> _equips;
};

} // namespace Qingya::GameLogic
