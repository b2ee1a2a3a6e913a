#pragma once

#include "game/partners/Partner.h"
#include "views/common/GameView.h"

namespace Qingya::View {

// A befriended partner in the team editor's list. A tap puts it into the team or takes it out.
class ItemPartnerHandler final : public GameWidget {
public:
    void RefreshShow(const PartnerPtr& partner);

    Handle<SceneObject> selected = Bind("Selected");
    Handle<Image> headIcon = Bind("Portrait/Icon");
    Handle<Text> Name = Bind("Name");
    Handle<Text> FavorLevel = Bind("FavorLevel");
    Handle<Button> btn = Bind();
};

class PartnerTeamListAdapter final : public ListAdapter<PartnerPtr, ItemPartnerHandler> {
    void BindCell(ItemPartnerHandler& cell, const PartnerPtr& partner, int) override {
        cell.RefreshShow(partner);
    }
};

} // namespace Qingya::View
