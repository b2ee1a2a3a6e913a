// Measures the whole game beside a bare Qt Quick window, offscreen with the software renderer. Every figure
// is a ratio within one run, so that the machine's speed cancels out. Each measurement runs in a process of
// its own, started from this one, which prints one JSON object; bench/run starts it all.

#include "adventure/combat/Combat.h"
#include "adventure/combat/CombatModel.h"
#include "platform/canvas/Window.h"
#include "platform/canvas/quick/Stage.h"
#include "platform/core/Json.h"
#include "playthrough/Playthrough.h"
#include "playthrough/SensibleHand.h"
#include "simulate/Game.h"
#include "support/platform/Seams.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace Qingya::Measure {
namespace {

using Playthrough::Session;
using Playthrough::SessionSettings;
using Clock = std::chrono::steady_clock;

constexpr double FrameBudget = 1.0 / 60;
constexpr int Launches = 5;
constexpr int Lives = 10;
constexpr int SixFighters = 6;
constexpr std::size_t BattleFramesToTime = 3000; // enough for a steady 99th percentile
constexpr double SecondsToFallIdle = 3;          // the window slows its frames after two still seconds
constexpr double IdleSeconds = 10;
constexpr int FramesPerRareDraw = 1500; // every 25 seconds: what is not looked at need not be drawn often
constexpr std::string_view StillScreen = "AchieveMainView";

double SecondsOf(Clock::duration span) {
    return std::chrono::duration<double>(span).count();
}

// The steady clock is the same in every process of the machine.
double MonotonicSeconds() {
    return SecondsOf(Clock::now().time_since_epoch());
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// In bytes, from the kernel's account of this process: "VmRSS" now, "VmHWM" at the peak.
double Resident(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) * 1024;
        }
    }
    return 0;
}

void Print(const Json& result) {
    fmt::print("{}\n", result.dump());
    std::fflush(stdout);
}

// The folder under which a measured game makes its data and runtime folders, made at the first call.
const std::filesystem::path& Scratch() {
    static const Testing::TemporaryFolder folder;
    return folder.Path();
}

// Ends the process at once, once the figures are out: tearing the game down measures nothing. Only the
// scratch folder is removed first.
[[noreturn]] void Leave(int code) {
    std::error_code ignored;
    std::filesystem::remove_all(Scratch(), ignored);
    std::_Exit(code);
}

// The same surroundings for the bare window as the game's offscreen window sets up for itself.
void SetUpOffscreen() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    setenv("QML_DISABLE_DISK_CACHE", "1", 1);
    setenv("QSG_RENDER_LOOP", "basic", 1);
}

// One background and one Chinese text.
constexpr const char* BareScene = R"(
import QtQuick
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#2b3a3f" }
        GradientStop { position: 1; color: "#d9cfb8" }
    }
    Text { anchors.centerIn: parent; text: "青崖岁时记"; font.family: "LXGW WenKai"; font.pixelSize: 64 }
}
)";

int BareWindow() {
    SetUpOffscreen();
    int count = 1;
    char name[] = "bare";
    char* arguments[] = {name, nullptr};
    const QGuiApplication application(count, arguments);
    QQuickWindow window;
    window.resize(540, 1080);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(BareScene, {});
    auto* scene = qobject_cast<QQuickItem*>(component.create());
    if (!scene) {
        fmt::print(stderr, "{}\n", component.errorString().toStdString());
        return 1;
    }
    scene->setParentItem(window.contentItem());
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        Print({{"first_frame", MonotonicSeconds()}, {"cpu", CpuSeconds()}, {"peak", Resident("VmHWM")}});
        QGuiApplication::quit();
    });
    window.show();
    return QGuiApplication::exec();
}

std::string TopScreenName(const Session& session) {
    const auto screen = session.TopScreen();
    if (!screen) {
        return "Loader";
    }
    const Velk::UIView& view = *screen;
    return TypeName(typeid(view));
}

SessionSettings EveryFrameDrawn() {
    return {.FrameSeconds = FrameBudget, .FramesPerDraw = 1};
}

// From the launch to the loader's first frame, and on to the start screen.
int Launch() {
    Session session(EveryFrameDrawn());
    std::optional<double> firstFrame;
    QObject::connect(&Stage::Current()->View(), &QQuickWindow::frameSwapped, &Stage::Current()->View(),
                     [&] { firstFrame = firstFrame.value_or(MonotonicSeconds()); });
    for (int frame = 0; !firstFrame && frame < 600; ++frame) {
        session.Step();
    }
    Playthrough::SensibleHand(session, 1).PlayUntil([&] {
        return !session.Result().IsClean() || TopScreenName(session) == "StartView";
    });
    if (!firstFrame || !session.Result().IsClean()) {
        return 1;
    }
    Print({{"first_frame", *firstFrame}, {"cpu", CpuSeconds()}});
    Leave(0);
}

int CountFighters() {
    const auto& battle = Simulation::Model<GameLogic::CombatModel>().CurrentCombat;
    return battle ? static_cast<int>(battle->Attacker.FightObjectList.size() +
                                     battle->Defender.FightObjectList.size())
                  : 0;
}

// Notes the first press since it was last reset.
class PressClock final : public QObject {
public:
    explicit PressClock(std::optional<Clock::time_point>& pressed) : _pressed(pressed) {}

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && !_pressed) {
            _pressed = Clock::now();
        }
        return false;
    }

    std::optional<Clock::time_point>& _pressed;
};

double Percentile(std::vector<double> frames, std::size_t percent) {
    std::ranges::sort(frames);
    return frames.empty() ? 0 : frames[frames.size() * percent / 100];
}

// The median too, which tells a slow tail from a frame that is slow throughout.
Json BattleFigures(const std::vector<double>& frames) {
    return {{"battle_frames", frames.size()},
            {"battle_p50", Percentile(frames, 50)},
            {"battle_p99", Percentile(frames, 99)}};
}

// Ten lives, played sensibly: memory at each life's end, the frames of the large battles, and the first
// opening of each screen, every one drawn at once. With onlyBattles, it stops as soon as the battle frames
// are timed, which is quicker to run after a change to drawing.
int TenLives(bool onlyBattles) {
    // Frames as long as the player's. The game does a frame's worth of some things a frame, such as ending
    // one finished sound, so longer frames would leave it with more to do than it ever has.
    Session session({.FrameSeconds = FrameBudget, .FramesPerDraw = FramesPerRareDraw});
    const Playthrough::Report& report = session.Result();
    std::vector<double> memory; // after each life
    double peakOfFirstLife = 0;
    std::vector<double> battleFrames;
    std::map<std::string, double> openings;
    std::set<std::string> seen{"Loader"};

    // A tap is handled as it comes, between frames, so whatever it sets off is timed from the press on.
    Application* hooked = nullptr;
    Clock::time_point frameStart;
    std::optional<Clock::time_point> pressed;
    PressClock pressClock(pressed);
    const auto hook = [&] {
        if (hooked != &App()) {
            hooked = &App();
            App().OnFrame(FramePhase::Input).Add([&] { frameStart = Clock::now(); });
            Stage::Current()->View().installEventFilter(&pressClock);
        }
    };
    hook();
    // In play every frame that changes is drawn, and a player taps only what is on the screen. So what the
    // hand taps on is drawn first, and a screen's opening is not charged with first drawing the one beneath
    // it.
    bool drawn = false; // since the last frame
    const auto draw = [&] {
        session.Window().Draw();
        drawn = true;
    };
    session.OnTapping.Add([&] {
        if (!drawn) {
            draw();
        }
    });
    // A screen shows its content a frame after it has opened, so its opening is the longer of those two
    // frames.
    std::string opening;
    session.OnStepped.Add([&] {
        hook();
        const Clock::time_point start = std::min(frameStart, pressed.value_or(frameStart));
        pressed.reset();
        const std::string screen = TopScreenName(session);
        const bool isNew = seen.insert(screen).second;
        const bool isLargeBattle = screen == "CombatView" && battleFrames.size() < BattleFramesToTime &&
                                   CountFighters() >= SixFighters;
        drawn = false;
        if (isNew || !opening.empty() || isLargeBattle) {
            draw();
        }
        const double frame = SecondsOf(Clock::now() - start);
        if (!opening.empty()) {
            openings[opening] = std::max(openings[opening], frame);
        }
        opening = isNew ? screen : "";
        if (isNew) {
            openings[screen] = frame;
        }
        if (isLargeBattle) {
            battleFrames.push_back(frame);
            if (onlyBattles && battleFrames.size() == BattleFramesToTime) {
                Print(BattleFigures(battleFrames));
                Leave(0);
            }
        }
        if (static_cast<int>(memory.size()) < report.Lives) {
            // A player's window draws in the frame after anything changes, and only a draw lets the toolkit
            // free what it drew of screens that have closed since. Without it, what is read depends on how
            // long ago this run's last rare draw was.
            draw();
            memory.push_back(Resident("VmRSS"));
            fmt::print(stderr, "life {} over, {:.0f} MiB\n", memory.size(), memory.back() / (1 << 20));
            peakOfFirstLife = memory.size() == 1 ? Resident("VmHWM") : peakOfFirstLife;
        }
    });
    Playthrough::PlaySensibly(session, 1, Lives);
    if (!report.IsClean() || memory.size() < static_cast<std::size_t>(Lives)) {
        for (const auto& error : report.Errors) {
            fmt::print(stderr, "{}\n", error);
        }
        return 1;
    }
    Json figures = {{"peak", peakOfFirstLife}, {"memory", memory}, {"openings", openings}};
    figures.update(BattleFigures(battleFrames));
    Print(figures);
    Leave(0);
}

// The achievements left alone in real time: once nothing has moved for a while, the window steps its frames
// slowly and draws none.
int Idle() {
    Session session(EveryFrameDrawn());
    Playthrough::SensibleHand(session, 1).PlayUntil([&] {
        return !session.Result().IsClean() || TopScreenName(session) == "StartView";
    });
    Playthrough::Finger finger(session);
    for (int frame = 0; frame < 600 && TopScreenName(session) != StillScreen; ++frame) {
        finger.Tap("BtnAchievement");
        session.Step();
    }
    session.Wait(1);
    const double start = MonotonicSeconds() + SecondsToFallIdle;
    double cpuAtStart = 0;
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::duration<double>(SecondsToFallIdle)),
                       [&] { cpuAtStart = CpuSeconds(); });
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::duration<double>(SecondsToFallIdle + IdleSeconds)),
                       [] { App().Quit(); });
    int drawn = 0;
    QObject::connect(&Stage::Current()->View(), &QQuickWindow::frameSwapped, &Stage::Current()->View(),
                     [&] { drawn += cpuAtStart > 0 ? 1 : 0; });
    Window::Run();
    const double cpu = CpuSeconds() - cpuAtStart;
    Print({{"cpu", cpu},
           {"seconds", MonotonicSeconds() - start},
           {"screen", TopScreenName(session)},
           {"drawn", drawn}});
    Leave(session.Result().IsClean() ? 0 : 1);
}

// Runs this program again with that argument, and reads what it prints.
struct Child {
    double Started = 0;
    Json Result;
};

Child Run(const char* mode) {
    int output[2];
    if (pipe(output) != 0) {
        throw std::runtime_error("No pipe.");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string self = "/proc/self/exe";
    std::string argument = mode;
    char* arguments[] = {self.data(), argument.data(), nullptr};
    pid_t child = 0;
    Child result{.Started = MonotonicSeconds()};
    if (posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ) != 0) {
        throw std::runtime_error("The measurement could not start.");
    }
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t read = 0; (read = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(read));
    }
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        throw std::runtime_error(fmt::format("The measurement {} failed.", mode));
    }
    // The object is the last line.
    const std::size_t lastLine = text.find_last_not_of('\n');
    result.Result = Json::parse(text.substr(text.rfind('\n', lastLine) + 1));
    return result;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

struct Figure {
    const char* Key;
    const char* What;
    double Limit;
    double Value;
};

int Measure() {
    std::vector<double> bareFrames, bareCpu, barePeak, gameFrames, gameCpu;
    for (int launch = 0; launch < Launches; ++launch) {
        const Child bare = Run("--bare");
        bareFrames.push_back(bare.Result["first_frame"].get<double>() - bare.Started);
        bareCpu.push_back(bare.Result["cpu"].get<double>());
        barePeak.push_back(bare.Result["peak"].get<double>());
        const Child game = Run("--launch");
        gameFrames.push_back(game.Result["first_frame"].get<double>() - game.Started);
        gameCpu.push_back(game.Result["cpu"].get<double>());
    }
    const Json lives = Run("--lives").Result;
    const Json idle = Run("--idle").Result;

    const auto memory = lives["memory"].get<std::vector<double>>();
    std::string slowest;
    double slowestOpening = 0;
    for (const auto& [screen, seconds] : lives["openings"].items()) {
        if (seconds.get<double>() >= slowestOpening) {
            slowest = screen;
            slowestOpening = seconds.get<double>();
        }
    }
    fmt::print("bare window: first frame {:.3f} s, {:.3f} s of CPU, {:.1f} MiB at most\n", Median(bareFrames),
               Median(bareCpu), Median(barePeak) / (1 << 20));
    fmt::print("game: first frame {:.3f} s, {:.3f} s of CPU to the start screen\n", Median(gameFrames),
               Median(gameCpu));
    fmt::print(
        "game: {:.1f} MiB at most in the first life; {:.1f} MiB after life 2, {:.1f} MiB after life {}\n",
        lives["peak"].get<double>() / (1 << 20), memory[1] / (1 << 20), memory.back() / (1 << 20),
        memory.size());
    fmt::print(
        "game: {} frames of six-fighter battles, the median {:.1f} ms, the 99th percentile {:.1f} ms\n",
        lives["battle_frames"].get<int>(), lives["battle_p50"].get<double>() * 1000,
        lives["battle_p99"].get<double>() * 1000);
    fmt::print("game: {} screens opened, the slowest {} in {:.1f} ms\n", lives["openings"].size(), slowest,
               slowestOpening * 1000);
    fmt::print("game: {:.3f} s of CPU in {:.1f} s on {}, {} frames drawn\n", idle["cpu"].get<double>(),
               idle["seconds"].get<double>(), idle["screen"].get<std::string>(), idle["drawn"].get<int>());

    const std::vector<Figure> figures{
        {"first_frame", "launch to the loader's first frame, against the bare window's", 2,
         Median(gameFrames) / Median(bareFrames)},
        {"start_cpu", "CPU time to the start screen, against the bare window's launch", 6,
         Median(gameCpu) / Median(bareCpu)},
        {"peak_memory", "peak resident memory over a life, against the bare window's", 4,
         lives["peak"].get<double>() / Median(barePeak)},
        {"memory_growth", "resident memory after life 10, against life 2", 1.05, memory.back() / memory[1]},
        {"battle_frame", "99th percentile frame of a six-fighter battle, against 1/60 s", 0.5,
         lives["battle_p99"].get<double>() / FrameBudget},
        {"screen_open", "slowest first opening of a screen, against 1/60 s", 3, slowestOpening / FrameBudget},
        {"idle_cpu", "CPU on a screen where nothing moves, against one core", 0.03,
         idle["cpu"].get<double>() / idle["seconds"].get<double>()},
    };
    Json ratios = Json::object();
    bool allWithin = true;
    for (const Figure& figure : figures) {
        const bool within = figure.Value <= figure.Limit;
        allWithin = allWithin && within;
        fmt::print("{:<14} {:>7.3f}  at most {:<5} {}  {}\n", figure.Key, figure.Value, figure.Limit,
                   within ? "ok  " : "MISS", figure.What);
        ratios[figure.Key] = std::round(figure.Value * 1000) / 1000;
    }
    Print(ratios);
    return allWithin ? 0 : 1;
}

} // namespace
} // namespace Qingya::Measure

int main(int argc, char** argv) try {
    using namespace Qingya::Measure;
    const std::string_view mode = argc > 1 ? argv[1] : "";
    // What a measured game writes goes under a folder of this process's own, and a measurement's under its
    // parent's, should it fail before it leaves.
    setenv("TMPDIR", Scratch().c_str(), 1);
    if (mode == "--bare") {
        return BareWindow();
    }
    if (mode == "--launch") {
        return Launch();
    }
    if (mode == "--lives" || mode == "--battles") {
        return TenLives(mode == "--battles");
    }
    if (mode == "--idle") {
        return Idle();
    }
    return Measure();
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
