/*
 * Groups the opening story's rows by PageNum, keeping table order within a page, and passes the
 * watched flag on to StartPlotModel.
 */
#include "game/plots/StartPlotSystem.h"

#include "config/ConfigManager.h"
#include "game/plots/StartPlotModel.h"

namespace Qingya::GameLogic {

void StartPlotSystem::OnInit() {
    for (const auto& row : Config().PlotStart.DataList()) {
        _plotStartCfg[row.PageNum].push_back(&row);
    }
}

void StartPlotSystem::SetPlotStatus(bool status) {
    GetModel<StartPlotModel>()->SetWatchStatus(status);
}

} // namespace Qingya::GameLogic
