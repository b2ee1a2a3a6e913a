/*
 * Gathers independent helpers that open folders and addresses, copy directories, look up the
 * host's IPv4 address, run programs and format byte counts. They keep no state between calls. The
 * process functions all end in the RunProcess that takes a StartInfo, and it waits for the child.
 */
#include "framework/utils/SmallUtils.h"

#include "platform/core/Application.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/web/Web.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <system_error>

namespace Qingya::Velk {

namespace fs = std::filesystem;

void GameUtil::OpenFolder(const fs::path& path) {
    // Only ever a folder: given a file, the desktop might run it.
    if (const auto& desktop = App().Settings().Web; desktop && fs::is_directory(path)) {
        // Escaping also encodes the slashes, so they are put back to keep the path's separators.
        desktop->OpenInBrowser("file://" + ReplaceAll(Web::Escape(fs::absolute(path).string()), "%2F", "/"));
    }
}

void GameUtil::OpenURL(const std::string& url) {
    Web::OpenUrl(url);
}

void GameUtil::CopyDirectory(const fs::path& sourceDir, const fs::path& destDir, bool recursive,
                             bool overwrite, bool ignoreMeta) {
    if (!fs::is_directory(sourceDir)) {
        throw std::runtime_error("Source directory not found: " + fs::absolute(sourceDir).string());
    }
    // Listed first, so that a destination inside the source is not copied into itself.
    const std::vector<fs::directory_entry> entries(fs::directory_iterator(sourceDir), {});
    fs::create_directories(destDir);
    for (const auto& entry : entries) {
        // Files are copied before any subfolder is entered. The first failure throws and leaves
        // what was copied so far in place.
        if (!entry.is_directory() && !(ignoreMeta && entry.path().extension() == ".meta")) {
            fs::copy_file(entry, destDir / entry.path().filename(),
                          overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
        }
    }
    for (const auto& entry : entries) {
        if (entry.is_directory() && recursive) {
            CopyDirectory(entry, destDir / entry.path().filename(), true, overwrite, ignoreMeta);
        }
    }
}

std::string NetUtil::GetLocalIPv4() {
    char host[256]{};
    // The last byte stays zero, since a name cut to fit may come back without a terminator.
    gethostname(host, sizeof host - 1);
    const addrinfo wanted{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host, nullptr, &wanted, &found); error != 0) {
        throw std::runtime_error(fmt::format("{} has no IPv4 address: {}", host, gai_strerror(error)));
    }
    // Frees the address list on every way out of the function.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    char text[INET_ADDRSTRLEN]{};
    return inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, text,
                     sizeof text);
}

void ProcessUtil::RunProcess(const StartInfo& start) {
    Log::Info("WorkingDirectory: {}", start.WorkingDirectory.string());
    Log::Info("FileName: {}", start.FileName);
    Log::Info("Arguments: {}", Join(start.Arguments, " "));

    std::vector<std::string> words = start.Arguments;
    // By convention a program's first argument is its own name.
    words.insert(words.begin(), start.FileName);
    std::vector<char*> pointers;
    for (std::string& word : words) {
        // These point into the strings of words, which must not change or go away until the spawn
        // returns.
        pointers.push_back(word.data());
    }
    // The argument array must end with a null pointer.
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!start.WorkingDirectory.empty()) {
        // Changes the folder in the child only; this process stays where it is.
        posix_spawn_file_actions_addchdir_np(&actions, start.WorkingDirectory.c_str());
    }
    pid_t child = 0;
    // Searches PATH when the name has no slash. It returns the error number instead of setting
    // errno, so that value goes into the exception.
    const int error = posix_spawnp(&child, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), start.FileName);
    }
    // A signal can interrupt the wait, which is then repeated. The exit status is dropped, so a
    // program that fails looks like one that succeeds.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void ProcessUtil::RunProcess(std::string fileName, std::vector<std::string> arguments,
                             fs::path workingDirectory) {
    RunProcess({std::move(fileName), std::move(arguments), std::move(workingDirectory)});
}

void ProcessUtil::RunShell(std::vector<std::string> arguments, fs::path workingDirectory) {
    // The arguments are bash's own: a script's path, or "-c" followed by a command line.
    RunProcess("bash", std::move(arguments), std::move(workingDirectory));
}

std::string ByteUtil::ToHumanReadable(std::int64_t bytes) {
    constexpr std::string_view Units[] = {"Bytes", "KB", "MB", "GB", "TB", "PB"};
    auto count = static_cast<double>(bytes);
    std::size_t unit = 0;
    // Moves up a unit above 512, not 1024, so 600 becomes "0.6KB". A negative count never exceeds
    // 512 and stays in Bytes.
    for (; count > 512 && unit + 1 < std::size(Units); ++unit) {
        count /= 1024;
    }
    std::string text = FixedText(count, 1);
    // Skips the decimal, the point and three digits, then puts a comma before each group: "8192.0"
    // becomes "8,192.0". The limit of 1 for negatives prevents a comma right after the minus sign.
    for (auto group = std::ssize(text) - 5; group > (bytes < 0 ? 1 : 0); group -= 3) {
        text.insert(group, ",");
    }
    return text.append(Units[unit]);
}

} // namespace Qingya::Velk
