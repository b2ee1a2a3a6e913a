/*
 * Shows the treasure hunt's board, title and stone counter, all read from ScreatPlaceModel and
 * ResModel. Events change the title, raise toasts or call SetGrid, which redraws the cells, the
 * role panel and the counter together. Closing the view empties the grid but does not touch the
 * hunt.
 */
#include "views/partner/secret_place/ScreatPlaceView.h"

#include "adventure/secret_place/Events.h"
#include "adventure/secret_place/ScreatPlaceModel.h"
#include "config/ConfigManager.h"
#include "game/resources/ResModel.h"
#include "views/common/ComWindowView.h"
#include "views/partner/secret_place/TreasureHouseView.h"

#include <algorithm>

namespace Qingya::View {

void ScreatPlaceView::OnCreate() {
    UIView::OnCreate();
    _controller->backBtn->OnClick.Set(AskToLeave);
    _controller->TipsBtn->OnClick.Set({this, &ScreatPlaceView::OpenTreasureHouse});
    Listen<ShowTileEvent>([this](const ShowTileEvent& title) { _controller->TopTitle->SetText(title.c); });
    Listen<ShowToastEvent>([](const ShowToastEvent& toast) { UI().ShowToast(toast.c); });
    Listen<SetGridEvent>([this] { SetGrid(); });
}

void ScreatPlaceView::OnShow() {
    auto* hunt = GetModel<ScreatPlaceModel>();
    // Runs once for each time the model raises the flag. The title is reset too, because the text
    // of an earlier hunt may still be there.
    if (std::exchange(hunt->isFirstOpen, false)) {
        hunt->SetRandomPositon();
        _controller->TopTitle->SetText(_controller->DefaultTitle);
    }
    // Comes after the reset, so the message about the treasure replaces the default title.
    if (hunt->isGetTreasure) {
        _controller->TopTitle->SetText("恭喜获得宝物");
    }
    SetGrid();
}

// A treasure taken from its card changes the attributes.
void ScreatPlaceView::OnFocus() {
    _controller->MainViewRole->SetData();
}

// The cached screen may outlive the board that its cells point into.
void ScreatPlaceView::OnClose() {
    _controller->grids->SetItems({});
}

void ScreatPlaceView::SetGrid() {
    const auto* hunt = GetModel<ScreatPlaceModel>();
    std::vector<int> positions;
    // Only positions are handed over, and each cell reads its own state from the model.
    std::ranges::transform(hunt->GridsAndStatus, std::back_inserter(positions), &ScreatGrid::Pos);
    _controller->grids->SetItems(std::move(positions));
    _controller->MainViewRole->SetData();
    SetStone(hunt->CunStoneCum());
}

// Having exactly enough is not short: 5 of 5 is green, while 3 of 5 is red and turns on
// ShortGround.
void ScreatPlaceView::SetStone(int need) {
    const int have = GetModel<ResModel>()->Stone.Value;
    const bool isShort = have < need;
    _controller->ShortGround->SetActive(isShort);
    _controller->Stone->SetText(
        fmt::format("<color=#{}>{}</color>/{}", isShort ? "981A16" : "51F88A", have, need));
}

void ScreatPlaceView::OpenTreasureHouse() {
    // This is a copy, so sorting it leaves the config table as it was. OpenTime picks the pool.
    auto pool = Config().ScreatPlaceTreasurePool.Get(GetModel<ScreatPlaceModel>()->OpenTime).TreasureDrop;
    // Treasures with equal Sort values keep the table's order.
    std::ranges::stable_sort(pool, {}, [](int id) { return Config().Treasure.Get(id).Sort; });
    UI().OpenView<TreasureHouseView>({._items = std::move(pool)});
}

void ScreatPlaceView::AskToLeave() {
    UI().OpenView<ComWindowView>(
        {.TitleText = "提示",
         .ContentText = "<size=55>是否离开本次秘境？\n离开后，当前秘境进度保留 </size>",
         .ConfirmText = "离开",
         .LeftBtnText = "取消",
         .OnConfirmAction = [] { UI().CloseView<ScreatPlaceView>(); },
         .OnLeftBtn = [] { UI().CloseView<ComWindowView>(); }});
}

} // namespace Qingya::View
