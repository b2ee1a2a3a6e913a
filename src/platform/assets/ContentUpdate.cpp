#include "platform/assets/ContentUpdate.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/ContentFolder.h"
#include "platform/assets/Settings.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/web/Web.h"

#include <map>
#include <set>

namespace Qingya {
namespace {

namespace fs = std::filesystem;

struct ContentSetting {
    std::string address;
    QINGYA_FIELDS(address)
};

// Names the installed update. Replacing this one file is what brings an update into force.
struct InstalledContent {
    std::string builtIn;
    std::string version;
    QINGYA_FIELDS(builtIn, version)
};

fs::path ContentCacheFolder() {
    return App().Settings().DataFolder / "content-cache";
}

fs::path InstalledContentFolder() {
    return App().Settings().DataFolder / "content";
}

fs::path InstalledContentRecord() {
    return InstalledContentFolder() / "installed.json";
}

// Downloads are kept under their hash, so no name from the catalog reaches the disk before installation.
fs::path DownloadedFile(const AssetLocation& location) {
    return ContentCacheFolder() / location.Hash;
}

// The built-in and installed files by their hash.
std::map<std::string, fs::path> FilesOnDevice() {
    std::map<std::string, fs::path> files;
    for (const ContentFolder* content : {&Assets().BuiltIn(), &Assets().Current()}) {
        for (const auto& location : content->Index().Locations()) {
            files.emplace(location.Hash, content->PathOf(location));
        }
    }
    return files;
}

// An update may change the game's files and add to them, but the game looks for each of its own keys, as what
// it was built as: an update that leaves one out, or makes it something else, could never start the game.
void ExpectEveryKeyOf(const Catalog& builtIn, const Catalog& update) {
    for (const auto& own : builtIn.Locations()) {
        const AssetLocation* found = update.Find(own.Key);
        if (!found || found->Type != own.Type) {
            throw std::runtime_error(fmt::format("It {} '{}', which the game's own content has.",
                                                 found ? "changes the type of" : "lacks", own.Key));
        }
    }
}

// A file of no bytes needs no download: it is what its size says.
bool NeedsDownload(const AssetLocation& location) {
    return !location.File.empty() && location.Size > 0;
}

std::string FileAddress(const std::string& address, std::string_view file) {
    return address + (address.ends_with('/') ? "" : "/") + ReplaceAll(Web::Escape(file), "%2F", "/");
}

// A file may come as slowly as over a poor but honest connection, never slower: over each span it has to
// bring LeastProgress bytes, or all that is left of it. Its own time-out only measures silence, which a byte
// now and then breaks, and a fixed deadline would end a large file that is on its way.
constexpr double ProgressSpan = 30;
constexpr std::int64_t LeastProgress = 32 << 10;

class Pace {
public:
    explicit Pace(std::int64_t size) : _size(size), _spanStart(App().Time().RealNow) {}

    // Throws once a span has gone by without its share.
    void Check(std::int64_t received, const std::string& key) {
        const double now = App().Time().RealNow;
        if (now - _spanStart < ProgressSpan) {
            return;
        }
        if (received - _spanBytes < std::min(LeastProgress, _size - _spanBytes)) {
            throw std::runtime_error(fmt::format("{}: too slow, {} bytes in the last {} s, {} of {} in all",
                                                 key, received - _spanBytes, ProgressSpan, received, _size));
        }
        _spanStart = now;
        _spanBytes = received;
    }

private:
    std::int64_t _size;
    double _spanStart;
    std::int64_t _spanBytes = 0;
};

} // namespace

float ContentDownload::Fraction() const {
    return TotalBytes > 0 ? static_cast<float>(DownloadedBytes) / static_cast<float>(TotalBytes) : 1;
}

std::shared_ptr<ContentFolder> ContentUpdate::OpenInstalled(const ContentFolder& builtIn) {
    std::error_code ignored;
    if (App().Settings().DataFolder.empty() || !fs::exists(InstalledContentRecord(), ignored)) {
        return nullptr;
    }
    try {
        const auto installed = FromJsonText<InstalledContent>(ReadFile(InstalledContentRecord()));
        if (installed.builtIn == builtIn.Version() && IsContainedName(installed.version)) {
            auto content = std::make_shared<ContentFolder>(InstalledContentFolder() / installed.version);
            if (content->Version() != installed.version) {
                throw std::runtime_error("Its catalog has changed.");
            }
            ExpectEveryKeyOf(builtIn.Index(), content->Index());
            content->Verify();
            // Earlier updates could not go while the run that replaced them was still drawing from them.
            for (const auto& entry : fs::directory_iterator(InstalledContentFolder())) {
                if (entry.is_directory() && entry.path() != content->Root()) {
                    fs::remove_all(entry.path(), ignored);
                }
            }
            return content;
        }
    } catch (const std::exception& failure) {
        Log::Warning("The downloaded content cannot be used and is dropped: {}", failure.what());
    }
    DropInstalled();
    return nullptr;
}

void ContentUpdate::DropInstalled() {
    if (std::error_code ignored; !App().Settings().DataFolder.empty()) {
        fs::remove_all(InstalledContentFolder(), ignored);
    }
}

Task<bool> ContentUpdate::FetchCatalog() {
    const std::string address =
        LoadSettings<ContentSetting>("ContentSetting").value_or(ContentSetting{}).address;
    if (address.empty() || App().Settings().DataFolder.empty()) {
        co_return false;
    }
    if (!Web::IsSecure(address)) {
        Log::Warning("Content is only taken from an https address.");
        co_return false;
    }
    const WebRequest request{
        .Url = FileAddress(address, Catalog::FileName), .Deadline = Web::CallDeadline, .SecureOnly = true};
    const WebResponse response = co_await Web::Send(request);
    // A server's answer that it has no catalog is a plain "no update"; one that never ends is worth a word.
    if (response.Result == WebResult::ConnectionError) {
        Log::Warning("The remote catalog did not arrive: {}", response.Error);
    }
    if (!response.Succeeded() || ContentHash(response.Body) == Assets().Current().Version()) {
        co_return false;
    }
    try {
        Abandon();
        Catalog index = Catalog::Parse(response.Body);
        ExpectEveryKeyOf(Assets().BuiltIn().Index(), index);
        _pending = Pending{address, response.Body, std::move(index)};
        InstallIfComplete();
        co_return true;
    } catch (const std::exception& failure) {
        Log::Warning("The remote catalog cannot be used: {}", failure.what());
        Abandon();
        co_return false;
    }
}

std::vector<std::string> ContentUpdate::PendingKeys() const {
    std::vector<std::string> keys;
    if (_pending) {
        for (const auto& location : _pending->Index.Locations()) {
            keys.push_back(location.Key);
        }
    }
    return keys;
}

std::int64_t ContentUpdate::DownloadSize(const std::vector<std::string>& keys) const {
    std::int64_t size = 0;
    for (const auto& file : Missing(keys)) {
        size += file.Size;
    }
    return size;
}

std::shared_ptr<const ContentDownload> ContentUpdate::Download(const std::vector<std::string>& keys) {
    StopDownload();
    _download = std::make_shared<ContentDownload>();
    _download->TotalBytes = DownloadSize(keys);
    _fetching.Start(Fetch(Missing(keys), _download));
    return _download;
}

void ContentUpdate::DeleteCache() {
    Abandon();
    if (std::error_code ignored; !App().Settings().DataFolder.empty()) {
        fs::remove_all(ContentCacheFolder(), ignored);
    }
}

std::vector<AssetLocation> ContentUpdate::Missing(const std::vector<std::string>& keys) const {
    std::vector<AssetLocation> missing;
    if (!_pending) {
        return missing;
    }
    const auto onDevice = FilesOnDevice();
    std::set<std::string> seen;
    for (const auto& key : keys) {
        const AssetLocation* location = _pending->Index.Find(key);
        if (location && NeedsDownload(*location) && !onDevice.contains(location->Hash) &&
            !fs::exists(DownloadedFile(*location)) && seen.insert(location->Hash).second) {
            missing.push_back(*location);
        }
    }
    return missing;
}

Task<> ContentUpdate::Fetch(std::vector<AssetLocation> files, std::shared_ptr<ContentDownload> download) {
    try {
        for (const auto& file : files) {
            co_await FetchFile(file, download);
        }
        InstallIfComplete();
        download->Status = ContentDownload::State::Succeeded;
    } catch (const std::exception& failure) {
        Log::Warning("The content update failed: {}", failure.what());
        download->Status = ContentDownload::State::Failed;
    }
}

Task<> ContentUpdate::FetchFile(AssetLocation file, std::shared_ptr<ContentDownload> download) {
    const std::int64_t before = download->DownloadedBytes;
    const auto transfer = Web::Start(
        {.Url = FileAddress(_pending->Address, file.File), .MaxReplyBytes = file.Size, .SecureOnly = true});
    Pace pace(file.Size);
    do {
        const std::int64_t received = std::min(transfer->ReceivedBytes, file.Size);
        download->DownloadedBytes = before + received;
        pace.Check(received, file.Key);
        co_await NextFrame();
    } while (!transfer->IsDone());

    const WebResponse& response = *transfer->Response;
    if (!response.Succeeded()) {
        throw std::runtime_error(file.Key + ": " + response.Error);
    }
    if (ContentHash(response.Body) != file.Hash) {
        throw std::runtime_error(file.Key + " does not have its hash.");
    }
    CreatePrivateFolder(ContentCacheFolder());
    ReplaceFile(DownloadedFile(file), response.Body, Flush::No);
    download->DownloadedBytes = before + file.Size;
}

// Only the record waits for the disk: content that a power cut spoils fails its check at the next start.
void ContentUpdate::InstallIfComplete() {
    if (!_pending || !Missing(PendingKeys()).empty()) {
        return;
    }
    const fs::path draft = ContentCacheFolder() / "draft";
    fs::remove_all(draft);
    CreatePrivateFolder(draft);
    const auto onDevice = FilesOnDevice();
    for (const auto& location : _pending->Index.Locations()) {
        if (!location.File.empty()) {
            const auto known = onDevice.find(location.Hash);
            CreatePrivateFolder((draft / location.File).parent_path());
            // What is already on the device may be a file of the shipped content, and linked there.
            WriteFile(draft / location.File,
                      !NeedsDownload(location)
                          ? std::string()
                          : ReadFile(known != onDevice.end() ? known->second : DownloadedFile(location),
                                     DefaultReadLimit, Links::Followed));
        }
    }
    WriteFile(draft / Catalog::FileName, _pending->Json);
    ContentFolder(draft).Verify();

    const InstalledContent installed{Assets().BuiltIn().Version(), ContentHash(_pending->Json)};
    const fs::path root = InstalledContentFolder() / installed.version;
    CreatePrivateFolder(InstalledContentFolder());
    fs::remove_all(root);
    fs::rename(draft, root);
    ReplaceFile(InstalledContentRecord(), ToJsonText(installed));
    Assets().Use(std::make_shared<ContentFolder>(root));

    _pending.reset();
    std::error_code ignored;
    fs::remove_all(ContentCacheFolder(), ignored);
}

void ContentUpdate::Abandon() {
    StopDownload();
    _pending.reset();
}

void ContentUpdate::StopDownload() {
    _fetching.Cancel();
    if (_download && _download->Status == ContentDownload::State::Running) {
        _download->Status = ContentDownload::State::Failed;
    }
}

} // namespace Qingya
