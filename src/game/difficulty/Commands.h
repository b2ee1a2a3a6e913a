#pragma once

#include "game/difficulty/DifficultModel.h"

namespace Qingya::GameLogic {

// Chooses the difficulty of the next life.
class DifficultCommand final : public Velk::AbstractCommand {
public:
    explicit DifficultCommand(int level) : diff(level) {}

    int diff;

private:
    void OnExecute() override { GetModel<DifficultModel>()->SetCurSelect(diff); }
};

} // namespace Qingya::GameLogic
