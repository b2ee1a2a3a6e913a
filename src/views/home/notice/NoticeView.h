#pragma once

#include "views/common/GameView.h"

#include <string>
#include <string_view>

namespace Qingya::View {

struct NoticeViewParam : Velk::UIViewParam {
    std::string Title;
    std::string Content;
    bool IsNotice = false; // show the server's notice instead
};

struct NoticeViewController final : Velk::UIController {
    Handle<SceneObject> Bg = Bind("Bg");
    Handle<Button> ButtonClose = Bind("Bg/BtnClose");
    Handle<Text> TextTitle = Bind("Bg/Title/Text");
    Handle<ScrollView> Scroll = Bind("Bg/Scroll");
    Handle<Text> TextContent = Bind("Bg/Scroll/Content");
    Handle<SceneObject> Waiting = Bind("Waiting");
    Handle<Button> ButtonCancel = Bind("Waiting/BtnCancel");

    // What stands there when the server has nothing to say.
    std::string DefaultTitle = TextTitle->GetText();
    std::string DefaultContent = TextContent->GetText();
};

// A page of text: the rules that it is handed, or the server's notice for this channel.
class NoticeView final : public Velk::UIViewOf<NoticeViewController, NoticeViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"NoticeView"};

    // What the question mark of a screen opens.
    static void ShowRules(std::string rules);

    // The page when the notice cannot be fetched; what went wrong is in the log.
    static constexpr std::string_view Unreachable = "公告暂时取不到，请检查网络后再来看看。";

private:
    void OnCreate() override;
    void OnShow() override;
    void OnClose() override { _fetching.Cancel(); }

    Task<> FetchNotice();
    void ShowPage(std::string title, std::string content);

    LatestRequest _fetching;
};

} // namespace Qingya::View
