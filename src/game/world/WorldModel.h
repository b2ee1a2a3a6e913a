#pragma once

#include "framework/architecture/Architecture.h"
#include "game/start/Contracts.h"

#include <string>

namespace Qingya::GameLogic {

// The phases of a year.
enum class WorldStage {
    Plot = 1, // its stories are being told
    TianMo,   // a demon seal stands on the map and must be beaten first
    FreeMove, // the player may end it at any time
};

// Where in time the running life stands, and how it was begun.
class WorldModel final : public Velk::AbstractModel, public IWorldModel, public IStorageOperation {
public:
    static constexpr int FirstYear = 1;

    int Year() const { return _year; }
    void SetYear(int year) { _year = year; }

    // Not saved: a continued life takes its year from the top.
    WorldStage Stage() const { return _stage; }
    void SetStage(WorldStage stage) { _stage = stage; }

    int Difficult() const { return _difficult; }

    void CreateNewWorld(const CreateCfg& cfg) override;
    void NextYear() override;
    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override {}

private:
    int _year = 0;
    WorldStage _stage = WorldStage::Plot;
    int _difficult = 0;
    std::string _name;
};

} // namespace Qingya::GameLogic
