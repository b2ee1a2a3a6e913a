/*
 * Looks up the row for the id in the parameter and shows its name and description.
 */
#include "views/partner/popups/XinFaDesView.h"

#include "config/ConfigManager.h"

namespace Qingya::View {

void XinFaDesView::OnShow() {
    const auto& row = Config().XinFa.Get(Param().id);
    _controller->TextLeftName->SetText(row.Name);
    _controller->TextDes->SetText(row.Desc);
}

} // namespace Qingya::View
