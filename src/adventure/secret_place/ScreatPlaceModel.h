#pragma once

#include "adventure/secret_place/ScreatGrid.h"
#include "framework/architecture/Roles.h"
#include "game/start/Contracts.h"

#include <vector>

namespace Qingya::GameLogic {

class ScreatPlaceSystem;

// The board of the treasure hunt. Each time the secret place appears on the map a period begins, with one
// hidden treasure, a fresh board and prices of its own.
class ScreatPlaceModel final : public Velk::AbstractModel, public IWorldModel, public IStorageOperation {
public:
    static constexpr int BoardSide = 5;

    struct Cell {
        int x = 0;
        int y = 0;
    };

    std::vector<ScreatGrid> GridsAndStatus; // Empty until the first period.
    int TreasurePositon = 0;
    int Steps = 0;      // The number of the next dig in this period, from 1.
    int TreasureId = 0; // -1 when the player owns the period's whole pool.
    bool isGetTreasure = false;
    std::vector<int> yList; // The years in which periods are still to begin.
    int OpenTime = 0;       // Periods begun so far.

    // Asks the board's screen to deal when it is next shown. Never set while a hunt is under way.
    bool isFirstOpen = true;

    explicit ScreatPlaceModel(ScreatPlaceSystem& system) : _system(system) {}

    void CreateNewWorld(const CreateCfg& cfg) override;
    void NextYear() override {}

    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override {}

    // Draws a treasure and deals a board when a period begins this year.
    void InitDistance();

    // Hides the treasure anew under an untouched board.
    void SetRandomPositon();

    // The price of the next dig, in stones.
    int CunStoneCum() const;

    // Cells are numbered row by row, and a distance is walked along rows and columns.
    static Cell IntToVec2(int position) { return {position % BoardSide, position / BoardSide}; }
    static int GetDistance(int first, int second);

private:
    ScreatPlaceSystem& _system;
};

} // namespace Qingya::GameLogic
