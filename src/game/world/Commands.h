#pragma once

#include "framework/architecture/Roles.h"
#include "game/start/Contracts.h"

namespace Qingya::GameLogic {

// Pays for the chosen bloodlines, begins a life and saves it.
class CreateNewWorldCommand final : public Velk::AbstractCommand {
public:
    explicit CreateNewWorldCommand(CreateCfg choices) : cfg(std::move(choices)) {}

    CreateCfg cfg;

private:
    void OnExecute() override;
};

// The player wants to end the year; with energy left, IsEnterNextYearEvent asks first. Whether the year may
// end at all is for the sender to check, with WorldSystem::IsCanToNextYear.
class NextYearCommand final : public Velk::AbstractCommand {
    void OnExecute() override;
};

// Begins the next year and saves it.
class IsEnterNextYearCommand final : public Velk::AbstractCommand {
    void OnExecute() override;
};

} // namespace Qingya::GameLogic
