/*
 * Writes files either on the calling thread or on a worker, with an optional check by MD5. All
 * four public functions end in WriteAndMaybeVerify; WriteHere turns its exceptions into false,
 * while WriteOnWorker passes them on to the awaiting caller.
 */
#include "framework/utils/FileUtil.h"

#include "framework/security/Digests.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <future>

namespace Qingya::Velk::FileUtil {
namespace {

bool WriteAndMaybeVerify(const std::filesystem::path& file, std::string_view content, bool verify) {
    Qingya::WriteFile(file, content);
    // Without verify, true means only that the write did not throw.
    return !verify || MD5::GetHash(ReadFile(file)) == MD5::GetHash(content);
}

bool WriteHere(const std::filesystem::path& file, std::string_view content, bool verify) {
    bool written = false;
    Log::Guarded([&] { written = WriteAndMaybeVerify(file, content, verify); });
    return written;
}

// Takes its arguments by value, because the caller's may be gone before the worker has used them.
Task<bool> WriteOnWorker(std::filesystem::path file, std::string content, bool verify) {
    // The async policy is needed: a deferred future never reports ready, and the wait below would
    // not end. Destroying this future early blocks until the worker is done.
    std::future<bool> work =
        std::async(std::launch::async, WriteAndMaybeVerify, std::move(file), std::move(content), verify);
    co_await WaitUntil([&] { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // Rethrows what the worker threw.
    co_return work.get();
}

} // namespace

bool WriteFile(const std::filesystem::path& filePath, std::string_view content) {
    return WriteHere(filePath, content, false);
}

bool WriteFileWithMD5(const std::filesystem::path& filePath, std::string_view content) {
    return WriteHere(filePath, content, true);
}

Task<bool> WriteFileAsync(std::filesystem::path filePath, std::string content) {
    return WriteOnWorker(std::move(filePath), std::move(content), false);
}

Task<bool> WriteFileWithMD5Async(std::filesystem::path filePath, std::string content) {
    return WriteOnWorker(std::move(filePath), std::move(content), true);
}

} // namespace Qingya::Velk::FileUtil
