#pragma once

#include "framework/singleton/SceneSingleton.h"
#include "platform/assets/Sprite.h"
#include "platform/web/Web.h"

#include <deque>
#include <string>

namespace Qingya::Velk {

class AbstractDownloader;

// Downloads pictures from http and https addresses, a bounded number at a time.
class DownloadManager final : public SceneSingleton<DownloadManager> {
public:
    // Valid only during the callback that receives it.
    class Result {
    public:
        explicit Result(const WebResponse& request) : _usedRequest(request) {}
        const WebResponse& GetUsedRequest() const { return _usedRequest; }

        // Null when the bytes are no picture.
        std::shared_ptr<Sprite> CreateTextureFromReceivedData() const {
            return Sprite::FromEncoded("Download", _usedRequest.Body);
        }

    private:
        const WebResponse& _usedRequest;
    };

    // Nothing is retried: one of the two callbacks runs, once.
    struct Request {
        std::string url;
        Action<const Result&> onDone;
        Action<> onError;
    };

    // Oldest first, and newest first.
    AbstractDownloader& FIFODownloader() const;
    AbstractDownloader& LIFODownloader() const;
};

// Starts at most one waiting download a frame, and looks again after a second when it is full.
class AbstractDownloader : public Component {
public:
    static constexpr int DEFAULT_MAX_CONCURRENT_REQUESTS = 20;

    void Enqueue(DownloadManager::Request request) { _queuedRequests.push_back(std::move(request)); }

    int MaxConcurrentRequests = 0; // 0 takes the default

protected:
    using Queue = std::deque<DownloadManager::Request>;

    // Picks the next of the waiting requests.
    virtual Queue::iterator DownloadLogic(Queue& waiting) const = 0;

private:
    void Start() override { Detach(*this, Serve()); }
    Task<> Serve();
    Task<> Download(DownloadManager::Request request);

    Queue _queuedRequests;
    int _executingRequests = 0;
};

class FIFODownloader final : public AbstractDownloader {
    Queue::iterator DownloadLogic(Queue& waiting) const override { return waiting.begin(); }
};

class LIFODownloader final : public AbstractDownloader {
    Queue::iterator DownloadLogic(Queue& waiting) const override { return waiting.end() - 1; }
};

} // namespace Qingya::Velk
