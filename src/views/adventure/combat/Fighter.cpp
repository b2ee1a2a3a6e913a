/*
 * Shows one fighter: name, portrait, readiness, cast and shake motions, and the animations of its
 * buffs. Animations load asynchronously, so a buff is entered in the map first and gets its
 * graphic later, if it is still there. The set of ended buffs settles the opposite case, where an
 * end is replayed before its beginning.
 */
#include "views/adventure/combat/Fighter.h"

#include "config/ConfigManager.h"
#include "platform/tween/Tween.h"
#include "views/common/BarShare.h"
#include "views/common/SpriteHelper.h"

namespace Qingya::View {
namespace {

constexpr float PunchSeconds = 0.3F;
constexpr float CastSwell = 0.5F;
constexpr float ShakeDegrees = 40;

} // namespace

Task<> Fighter::Show(GameLogic::FightObjectInfo info) {
    using enum GameLogic::FighterType;
    FighterType = info.FighterType;
    Name->SetText(info.Name);
    ShowReadiness(info.MoveSlot);
    if (!info.Icon.empty()) {
        const auto portrait = Bind<Image>("IconBg/Icon");
        SpriteHelper::SetSprite(SpriteHelper::PartnerIcon, info.Icon, portrait);
        portrait->SetActive(true);
    }
    if (FighterType == MainRole || FighterType == Elite) {
        SpriteHelper::SetSprite(SpriteHelper::CommonAtlas, "Ty_Touxiang_1_2", Bind("IconBg"));
    }
    // Left to the end because loading may take a while; the name, portrait and readiness are
    // already visible by then.
    if (const std::string& effect = Config().XinFa.Get(info.Xinfa).CombatFX; !effect.empty()) {
        const auto data = co_await LoadSkeleton(effect);
        CombatFX = Bind<SkeletonGraphic>("FX");
        CombatFX->SetData(data);
        CombatFX->SetActive(true);
    }
}

void Fighter::ShowReadiness(Vec2 wait) const {
    MoveSlot->SetFillAmount(BarShare(wait.x, wait.y));
}

void Fighter::PlayCast() const {
    // The earlier motion is ended first, so that a cast and a shake in quick succession do not
    // both work on the slot.
    Tweens::Kill(&Object(), true);
    Tweens::PunchScale(&Object(), CastSwell, PunchSeconds);
    if (CombatFX) {
        CombatFX->Play("shifa");
    }
}

void Fighter::PlayShake() const {
    Tweens::Kill(&Object(), true);
    Tweens::PunchRotation(&Object(), ShakeDegrees, PunchSeconds);
}

void Fighter::AddBuff(int buffId, int buffIndex) {
    const std::string& effect = Config().Buff.Get(buffId).ResName;
    if (!effect.empty() && !_endedBuffs.contains(buffIndex)) {
        // The entry must exist before the animation starts loading, because AnimateBuff looks it
        // up to learn whether the buff still lasts.
        Buffs[buffIndex] = {.BuffId = buffId, .BuffIndex = buffIndex};
        Detach(*this, AnimateBuff(buffIndex, effect));
    }
}

void Fighter::RemoveBuff(int buffIndex) {
    // Noted even when no such buff is showing: if the end of buff 7 comes first, a later AddBuff
    // for 7 does nothing.
    _endedBuffs.insert(buffIndex);
    // A buff that is still loading has an entry but no graphic. Taking the entry out is then
    // enough, as AnimateBuff will not find it.
    if (const auto buff = Buffs.extract(buffIndex); buff && buff.mapped().BuffSkeletonGraphic) {
        buff.mapped().BuffSkeletonGraphic->Object().Destroy();
    }
}

Task<> Fighter::AnimateBuff(int buffIndex, std::string effect) {
    const auto data = co_await LoadSkeleton(effect);
    // The buff may have ended during the load, and in that case nothing is created that would have
    // no one to remove it.
    if (const auto buff = Buffs.find(buffIndex); buff != Buffs.end()) {
        const auto animation = SkeletonGraphic::Create(&Object(), data);
        animation->PlayLooping(FighterType == GameLogic::FighterType::Boss ? "boss" : "putong");
        buff->second.BuffSkeletonGraphic = animation;
    }
}

} // namespace Qingya::View
