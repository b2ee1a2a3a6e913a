#pragma once

#include "config/Enums.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Qingya::Simulation {

// What the lives of one run came to.
struct Report {
    struct Outcome {
        int EndYear = 0;
        std::optional<cfg::EndPlotType> Ending; // of a completed life
        bool IsStuck = false;
    };

    // One measurement, of which the summary gives the median for each dungeon.
    void Note(int dungeonId, const std::string& name, float value) {
        Measurements[dungeonId][name].push_back(value);
    }

    int StuckLives() const;
    // One JSON object. It counts the story rows, so the tables must be loaded.
    std::string Summary(double seconds) const;

    std::vector<Outcome> Lives;
    int Errors = 0;
    float LongestBattle = 0; // in seconds of game time
    std::set<int> SeenStoryRows;
    std::map<int, std::map<std::string, std::vector<float>>> Measurements;
};

} // namespace Qingya::Simulation
