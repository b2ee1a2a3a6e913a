// The loader's last steps: the content update, and the way into the game's scene.

#include "framework/manager/ResManager.h"
#include "platform/web/Web.h"
#include "services/loader/Loader.h"
#include "services/loader/LoaderSetting.h"

namespace Qingya::Services {

using Velk::ResManager;

Task<> Loader::CheckRes() {
    _txtTips->SetText("正在检查资源");
    ResManager::ProgressEvent() = {this, &Loader::OnDownloadProgress};
    Velk::UpdateCheck update;
    try {
        update = co_await ResManager::CheckUpdate();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    if (!update.Needed) {
        co_return;
    }

    _slider->SetActive(true);
    if (Web::Reachability() == NetworkReachability::ViaCarrierData) {
        co_await Confirm({.content = "发现新资源，即将下载的资源大小为 " + update.Size + "MB"});
    }
    while (!co_await Download(update.Keys.value())) {
        co_await OfferRetry("资源下载失败，请检查网络后重试。");
    }
}

Task<bool> Loader::Download(std::vector<std::string> keys) {
    const Future<bool> succeeded;
    ResManager::CompletionEvent() = [succeeded](bool success) { succeeded.Resolve(success); };
    try {
        co_await ResManager::DownloadAssets(std::move(keys), false);
    } catch (const std::exception& failure) {
        Log::Exception(failure); // A download that cannot even start is offered again, like any other.
        co_return false;
    }
    co_return co_await succeeded;
}

void Loader::OnDownloadProgress(float fraction, const std::string& text) {
    _slider->SetValue(fraction);
    _txtTips->SetText("资源更新: " + text);
}

Task<> Loader::EnterGame() {
    _txtTips->SetText("初始化游戏中...");
    _slider->SetActive(true);
    const auto load = ResManager::LoadSceneAsync(LoaderSetting::Instance().sceneCatalogName,
                                                 LoadSceneMode::Additive, false, 100);

    // The percentage follows the load by one point a frame.
    for (int shown = 0; shown < 100 || !load->IsDone();) {
        const int target = load->IsDone() ? 100 : ToInt(load->PercentComplete() * 100);
        if (shown < target) {
            RefreshProgress(static_cast<float>(++shown));
        }
        co_await NextFrame();
    }
    // A scene that the settings name wrongly, or not at all, would leave the player at 100% for good. The
    // scenes have logged its name.
    if (load->HasFailed()) {
        Halt(DamagedSettingMessage);
        co_return;
    }
    load->Activate();
}

void Loader::RefreshProgress(float value) {
    _slider->SetValue(value * 0.01F);
    _txtTips->SetText(fmt::format("初始化游戏中...{}%", FixedText(value, 0)));
}

} // namespace Qingya::Services
