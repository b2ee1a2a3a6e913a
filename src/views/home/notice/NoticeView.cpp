/*
 * Shows one page of text, either handed in through the parameters or fetched from the server, with
 * a waiting panel during the fetch. OnShow picks the source, and both paths end in ShowPage, which
 * swaps the waiting panel for the page.
 */
#include "views/home/notice/NoticeView.h"

#include "game/helpers/StaticHelper.h"
#include "services/cloud/CloudService.h"
#include "services/platform/PluginBridgeService.h"

namespace Qingya::View {

void NoticeView::ShowRules(std::string rules) {
    UI().OpenView<NoticeView>({.Title = "规则", .Content = std::move(rules)});
}

void NoticeView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonClose->OnClick.Set({this, &UIView::Close});
    _controller->ButtonCancel->OnClick.Set({this, &UIView::Close});
}

void NoticeView::OnShow() {
    if (Param().IsNotice) {
        _fetching.Start(FetchNotice());
    } else {
        // Stops an earlier fetch, whose late reply would otherwise replace the text shown here.
        _fetching.Cancel();
        ShowPage(Param().Title, Param().Content);
    }
}

Task<> NoticeView::FetchNotice() {
    _controller->Bg->SetActive(false);
    _controller->Waiting->SetActive(true);
    co_await StaticHelper::checkNetCan();
    const auto reply =
        co_await Services::CloudService::GetNotice(Services::PluginBridgeService::GetChannel());
    // Must be tested before the general failure below, which would put the raw error message on
    // the page.
    if (reply.errorCode == Services::ErrorCode::ClientException) {
        // The client's own failures carry the log's words, and the log has them already.
        ShowPage(_controller->DefaultTitle, std::string(Unreachable));
    } else if (!reply.Succeeded()) {
        ShowPage(_controller->DefaultTitle, reply.errorMessage);
    } else if (reply.info) {
        ShowPage(reply.info->title, reply.info->content);
    } else {
        ShowPage(_controller->DefaultTitle, _controller->DefaultContent);
    }
}

void NoticeView::ShowPage(std::string title, std::string content) {
    _controller->TextTitle->SetText(std::move(title));
    _controller->TextContent->SetText(std::move(content));
    _controller->Waiting->SetActive(false);
    _controller->Bg->SetActive(true);
    // Returns to the top, since the scroll view may still stand where the last text was left.
    _controller->Scroll->SetOffset({});
}

} // namespace Qingya::View
