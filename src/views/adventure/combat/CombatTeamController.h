#pragma once

#include "platform/core/OrderedMap.h"
#include "views/adventure/combat/Fighter.h"

#include <map>
#include <vector>

namespace Qingya::View {

// A side's two bars. Each pool is its value and its maximum.
struct StateBar {
    Handle<Text> TextHP;
    Handle<Slider> SliderHP;
    Handle<Text> TextShield;
    Handle<Slider> SliderShield;

    void RefreshHP(Vec2 pool) const;
    void RefreshShield(Vec2 pool) const;
};

// One side of the combat screen: its slots, and the health and shield that they share.
class CombatTeamController final : public Component {
public:
    View::StateBar StateBar{Bind("Bars/Hp/Text"), Bind("Bars/Hp"), Bind("Bars/Shield/Text"),
                            Bind("Bars/Shield")};
    Handle<SceneObject> FightObject = Bind("FightObject");
    Handle<SceneObject> FightObjectBoss = Bind("FightObjectBoss");
    Handle<SceneObject> TeamRoot = Bind("TeamRoot");
    int FightNum = Setting("fightNum", 0);
    int Index = Setting("teamIndex", 0);

    std::map<int, Handle<Fighter>> Fighters;
    Handle<CombatTeamController> OpponentTeam;

    // Builds the side afresh. An empty position keeps its place and shows nothing.
    Task<> Refresh(GameLogic::TeamInfo info);
    void Clear();

    // GetFighter throws for a slot that the side does not have; an empty one has no info.
    int GetIndex() const { return Index; }
    Fighter& GetFighter(int index) const { return *Fighters.at(index); }
    std::vector<Handle<Fighter>> GetFighters() const;
    const GameLogic::FightObjectInfo* GetFightObjectInfo(int index) const;

    // Shows what a pool held after the battle's record of that number. Skills are replayed side by side, so
    // a record may come after a later one, and then changes nothing.
    void ChangeHP(int realV, int recordNumber);
    void ChangeShield(int realV, int recordNumber);

    // By slot, the seconds waited and the seconds to wait. Whoever is left out keeps its fill.
    void RefreshMoveSlot(const OrderedMap<int, Vec2>& values) const;

private:
    GameLogic::TeamInfo _info;
    int _latestHpRecord = 0;
    int _latestShieldRecord = 0;
};

} // namespace Qingya::View
