#pragma once

#include "config/ConfigManager.h"
#include "platform/widgets/Widgets.h"

namespace Qingya::View {

struct HistoryItem final : Component {
    Handle<Text> Content = Bind("TextContent");
};

// What has passed between the player and a partner. Its items are ids of the partner's story steps.
class PartnerHistoryListAdapter final : public ListAdapter<int, HistoryItem> {
    void BindCell(HistoryItem& cell, const int& plotId, int) override {
        cell.Content->SetText(Config().PlotPartner.Get(plotId).Content);
    }
};

} // namespace Qingya::View
