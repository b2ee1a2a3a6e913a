#pragma once

#include "adventure/combat/CombatInfo.h"
#include "platform/widgets/Widgets.h"
#include "views/common/AssetLease.h"

#include <map>
#include <set>
#include <string>

namespace Qingya::View {

// A buff as it shows on a fighter.
struct BuffInfo {
    int BuffId = 0;
    int BuffIndex = 0;
    Handle<SkeletonGraphic> BuffSkeletonGraphic; // None until its animation has loaded.
};

// One slot of a side, with whoever stands in it.
class Fighter final : public Component, private AssetLease {
public:
    explicit Fighter(int index) : Index(index) {}

    const int Index;
    GameLogic::FighterType FighterType{};
    Handle<Text> Name = Bind("Name/Text");
    Handle<Image> MoveSlot = Bind("Move/MoveV");
    Handle<SkeletonGraphic> CombatFX; // None for a heart method that has no effect.
    std::map<int, BuffInfo> Buffs;    // By the buff's number in the battle.

    Task<> Show(GameLogic::FightObjectInfo info);
    // Seconds waited, and seconds to wait.
    void ShowReadiness(Vec2 wait) const;

    // Its turn has come, or a blow has landed on its side.
    void PlayCast() const;
    void PlayShake() const;

    // Skills are replayed late, so a buff's end may be shown before its beginning. It then never shows.
    void AddBuff(int buffId, int buffIndex);
    void RemoveBuff(int buffIndex);

private:
    Task<> AnimateBuff(int buffIndex, std::string effect);

    std::set<int> _endedBuffs;
};

} // namespace Qingya::View
