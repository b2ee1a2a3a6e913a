/*
 * Holds the rules that the story systems share: whether a step may be entered, what it costs, what
 * it gives and which step follows. GetNextPlot and GetSelectPlot only choose a step, while DoCost
 * and DoReword change resources, character and items. DoReword also announces the gains through
 * events and files granted items in PlotTempItemModel under the step's id. For an ordinary step
 * GetNextPlot drops followers that fail CanRunPlot, but an option picked by the player is not
 * tested here for conditions or cost.
 */
#include "game/plots/PlotSystem.h"

#include "adventure/tribulation/DuJieModel.h"
#include "config/ConfigManager.h"
#include "game/GameIds.h"
#include "game/achievements/Events.h"
#include "game/attributes/AttrSource.h"
#include "game/helpers/RandomHelper.h"
#include "game/items/ItemSystem.h"
#include "game/plots/PlotTempItemModel.h"
#include "game/plots/WorldPlotModel.h"
#include "game/resources/ResModel.h"
#include "game/resources/ResSystem.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainRole.h"
#include "game/treasures/TreasureSystem.h"
#include "platform/core/Numbers.h"

namespace Qingya::GameLogic {

namespace {

using cfg::Plots::PlotEvent;

// The element as one kind of condition, cost or reward; null if it is of another, or missing.
template <class Kind, class Family>
const Kind* AsPlotRule(const std::unique_ptr<Family>& element) {
    return element ? element->template As<Kind>() : nullptr;
}

bool ListsOption(const IPlotNode& node, int id) {
    return std::ranges::count(node.ListEvent(), id) > 0;
}

} // namespace

bool PlotSystem::CanRunPlot(const IPlotNode& node) {
    // A missing condition counts as met, and so does a step without conditions.
    const auto holds = [this](const auto& condition) { return !condition || Holds(*condition); };
    return std::ranges::all_of(node.GetConds(), holds) && CanPay(node);
}

bool PlotSystem::Holds(const cfg::Plots::Cond& condition) {
    using namespace cfg::Plots;
    if (const auto* attr = condition.As<CondAttr>()) {
        return Character().GetFinalRoleAttrValue(attr->Type) >= attr->Value;
    }
    if (const auto* blood = condition.As<CondBlood>()) {
        return std::ranges::count(Character().Bloods, blood->BloodId) > 0;
    }
    if (const auto* period = condition.As<CondPeriod>()) {
        return GetModel<DuJieModel>()->Level() >= period->Level;
    }
    if (const auto* earlier = condition.As<CondPrePlot>()) {
        return GetModel<WorldPlotModel>()->GetHistory().contains(earlier->Id);
    }
    // A condition of a kind not handled above doesn't bar the step.
    return true;
}

bool PlotSystem::MeetsThreshold(const IPlotNode& node) {
    const auto* need = node.GetAttrSingleNeed();
    // Without a threshold the answer is false, which sends a SelectByAttrSingle step down its
    // second branch.
    return need && Character().GetFinalRoleAttrValue(need->Type) >= need->Value;
}

// Each cost is set against what those before it would leave.
bool PlotSystem::CanPay(const IPlotNode& node) {
    const auto& resources = *GetModel<ResModel>();
    std::int64_t stones = resources.Stone.Value;
    std::int64_t energy = resources.Energy.Value;
    return std::ranges::all_of(node.GetCost(), [&](const auto& cost) {
        if (const auto* inStones = AsPlotRule<cfg::Plots::CostStone>(cost)) {
            // The total shrinks from cost to cost: with 100 stones, costs of 60 and 50 leave 40
            // and then -10, so the step is refused although either cost alone could be paid.
            return (stones -= inStones->Num) >= 0;
        }
        const auto* inEnergy = AsPlotRule<cfg::Plots::CostEnergy>(cost);
        // A missing cost, or one of another kind, counts as payable; DoCost passes over it too.
        return !inEnergy || (energy -= inEnergy->Num) >= 0;
    });
}

bool PlotSystem::DoCost(const IPlotNode& node) {
    // The whole bill is tested before anything is taken, so a refusal leaves the resources
    // untouched.
    if (!CanPay(node)) {
        return false;
    }
    auto& resources = *GetModel<ResModel>();
    for (const auto& cost : node.GetCost()) {
        if (const auto* inStones = AsPlotRule<cfg::Plots::CostStone>(cost)) {
            resources.Stone.AddValue(-inStones->Num);
        } else if (const auto* inEnergy = AsPlotRule<cfg::Plots::CostEnergy>(cost)) {
            resources.Energy.AddValue(-inEnergy->Num);
        }
    }
    return true;
}

bool PlotSystem::DoReword(const IPlotNode& node) {
    using namespace cfg::Plots;
    // Clearing first means that the temporary model holds the items of this step alone, not those
    // of the step before.
    ClearPlotRewardItem();
    ShowRewardAttrToastEvent attrChanges;
    for (const auto& reward : node.GetRewards()) {
        if (const auto* stones = AsPlotRule<RewardStone>(reward)) {
            GrantStones(*stones);
        } else if (const auto* energy = AsPlotRule<RewardEnergy>(reward)) {
            GrantEnergy(*energy);
        } else if (const auto* attr = AsPlotRule<RewardAttr>(reward)) {
            // Attribute changes are gathered and sent together in one event after the loop,
            // whereas stones and energy each send their own at once.
            attrChanges.RewardsInfo.push_back(GrantAttr(*attr));
        } else if (const auto* item = AsPlotRule<RewardItem>(reward)) {
            AddItemByType(node.Id(), item->Id);
        }
    }
    SendEvent(attrChanges);
    return true;
}

void PlotSystem::GrantStones(const cfg::Plots::RewardStone& reward) {
    const float renown = Character().GetFinalRoleAttrValue(cfg::Role::AttrType::WW);
    // Renown adds two stones a point: with renown 10, a reward of 50 asks for 2 * 10 + 50 = 70.
    // The event carries the number that AddStone answers, which is what the player should be told.
    const int added = GetSystem<ResSystem>()->AddStone(ToInt(2 * renown + static_cast<float>(reward.Num)));
    SendEvent(ShowRewardStoneOrEnergyEvent{cfg::PlotRewardType::Stone, added});
}

void PlotSystem::GrantEnergy(const cfg::Plots::RewardEnergy& reward) {
    GetModel<ResModel>()->Energy.AddValue(reward.Num);
    SendEvent(ShowRewardStoneOrEnergyEvent{cfg::PlotRewardType::Energy, reward.Num});
}

RewardAttrInfo PlotSystem::GrantAttr(const cfg::Plots::RewardAttr& reward) {
    // Losses are never enlarged: -5 stays -5, while 5 with a share of 1 becomes 10. The share is
    // asked for once per reward, so one step can hold both doubled and plain gains.
    const float share = reward.Value >= 0 ? RewardAttrAddPercent() : 0;
    const float amount = reward.Value * (1 + share);
    Character().AddValue(reward.Type, amount, AttrSource::Plot, true);
    // An attribute without an entry reads as 0, which also leaves HaveBloodAdd false.
    const float fromBloods = Character().WhenAtachiveAtrAddValue.ValueOr(reward.Type, 0);
    return {.AttrType = reward.Type,
            .Value = amount,
            .BloodAdd = fromBloods,
            .IsCriticalStrike = share > 0,
            .HaveBloodAdd = fromBloods > 0};
}

void PlotSystem::AddItemByType(int plotId, int itemId) {
    const int kind = Config().Item[itemId].Type;
    if (kind == ItemKinds::Treasure) {
        GetSystem<TreasureSystem>()->AddTreasure(itemId);
        GetModel<PlotTempItemModel>()->AddItem(plotId, itemId, 1);
    } else if (kind == ItemKinds::Equipment) {
        // Generation may yield no piece; then neither the package nor the temporary model gets an
        // entry.
        if (const auto piece = GetSystem<ItemSystem>()->GenerateEquipmentByID(itemId)) {
            GetSystem<ItemSystem>()->AddEquipToPackage(piece);
            GetModel<PlotTempItemModel>()->AddEquip(plotId, piece, 1);
        }
    }
}

void PlotSystem::ClearPlotRewardItem() {
    GetModel<PlotTempItemModel>()->ClearData();
}

const IPlotNode* PlotSystem::GetNextPlot(const IPlotNode* parent) {
    if (!parent) {
        return nullptr;
    }
    // GetNext answers a copy, so the erasing below doesn't touch the links of the graph.
    auto children = parent->GetNext();
    if (parent->EventType() == PlotEvent::SelectByAttrSingle) {
        // The order of the children decides: with a need of 50, a value of 50 takes the first and
        // 49 the second. The branch taken is not put through CanRunPlot, and a missing one gives
        // null.
        const std::size_t branch = MeetsThreshold(*parent) ? 0 : 1;
        return branch < children.size() ? children[branch] : nullptr;
    }
    const bool listedOnly = parent->EventType() == PlotEvent::Union;
    // After a Union step a child must also be among the listed options; one linked merely by its
    // own parent id is dropped.
    std::erase_if(children, [&](const IPlotNode* child) {
        return (listedOnly && !ListsOption(*parent, child->Id())) || !CanRunPlot(*child);
    });
    return RandomHelper::Sample(children);
}

const IPlotNode* PlotSystem::GetSelectPlot(const IPlotNode* parent, int selectId) {
    if (!parent || !parent->NeedSelect() || !ListsOption(*parent, selectId)) {
        return nullptr;
    }
    // Only the first option of a SelectByAttr step is gated: with options 7 and 8, picking 7 needs
    // the threshold and 8 doesn't. The list can't be empty here, since ListsOption has just found
    // selectId in it.
    const bool isGated =
        parent->EventType() == PlotEvent::SelectByAttr && selectId == parent->ListEvent().front();
    if (isGated && !MeetsThreshold(*parent)) {
        return nullptr;
    }
    const auto children = parent->GetNext();
    // An option whose id names no row was never linked as a child, so the search fails and the
    // answer is null.
    const auto chosen = std::ranges::find(children, selectId, &IPlotNode::Id);
    return chosen == children.end() ? nullptr : *chosen;
}

const IPlotNode* PlotSystem::Record(const IPlotNode* current) {
    // Null passes through unrecorded, so callers can return the result directly even when a story
    // has ended.
    if (current) {
        Velk::TypeEventSystem::Global().Send(RecordPlotEvent{current->Id()});
    }
    return current;
}

MainRole& PlotSystem::Character() {
    return GetModel<MainCharacterModel>()->MainRole();
}

} // namespace Qingya::GameLogic
