#pragma once

#include "platform/core/Application.h"
#include "platform/core/Task.h"
#include "services/cloud/CloudEnums.h"

#include <string>

namespace Qingya::GameLogic {

// What the whole game shares and knows before its architecture exists.
class StaticHelper {
public:
    static StaticHelper& Instance() { return Global<StaticHelper>(); }

    // Pauses nest: game time stands still until each has been matched by a resume.
    void SetPause(bool pause);
    // Forgets the pauses without touching the time scale.
    void ResetPause() { _bPause = 0; }
    bool Paused() const { return _bPause > 0; }

    // Covers the screen with the busy overlay, or uncovers it.
    static void ShowBlock(bool show, bool canAutoHide);

    // Waits, however long it takes, until the network is there, and then for one more frame.
    static Task<> checkNetCan();

    // Who is logged in. Every save record is stamped with `uid` and tested against it.
    std::string uid;
    std::string authId;
    Services::AuthSource authSource = Services::AuthSource::Visitor;

    // The cloud's switches.
    bool BredeemCode = false; // the settings offer to redeem a code
    bool BFreeAD = false;     // every ad offer pays at once

    // Read by the busy overlay: whether it closes by itself after a while.
    bool BlockCanAutoHide = true;

private:
    int _bPause = 0;
};

} // namespace Qingya::GameLogic
