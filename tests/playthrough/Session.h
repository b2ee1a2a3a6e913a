#pragma once

#include "framework/ui/UIView.h"
#include "playthrough/Ledger.h"
#include "playthrough/Report.h"
#include "support/driver/VirtualWindow.h"

#include <deque>

namespace Qingya::Playthrough {

struct SessionSettings {
    std::uint64_t Seed = 1;
    float FrameSeconds = 0.1F; // long frames make a life cheap
    int FramesPerDraw = 50;
    Vec2 WindowSize{540, 1080};
    bool WithAds = false;        // as a player who has to sit through them
    std::filesystem::path Shots; // a folder for a picture of each screen
    bool Trace = false;          // prints every tap
};

// The real game from the loader on, offscreen and in virtual time, over a temporary data folder. It passes on
// taps and keeps the report.
class Session : public Tracked {
public:
    explicit Session(SessionSettings settings = {});

    // A restart is both. Between them, the data folder is as the game left it.
    void Quit();
    void Launch();
    const std::filesystem::path& DataFolder() const { return _application.DataFolder(); }

    // Time. A game that asks to quit is started again.
    void Step() { Step(_settings.FrameSeconds); }
    void Step(float frameSeconds);
    void Wait(float seconds);
    double Now() const { return _now; }

    // Input. A tap steps no frame.
    void TapAt(Vec2 point);
    Testing::VirtualWindow& Window() { return _window; }

    // None while the loader runs.
    std::shared_ptr<Velk::UIView> TopScreen() const;
    bool HasSeen(const std::string& screen) const { return _report.Screens.contains(screen); }
    // Those that the game can open, by the names of their templates.
    std::vector<std::string> UnseenScreens() const;
    // Lets the top screen come to rest and saves its picture, if that is wanted and has not been done.
    void Photograph();

    Report& Result() { return _report; }
    // Adds an error, with the taps that led to it.
    void Fail(const std::string& error);

    // After each frame, drawn or not.
    CallbackList<> OnStepped;
    // Just before a tap, with nothing pressed yet.
    CallbackList<> OnTapping;

private:
    void Observe();
    void NoteOpening(const Velk::UIView& screen);
    void CollectErrors();

    SessionSettings _settings;
    Report _report;
    Ledger _ledger;
    Testing::VirtualApplication _application;
    Testing::VirtualWindow _window;

    double _now = 0;
    int _frames = 0;
    int _launches = 0;
    int _latestOpening = 0;
    int _latestEndedLife = 0;
    std::deque<std::string> _trail;
    std::set<std::string> _photographed;
};

} // namespace Qingya::Playthrough
