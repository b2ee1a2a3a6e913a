#pragma once

#include "framework/architecture/Architecture.h"
#include "game/techniques/GongFaSelectSystem.h"

#include <optional>

namespace Qingya::GameLogic {

// Redraws the offer of techniques.
class RefreshGongFaCommand final : public Velk::AbstractCommand {
    void OnExecute() override { GetSystem<GongFaSelectSystem>()->RefreshGongFa(); }
};

// Learns the technique picked. Sending it with none picked is an error.
class OnOkCommand final : public Velk::AbstractCommand {
public:
    explicit OnOkCommand(std::optional<int> selectId) : _selectId(selectId) {}

private:
    void OnExecute() override { GetSystem<GongFaSelectSystem>()->OnComfirm(_selectId.value()); }

    std::optional<int> _selectId;
};

} // namespace Qingya::GameLogic
