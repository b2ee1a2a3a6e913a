/*
 * Plays the game from the command line and tells how it went. The words become one set of options,
 * a session is launched with them, and the random or the sensible player drives it while the
 * session fills its report. The session is quit before the report is copied out, since quitting
 * closes the ledger and collects the last errors. Errors go to stderr and a single line of JSON to
 * stdout, so a script can read the summary alone. The exit code is 0 for a clean report, 1 for any
 * other and 2 for options that can't be read.
 */
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "playthrough/Playthrough.h"

#include <fmt/ranges.h>

using namespace Qingya;
using namespace Qingya::Playthrough;

namespace {

constexpr std::string_view Usage = R"(Usage: qingya-playthrough [options]
  --seed S                 the same seed plays the same game (1)
  --mode sensible|random   who plays (sensible)
  --lives N                sensible: how many lives to play (until one has an ending)
  --taps N                 random: how many random taps to make (10000)
  --shots FOLDER           saves a picture of each screen
  --ads                    as a player who has to sit through the ads
  --every-screen           fails unless every screen that the game can open has been opened
  --trace                  prints every tap
)";

// Drawing is the dearest part of a game that nobody looks at.
constexpr Vec2 SmallWindow{270, 540};
// At the default 0.1 seconds a frame, one drawing in 25 seconds of game time instead of one in 5.
constexpr int FramesPerRareDraw = 250;

struct Options {
    SessionSettings Session;
    bool IsRandom = false;
    std::optional<int> Lives;
    int Taps = 10'000;
    bool EveryScreen = false;
};

bool ReadOption(std::string_view name, std::string_view value, Options& options) {
    // Parsed before the name is known. An empty optional compares as less than any number, so a
    // value that is no number fails the checks below just as -5 does, and the option is refused.
    const std::optional<int> number = ParseInt(value);
    if (name == "--mode" && (value == "sensible" || value == "random")) {
        options.IsRandom = value == "random";
    } else if (name == "--shots") {
        options.Session.Shots = value;
    } else if (name == "--seed" && number >= 0) {
        options.Session.Seed = static_cast<std::uint64_t>(*number);
    } else if (name == "--lives" && number >= 0) {
        options.Lives = number;
    } else if (name == "--taps" && number >= 0) {
        options.Taps = *number;
    } else {
        return false;
    }
    return true;
}

std::optional<Options> ReadOptions(const std::vector<std::string_view>& words) {
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string_view name = *word;
        if (name == "--ads") {
            options.Session.WithAds = true;
        } else if (name == "--trace") {
            options.Session.Trace = true;
        } else if (name == "--every-screen") {
            // An option with a value moves on to the next word itself. If there is none, the end
            // is noticed before the word is read, and returning at once keeps the loop from
            // stepping past it.
            options.EveryScreen = true;
        } else if (++word == words.end() || !ReadOption(name, *word, options)) {
            return std::nullopt;
        }
    }
    // Waits until all words are read, as --shots may come last. Pictures need the full window.
    if (options.Session.Shots.empty()) {
        options.Session.FramesPerDraw = FramesPerRareDraw;
        options.Session.WindowSize = SmallWindow;
    }
    return options;
}

Report Play(const Options& options) {
    Session session(options.Session);
    try {
        if (options.IsRandom) {
            PlayRandomly(session, options.Session.Seed, options.Taps);
        } else {
            PlaySensibly(session, options.Session.Seed, options.Lives);
        }
    } catch (const std::exception& failure) {
        // An exception ends the play but not the report: it is noted as an error, with the latest
        // taps, and the summary still comes out.
        session.Fail(failure.what());
    }
    Report& report = session.Result();
    report.Unseen = session.UnseenScreens();
    if (options.EveryScreen && !report.Unseen.empty()) {
        session.Fail(fmt::format("Never opened: {}.", fmt::join(report.Unseen, ", ")));
    }
    session.Quit();
    return session.Result();
}

} // namespace

int main(int argc, char** argv) {
    const auto options = ReadOptions({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    const Report report = Play(*options);
    for (const std::string& error : report.Errors) {
        fmt::print(stderr, "{}\n", error);
    }
    const Json summary{
        {"lives", report.Lives},     {"completed", report.Completed},    {"latest_year", report.LatestYear},
        {"taps", report.Taps},       {"random_taps", report.RandomTaps}, {"restarts", report.Restarts},
        {"stuck", report.Stuck},     {"errors", report.Errors.size()},   {"rewards_checked", report.Rewards},
        {"screens", report.Screens}, {"unseen", report.Unseen}};
    fmt::print("{}\n", summary.dump());
    return report.IsClean() ? 0 : 1;
}
