#pragma once

#include "adventure/secret_place/ScreatGrid.h"
#include "views/common/GameView.h"

#include <array>

namespace Qingya::View {

// One cell of the secret place's board. It knows the model's cell by its position, since it changes it.
class GridsItemHelpers final : public GameWidget {
public:
    GridsItemHelpers();

    void RefreshShow(int position);

private:
    ScreatGrid& Grid();
    void SetShow(GridStatus status);
    void PlayDigging();
    void ShowTreasure();
    void TakeTreasure();

    Handle<Button> btn = Bind();
    Handle<Image> BG = Bind();
    Handle<Image> Dis = Bind("Dis");
    Handle<SceneObject> gridOpenSpine = Bind("DigEffect");
    Handle<SceneObject> treasureSpine = Bind("TreasureEffect");

    enum Ground { Excluded, Dug, Untouched };
    std::array<std::string, 3> bgs{Setting("excluded", ""), Setting("dug", ""), Setting("untouched", "")};

    int Pos = 0;
    Handle<SceneObject> _treasure;
};

// The board. Its items are the positions of the cells.
class ScreatPlaceGridAdapter final : public ListAdapter<int, GridsItemHelpers> {
    void BindCell(GridsItemHelpers& cell, const int& position, int) override { cell.RefreshShow(position); }
};

} // namespace Qingya::View
