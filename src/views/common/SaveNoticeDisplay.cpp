/*
 * Takes a waiting save notice from the storage system and shows it as a toast or a dialog. The
 * cause decides which: Saved gives a toast and ends there, so FailureText deals with failures
 * alone.
 */
#include "views/common/SaveNoticeDisplay.h"

#include "game/storage/GameStorageSystem.h"
#include "views/common/ComWindowView.h"
#include "views/common/Phrases.h"

namespace Qingya::View {
namespace {

std::string FailureText(const GameLogic::SaveNotice& notice) {
    // A failure other than these two gets the general wording.
    const char* cause = notice.Cause == Velk::SaveResult::DiskFull            ? "磁盘已满"
                        : notice.Cause == Velk::SaveResult::FolderNotWritable ? "存档文件夹无法写入"
                                                                              : "存档出了差错";
    // With a KeptYear of 12 the text names 第12年 as safely stored; without one it says just that
    // progress stays in memory.
    const std::string kept = notice.KeptYear ? fmt::format("存档里稳妥保存的是{}，此后的进度暂存于内存。",
                                                           YearText(*notice.KeptYear))
                                             : std::string("此后的进度暂存于内存。");
    return fmt::format("<size=48>{}，未能存档。\n{}\n游戏照常进行，下次存档时会再试。</size>", cause, kept);
}

} // namespace

void ShowSaveNotice(GameLogic::GameStorageSystem& storage) {
    const std::optional<GameLogic::SaveNotice> notice = storage.TakeSaveNotice();
    if (!notice) {
        return;
    }
    if (notice->Cause == Velk::SaveResult::Saved) {
        Velk::UI().ShowToast(notice->KeptYear
                                 ? fmt::format("存档已恢复，此生稳妥保存到{}", YearText(*notice->KeptYear))
                                 : std::string("存档已恢复"));
        return;
    }
    // The confirm action is empty but present, because a button whose optional has no value is
    // hidden. Its click then does nothing but close the dialog.
    Velk::UI().OpenView<ComWindowView>({.TitleText = "存档失败",
                                        .ContentText = FailureText(*notice),
                                        .ConfirmText = "知道了",
                                        .OnConfirmAction = Action<>()});
}

} // namespace Qingya::View
