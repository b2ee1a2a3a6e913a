/*
 * Shows a grid of treasures in the order given, with one tips panel for all of them. The view
 * hands the panel to the adapter, which passes it to each cell as it binds, and a tapped cell
 * fills and shows it.
 */
#include "views/partner/secret_place/TreasureHouseView.h"

#include "config/ConfigManager.h"
#include "views/partner/sheet/ItemDisplay.h"

namespace Qingya::View {

TreasureItem::TreasureItem() {
    BtnShowInfo->OnClick.Set([this] {
        TreasureTips->SetActive(true);
        TreasureTips->UpdateTreasureInfo(ID);
    });
}

void TreasureItem::UpdateTreasureInfo(int id) {
    ID = id;
    const auto& item = Config().Item.Get(id);
    View::TreasureTips::SetFrame(item.Quality, TreasureBg);
    ItemDisplay::SetIcon(item, TreasureIcon);
}

void TreasureGridAdapter::BindCell(TreasureItem& cell, const int& id, int) {
    cell.TreasureTips = Tips;
    cell.UpdateTreasureInfo(id);
}

void TreasureHouseView::OnCreate() {
    UIView::OnCreate();
    _controller->BtnClose->OnClick.Set({this, &UIView::Close});
    // Must be set before OnShow supplies the items, since binding copies this handle into the
    // cells.
    _controller->TreasureAdapter->Tips = _controller->Tips;
}

void TreasureHouseView::OnShow() {
    // A panel left open at the last showing would cover the grid.
    _controller->Tips->SetActive(false);
    _controller->TreasureAdapter->SetItems(Param()._items);
}

} // namespace Qingya::View
