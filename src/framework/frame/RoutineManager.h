#pragma once

#include "framework/singleton/SceneSingleton.h"
#include "platform/core/Task.h"

#include <map>
#include <string>

namespace Qingya::Velk {

// Runs routines that outlive whoever started them, under ids by which anyone can stop them.
class RoutineManager final : public SceneSingleton<RoutineManager> {
public:
    // Starts the routine, then stops the one that had this id before.
    TaskHandle StartRoutineById(Task<> routine, const std::string& id);

    // An id stays known after its routine has ended; an unknown one is a warning.
    void StopRoutineById(const std::string& id);

private:
    std::map<std::string, TaskHandle> _routines;
};

} // namespace Qingya::Velk
