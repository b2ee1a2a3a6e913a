#pragma once

#include "adventure/dungeon/Dungeon.h"
#include "game/items/Equip.h"
#include "game/resources/MaxValueRes.h"
#include "game/team/TeamMembers.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Qingya::GameLogic {

class MainRole;
struct CombatResultEvent;

// A cell only moves forward: from Close through CanOpen to Opened.
enum class AdventureNodeStatus { Opened = 1, CanOpen = 2, Close = 3 };

// A cell of the map as one run sees it.
struct AdventureNode {
    GameLogic::Node* Node = nullptr;
    AdventureNodeStatus Status = AdventureNodeStatus::Close;

    int Index() const { return Node->Index; }
    int Line() const { return Node->Line; }
    int Column() const { return Node->Column; }
};

// One visit of the party to a dungeon. It starts on the first line and opens cell after cell, each of which
// brings its neighbours into reach, until it leaves or is beaten.
class IAdventure {
public:
    // What ExitDungeon takes when the party does not leave through a teleport.
    static constexpr int ExitByEscape = -1;
    static constexpr int ExitByDefeat = -2;

    virtual ~IAdventure() = default;

    // Setting out: gather the party, then pick the cell to start from.
    virtual void Init(std::shared_ptr<MainRole> mainRole, const TeamMembers& partners) = 0;
    virtual void Start() = 0;

    // The player taps a cell. Only one that is in reach and not yet opened answers.
    virtual void ExploreNode(int index) = 0;

    // Grants what a battle earned and writes it into the result.
    virtual void OnCombatEnd(CombatResultEvent& result) = 0;

    // Settles what the party carries out. `index` is a teleport's, or one of the two above.
    virtual void ExitDungeon(int index) = 0;

    // The map.
    virtual int GetDungeonId() const = 0;
    virtual const std::vector<AdventureNode>& GetMaps() const = 0;
    virtual OrderedMap<Direction, const AdventureNode*> LinkNodes(const AdventureNode& cell) const = 0;

    // The cells whose element is exactly of this class.
    virtual std::vector<const AdventureNode*> GetByElement(const std::type_info& elementClass) const = 0;

    // The party's pools. Their maxima follow the characters' attributes; their values stay.
    virtual MaxValueRes& GetHp() = 0;
    virtual MaxValueRes& GetShield() = 0;
    virtual MaxValueRes& GetMovePoint() = 0;
    virtual void UpdateHpAndShieldMaxValue(const MainRole& mainRole) = 0;

    // What a revive gives back: the amounts before the last battle or the last step paid in health.
    virtual int GetEnterCombatHpValue() const = 0;
    virtual int GetEnterCombatShieldValue() const = 0;

    // The equipment found so far, not yet in the package.
    virtual const std::vector<EquipPtr>& getEquips() const = 0;
};

} // namespace Qingya::GameLogic
