/*
 * Runs queued web requests from one endless loop per downloader, which hands each request to a
 * detached coroutine. A shared count of running downloads, raised and lowered by those coroutines,
 * holds the loop back at the limit.
 */
#include "framework/download/DownloadManager.h"

namespace Qingya::Velk {

AbstractDownloader& DownloadManager::FIFODownloader() const {
    return *Object().GetOrAddComponent<Velk::FIFODownloader>();
}

AbstractDownloader& DownloadManager::LIFODownloader() const {
    return *Object().GetOrAddComponent<Velk::LIFODownloader>();
}

Task<> AbstractDownloader::Serve() {
    if (MaxConcurrentRequests == 0) {
        MaxConcurrentRequests = DEFAULT_MAX_CONCURRENT_REQUESTS;
    }
    for (;;) {
        if (_executingRequests >= MaxConcurrentRequests) {
            co_await DelayRealTime(1);
            continue;
        }
        if (!_queuedRequests.empty()) {
            // The request is moved out first, because erasing its entry invalidates the iterator
            // and destroys what it points to.
            const auto next = DownloadLogic(_queuedRequests);
            DownloadManager::Request request = std::move(*next);
            _queuedRequests.erase(next);
            Detach(*this, Download(std::move(request)));
        }
        co_await NextFrame();
    }
}

Task<> AbstractDownloader::Download(DownloadManager::Request request) {
    ++_executingRequests;
    const WebResponse response = co_await Web::Get(request.url);
    // The slot is given back before either callback runs, so a callback that throws cannot keep it
    // occupied.
    --_executingRequests;
    if (response.Succeeded()) {
        request.onDone(DownloadManager::Result(response));
    } else {
        request.onError();
    }
}

} // namespace Qingya::Velk
