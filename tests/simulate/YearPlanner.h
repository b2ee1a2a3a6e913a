#pragma once

#include "simulate/Errand.h"

#include <set>

namespace Qingya::Simulation {

class Dice;

// How the sensible player spends energy and stones. Everything is valued in attribute points, against what
// the same energy would bring at the sect's plain training. The player knows what the first step of a story
// gives and where each partner lives, but not how a story goes on, nor who is at home before arriving.
class YearPlanner {
public:
    // Each life has its own leanings, as its player wants to see another ending.
    explicit YearPlanner(Dice& dice);

    std::optional<Errand> Pick(const std::vector<Errand>& open);

private:
    // What a visit would bring beyond plain training, and the energy that it would take.
    struct Visit {
        float Gain = 0;
        int Energy = 0;
    };

    std::optional<Errand> Best(const std::vector<Errand>& open);
    void BeginYear();
    Visit Plan(std::vector<Errand> errands, int energy) const;
    std::vector<Errand> ExpectedAt(int buildingId) const;

    float Gain(const Errand& errand) const { return Worth(errand) - _energyWorth * errand.Energy; }
    float Worth(const Errand& errand) const;
    float StoryWorth(int plotId) const;
    float AttrWorth(AttrType type) const;
    float TalkWorth(int partnerId) const;
    float TowerWorth(int dungeonId) const;
    float Training() const;

    bool _keepsApart;
    bool _staysMortal;
    std::set<int> _curiosities; // stories to try once, whatever they give

    int _year = 0;
    float _energyWorth = 0;
    std::set<int> _visited; // this year's buildings
};

} // namespace Qingya::Simulation
