#include "simulate/Pathfinder.h"

#include "adventure/dungeon/Dungeon.h"
#include "simulate/Dice.h"

namespace Qingya::Simulation {
namespace {

// What the stronger enemies are taken to cost, in common ones.
constexpr float EliteDanger = 4;
constexpr float BossDanger = 6;
constexpr float Caution = 1.3F;

// The shield that a win gives back, and the level below which a medicine is not wasted.
constexpr float ShieldAfterWin = 0.2F;
constexpr float MedicineLevel = 0.5F;

constexpr int StepsToTheNextTeleport = 14;

// Appeal is a cell's line, so that the party pushes on, plus one of these.
constexpr float AtOnce = 300;
constexpr float Soon = 200;
constexpr float WhenDone = 100;
constexpr float OnlyIfInTheWay = -1.5F;
constexpr float OnlyIfNothingElse = -100;

template <class Element>
bool Shows(const AdventureNode& cell) {
    const NodeElement* element = cell.Node->NodeElement.get();
    return !element->IsFinish() && dynamic_cast<const Element*>(element);
}

float Fullness(const MaxValueRes& pool) {
    return static_cast<float>(pool.Value) /
           std::max(static_cast<float>(pool.MaxValue) * pool.MaxValuePercent, 1.0F);
}

// How full the pool is that this cell's medicine would fill.
float FullnessFor(IAdventure& run, const AdventureNode& cell) {
    return Fullness(Shows<ElementRedMedicine>(cell) ? run.GetHp() : run.GetShield());
}

} // namespace

const AdventureNode* Pathfinder::Pick(IAdventure& run, const std::vector<const AdventureNode*>& inReach,
                                      Dice& dice) {
    const bool isTower =
        Config().Dungeon[run.GetDungeonId()].DungeonType == cfg::Dungeons::DungeonType::LIUDAO;
    const bool seesBoss =
        std::ranges::any_of(inReach, [](const auto* cell) { return Shows<ElementBoss>(*cell); });
    const AdventureNode* best = nullptr;
    float bestAppeal = 0;
    for (const AdventureNode* cell : inReach) {
        if (const auto appeal = isTower ? AppealInTower(run, *cell) : AppealInSeal(run, *cell, seesBoss)) {
            if (const float total = *appeal + static_cast<float>(cell->Line()) + dice.Roll();
                !best || total > bestAppeal) {
                best = cell;
                bestAppeal = total;
            }
        }
    }
    _isLeaving = bestAppeal < 0;
    return best;
}

// A teleport is left untapped for as long as possible, since it can be used only at the moment of the tap.
std::optional<float> Pathfinder::AppealInTower(IAdventure& run, const AdventureNode& cell) const {
    const int steps = run.GetMovePoint().Value;
    if (Shows<ElementTeleport>(cell)) {
        return steps > StepsToTheNextTeleport ? OnlyIfInTheWay : OnlyIfNothingElse;
    }
    if (steps == 0) {
        return std::nullopt;
    }
    if (Shows<ElementEnemy>(cell)) {
        const bool isSafe =
            ExpectedLoss(cell) * Caution < static_cast<float>(run.GetHp().Value + run.GetShield().Value);
        return isSafe ? std::optional(Shows<ElementBoss>(cell) ? WhenDone : Soon) : std::nullopt;
    }
    if (Shows<ElementMedicine>(cell)) {
        return FullnessFor(run, cell) < MedicineLevel ? AtOnce : OnlyIfInTheWay;
    }
    return Shows<ElementBox>(cell) ? AtOnce : 0;
}

// Steps are free here and a defeat is final: look everywhere, fight what costs nothing, and save the
// medicines for the boss.
float Pathfinder::AppealInSeal(IAdventure& run, const AdventureNode& cell, bool seesBoss) const {
    if (Shows<ElementBoss>(cell)) {
        return WhenDone;
    }
    if (Shows<ElementEnemy>(cell)) {
        const float margin = ShieldAfterWin * static_cast<float>(run.GetShield().MaxValue);
        const bool isFree =
            ExpectedLoss(cell) * Caution < std::min(margin, static_cast<float>(run.GetShield().Value));
        return isFree ? Soon : Shows<ElementEliteEnemy>(cell) ? 2 * OnlyIfInTheWay : 0;
    }
    if (Shows<ElementMedicine>(cell)) {
        const float fullness = FullnessFor(run, cell);
        if (Shows<ElementRedMedicine>(cell) && fullness < MedicineLevel) {
            return AtOnce;
        }
        return seesBoss && fullness < 1 ? (WhenDone + Soon) / 2 : OnlyIfInTheWay;
    }
    return AtOnce;
}

float Pathfinder::ExpectedLoss(const AdventureNode& cell) const {
    return _commonLoss * (Shows<ElementBoss>(cell)         ? BossDanger
                          : Shows<ElementEliteEnemy>(cell) ? EliteDanger
                                                           : 1);
}

bool Pathfinder::LeavesByTeleport(IAdventure& run) const {
    const bool isSpent = std::ranges::none_of(run.GetMaps(), [&](const AdventureNode& cell) {
        return cell.Status == AdventureNodeStatus::CanOpen && AppealInTower(run, cell);
    });
    const bool isBossDead = run.GetByElement(typeid(ElementBoss)).front()->Node->NodeElement->IsFinish();
    return _isLeaving || isSpent || Fullness(run.GetHp()) < MedicineLevel ||
           (isBossDead && !run.getEquips().empty());
}

// A hard battle is remembered at once, and an easy one only half believed.
void Pathfinder::NoteBattle(FighterType enemy, int loss) {
    if (enemy != FighterType::Boss) {
        const float asCommon = static_cast<float>(loss) / (enemy == FighterType::Elite ? EliteDanger : 1);
        _commonLoss = std::max(asCommon, (_commonLoss + asCommon) / 2);
    }
}

} // namespace Qingya::Simulation
