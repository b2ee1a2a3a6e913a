/*
 * Picks a character's portrait and turns experience or favour into a text with a bar share. Both
 * progress functions handle the last level themselves and leave the rest to OnTheWay.
 */
#include "views/common/RoleDisplay.h"

#include "game/partners/Partner.h"
#include "game/roles/MainRole.h"
#include "views/common/BarShare.h"
#include "views/common/SpriteHelper.h"

#include <fmt/format.h>

namespace Qingya::View::RoleDisplay {
namespace {

LevelProgress OnTheWay(int earned, int needed) {
    return {fmt::format("{}/{}", earned, needed),
            BarShare(static_cast<float>(earned), static_cast<float>(needed))};
}

} // namespace

void SetPortrait(const GameLogic::Role& role, const Handle<Image>& image) {
    // A partner names its own atlas, while the icon of any other role is looked up in PartnerIcon.
    const auto* partner = dynamic_cast<const GameLogic::Partner*>(&role);
    SpriteHelper::SetSprite(partner ? partner->AtlasName() : SpriteHelper::PartnerIcon, role.GetIcon(),
                            image);
}

LevelProgress ExperienceOf(const GameLogic::MainRole& role) {
    const int needed = role.GetNexLvXp();
    // NoMoreXp is a marker, not an amount, so it must be caught before it is printed as a target.
    return needed == GameLogic::MainRole::NoMoreXp ? LevelProgress{"经验已满", 1} : OnTheWay(role.Xp, needed);
}

LevelProgress FavourOf(const GameLogic::Partner& partner) {
    return partner.IsFavoriteFull() ? LevelProgress{"好感已满", 1}
                                    : OnTheWay(partner.Favorite, partner.NextFavoriteXp());
}

} // namespace Qingya::View::RoleDisplay
