#pragma once

#include "game/start/StartModel.h"

namespace Qingya::GameLogic {

// Today's notice has been shown.
class StartCommand final : public Velk::AbstractCommand {
public:
    explicit StartCommand(DateTime time) : Time(time) {}

    DateTime Time;

private:
    void OnExecute() override { GetModel<StartModel>()->SetTime(Time); }
};

} // namespace Qingya::GameLogic
