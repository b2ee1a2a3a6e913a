/*
 * Fills a panel with a sub-building's name and description and its building's icon, and opens the
 * secret place from it. OnCreate wires the buttons, OnShow does the filling, and an
 * ExitMiJingBuildingEvent also closes the panel.
 */
#include "views/adventure/dungeon/EnterMiJingView.h"

#include "adventure/buildings/BuildingSystem.h"
#include "adventure/buildings/Events.h"
#include "config/ConfigManager.h"
#include "views/common/SpriteHelper.h"
#include "views/partner/secret_place/ScreatPlaceView.h"

namespace Qingya::View {

void EnterMiJingView::OnCreate() {
    UIView::OnCreate();
    _controller->BtnBack->OnClick.Set({this, &UIView::Close});
    _controller->BtnEnter->OnClick.Set([this] {
        UI().OpenView<ScreatPlaceView>();
        // Refills this panel by hand, since it is not closed when the other view opens.
        OnShow();
    });
    Listen<ExitMiJingBuildingEvent>([this] { Close(); });
}

void EnterMiJingView::OnShow() {
    _controller->MainRole->SetData();
    SpriteHelper::SetSprite(SpriteHelper::MainAtlas, Config().Building.Get(Param().BuildingId).Icon,
                            _controller->BuildingIcon);
    // An id that finds nothing gives null, and the title and description then keep the text they
    // had.
    if (const auto* place = BuildingSystem::GetSubBuildingById(Param().SubBuildingId)) {
        _controller->TextTitle->SetText(place->Name);
        _controller->TextDes->SetText(place->Desc);
    }
}

} // namespace Qingya::View
