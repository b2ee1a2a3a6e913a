#pragma once

#include "adventure/dungeon/IAdventure.h"
#include "config/dungeons/Dungeons.h"
#include "framework/architecture/Roles.h"
#include "game/start/Contracts.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Qingya::GameLogic {

struct CombatEndEvent;

// Everything the player does with dungeons: entering, exploring, leaving, reviving and sweeping. One entry or
// sweep of any six-realm dungeon uses them all up for the year; demon dungeons have no limit.
class DungeonSystem final : public Velk::AbstractSystem, public IWorldSystem {
public:
    static constexpr int MaxLine = 20;
    static constexpr int LinePerNode = 4; // Cells in a line.

    void CreateNewWorld(const CreateCfg&) override { ReCoverRegister(); }
    void NextYear() override {}
    void ReCoverRegister() override;

    // Pays and starts a run, or answers the one in progress. Null when it is refused.
    std::shared_ptr<IAdventure> EnterDungeon(int id);

    // The run in progress; without one, these do nothing. See IAdventure for the indices.
    void ExploreNode(int index);
    void ExitDungeon(int index);

    // Adds move points, and the health and shield that the party had before it fell.
    void DungeonAgainLife();

    // Pays for a six-realm dungeon's loot without a run. The caller packs it. Empty when it is refused.
    std::vector<EquipPtr> BlitzDungeon(int id);

    // Rolls pieces by the weights of their qualities. Achievements make the best quality likelier.
    std::vector<EquipPtr> GetDropEquipments(const std::vector<cfg::Items::EquipDropPair>& pairs, int count);

    // Pays all or nothing.
    bool DoEnergyCost(int energy);

    // What the screens ask.
    bool HasEnterLiuDao();
    bool IsPerfectComplete(int id); // Every enemy is beaten and every box opened.
    int GetElementNum(int id, const std::type_info& elementClass);
    static std::vector<const cfg::Dungeons::DungeonCfg*> GetLiuDaoDungeon();
    static std::vector<const cfg::Dungeons::DungeonCfg*> GetTianMoDungeon();

    // A new random map. Every cell can be reached from every other.
    static std::shared_ptr<Dungeon> GenerateDungeon(int id, cfg::Dungeons::DungeonType dungeonType);
    static constexpr int ToIndex(int line, int column) { return (line - 1) * LinePerNode + column; }

private:
    void OnInit() override;

    std::shared_ptr<IAdventure> CurrentRun();
    void UseUpLiuDao();
    void OnCombatEnd(const CombatEndEvent& end);
    void FollowMainRoleAttrs();
};

} // namespace Qingya::GameLogic
