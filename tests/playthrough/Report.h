#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Qingya::Playthrough {

// What a playthrough has seen so far.
struct Report {
    int LivesBegun = 0;
    int Lives = 0;     // that have ended
    int Completed = 0; // those of them with an ending
    int LatestYear = 0;
    int Taps = 0;
    int RandomTaps = 0; // those of them made at random
    int Restarts = 0;
    int Stuck = 0;
    std::vector<std::string> Errors;
    std::set<std::string> Screens;
    std::vector<std::string> Unseen; // the screens that the game can open and that were not, once it is over
    std::map<std::string, int> Rewards; // the payments that the ledger has checked, by kind

    bool IsClean() const { return Stuck == 0 && Errors.empty(); }
};

} // namespace Qingya::Playthrough
