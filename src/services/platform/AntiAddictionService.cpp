/*
 * Asks the compliance kit whether a player may play and reports the play back to it. Startup gives
 * the kit a callback before starting the check; MayPlay then enters the game, and StartAfresh
 * repeats the whole check with the same user and startGame. Later pauses and resumes are passed
 * on, and OnDestroy ends the session.
 */
#include "services/platform/AntiAddictionService.h"

#include "services/cloud/TapTapService.h"

namespace Qingya::Services {

void AntiAddictionService::Startup(const std::string& userIdentifier, const Action<>& startGame) {
    Startup(userIdentifier, [userIdentifier, startGame](int code, const std::string&) {
        if (code == IComplianceKit::MayPlay) {
            startGame();
        } else if (code == IComplianceKit::StartAfresh && Instance()) {
            // The kit may call after this service has gone, so the instance is looked up anew
            // instead of captured.
            Instance()->Startup(userIdentifier, startGame);
        }
    });
}

void AntiAddictionService::Startup(const std::string& userIdentifier,
                                   const IComplianceKit::Callback& callback) {
    // The kit owns this callback, so it is there whenever the callback runs.
    _kit->Init({.GameId = TapTapServiceSetting::Instance().AppId},
               [&kit = *_kit, callback](int code, std::string message) {
                   if (code == IComplianceKit::MayPlay) {
                       kit.EnterGame();
                   }
                   callback(code, std::move(message));
               });
    _kit->Startup(userIdentifier);
}

void AntiAddictionService::Awake() {
    App().OnPause.Add({this, &AntiAddictionService::OnApplicationPause});
}

void AntiAddictionService::OnDestroy() {
    _kit->Exit();
    SceneSingleton::OnDestroy();
}

void AntiAddictionService::OnApplicationPause(bool paused) {
    paused ? _kit->LeaveGame() : _kit->EnterGame();
}

} // namespace Qingya::Services
