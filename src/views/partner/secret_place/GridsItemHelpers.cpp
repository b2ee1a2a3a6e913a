/*
 * Draws one board cell from the model's grid at Pos and turns taps into digging or taking the
 * treasure. RefreshShow is the entry point: it sets Pos first, because Grid and the tap handler
 * both depend on it.
 */
#include "views/partner/secret_place/GridsItemHelpers.h"

#include "adventure/secret_place/ScreatPlaceModel.h"
#include "adventure/secret_place/ScreatPlaceSystem.h"
#include "config/ConfigManager.h"
#include "framework/extensions/SceneObjectExtension.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "views/adventure/dungeon/DungeonTreasureView.h"
#include "views/common/SpriteHelper.h"

namespace Qingya::View {

GridsItemHelpers::GridsItemHelpers() {
    // Pos is read at the tap, so the handler stays right when the cell is given another position.
    btn->OnClick.Set([this] { GetSystem<ScreatPlaceSystem>()->Open(Pos); });
}

ScreatGrid& GridsItemHelpers::Grid() {
    // An out-of-range position throws here.
    return GetModel<ScreatPlaceModel>()->GridsAndStatus.at(static_cast<std::size_t>(Pos));
}

void GridsItemHelpers::RefreshShow(int position) {
    Pos = position;
    ScreatGrid& grid = Grid();

    Velk::SceneObjectExtension::DestroySafe(_treasure);
    if (grid.status == GridStatus::Treasure) {
        ShowTreasure();
    }
    // Clearing the flag in the model makes the digging effect play once, not on every later
    // refresh.
    if (std::exchange(grid.isOpen, false)) {
        PlayDigging();
    }
    const auto& digit = Config().ScreatStepIcon.Get(grid.Dis);
    SpriteHelper::SetSprite(digit.AtlasName, digit.IconName, Dis);
    SetShow(grid.status);
}

// Cover is the dug state, with its digit shown, and UnCover is the untouched one. Both take taps.
// Exclude has its own ground, and Treasure falls through to the dug ground without a digit.
void GridsItemHelpers::SetShow(GridStatus status) {
    using enum GridStatus;
    Dis->SetActive(status == Cover);
    BG->SetSprite(bgs.at(status == Exclude ? Excluded : status == UnCover ? Untouched : Dug));
    btn->SetInteractable(status == Cover || status == UnCover);
}

void GridsItemHelpers::PlayDigging() {
    const auto effect = Instantiate(gridOpenSpine, &Object());
    // The effect destroys itself when its animation ends.
    effect->Get<SkeletonGraphic>()->Play("PGFX_105", [effect] { effect->Destroy(); });
}

void GridsItemHelpers::ShowTreasure() {
    _treasure = Instantiate(treasureSpine, &Object());
    _treasure->Get<SkeletonGraphic>("Chest")->PlayLooping("PGFX_104");
    _treasure->Get<Button>()->OnClick.Set({this, &GridsItemHelpers::TakeTreasure});
}

// The card grants it.
void GridsItemHelpers::TakeTreasure() {
    UI().OpenView<DungeonTreasureView>(
        {.IsSelect = false, .TreasureIds = {GetModel<ScreatPlaceModel>()->TreasureId}});
    _treasure->Destroy();
    // Stored in the model so that the next RefreshShow does not bring the chest back.
    Grid().status = GridStatus::Exclude;
}

} // namespace Qingya::View
