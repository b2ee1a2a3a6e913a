#pragma once

#include "adventure/combat/CombatModel.h"
#include "adventure/combat/CombatSystem.h"
#include "config/skills/Effects.h"
#include "framework/architecture/Architecture.h"

#include <memory>
#include <vector>

namespace Qingya::Testing {

// A battle put together by hand and fought by the battle engine alone, with no life around it.
// It needs a running Application.
class Arena {
public:
    using CombatSkill = GameLogic::CombatSkill;

    class Rules final : public Velk::Architecture<Rules> {
        void Init() override {
            RegisterSystem<GameLogic::CombatSystem>();
            RegisterModel<GameLogic::CombatModel>();
        }
    };

    // Both sides start with 1000 health and an empty shield of 500.
    Arena() {
        for (int index = 0; GameLogic::CombatTeam * team : Battle.Teams()) {
            team->Index = ++index;
            team->Hp = std::make_shared<GameLogic::MaxValueRes>(1000);
            team->Shield = std::make_shared<GameLogic::MaxValueRes>(500);
            team->Shield->Value = 0;
            team->FightObjectList.reserve(MostFighters);
        }
    }

    // A fighter with 100 attack, in the side's next slot.
    static GameLogic::FightObject& Join(GameLogic::CombatTeam& team, float speed,
                                        std::vector<CombatSkill> skills = {}) {
        const int slot = static_cast<int>(team.FightObjectList.size());
        auto& fighter = team.FightObjectList.emplace_back(GameLogic::FightObject{
            .Index = slot, .skills = std::move(skills), .Speed = speed, .TeamIndex = team.Index});
        fighter.attrs[cfg::Role::AttrType::ATTK] = 100;
        return fighter;
    }

    // Skills, from the kind of their effect and its fields in order. They are numbered from 1.
    template <class Kind>
    CombatSkill Main(auto... fields) {
        return Make<Kind>(cfg::Skills::SkillType::MAIN, {}, fields...);
    }
    template <class Kind>
    CombatSkill Active(auto... fields) {
        return Make<Kind>(cfg::Skills::SkillType::ACTIVE, {}, fields...);
    }
    template <class Kind>
    CombatSkill Passive(cfg::Combats::TriggerType trigger, auto... fields) {
        return Make<Kind>(cfg::Skills::SkillType::PASSIVE, trigger, fields...);
    }

    // One step, that many seconds after the last.
    bool Step(float seconds) { return _engine.Step(Battle, Battle.time + seconds); }

    GameLogic::Combat Battle;

private:
    static constexpr std::size_t MostFighters = 6;

    template <class Kind>
    CombatSkill Make(cfg::Skills::SkillType type, cfg::Combats::TriggerType trigger, auto... values) {
        auto effect = std::make_unique<Kind>();
        effect->VisitFields(
            [&]<class... Field>(Field&... fields) { ((fields = static_cast<Field>(values)), ...); });
        _effects.push_back(std::move(effect));
        return {.EffectParam = _effects.back().get(),
                .Id = static_cast<int>(_effects.size()),
                .SkillType = type,
                .TriggerType = trigger};
    }

    GameLogic::CombatSystem& _engine = *Rules::Interface().GetSystem<GameLogic::CombatSystem>();
    std::vector<std::unique_ptr<cfg::Skills::EffectParam>> _effects;
};

} // namespace Qingya::Testing
