/*
 * Turns battle records into what the screen shows: pool changes, floating numbers and buffs. The
 * base player steps through its list and hands each record to a virtual Play; the skill player
 * overrides that to cover more kinds and can stop in front of a blow, so that an animation sets
 * the pace. The position in the list also yields the record number by which a side ignores
 * outdated values.
 */
#include "views/adventure/combat/EffectPlayer.h"

#include "platform/core/Log.h"

#include <array>
#include <string_view>

namespace Qingya::View {

using namespace GameLogic;

namespace {

// The variant's index picks the name, so the names must follow the order of its alternatives. The
// assertion compares only their number and does not notice a changed order.
std::string_view KindOfRecord(const IPlayInfo& info) {
    static constexpr auto Names =
        std::to_array<std::string_view>({"DamageInfo", "RecoverHpInfo", "RecoverShieldInfo", "AddBuffInfo",
                                         "RemoveBuffInfo", "AddCtrlTypeInfo", "RemoveCtrlTypeInfo"});
    static_assert(Names.size() == std::variant_size_v<IPlayInfo>);
    return Names[info.index()];
}

} // namespace

EffectPlayer::EffectPlayer(const CombatViewController& controller, std::vector<IPlayInfo> records)
    : _controller(&controller), _effects(std::move(records)) {}

void EffectPlayer::PlayToEnd() {
    while (Next()) {
        PlayNext();
    }
}

void EffectPlayer::PlayNext() {
    // The position moves on before Play runs. A record that throws is therefore not tried again,
    // which lets PlayToEnd finish, and PlayedCount already includes the record being shown.
    Log::Guarded([this] { Play(_effects[_currentEffectIndex++]); });
}

const IPlayInfo* EffectPlayer::Next() const {
    return _currentEffectIndex < _effects.size() ? &_effects[_currentEffectIndex] : nullptr;
}

void EffectPlayer::Play(const IPlayInfo& info) {
    if (const auto* ended = std::get_if<RemoveBuffInfo>(&info)) {
        ShowBuffEnd(*ended);
    } else {
        Log::Warning("EffectPlayer wrong IPlayInfo: {}", KindOfRecord(info));
    }
}

void EffectPlayer::ShowBuffEnd(const RemoveBuffInfo& buff) const {
    _controller->GetTeam(buff.TargetTeamIndex).GetFighter(buff.TargetIndex).RemoveBuff(buff.buffIndex);
}

SkillEffectPlayer::SkillEffectPlayer(const CombatViewController& controller,
                                     const CombatTeamController& targetTeam, std::vector<IPlayInfo> records,
                                     int recordsBefore)
    : EffectPlayer(controller, std::move(records)), _targetTeam(&targetTeam), _recordsBefore(recordsBefore) {}

// Without the flag it stops in front of the blow, and calling it again that way shows nothing
// more. With no blow left it runs to the end of the list, and on a finished list it does nothing.
void SkillEffectPlayer::PlayUntilDamageInfo(bool playFirstDamage) {
    while (Next() && !std::holds_alternative<DamageInfo>(*Next())) {
        PlayNext();
    }
    if (Next() && playFirstDamage) {
        PlayNext();
    }
}

void SkillEffectPlayer::PlayShake() const {
    for (const auto& fighter : _targetTeam->GetFighters()) {
        fighter->PlayShake();
    }
}

void SkillEffectPlayer::Play(const IPlayInfo& info) {
    // Numbers start at one past the records before: with 3 before, the first record here is number
    // 4.
    const int recordNumber = _recordsBefore + PlayedCount();
    const CombatEffectController& numbers = *_controller->CombatEffectController;

    if (const auto* hit = std::get_if<DamageInfo>(&info)) {
        // Not always the skill's target: a counter-attack is among the records of the skill that it answers.
        CombatTeamController& struck = _controller->GetTeam(hit->TargetTeamIndex);
        // The pools receive the values that held after the blow, not the amounts lost, so a side
        // can drop an outdated one without its bars drifting. The floating number appears either
        // way.
        struck.ChangeHP(hit->RealHp, recordNumber);
        struck.ChangeShield(hit->Realshield, recordNumber);
        // Both parts of a blow make one number: 30 on the shield and 20 on the health show as 50.
        // The team and index passed are the attacker's, from which the effect controller finds the
        // other side.
        numbers.PlayHitDamageFxShootText(hit->attackTeam, hit->attackIndex, hit->shield + hit->Hp,
                                         hit->isCritical);
    } else if (const auto* heal = std::get_if<RecoverHpInfo>(&info)) {
        _controller->GetTeam(heal->TargetTeamIndex).ChangeHP(heal->RealHp, recordNumber);
        numbers.PlayHpRecoverFxShootText(heal->attackTeam, heal->attackIndex, heal->Hp);
    } else if (const auto* shield = std::get_if<RecoverShieldInfo>(&info)) {
        _controller->GetTeam(shield->TargetTeamIndex).ChangeShield(shield->RealShield, recordNumber);
        numbers.PlayShieldRecoverShootText(shield->attackTeam, shield->attackIndex, shield->Shield);
    } else if (const auto* buff = std::get_if<AddBuffInfo>(&info)) {
        // The buff's id selects its looks, while its index tells this one apart from others and is
        // what its end will refer to.
        Fighter& bearer = _controller->GetTeam(buff->TargetTeamIndex).GetFighter(buff->TargetIndex);
        bearer.AddBuff(buff->buffId, buff->buffIndex);
    } else if (const auto* ended = std::get_if<RemoveBuffInfo>(&info)) {
        ShowBuffEnd(*ended);
    } else {
        Log::Warning("SkillEffectPlayer wrong IPlayInfo: {}", KindOfRecord(info));
    }
}

} // namespace Qingya::View
