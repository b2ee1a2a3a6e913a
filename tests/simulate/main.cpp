/*
 * Plays a number of lives of the game and prints a summary of them. main turns the words of the
 * command line into Options, and Simulate compiles the tables and plays one life after another in
 * a Career, all writing to the same Report. The process returns 0 if no life got stuck and no
 * error was counted, 2 after printing the usage for options it can't read, and 1 otherwise, also
 * when a std::exception comes out of Simulate.
 */
#include "config/compiler/TableCompiler.h"
#include "platform/core/Random.h"
#include "simulate/Career.h"

#include <charconv>
#include <chrono>

using namespace Qingya;
using namespace Qingya::Simulation;

namespace {

constexpr std::string_view Usage = R"(Usage: qingya-simulate [options]
  --lives N                  how many lives to play (100)
  --seed S                   the same seed plays the same lives (1)
  --policy sensible|random   who plays (sensible)
  --difficulty D             unlocked for the purpose (1)
  --carry                    keep the rewards and buy upgrades between lives
  --upgraded                 start with every upgrade
  --tables FOLDER            table sources other than the game's own
)";

struct Options {
    int Lives = 100;
    int Seed = 1;
    bool IsRandom = false;
    int Difficulty = 1;
    bool Carries = false;
    bool IsUpgraded = false;
    std::filesystem::path Tables = QINGYA_TABLE_SOURCES;
};

// The whole text must be a number, so "12x" and an empty text are refused. A number that is too
// small is refused after it has been stored, so the caller must drop the options on failure, as
// ReadOptions does.
bool ReadNumber(std::string_view text, int least, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= least;
}

bool ReadOption(std::string_view name, std::string_view value, Options& options) {
    if (name == "--policy") {
        options.IsRandom = value == "random";
        return options.IsRandom || value == "sensible";
    }
    if (name == "--tables") {
        options.Tables = value;
        return true;
    }
    return (name == "--lives" && ReadNumber(value, 1, options.Lives)) ||
           (name == "--seed" && ReadNumber(value, 0, options.Seed)) ||
           (name == "--difficulty" && ReadNumber(value, 1, options.Difficulty));
}

std::optional<Options> ReadOptions(const std::vector<std::string_view>& words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view name = words[i];
        if (name == "--carry") {
            options.Carries = true;
        } else if (name == "--upgraded") {
            options.IsUpgraded = true;
        } else if (++i == words.size() || !ReadOption(name, words[i], options)) {
            // The index has moved on to the value before it is compared, so an option that ends
            // the command line without its value stops here and nothing is read past the end.
            return std::nullopt;
        }
    }
    return options;
}

bool Simulate(const Options& options) {
    const ConfigFiles tables = cfg::CompileTables(cfg::ReadTableSources(options.Tables));
    const auto seed = static_cast<std::uint64_t>(options.Seed);
    // One generator serves all careers, so a new career goes on with the rolls where the last one
    // stopped and doesn't repeat its life.
    const auto rolls = std::make_shared<SeededRandom>(seed);
    // The player gets the complement of the seed, which differs from it for every number.
    const auto player = options.IsRandom ? MakeRandomPlayer(~seed) : MakeSensiblePlayer(~seed);
    const auto start = std::chrono::steady_clock::now();

    Report report;
    std::optional<Career> career;
    bool goesOn = false;
    for (int life = 0; life < options.Lives; ++life) {
        // Without --carry each life starts in a new Career, unlocked and upgraded again. With it
        // the career is kept for as long as PlayLife answers true.
        if (!goesOn) {
            career.emplace(tables, rolls, *player, report);
            career->UnlockDifficulty(options.Difficulty);
            if (options.IsUpgraded) {
                career->GrantEveryUpgrade();
            }
        }
        goesOn = career->PlayLife(options.Difficulty) && options.Carries;
    }

    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    fmt::print("{}\n", report.Summary(elapsed.count()));
    return report.StuckLives() == 0 && report.Errors == 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = ReadOptions({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    try {
        return Simulate(*options) ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
