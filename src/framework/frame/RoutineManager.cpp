#include "framework/frame/RoutineManager.h"

namespace Qingya::Velk {

TaskHandle RoutineManager::StartRoutineById(Task<> routine, const std::string& id) {
    TaskHandle started = Detach(*this, std::move(routine));
    std::exchange(_routines[id], started).Stop();
    return started;
}

void RoutineManager::StopRoutineById(const std::string& id) {
    if (const auto entry = _routines.extract(id)) {
        entry.mapped().Stop();
    } else {
        Log::Warning("未找到协程: '{}'", id);
    }
}

} // namespace Qingya::Velk
