#pragma once

#include "adventure/combat/PlayInfo.h"
#include "views/adventure/combat/CombatViewController.h"

#include <vector>

namespace Qingya::View {

// Shows a list of a battle's records in order, each once. By itself it shows only the ends of buffs.
class EffectPlayer {
public:
    EffectPlayer(const CombatViewController& controller, std::vector<GameLogic::IPlayInfo> records);
    virtual ~EffectPlayer() = default;

    void PlayToEnd();

protected:
    // A record of a kind that the player does not show is skipped with a warning.
    virtual void Play(const GameLogic::IPlayInfo& info);

    // A record that fails is logged, and keeps no other from showing.
    void PlayNext();
    const GameLogic::IPlayInfo* Next() const;
    int PlayedCount() const { return static_cast<int>(_currentEffectIndex); }

    void ShowBuffEnd(const GameLogic::RemoveBuffInfo& buff) const;

    Handle<const CombatViewController> _controller;

private:
    std::vector<GameLogic::IPlayInfo> _effects;
    std::size_t _currentEffectIndex = 0;
};

// For the records of an action that belong to none of its skills.
class ActionEffectPlayer final : public EffectPlayer {
public:
    using EffectPlayer::EffectPlayer;
};

// For the records of one cast skill, which its animation releases blow by blow.
class SkillEffectPlayer final : public EffectPlayer {
public:
    // `recordsBefore` counts the records that the battle wrote before these.
    SkillEffectPlayer(const CombatViewController& controller, const CombatTeamController& targetTeam,
                      std::vector<GameLogic::IPlayInfo> records, int recordsBefore);

    // Shows what comes before the next blow, and that blow too if asked.
    void PlayUntilDamageInfo(bool playFirstDamage);
    void PlayShake() const;

private:
    void Play(const GameLogic::IPlayInfo& info) override;

    Handle<const CombatTeamController> _targetTeam;
    int _recordsBefore;
};

} // namespace Qingya::View
