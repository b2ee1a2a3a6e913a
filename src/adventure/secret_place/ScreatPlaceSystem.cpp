/*
 * Runs the treasure hunt: begins its periods, draws their treasures and carries out each dig. A
 * dig takes the stones, announces the distance and then narrows the undug cells down to those that
 * fit it. All state lives in the model, and the screen learns of changes through events.
 */
#include "adventure/secret_place/ScreatPlaceSystem.h"

#include "adventure/secret_place/Events.h"
#include "adventure/secret_place/ScreatPlaceModel.h"
#include "config/ConfigManager.h"
#include "game/resources/ResModel.h"
#include "game/storage/GameStorageSystem.h"
#include "game/treasures/TreasureSystem.h"
#include "game/world/WorldModel.h"

#include <fmt/format.h>

namespace Qingya::GameLogic {

void ScreatPlaceSystem::OnInit() {
    _model = GetModel<ScreatPlaceModel>();
    GetSystem<GameStorageSystem>()->Register(*_model);
}

void ScreatPlaceSystem::NextYear() {
    _model->InitDistance();
}

bool ScreatPlaceSystem::GetOpenTimesAndCheckIsChange() {
    const int year = GetModel<WorldModel>()->Year();
    // Also catches years that were passed over. With 10, 20 and 30 listed and the year at 20, two
    // periods begin at once: OpenTime rises by two, but a single board is dealt, for the later
    // one.
    const auto begun = std::erase_if(_model->yList, [year](int showYear) { return showYear <= year; });
    if (begun == 0) {
        return false;
    }
    _model->OpenTime += static_cast<int>(begun);
    _model->isFirstOpen = true;
    _model->Steps = 1;
    _model->isGetTreasure = false;
    return true;
}

void ScreatPlaceSystem::SpwanTreasure() {
    // Relies on OpenTime having been advanced for the new period.
    const auto& pool = Config().ScreatPlaceTreasurePool.Get(_model->OpenTime);
    _model->TreasureId = GetSystem<TreasureSystem>()->GetRandomWeightTreasure(pool.TreasureDrop);
}

void ScreatPlaceSystem::Open(int position) {
    SingleValueRes& stones = GetModel<ResModel>()->Stone;
    // Read before Steps goes up, as the price depends on it.
    const int price = _model->CunStoneCum();
    if (stones.Value < price) {
        SendEvent(ShowToastEvent{"灵石不足无法探索"});
        return;
    }
    // An invalid position throws here, before any stones are taken.
    ScreatGrid& dug = _model->GridsAndStatus.at(static_cast<std::size_t>(position));
    stones.AddValue(-price);
    dug.status = GridStatus::Cover;
    dug.isOpen = true;
    ++_model->Steps;

    const int distance = ScreatPlaceModel::GetDistance(position, _model->TreasurePositon);
    if (distance != 0) {
        SendEvent(ShowTileEvent{fmt::format("与宝物距离：{0}", distance)});
    } else {
        dug.status = GridStatus::Treasure;
        SendEvent(ShowTileEvent{"恭喜获得宝物"});
        _model->isGetTreasure = true;
    }

    // A cell stays in play only if it lies as far from this dig as the treasure does. After a dig
    // at cell 0 with distance 4, just 4, 8, 12, 16 and 20 can remain. Cells ruled out earlier are
    // never restored, so the digs add up, and dug cells are skipped to keep their digits. When the
    // treasure is found the distance is 0, which rules out every other undug cell.
    for (ScreatGrid& grid : _model->GridsAndStatus) {
        if (grid.status != GridStatus::Cover &&
            ScreatPlaceModel::GetDistance(position, grid.Pos) != distance) {
            grid.status = GridStatus::Exclude;
        }
    }
    SendEvent<SetGridEvent>();
}

} // namespace Qingya::GameLogic
