/*
 * Runs one trip through a dungeon map: which cells can be opened, what they hold, and what the
 * party carries from cell to cell. Init must come first, since it sets up the team and the health
 * and shield pools; Start then makes a first cell available. ExploreNode handles a chosen cell:
 * harmless ones open at once, while an enemy leads to StartCombat. When that battle is won,
 * OnCombatEnd pays out, marks the enemy dead and explores the cell again to open it. Battles use
 * the run's own pools, so losses carry over.
 */
#include "adventure/dungeon/AdventureBase.h"

#include "adventure/buildings/Events.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "adventure/dungeon/Events.h"
#include "config/ConfigManager.h"
#include "game/bloodlines/BloodHelper.h"
#include "game/helpers/RandomHelper.h"
#include "game/popups/TemporaryViewDataModel.h"
#include "game/roles/MainCharacterSystem.h"
#include "game/roles/MainRole.h"
#include "game/start/DravArchitecture.h"
#include "game/team/TeamModel.h"
#include "game/treasures/TreasureSystem.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Qingya::GameLogic {
namespace {

constexpr double MedicineShare = 0.5;
// Part of the maximum shield given back after a victory, before the party's SHIELDRECOVER bonus is
// applied.
constexpr double ShieldShareAfterWin = 0.2;
constexpr int CommonEnemyDrops = 1;
constexpr int EliteDrops = 3;
constexpr int BossTreasureChoices = 3;

// Nothing for a cell without an enemy.
std::optional<FighterType> EnemyTypeAt(const Node& node) {
    // Only the kind of element counts, so a beaten enemy still gives a type. Callers that need a
    // living one must check IsFinish as well.
    if (node.Holds(typeid(ElementCommonEnemy))) {
        return FighterType::Common;
    }
    if (node.Holds(typeid(ElementEliteEnemy))) {
        return FighterType::Elite;
    }
    return node.Holds(typeid(ElementBoss)) ? std::optional(FighterType::Boss) : std::nullopt;
}

// Growth goes to CreateNewCombat as attrGrow, where it is added to the difficulty's share.
struct Encounter {
    std::vector<int> Monsters;
    float Growth = 1;
};

Encounter PickEncounter(const cfg::Dungeons::DungeonCfg& dungeon, int line, FighterType type) {
    if (type == FighterType::Boss) {
        // The boss stands alone in the middle slot, and its Growth stays at 1.
        return {.Monsters = {0, dungeon.BossId, 0}};
    }
    if (type != FighterType::Common && type != FighterType::Elite) {
        throw std::invalid_argument("fighterType");
    }
    const auto* row = Config().DungeonMonster.Get(dungeon.ID, line);
    if (!row) {
        throw std::out_of_range(fmt::format("Dungeon {} has no monsters for line {}", dungeon.ID, line));
    }
    // An AttrGrow of 0.2 gives 1.2 for common enemies and 2.4 for elites. One of the row's three
    // monster lists is picked as a whole.
    const float growth = row->AttrGrow + 1;
    return {.Monsters = RandomHelper::Sample(std::vector{row->Monsters1, row->Monsters2, row->Monsters3}),
            .Growth = type == FighterType::Elite ? growth * 2 : growth};
}

void SetCanOpen(AdventureNode& cell) {
    // Cells that are already open keep their status, so opening a neighbour never closes them
    // again.
    if (cell.Status == AdventureNodeStatus::Close) {
        cell.Status = AdventureNodeStatus::CanOpen;
    }
}

} // namespace

AdventureBase::AdventureBase(std::shared_ptr<Dungeon> map)
    : _dungeon(std::move(map)), _movePoint(Config().Vertical.DungeonInitMovepoint) {
    for (Node& node : _dungeon->Maps) {
        // Each cell points into the dungeon's own node list. Holding _dungeon keeps that list
        // alive, but it must not grow or shrink during the run, or the pointers may dangle.
        _maps.push_back({.Node = &node});
    }
}

Velk::IArchitecture& AdventureBase::GetArchitecture() const {
    return DravArchitecture::Interface();
}

const cfg::Dungeons::DungeonCfg& AdventureBase::Cfg() const {
    return Config().Dungeon.Get(GetDungeonId());
}

void AdventureBase::Init(std::shared_ptr<MainRole> mainRole, const TeamMembers& partners) {
    // The team has to be complete before the limits are computed, since they are sums over _team.
    _team[TeamModel::MainRolePosition] = mainRole;
    for (const auto& [position, partner] : partners) {
        _team[position] = partner;
    }

    const PoolLimits limits = GetHpAndShieldMaxValue(*mainRole);
    _hp = std::make_shared<MaxValueRes>(0, ToInt(limits.Hp), limits.HpPercent, false);
    _shield = std::make_shared<MaxValueRes>(0, ToInt(limits.Shield), limits.ShieldPercent, false);
    // The bloodline's bonus raises the maximum first, so that the reset works with the final
    // value.
    _movePoint.AddMaxValue(BloodHelper::GetDungeonAddMovePoint(mainRole->Bloods));
    _movePoint.ResetValue();
}

void AdventureBase::Start() {
    std::vector<AdventureNode*> clearCells;
    for (AdventureNode& cell : _maps) {
        if (cell.Line() == 1 && cell.Node->NodeElement->IsFinish()) {
            clearCells.push_back(&cell);
        }
    }
    if (AdventureNode* start = RandomHelper::Sample(clearCells)) {
        SetCanOpen(*start);
    }
}

// The bloodlines are read from the main character alone, yet the factors apply to the sum of the
// whole party. Someone with both gets both: sums of 1000 health and 400 shield become 2000 and
// 600.
AdventureBase::PoolLimits AdventureBase::GetHpAndShieldMaxValue(const MainRole& mainRole) const {
    PoolLimits limits{.Hp = SumOverParty(_team, AttrType::MAXHP),
                      .Shield = SumOverParty(_team, AttrType::SHIELD)};
    // Two bloodlines trade one pool for the other.
    if (BloodHelper::HasShiXueMoTi(mainRole.Bloods)) {
        limits.Hp *= 2;
        limits.ShieldPercent = 0.2F;
    }
    if (BloodHelper::HasQiXueShengTi(mainRole.Bloods)) {
        limits.Shield *= 1.5F;
        limits.HpPercent = 0.5F;
    }
    return limits;
}

void AdventureBase::UpdateHpAndShieldMaxValue(const MainRole& mainRole) {
    const PoolLimits limits = GetHpAndShieldMaxValue(mainRole);
    // The pool objects stay the same and only their maxima change, so a battle that shares them
    // sees the new limits. The percentages given in Init are not touched.
    _hp->SetMaxValue(ToInt(limits.Hp));
    _shield->SetMaxValue(ToInt(limits.Shield));
}

void AdventureBase::RememberPools() {
    _enterCombatHpValue = _hp->Value;
    _enterCombatShieldValue = _shield->Value;
}

int AdventureBase::ShareOf(const MaxValueRes& pool, double share) {
    // The share is of the maximum, not of what is left in the pool.
    return ToInt(pool.MaxValue * share);
}

std::vector<EquipPtr> AdventureBase::TakeEquips() {
    // The caller takes over the pieces and the run's list is left empty, so a second call returns
    // nothing new.
    return std::exchange(_equips, {});
}

const AdventureNode* AdventureBase::GetByIndex(int index) const {
    const auto cell = std::ranges::find(_maps, index, &AdventureNode::Index);
    return cell != _maps.end() ? &*cell : nullptr;
}

AdventureNode* AdventureBase::GetByIndex(int index) {
    // The cast only removes the const added on this line; the object itself is not const here.
    return const_cast<AdventureNode*>(std::as_const(*this).GetByIndex(index));
}

OrderedMap<Direction, const AdventureNode*> AdventureBase::LinkNodes(const AdventureNode& cell) const {
    OrderedMap<Direction, const AdventureNode*> neighbours;
    for (const auto& [direction, node] : cell.Node->LinkNodes()) {
        // A linked node without a cell in _maps would appear as a null entry.
        neighbours[direction] = GetByIndex(node->Index);
    }
    return neighbours;
}

std::vector<const AdventureNode*> AdventureBase::GetByElement(const std::type_info& elementClass) const {
    std::vector<const AdventureNode*> cells;
    for (const AdventureNode& cell : _maps) {
        if (cell.Node->Holds(elementClass)) {
            cells.push_back(&cell);
        }
    }
    return cells;
}

void AdventureBase::ExploreNode(int index) {
    AdventureNode* cell = GetByIndex(index);
    // Unknown cells, closed ones and those already open are ignored, so repeated clicks cost
    // nothing.
    if (!cell || cell->Status != AdventureNodeStatus::CanOpen) {
        return;
    }
    // A finished element skips straight to opening. That is how a cell opens after its enemy has
    // been beaten.
    if (NodeElement* element = cell->Node->NodeElement.get(); !element->IsFinish()) {
        if (const auto enemy = EnemyTypeAt(*cell->Node)) {
            StartCombat(index, *enemy); // The cell opens when the battle is won.
            return;
        }
        if (auto* red = dynamic_cast<ElementRedMedicine*>(element)) {
            TakeMedicine(*red, *_hp, "全体生命回复50%");
        } else if (auto* blue = dynamic_cast<ElementBlueMedicine*>(element)) {
            TakeMedicine(*blue, *_shield, "全体护盾回复50%");
        } else if (auto* box = dynamic_cast<ElementBox*>(element)) {
            OpenNodeBox(*box);
        } else if (dynamic_cast<ElementTeleport*>(element)) {
            SendEvent(OpenTeleportEvent{.dungeonId = GetDungeonId(), .Index = index});
        }
    }
    OpenNode(*cell);
}

void AdventureBase::OpenNode(AdventureNode& cell) {
    // The status changes before the event goes out, so listeners already find the cell and its
    // neighbours updated.
    SetOpen(cell);
    // An enemy's cell is paid for by the attack, and is free ever after.
    if (!EnemyTypeAt(*cell.Node) && !cell.Node->Holds(typeid(ElementTeleport))) {
        OnMove();
    }
    SendEvent(OpenDungeonNodeEvent{cell.Index()});
}

bool AdventureBase::EnterMove() {
    // Charges a move without opening a cell. The answer is true in every case.
    OnMove();
    return true;
}

void AdventureBase::SetOpen(AdventureNode& cell, bool force) {
    // Normally only an available cell can be opened; force lifts that check, whatever the status.
    if (!force && cell.Status != AdventureNodeStatus::CanOpen) {
        return;
    }
    cell.Status = AdventureNodeStatus::Opened;
    for (const auto& [direction, node] : cell.Node->LinkNodes()) {
        // The cell is used without a null check, so every linked node must belong to this map.
        SetCanOpen(*GetByIndex(node->Index));
    }
}

void AdventureBase::TakeMedicine(ElementMedicine& medicine, MaxValueRes& pool, std::string toast) {
    // With a maximum of 300 this adds 150, however much is left. Collect then marks the item as
    // used.
    pool.AddValue(ShareOf(pool, MedicineShare));
    medicine.Collect();
    SendEvent(ToastEvent{std::move(toast)});
    SendEvent<RefreshViewEvent>();
}

void AdventureBase::OpenNodeBox(ElementBox& box) {
    SetTreasure();
    // The box counts as opened even if SetTreasure found nothing to give.
    box.SetOpen();
}

void AdventureBase::SetTreasure() {
    auto* treasures = GetSystem<TreasureSystem>();
    const std::vector<int> found = treasures->GetRandomTreasure(Cfg().TreasureDrop, 1);
    // An id that the tables do not know is treated like an empty draw: no event and no treasure.
    if (found.empty() || !Config().Treasure.GetOrDefault(found.front())) {
        return;
    }
    SendEvent(TreasureRewardEvent{.Ids = found, .NeedSelect = false});
    treasures->AddTreasure(found.front());
}

void AdventureBase::StartCombat(int index, FighterType fighterType) {
    // The move is charged before the health check, so a party with no health left afterwards does
    // not enter a battle.
    OnMove();
    if (_hp->Value <= 0) {
        return;
    }
    const AdventureNode* cell = GetByIndex(index);
    // A cell that does not exist ends the run: both screens are told to close and the model lets
    // go of the adventure. That comes last, as this object may not outlive it.
    if (!cell) {
        SendEvent<ExiteCombatEvent>();
        SendEvent<ExitDungeonEvent>();
        GetModel<DungeonsModel>()->SetAdventure(nullptr);
        return;
    }
    // Checked here as well as in ExploreNode, so a direct call cannot fight a dead enemy or reach
    // a cell that is not available.
    if (cell->Status != AdventureNodeStatus::CanOpen || cell->Node->NodeElement->IsFinish()) {
        return;
    }
    const Encounter encounter = PickEncounter(Cfg(), cell->Line(), fighterType);
    GetSystem<CombatSystem>()->CreateNewCombat(_team, encounter.Monsters, _hp, _shield, GetDungeonId(), index,
                                               fighterType, GetTeamClass(), encounter.Growth);
    // Keeps the amounts from before the first blow. The battle has been created but no step has
    // run, so the pools are still untouched.
    RememberPools();
    SendEvent<StartCombatEvent>();
}

void AdventureBase::OnCombatEnd(CombatResultEvent& result) {
    const AdventureNode* cell = GetByIndex(result.DungeonIndex);
    const auto beaten = cell ? EnemyTypeAt(*cell->Node) : std::nullopt;
    // Defeats, results from another dungeon and cells without an enemy change nothing and bring no
    // reward.
    if (!result.isWin || result.DungeonId != GetDungeonId() || !beaten) {
        return;
    }
    const int xp = GrantLoot(*beaten, result);
    const int gained = GetSystem<MainCharacterSystem>()->AddXp(xp);
    result.Xp = {static_cast<float>(xp), static_cast<float>(gained)};

    const double recovery = SumOverParty(_team, AttrType::SHIELDRECOVER);
    // With a maximum of 500 and a recovery of 0.5, this gives back 500 * 0.2 * 1.5 = 150 shield.
    _shield->AddValue(ToInt(_shield->MaxValue * ShieldShareAfterWin * (recovery + 1)));
    SendEvent<RefreshViewEvent>();

    // The cast holds because EnemyTypeAt has recognised the element. The enemy must be dead before
    // ExploreNode runs, or that call would start the same battle again instead of opening the
    // cell.
    static_cast<ElementEnemy&>(*cell->Node->NodeElement).SetDead();
    ExploreNode(result.DungeonIndex);
}

// Returns the experience that the enemy is worth.
int AdventureBase::GrantLoot(FighterType beaten, CombatResultEvent& result) {
    // EnemyTypeAt yields only three types, so the default branch stands for common enemies. A boss
    // drops no equipment; its reward is the treasure choice.
    switch (beaten) {
    case FighterType::Boss:
        QueueBossTreasure();
        return Cfg().BossXp;
    case FighterType::Elite:
        DropEquipment(EliteDrops, result);
        return Cfg().EliteXp;
    default:
        DropEquipment(CommonEnemyDrops, result);
        return Cfg().EnemyXp;
    }
}

void AdventureBase::DropEquipment(int count, CombatResultEvent& result) {
    for (EquipPtr& piece : GetSystem<DungeonSystem>()->GetDropEquipments(Cfg().EquipDrop, count)) {
        // The list is created with the first piece, so a battle without drops leaves Items absent,
        // not empty.
        if (!result.Items) {
            result.Items.emplace();
        }
        // The id has to be read before the piece is moved into the run's list.
        result.Items->push_back(piece->Id);
        _equips.push_back(std::move(piece));
    }
}

void AdventureBase::QueueBossTreasure() {
    // Without a treasure pool nothing is queued, so no empty turn holds up the pop-ups behind it.
    if (Cfg().BossTreasure.empty()) {
        return;
    }
    // The run may be over when this has its turn.
    GetModel<TemporaryViewDataModel>()->EnViewQueue([&game = GetArchitecture(), &pool = Cfg().BossTreasure] {
        // The choices are drawn when the queue gets here, not when the boss falls. The function
        // holds references to the architecture and the config list but not to this object, so both
        // of those must still exist by then.
        auto choices = game.GetSystem<TreasureSystem>()->GetRandomTreasure(pool, BossTreasureChoices);
        if (choices.empty()) {
            // No pop-up will close to release whatever waits behind this.
            game.GetModel<TemporaryViewDataModel>()->OpenNextViewParam();
            return;
        }
        game.SendEvent(
            OpenDungeonTreasureViewEvent{.IsTreasureNeedSelect = true, .TreasureIds = std::move(choices)});
    });
}

} // namespace Qingya::GameLogic
