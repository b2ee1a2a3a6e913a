#pragma once

#include "game/partners/Partner.h"
#include "views/common/CanInListView.h"

namespace Qingya::View {

struct PromoteGoodwillViewParam : Velk::UIViewParam {
    PartnerPtr partner;
    std::vector<Skill> Gongfas; // learnt with this level
};

struct PromoteGoodwillViewController final : Velk::UIController {
    Handle<SceneObject> JoinTeam = Bind("Panel/JoinTeam");
    Handle<Image> PartnerIcon = Bind("Panel/Portrait/Icon");
    Handle<Text> PartnerName = Bind("Panel/Name");
    Handle<Text> FavoriteLevel = Bind("Panel/FavoriteLevel");
    Handle<Image> FavoriteProgress = Bind("Panel/FavoriteProgress");
    Handle<Text> LiDaoValue = Bind("Panel/LiDao/Value");
    Handle<Text> GenGuValue = Bind("Panel/GenGu/Value");
    Handle<Text> QiXueValue = Bind("Panel/QiXue/Value");

    Handle<SceneObject> GongfaRoot = Bind("Panel/GongfaRoot");
    Handle<SceneObject> GongfaItem = Bind("GongfaItem");
    Handle<SceneObject> Blood = Bind("Panel/Blood");
    Handle<SceneObject> BloodRoot = Bind("Panel/Blood/BloodRoot");
    Handle<SceneObject> BloodItem = Bind("BloodItem");
};

// Announces a partner's new favour level and what came with it. It is opened from the pop-up queue, and a
// tap beside it closes it.
class PromoteGoodwillView final
    : public CanInListViewOf<PromoteGoodwillViewController, PromoteGoodwillViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"PromoteGoodwillView"};

private:
    void OnShow() override;

    void ShowStanding(const Partner& partner);
    void ShowBloods(const Partner& partner);
};

} // namespace Qingya::View
