/*
 * Answers every question of a life by dice, without weighing one option against another. All
 * choices draw on the one generator seeded in the constructor, so the order in which the questions
 * come shapes a run as much as the seed does. Most answers go back to the caller, but PrepareParty
 * acts by itself, sending the commands that change the team and the equipment.
 */
#include "game/items/Commands.h"
#include "game/items/PackageModel.h"
#include "game/partners/PartnersModel.h"
#include "game/team/Commands.h"
#include "simulate/Dice.h"
#include "simulate/Player.h"

namespace Qingya::Simulation {
namespace {

class RandomPlayer final : public Player {
public:
    explicit RandomPlayer(std::uint64_t seed) : _dice(seed) {}

    AttrType PickUpgrade(const std::vector<AgainAttr>& affordable) override {
        return _dice.Pick(affordable).OnElement;
    }
    bool KeepsBloodline(const cfg::Bloods::BloodCfg&, int, bool) override { return _dice.Chance(Even); }

    std::optional<Errand> PickErrand(const std::vector<Errand>& open) override {
        // Ends the year early about twice in a hundred calls, even with errands left.
        return _dice.Chance(Rare) ? std::nullopt : std::optional(_dice.Pick(open));
    }
    const IPlotNode* PickOption(const IPlotNode&, const std::vector<const IPlotNode*>& open) override {
        return _dice.Pick(open);
    }
    float StopCursor(const DuJieArea&, const DuJieArea&) override {
        return _dice.Roll() * DuJieModel::TrackLength;
    }
    int PickDig(const std::vector<int>& positions) override { return _dice.Pick(positions); }

    std::optional<int> PickTechnique(const std::vector<Skill>& offer, bool mayRedraw) override {
        // Without a redraw the first test fails, and one of the offer must be taken.
        return mayRedraw && _dice.Chance(Even) ? std::nullopt : std::optional(_dice.Pick(offer).Id());
    }
    int PickTreasure(const std::vector<int>& offer) override { return _dice.Pick(offer); }
    void PrepareParty() override {
        const auto friends = Model<PartnersModel>().NowFavoritePartner();
        if (!friends.empty() && _dice.Chance(Even)) {
            // Changes one seat in a copy of the team; the other seats are sent back as they were.
            TeamMembers team = Model<TeamModel>().Members();
            team[_dice.Pick(TeamModel::s_AllPositions)] = _dice.Pick(friends);
            Send<SaveTeamCommand>(team);
        }
        std::vector<RolePtr> wearers(friends.begin(), friends.end());
        // The hero keeps this list from being empty when there are no friends.
        wearers.push_back(Model<MainCharacterModel>().SharedMainRole());
        // Walks over a copy, since the command may change the package's own list.
        for (const EquipPtr& piece : std::vector(Model<PackageModel>().Equipments())) {
            if (_dice.Chance(Even)) {
                Send<ItemEquipCommands>(*_dice.Pick(wearers), piece);
            }
        }
    }

    const AdventureNode* PickCell(IAdventure& run,
                                  const std::vector<const AdventureNode*>& inReach) override {
        const bool mayEscape =
            Config().Dungeon[run.GetDungeonId()].DungeonType == cfg::Dungeons::DungeonType::LIUDAO;
        // Null means an escape, which must not be answered outside the tower.
        return mayEscape && _dice.Chance(Rare) ? nullptr : _dice.Pick(inReach);
    }
    bool LeavesByTeleport(IAdventure&) override { return _dice.Chance(Even); }

private:
    static constexpr float Even = 0.5F;
    static constexpr float Rare = 0.02F;

    Dice _dice;
};

} // namespace

std::unique_ptr<Player> MakeRandomPlayer(std::uint64_t seed) {
    return std::make_unique<RandomPlayer>(seed);
}

} // namespace Qingya::Simulation
