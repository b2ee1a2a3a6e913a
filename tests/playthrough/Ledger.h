#pragma once

#include "framework/event/TypeEventSystem.h"
#include "framework/ui/UIView.h"
#include "playthrough/Report.h"

#include <optional>

namespace Qingya::Playthrough {

// Sees to it that no reward is paid twice. It keeps its own books of what fell due (a life's end, a level, a
// chest, a year's story), watches the player's holdings grow, and complains of a payment that nothing is left
// to account for.
class Ledger {
public:
    Ledger(Report& report, Action<const std::string&> complain)
        : _report(report), _complain(std::move(complain)) {}

    // The books open with the start screen. A restart takes the life back to its last save, so closing them
    // forgets what was paid within the life.
    void NoteOpening(const Velk::UIView& screen);
    void Close();

    // A gain is put down to the screen that was tapped last.
    void NoteTapOn(std::string screen) { _tapped = std::move(screen); }
    void Audit();

private:
    struct Holdings {
        int Currency = 0; // soul and blood stones
        int Treasures = 0;
        int Stars = 0; // of the hero's techniques
        int Energy = 0;
        int Year = 0;
    };
    using Book = std::set<std::string>;

    static Holdings Count();
    void Listen();
    template <class Event>
    void On(Action<const Event&> handler);
    void AuditEquipment();

    // For what has one occasion only, and for what is announced each time that it falls due.
    void PayOnce(Book& book, const std::string& kind, const std::string& occasion);
    void PayOwed(const std::string& kind);

    Report& _report;
    Action<const std::string&> _complain;
    std::optional<Holdings> _held; // none while the books are closed
    std::string _tapped;
    Book _forGood;
    Book _inThisLife;
    Book _inThisRun;
    std::map<std::string, int> _owed;
    bool _isPayingStory = false;
};

} // namespace Qingya::Playthrough
