/*
 * Keeps the state of the treasure hunt, saves and loads it, deals the board and prices the digs.
 * Once a year InitDistance asks the system whether a period begins, and only then are a treasure
 * drawn and a board dealt. The system and this model call each other, with the system changing the
 * counters stored here.
 */
#include "adventure/secret_place/ScreatPlaceModel.h"

#include "adventure/buildings/BuildingSystem.h"
#include "adventure/secret_place/ScreatPlaceSystem.h"
#include "config/ConfigManager.h"
#include "game/storage/GlobalStorageSaveData.h"
#include "platform/core/Random.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace Qingya::GameLogic {

void ScreatPlaceModel::CreateNewWorld(const CreateCfg&) {
    GridsAndStatus.clear();
    // A fresh copy of the configured years, because the system removes each one as its period
    // begins.
    yList = Config().SubBuilding.Get(BuildingSystem::MiJing).ShowYear;
    Steps = 1;
    OpenTime = 0;
    isFirstOpen = true;
}

void ScreatPlaceModel::UseData(const GlobalStorageSaveData& record) {
    GridsAndStatus = record.GridsAndStatus.value_or(std::vector<ScreatGridData>{});
    TreasurePositon = record.TreasurePositon;
    Steps = record.Steps;
    TreasureId = record.TreasureId;
    isGetTreasure = record.isGetTreasure;
    OpenTime = record.OpenTime;
    yList = record.yList.value_or(std::vector<int>{});
    // The saved price belongs to the saved board: dealing again would keep the one and lose the other.
    isFirstOpen = GridsAndStatus.empty();
}

// isFirstOpen is not written, since loading derives it from whether the board is empty.
void ScreatPlaceModel::MakeData(GlobalStorageSaveData& record) {
    record.GridsAndStatus = GridsAndStatus;
    record.TreasurePositon = TreasurePositon;
    record.Steps = Steps;
    record.TreasureId = TreasureId;
    record.isGetTreasure = isGetTreasure;
    record.OpenTime = OpenTime;
    record.yList = yList;
}

void ScreatPlaceModel::InitDistance() {
    // This check has to run first: it advances OpenTime, which picks the pool that the treasure is
    // drawn from.
    if (_system.GetOpenTimesAndCheckIsChange()) {
        _system.SpwanTreasure();
        SetRandomPositon();
    }
}

void ScreatPlaceModel::SetRandomPositon() {
    constexpr int CellCount = BoardSide * BoardSide;
    TreasurePositon = Random::Range(0, CellCount);
    GridsAndStatus.clear();
    for (int position = 0; position < CellCount; ++position) {
        // The distance is fixed when the board is dealt, so moving the treasure means dealing all
        // cells again.
        GridsAndStatus.push_back(
            {.status = GridStatus::UnCover, .Dis = GetDistance(position, TreasurePositon), .Pos = position});
    }
}

int ScreatPlaceModel::CunStoneCum() const {
    const auto& prices = Config().ScreatPlaceStoneConsume;
    // Prices are listed by period and dig. Once the digs outrun the list, the price stays at the
    // MaxConsume of the period's first row, the only row where it is read.
    if (const auto* row = prices.Get(OpenTime, Steps)) {
        return row->Comsume;
    }
    if (const auto* firstRow = prices.Get(OpenTime, 1)) {
        return firstRow->MaxConsume;
    }
    throw std::out_of_range(fmt::format("Period {} of the secret place has no prices", OpenTime));
}

// On the board of five, cell 7 is (2, 1) and cell 23 is (3, 4), so they lie 1 + 3 = 4 steps apart.
// The farthest corners are 8 apart.
int ScreatPlaceModel::GetDistance(int first, int second) {
    const Cell a = IntToVec2(first);
    const Cell b = IntToVec2(second);
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

} // namespace Qingya::GameLogic
