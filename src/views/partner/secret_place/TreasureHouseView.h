#pragma once

#include "views/common/GameView.h"
#include "views/partner/secret_place/TreasureTips.h"

#include <vector>

namespace Qingya::View {

// A treasure's cell. A tap describes it.
class TreasureItem final : public Component {
public:
    TreasureItem();

    void UpdateTreasureInfo(int id);

    Handle<View::TreasureTips> TreasureTips;

private:
    Handle<Image> TreasureBg = Bind();
    Handle<Image> TreasureIcon = Bind("Icon");
    Handle<Button> BtnShowInfo = Bind();
    int ID = 0;
};

class TreasureGridAdapter final : public ListAdapter<int, TreasureItem> {
public:
    Handle<TreasureTips> Tips; // shared by its cells

private:
    void BindCell(TreasureItem& cell, const int& id, int) override;
};

struct TreasureHouseViewParam {
    std::vector<int> _items; // treasure ids, in the order to show
};

struct TreasureHouseViewController final : Velk::UIController {
    Handle<TreasureGridAdapter> TreasureAdapter = Bind("Panel/Treasures");
    Handle<Button> BtnClose = Bind("Panel/BtnClose");
    Handle<TreasureTips> Tips = Bind("TreasureTips");
};

// The treasures of which the secret place hides one this time.
class TreasureHouseView final : public Velk::UIViewOf<TreasureHouseViewController, TreasureHouseViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"TreasureHouseView"};

private:
    void OnCreate() override;
    void OnShow() override;
};

} // namespace Qingya::View
