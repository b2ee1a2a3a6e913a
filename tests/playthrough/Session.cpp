#include "playthrough/Session.h"

#include "app/Game.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/Pointer.h"
#include "services/loader/Loader.h"
#include "services/local/LocalBackend.h"
#include "simulate/Game.h"
#include "views/home/main/MainView.h"

#include <fmt/ranges.h>

namespace Qingya::Playthrough {
namespace {

constexpr int UserWhoWatchesAds = 7;
constexpr std::size_t TapsRemembered = 8;
constexpr float SecondsToComeToRest = 2;

// The screens that the game has and never opens.
constexpr auto NeverOpened = std::to_array<std::string_view>({
    "GMView",       // a developer's console, which no control leads to
    "GamePushView", // the framework's more-games list: the game has its own
    "PushGameView", // behind the more-games buttons, which show only while the cross-promotion service offers
                    // games, and the one that the game comes with offers none
});

// Asking the manager itself would make one before the game does.
Velk::UIManager::Views OpenScreens() {
    const auto manager = Velk::SceneSingletonSlot<Velk::UIManager>::Get();
    return manager ? manager->SortedViews() : Velk::UIManager::Views();
}

std::string ClassName(const Velk::UIView& screen) {
    return TypeName(typeid(screen));
}

} // namespace

Session::Session(SessionSettings settings)
    : _settings(std::move(settings)),
      _ledger(_report, {this, &Session::Fail}),
      _application({}, _settings.Seed),
      _window(_application, _settings.WindowSize) {
    Launch();
}

void Session::Quit() {
    _ledger.Close();
    _application.Quit();
    CollectErrors();
}

void Session::Launch() {
    if (_launches++ > 0) {
        Quit();
        _application.Restart();
        _window.Open();
        _trail.emplace_back("(restart)");
        ++_report.Restarts;
    }
    _latestOpening = 0;
    if (_settings.WithAds) {
        Services::LocalBackendSetting::Instance().userId = UserWhoWatchesAds;
    }
    // The window steps frames of its own for a drag or a key.
    App().OnFrame(FramePhase::Draw).Add({this, &Session::Observe});
    // As the game does before it opens its window.
    Services::Loader::CheckOwnFiles();
    StartGame();
    _report.Screens.insert("Loader");
}

void Session::Step(float frameSeconds) {
    App().Step(frameSeconds);
    _now += frameSeconds;
    if (++_frames % _settings.FramesPerDraw == 0) {
        _window.Draw();
    }
    CollectErrors();
    OnStepped();
    if (App().IsQuitRequested()) {
        Launch();
    }
}

void Session::Wait(float seconds) {
    for (const double end = _now + seconds; _now < end;) {
        Step();
    }
}

void Session::TapAt(Vec2 point) {
    const Handle<SceneObject> target = Pointer::TargetAt(point);
    _trail.push_back(target ? ReplaceAll(target->Path(), "UIManager/UIRoot/SafeArea/", "") : "(nothing)");
    if (_settings.Trace) {
        fmt::print(stderr, "{:.1f} {}\n", _now, _trail.back());
    }
    while (_trail.size() > TapsRemembered) {
        _trail.pop_front();
    }
    if (const auto screen = target ? target->GetComponentInParent<Velk::UIController>() : nullptr) {
        _ledger.NoteTapOn(screen->Object().Name());
    }
    ++_report.Taps;
    OnTapping();
    _window.Click(point);
    Observe();
}

std::shared_ptr<Velk::UIView> Session::TopScreen() const {
    const auto screens = OpenScreens();
    return screens.empty() ? nullptr : screens.front();
}

std::vector<std::string> Session::UnseenScreens() const {
    std::vector<std::string> unseen;
    // A screen's template is named after it; the loader's pages and the pieces of screens are not views.
    for (const AssetLocation& asset : Assets().WithLabel("screens")) {
        if (asset.Type == AssetType::Template && asset.Key.ends_with("View") && !HasSeen(asset.Key) &&
            std::ranges::find(NeverOpened, asset.Key) == NeverOpened.end()) {
            unseen.push_back(asset.Key);
        }
    }
    std::ranges::sort(unseen);
    return unseen;
}

void Session::Photograph() {
    const auto screen = TopScreen();
    const std::string name = screen ? ClassName(*screen) : "Loader";
    if (_settings.Shots.empty() || _photographed.contains(name)) {
        return;
    }
    Wait(SecondsToComeToRest);
    if (TopScreen() != screen) {
        return Photograph();
    }
    std::filesystem::create_directories(_settings.Shots);
    _window.SaveScreenshot(_settings.Shots / (name + ".png"));
    _photographed.insert(name);
}

void Session::Fail(const std::string& error) {
    _report.Errors.push_back(
        fmt::format("{}\n    after {} taps: {}", error, _report.Taps, fmt::join(_trail, ", ")));
}

void Session::Observe() {
    _ledger.Audit();
    // Every opening takes the next sorting order.
    const int known = _latestOpening;
    for (const auto& screen : OpenScreens()) {
        if (screen->SortingOrder() > known) {
            _latestOpening = std::max(_latestOpening, screen->SortingOrder());
            NoteOpening(*screen);
        }
    }
}

void Session::NoteOpening(const Velk::UIView& screen) {
    const std::string name = ClassName(screen);
    _report.Screens.insert(name);
    if (const auto* main = screen.FindParam<View::MainViewParam>(); main && main->IsNew) {
        ++_report.LivesBegun;
    }
    if ((name == "HeavenView" || name == "FinishView") && _latestEndedLife != _report.LivesBegun) {
        _latestEndedLife = _report.LivesBegun;
        ++_report.Lives;
        _report.Completed += name == "FinishView" ? 1 : 0;
    }
    if (name == "PlotView") {
        _report.LatestYear = std::max(_report.LatestYear, Simulation::Year());
    }
    _ledger.NoteOpening(screen);
}

void Session::CollectErrors() {
    for (const std::string& error : _application.TakeErrors()) {
        Fail(error);
    }
    // Left alone they would pile up, and count as the game's memory.
    _application.TakeWarnings();
    _application.TakeInfos();
}

} // namespace Qingya::Playthrough
