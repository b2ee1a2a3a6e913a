/*
 * Types the opening story character by character and then hands over to character creation.
 * Typing, page turns and the handover all run through _typing, and _isShowAllText tells Continue
 * whether a tap completes the page or turns it.
 */
#include "views/home/opening/StartPlotView.h"

#include "game/plots/StartPlotSystem.h"
#include "platform/core/Strings.h"
#include "views/home/creation/CreateRoleView.h"

namespace Qingya::View {
namespace {

constexpr float SecondsPerCharacter = 0.1F;

} // namespace

void StartPlotView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonSkip->OnClick.Set([this] { _typing.Start(GoToCreation()); });
    _controller->ButtonContinue->OnClick.Set({this, &StartPlotView::Continue});
}

void StartPlotView::OnShow() {
    _typing.Start(ShowPlot(_currentPage));
}

// Completes the page that is being typed, or turns a complete one.
void StartPlotView::Continue() {
    // While page 1 is being typed, a tap keeps the number at 1 and sets the flag, so the page
    // appears whole. The next tap moves to 2 and clears the flag, so page 2 is typed.
    _currentPage += _isShowAllText ? 1 : 0;
    _isShowAllText = !_isShowAllText;
    _typing.Start(ShowPlot(_currentPage));
}

Task<> StartPlotView::ShowPlot(int pageNum) {
    _controller->PlotContent->SetText({});
    const auto* page = GetSystem<StartPlotSystem>()->GetStartPlotByPageNum(pageNum);
    if (!page) {
        co_return co_await GoToCreation();
    }
    std::string typed;
    for (const auto* paragraph : *page) {
        for (int count = 1; !_isShowAllText && count <= CharacterCount(paragraph->Content); ++count) {
            _controller->PlotContent->SetText(typed +
                                              std::string(FirstCharacters(paragraph->Content, count)));
            co_await Delay(SecondsPerCharacter);
        }
        typed += paragraph->Content + "\n\n";
    }
    _controller->PlotContent->SetText(typed);
    _isShowAllText = true;
}

// Stays until the next screen is there, so that the start screen does not show in between.
Task<> StartPlotView::GoToCreation() {
    // A further tap on Continue would restart _typing and so disturb this handover while the next
    // view is opening.
    _controller->ButtonContinue->OnClick.Clear();
    co_await UI().OpenView<CreateRoleView>();
    Close();
}

} // namespace Qingya::View
