#pragma once

#include "config/Enums.h"
#include "framework/architecture/Architecture.h"
#include "game/GameIds.h"
#include "platform/core/Color.h"

#include <vector>

namespace Qingya::GameLogic {

// Grants treasures, draws ones not owned yet, and knows the colour of each quality.
class TreasureSystem final : public Velk::AbstractSystem {
public:
    static constexpr int LongFengHuanId = TreasureIds::LongFengHuan;
    static constexpr int YinSiJiaId = TreasureIds::YinSiJia;
    // What the weighted draw answers when every candidate is owned.
    static constexpr int NoTreasure = -1;

    // Gives the main character the treasure and its attributes, unless it is owned already.
    void AddTreasure(int id);

    // Drawing among the ids not owned: up to num of them alike (none when all are owned), or one by weight.
    std::vector<int> GetRandomTreasure(const std::vector<int>& ids, int num);
    int GetRandomWeightTreasure(const std::vector<int>& ids);

    // What the owned treasures do.
    std::vector<int> GetTreasureSkillIds();
    bool HasLongFengHuan() { return Owns(LongFengHuanId); }
    bool HasYinSiJia() { return Owns(YinSiJiaId); }

    // A quality's text colour on dark panels and on light ones.
    static Color GetColor(cfg::Items::EQuality quality);
    static Color GetWihtePanelColor(cfg::Items::EQuality quality);

private:
    bool Owns(int id);
    std::vector<int> NotOwned(const std::vector<int>& ids);
};

} // namespace Qingya::GameLogic
