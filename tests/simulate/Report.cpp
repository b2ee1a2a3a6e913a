/*
 * Boils the outcomes, measurements and seen story rows of a run down to one line of JSON. Summary
 * goes through the lives once, in the order in which they were lived, and then compares the seen
 * rows with the story tables. A life falls under completed, dead or stuck, and its end year enters
 * the median whichever it was.
 */
#include "simulate/Report.h"

#include "config/ConfigManager.h"
#include "platform/core/Json.h"

namespace Qingya::Simulation {
namespace {

// By then, a player who keeps the rewards should mostly win.
constexpr std::size_t FirstSeasonedLife = 10;

// Halves round away from zero: 2.25 becomes 2.3.
double Tenths(double value) {
    return std::round(value * 10) / 10;
}

// Sorts its own copy, so the caller's order survives. With three values both indices are 1, and
// with four they are 1 and 2, whose mean is taken. The list must hold at least one value, as
// size() - 1 would wrap around.
double Median(std::vector<float> values) {
    std::ranges::sort(values);
    return Tenths((values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2);
}

std::vector<int> StoryRowIds() {
    std::vector<int> ids;
    const auto add = [&](const auto&... tables) {
        (std::ranges::transform(tables.DataList(), std::back_inserter(ids),
                                [](const auto& row) { return row.ID; }),
         ...);
    };
    // The ids of all five tables are later looked up in a single set, so an id found in two tables
    // would count twice, as seen or as unseen.
    add(Config().PlotStart, Config().PlotWorld, Config().PlotPartner, Config().PlotSubBuilding,
        Config().PlotEnd);
    return ids;
}

} // namespace

int Report::StuckLives() const {
    return static_cast<int>(std::ranges::count_if(Lives, &Outcome::IsStuck));
}

std::string Report::Summary(double seconds) const {
    // Starts the endings at zero, so that one that nobody reached still shows up.
    std::map<std::string, int> endings{{"One", 0}, {"Two", 0}, {"Three", 0}, {"Four", 0}};
    std::map<int, int> deaths;
    std::vector<float> endYears;
    int completed = 0;
    int completedSeasoned = 0;
    for (const Outcome& life : Lives) {
        endYears.push_back(static_cast<float>(life.EndYear));
        if (life.Ending) {
            ++endings[std::string(EnumName(*life.Ending))];
            ++completed;
            // The year of this life is already in the list, so its size is the life's number,
            // counted from one.
            completedSeasoned += endYears.size() >= FirstSeasonedLife ? 1 : 0;
        } else if (!life.IsStuck) {
            ++deaths[life.EndYear];
        }
    }

    std::vector<int> unseen = StoryRowIds();
    const std::size_t storyRows = unseen.size();
    // Only ids from the tables are counted, so a seen id that they lack does not raise the number
    // of rows seen.
    std::erase_if(unseen, [this](int id) { return SeenStoryRows.contains(id); });

    Json summary{{"lives", Lives.size()},
                 {"completed", completed},
                 {"stuck", StuckLives()},
                 {"errors", Errors},
                 {"median_end_year", Median(endYears)},
                 {"endings", endings},
                 {"longest_battle_s", Tenths(LongestBattle)},
                 {"completed_from_tenth_life", completedSeasoned},
                 {"lives_per_s", Tenths(static_cast<double>(Lives.size()) / seconds)},
                 {"deaths_by_year", Json::object()},
                 {"story_rows", storyRows},
                 {"story_rows_seen", storyRows - unseen.size()},
                 {"unseen_story_rows", unseen}};
    for (const auto& [year, count] : deaths) {
        summary["deaths_by_year"][std::to_string(year)] = count;
    }
    // The key for the medians appears only if something was measured. No list here is empty, since
    // Note creates one by adding to it.
    for (const auto& [dungeonId, measurements] : Measurements) {
        for (const auto& [name, values] : measurements) {
            summary["dungeon_medians"][std::to_string(dungeonId)][name] = Median(values);
        }
    }
    return summary.dump();
}

} // namespace Qingya::Simulation
