#pragma once

#include "framework/singleton/SceneSingleton.h"
#include "services/platform/Kits.h"

namespace Qingya::Services {

// Asks the compliance kit whether the player may play, and tells it for the rest of the run when they do.
class AntiAddictionService final : public Velk::SceneSingleton<AntiAddictionService> {
public:
    // startGame runs when the kit lets the player in, which may be never.
    void Startup(const std::string& userIdentifier, const Action<>& startGame);

    // The callback hears every code and message of the kit.
    void Startup(const std::string& userIdentifier, const IComplianceKit::Callback& callback);

    int RemainingTime() const { return _kit->RemainingTime(); }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused);

    std::shared_ptr<IComplianceKit> _kit = Global<Kits>().Compliance;
};

} // namespace Qingya::Services
