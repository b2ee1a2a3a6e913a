#include "views/home/guidance/NewPeopleHelpView.h"

#include "config/ConfigManager.h"
#include "game/guidance/NewComerSystem.h"
#include "platform/core/Strings.h"

namespace Qingya::View {

void NewPeopleHelpView::OnCreate() {
    UIView::OnCreate();
    _controller->Button->OnClick.Set({this, &NewPeopleHelpView::TurnPage});
}

void NewPeopleHelpView::TurnPage() {
    const auto* page = GetSystem<NewComerSystem>()->GetCurrGuidance(Param().Type);
    if (!page) {
        Close();
        return;
    }
    // A space in Chinese text is no place to break a line.
    _controller->TextContent->SetText(ReplaceAll(page->ContentText, " ", "\u00A0"));
    _controller->TextBtn->SetText(page->ButonText);
    // The image holds the only share in its picture, so this frees the last page's.
    _controller->BgIcon->SetSprite(page->BgIcon);
}

} // namespace Qingya::View
