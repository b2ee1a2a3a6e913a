#pragma once

#include "platform/core/Task.h"
#include "platform/scene/SceneObject.h"
#include "services/platform/Kits.h"

namespace Qingya::Services {

// Stands in for the ad kit with a countdown card. Waiting it out earns the reward; closing it early does not.
class LocalAdKit final : public IAdKit, public Tracked {
public:
    // The game pays only for a video that took more than ten seconds.
    static constexpr int VideoSeconds = 11;

    void Subscribe(Action<VideoEvent> listener) override { _listeners.Add(std::move(listener)); }
    void LoadAutomatically(const std::vector<std::string>& placementIds) override {
        _placementIds = placementIds;
    }
    void SetChannel(const std::string&) override {}
    void SetDebugLog(bool) override {}
    void Init(const std::string&, const std::string&) override {}
    bool IsVideoReady(const std::string& placementId) override;
    void ShowVideo(const std::string& placementId) override;

private:
    Task<> CountDown();
    void Close();

    CallbackList<VideoEvent> _listeners;
    std::vector<std::string> _placementIds;
    Handle<SceneObject> _card;
    LatestRequest _countdown;
};

} // namespace Qingya::Services
