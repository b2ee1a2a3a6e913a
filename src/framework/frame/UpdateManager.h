#pragma once

#include "framework/singleton/SceneSingleton.h"

namespace Qingya::Velk {

// Lets plain objects take part in the frame: each update, after all updates, and each fixed step.
class UpdateManager final : public SceneSingleton<UpdateManager> {
public:
    void AddUpdateListener(Action<> handler) { _updateList.Add(std::move(handler)); }
    void RemoveUpdateListener(const Action<>& handler) { _updateList.Remove(handler); }
    void AddLateUpdateListener(Action<> handler) { _lateUpdateList.Add(std::move(handler)); }
    void RemoveLateUpdateListener(const Action<>& handler) { _lateUpdateList.Remove(handler); }
    void AddFixedUpdateListener(Action<> handler) { _fixedUpdateList.Add(std::move(handler)); }
    void RemoveFixedUpdateListener(const Action<>& handler) { _fixedUpdateList.Remove(handler); }

private:
    void OnEnable() override {
        App().OnFrame(FramePhase::FixedUpdate).Add({this, &UpdateManager::FixedUpdate});
    }
    void OnDisable() override {
        App().OnFrame(FramePhase::FixedUpdate).Remove({this, &UpdateManager::FixedUpdate});
    }
    void Update() override { _updateList(); }
    void LateUpdate() override { _lateUpdateList(); }
    void FixedUpdate() { _fixedUpdateList(); }

    CallbackList<> _updateList;
    CallbackList<> _lateUpdateList;
    CallbackList<> _fixedUpdateList;
};

// The same operations, safe to call while the application quits: they then do nothing.
namespace UpdateProviderExtension {

void AddUpdateListener(const Action<>& handler);
void RemoveUpdateListener(const Action<>& handler);
void AddLateUpdateListener(const Action<>& handler);
void RemoveLateUpdateListener(const Action<>& handler);
void AddFixedUpdateListener(const Action<>& handler);
void RemoveFixedUpdateListener(const Action<>& handler);

} // namespace UpdateProviderExtension
} // namespace Qingya::Velk
