#include "framework/frame/UpdateManager.h"

namespace Qingya::Velk::UpdateProviderExtension {
namespace {

void TellManager(auto operation, const Action<>& handler) {
    if (UpdateManager* manager = UpdateManager::Instance()) {
        (manager->*operation)(handler);
    }
}

} // namespace

void AddUpdateListener(const Action<>& handler) {
    TellManager(&UpdateManager::AddUpdateListener, handler);
}

void RemoveUpdateListener(const Action<>& handler) {
    TellManager(&UpdateManager::RemoveUpdateListener, handler);
}

void AddLateUpdateListener(const Action<>& handler) {
    TellManager(&UpdateManager::AddLateUpdateListener, handler);
}

void RemoveLateUpdateListener(const Action<>& handler) {
    TellManager(&UpdateManager::RemoveLateUpdateListener, handler);
}

void AddFixedUpdateListener(const Action<>& handler) {
    TellManager(&UpdateManager::AddFixedUpdateListener, handler);
}

void RemoveFixedUpdateListener(const Action<>& handler) {
    TellManager(&UpdateManager::RemoveFixedUpdateListener, handler);
}

} // namespace Qingya::Velk::UpdateProviderExtension
