#pragma once

#include "game/techniques/Skill.h"
#include "views/common/CanInListView.h"

#include <vector>

namespace Qingya::View {

struct GongFaSelectViewParam : Velk::UIViewParam {
    std::vector<Skill> Skills; // each with the stars that learning it would reach
};

struct GongFaSelectViewController final : Velk::UIController {
    Handle<Button> ButtonRefresh = Bind("Offer/BtnRefresh");
    Handle<SceneObject> RootGongFa = Bind("Offer/Cards");
    Handle<SceneObject> ItemGongFa = Bind("ItemGongFa");
};

// The techniques offered for a new level. The offer may be redrawn once, and the only way out is to choose.
class GongFaSelectView final : public CanInListViewOf<GongFaSelectViewController, GongFaSelectViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"GongFaSelectView"};

private:
    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    void FillTreasure(const std::vector<Skill>& skills, bool isNeedEffect);

    std::vector<Handle<SceneObject>> _gongFaGo;
};

} // namespace Qingya::View
