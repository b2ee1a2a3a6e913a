/*
 * Fills one list entry and handles its click. Show stores the jump target at once and starts the
 * icon separately, so the entry can be played before its picture arrives, or if it never does.
 */
#include "services/crosspromo/PushGameItem.h"

#include "platform/core/Log.h"
#include "services/crosspromo/IconDownload.h"

namespace Qingya::Services {

void PushGameItem::Show(std::shared_ptr<HTOriginData> data) {
    _toMiniProgramData = {data->appid, data->page};
    _iconFill.Start(ShowIcon(std::move(data)));
}

Task<> PushGameItem::ShowIcon(std::shared_ptr<HTOriginData> data) {
    if (!data->spIcon) {
        const IconDownload download = co_await IconDownload::From(data->resUrl);
        if (!download.Icon) {
            co_return;
        }
        // Kept in the shared record, so that a later Show of the same data skips the download.
        data->spIcon = download.Icon;
    }
    imgIcon->SetSprite(data->spIcon);
}

void PushGameItem::Play() const {
    _onItemClick();
    Log::Info("即将跳转其他游戏");
    if (_architecture) {
        _architecture->GetUtility<IPushGame>()->NavigateToMiniProgram(_toMiniProgramData);
    }
}

} // namespace Qingya::Services
