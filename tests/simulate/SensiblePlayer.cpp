/*
 * Plays by simple rules of thumb, with some dice so that lives differ. Choices of the year go to a
 * YearPlanner, and those inside a dungeon to a Pathfinder; the rest is judged here by prices,
 * weights and what is worn. BeginLife must come before the first PickErrand, as it creates the
 * planner, and PrepareParty before each dungeon, as it clears what the pathfinder learned in the
 * last one. All parts share one generator, so each draw shifts those that follow.
 */
#include "game/GameIds.h"
#include "game/items/Commands.h"
#include "game/items/PackageModel.h"
#include "game/partners/PartnersModel.h"
#include "game/team/Commands.h"
#include "simulate/Dice.h"
#include "simulate/Pathfinder.h"
#include "simulate/Player.h"
#include "simulate/YearPlanner.h"

namespace Qingya::Simulation {
namespace {

// The cursor crosses the track in a second, and a person's timing is off by some 70 ms.
constexpr float TimingError = 7;

// In blood stones: both the least cost of a card worth stopping for and the reserve to be left
// after paying.
constexpr int PriceOfAFairCard = 30;
constexpr float ChanceToPayForAnOption = 0.7F;
constexpr float ChanceToTryOnesSkill = 0.85F;
constexpr float AppealWorthKeeping = 3;

// Measures attributes in points of ATTKP: 10 points of SPEEDP count as 13, and 10 of CRITICALV as
// 2.
float EquipAttrWorth(const EquipAttr& attr) {
    switch (attr.AttrType) {
    case AttrType::SPEEDP:
        return attr.AttrValue * 1.3F;
    case AttrType::ATTKP:
        return attr.AttrValue;
    case AttrType::CRITICALV:
        return attr.AttrValue * 0.2F;
    default:
        return attr.AttrValue * 0.6F;
    }
}

// An empty slot is worth 0, so a piece of any positive worth beats it.
float PieceWorth(const EquipPtr& piece) {
    if (!piece) {
        return 0;
    }
    float worth = EquipAttrWorth(piece->MainAttr);
    for (const EquipAttr& attr : piece->SecondaryAttrs) {
        worth += EquipAttrWorth(attr);
    }
    return worth;
}

// What the partner sheet shows at a glance.
float Prowess(const PartnerPtr& partner) {
    const RoleAttrs& attrs = partner->Attrs;
    const float body = attrs.GetRoleAttrValue(AttrType::LD) + attrs.GetRoleAttrValue(AttrType::GG) +
                       attrs.GetRoleAttrValue(AttrType::QX);
    // Favour multiplies the body: 30 at level 2 gives 90 and outranks 40 at level 1, which gives
    // 80.
    return body * static_cast<float>(1 + partner->FavoriteLevel);
}

// A card's text makes plain whether it strikes more often, strikes harder or only protects.
float TechniqueAppeal(const Skill& technique) {
    const auto& row = Config().Skill[technique.Id()];
    if (row.SkillType == cfg::Skills::SkillType::MAIN) {
        return 4;
    }
    if (row.SkillType == cfg::Skills::SkillType::ACTIVE) {
        return 3;
    }
    return row.TriggerType == cfg::Combats::TriggerType::BEFORE_BE_DAMAGE ? 1.5F : 2.5F;
}

class SensiblePlayer final : public Player {
public:
    explicit SensiblePlayer(std::uint64_t seed) : _dice(seed) {}

    AttrType PickUpgrade(const std::vector<AgainAttr>& affordable) override {
        // Takes the cheapest upgrade, or the first of several at the same price.
        return std::ranges::min(affordable, {}, &AgainAttr::ConsumZhenYuanNum).OnElement;
    }

    // Waits for good cards, as long as that leaves the price of fair ones for the other slots.
    bool KeepsBloodline(const cfg::Bloods::BloodCfg& card, int bloodStones, bool isLastDraw) override {
        // Tested before the last draw is considered, so this card is turned down even then.
        if (card.ID == BloodIds::TianShaZhiTi) {
            return false;
        }
        // With 70 stones a card for 40 is kept, as 30 remain; with 65 it is not, as only 25 would.
        // On the last draw the price no longer matters.
        return isLastDraw || (card.BloodStoneCost >= PriceOfAFairCard &&
                              bloodStones - card.BloodStoneCost >= PriceOfAFairCard);
    }

    // A new planner for each life, so that no temperament or curiosity carries over.
    void BeginLife() override { _planner.emplace(_dice); }

    std::optional<Errand> PickErrand(const std::vector<Errand>& open) override {
        return _planner->Pick(open);
    }

    // An option's reward is hidden, but one that asks for a skill or a price promises more.
    const IPlotNode* PickOption(const IPlotNode& step, const std::vector<const IPlotNode*>& open) override {
        // The option that asks for a skill is the first that the step lists. If the open ones
        // begin with another, it cannot be chosen, and the step is treated like any other.
        const bool asksForSkill = step.EventType() == cfg::Plots::PlotEvent::SelectByAttr &&
                                  open.front()->Id() == step.ListEvent().front();
        if (asksForSkill && _dice.Chance(ChanceToTryOnesSkill)) {
            return open.front();
        }
        std::vector<const IPlotNode*> priced = open;
        std::erase_if(priced, [](const IPlotNode* option) { return option->GetCost().empty(); });
        // The dice are thrown only if some option has a price. Otherwise, or if the throw fails,
        // the pick is among all the open ones, priced ones included.
        return _dice.Pick(!priced.empty() && _dice.Chance(ChanceToPayForAnOption) ? priced : open);
    }

    // Aims at the gold only where a near miss would still land on the blue.
    float StopCursor(const DuJieArea& blue, const DuJieArea& gold) override {
        // The aim stays two timing errors inside the edges of the blue. A blue 40 wide around 50
        // leaves a leeway of 6, so a gold at 60 is aimed at only as far as 56. If the blue is 28
        // wide or less, the aim is its middle.
        const float leeway = std::max(blue.width / 2 - 2 * TimingError, 0.0F);
        const float aim = std::clamp(gold.MiddlePos, blue.MiddlePos - leeway, blue.MiddlePos + leeway);
        return std::clamp(aim + _dice.Scatter(TimingError), 0.0F, DuJieModel::TrackLength);
    }

    int PickDig(const std::vector<int>& positions) override { return _dice.Pick(positions); }

    std::optional<int> PickTechnique(const std::vector<Skill>& offer, bool mayRedraw) override {
        std::vector<std::pair<float, int>> appeals;
        for (const Skill& technique : offer) {
            appeals.emplace_back(TechniqueAppeal(technique) + _dice.Roll(), technique.Id());
        }
        const auto [appeal, id] = std::ranges::max(appeals);
        // A technique of appeal 2.5 with a roll of 0.6 reaches 3.1 and is kept, while one of 1.5
        // with the same roll is redrawn if that is allowed. Without a redraw the best of the offer
        // is taken, however weak.
        return mayRedraw && appeal < AppealWorthKeeping ? std::nullopt : std::optional(id);
    }

    int PickTreasure(const std::vector<int>& offer) override {
        return std::ranges::max(offer, {}, [](int id) { return Config().Item[id].Quality; });
    }

    // The strongest friends fight, and the best pieces go to the hero, then down the line.
    void PrepareParty() override {
        auto friends = Model<PartnersModel>().NowFavoritePartner();
        std::ranges::stable_sort(friends, std::greater(), Prowess);
        TeamMembers team;
        for (const PartnerPtr& partner : friends) {
            // The number already seated is also the index of the next position, so the strongest
            // friends fill the seats in order.
            if (team.size() < TeamModel::s_AllPositions.size()) {
                team.Set(TeamModel::s_AllPositions[team.size()], partner);
            }
            // Friends without a seat are stripped too, so that their pieces can go to those who
            // fight. The copy is needed because the command may change the list that is being
            // walked.
            for (const EquipPtr& piece : std::vector(partner->Equipment())) {
                Send<ItemUnEquipCommands>(*partner, piece);
            }
        }
        Send<SaveTeamCommand>(team);
        Dress(Hero());
        for (const auto& [position, partner] : team) {
            Dress(*partner);
        }
        // Forgets the losses of earlier battles. Until the first one in the new dungeon is noted,
        // enemies are expected to cost nothing.
        _pathfinder = {};
    }

    const AdventureNode* PickCell(IAdventure& run,
                                  const std::vector<const AdventureNode*>& inReach) override {
        return _pathfinder.Pick(run, inReach, _dice);
    }
    bool LeavesByTeleport(IAdventure& run) override { return _pathfinder.LeavesByTeleport(run); }
    void NoteBattle(FighterType enemy, int loss) override { _pathfinder.NoteBattle(enemy, loss); }

private:
    static void Dress(Role& role) {
        for (const EquipPtr& piece : std::vector(Model<PackageModel>().Equipments())) {
            // Compares with what is worn at this moment, so of several pieces for one slot the
            // best stays on. Equal worth changes nothing, which spares needless swaps.
            if (PieceWorth(piece) > PieceWorth(role.InEquipEquipment(piece->Slot()))) {
                Send<ItemEquipCommands>(role, piece);
            }
        }
    }

    Dice _dice;
    std::optional<YearPlanner> _planner;
    Pathfinder _pathfinder;
};

} // namespace

std::unique_ptr<Player> MakeSensiblePlayer(std::uint64_t seed) {
    return std::make_unique<SensiblePlayer>(seed);
}

} // namespace Qingya::Simulation
