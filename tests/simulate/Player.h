#pragma once

#include "adventure/combat/CombatInfo.h"
#include "adventure/dungeon/IAdventure.h"
#include "adventure/tribulation/DuJieModel.h"
#include "game/plots/PlotNode.h"
#include "game/upgrades/HeavenMainModel.h"
#include "simulate/Errand.h"

namespace Qingya::Simulation {

// Whoever makes the choices of a life. Every list that it is handed holds only what the screen would accept,
// and at least one entry.
class Player {
public:
    virtual ~Player() = default;

    // Before a life. A card that is not kept is drawn again, unless this is the last draw.
    virtual AttrType PickUpgrade(const std::vector<AgainAttr>& affordable) = 0;
    virtual bool KeepsBloodline(const cfg::Bloods::BloodCfg& card, int bloodStones, bool isLastDraw) = 0;
    virtual void BeginLife() {}

    // The year. No errand means that it may end.
    virtual std::optional<Errand> PickErrand(const std::vector<Errand>& open) = 0;
    virtual const IPlotNode* PickOption(const IPlotNode& step, const std::vector<const IPlotNode*>& open) = 0;
    // Where the cursor of a tribulation comes to rest, in percent of the track.
    virtual float StopCursor(const DuJieArea& blue, const DuJieArea& gold) = 0;
    virtual int PickDig(const std::vector<int>& positions) = 0;

    // The party. No technique means a redraw.
    virtual std::optional<int> PickTechnique(const std::vector<Skill>& offer, bool mayRedraw) = 0;
    virtual int PickTreasure(const std::vector<int>& offer) = 0;
    // Seats the team and hands out the equipment, before a dungeon.
    virtual void PrepareParty() = 0;

    // A dungeon. No cell means an escape, which only the tower allows.
    virtual const AdventureNode* PickCell(IAdventure& run,
                                          const std::vector<const AdventureNode*>& inReach) = 0;
    virtual bool LeavesByTeleport(IAdventure& run) = 0;
    // A battle took this much of the party's health and shield together.
    virtual void NoteBattle(FighterType /*enemy*/, int /*loss*/) {}
};

// Taps whatever can be tapped.
std::unique_ptr<Player> MakeRandomPlayer(std::uint64_t seed);
// Plays as an attentive person does, from what the screens show and have shown.
std::unique_ptr<Player> MakeSensiblePlayer(std::uint64_t seed);

} // namespace Qingya::Simulation
