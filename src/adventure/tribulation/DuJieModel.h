#pragma once

#include "framework/architecture/Roles.h"
#include "game/start/Contracts.h"

namespace Qingya::GameLogic {

// A stretch of the track, which runs from 0 to 100.
struct DuJieArea {
    float width = 0;
    float MiddlePos = 0;

    // Touching ends count.
    bool Overlaps(const DuJieArea& other) const;
};

// The cultivation level that tribulations have earned, and the safe areas of the coming strike.
class DuJieModel final : public Velk::AbstractModel, public IStorageOperation, public IWorldModel {
public:
    static constexpr int FirstLevel = 1;
    static constexpr int MortalMaxLevel = 6;
    static constexpr float TrackLength = 100;

    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override {}

    void CreateNewWorld(const CreateCfg&) override { ClearLevel(); }
    void NextYear() override {}

    // The level. A bloodline may lift its cap above `MaxLevel`.
    int Level() const { return _level; }
    int MaxLevel() const { return _maxLevel; }
    void UpLevel();
    void UpMaxLevel() { ++_maxLevel; }
    void ClearLevel();
    void SetSpecialBloodAdd(int levels) { _specialBloodAddLevel = levels; }

    // The areas: blue is survived, gold is perfect.
    const DuJieArea& BlueArea() const { return _blueArea; }
    const DuJieArea& GoldArea() const { return _goldArea; }
    void SetBlueArea(float width) { _blueArea.width = width; }
    void SetGoldArea(float width) { _goldArea.width = width; }

    // Puts each area at a random place, wholly on the track. They may overlap.
    void SetAreaPos();

private:
    DuJieArea _blueArea;
    DuJieArea _goldArea;
    int _level = FirstLevel;
    int _maxLevel = MortalMaxLevel;
    int _specialBloodAddLevel = 0;
};

} // namespace Qingya::GameLogic
