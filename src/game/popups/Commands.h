/*
 * Lets code that sends commands close the open common dialogs through an event.
 */
#pragma once

#include "framework/architecture/Roles.h"
#include "game/popups/Events.h"

namespace Qingya::GameLogic {

class ExitComWindowViewCommand final : public Velk::AbstractCommand {
    void OnExecute() override { SendEvent<ExitComWindowViewEvent>(); }
};

} // namespace Qingya::GameLogic
