#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Small helpers for tools. Their failures reach the caller.

namespace Qingya::Velk {

namespace GameUtil {

// Hands a folder, or an http or https address, to the desktop.
void OpenFolder(const std::filesystem::path& path);
void OpenURL(const std::string& url);

// Without `overwrite` an existing file is a failure; `ignoreMeta` leaves out the ".meta" files.
void CopyDirectory(const std::filesystem::path& sourceDir, const std::filesystem::path& destDir,
                   bool recursive, bool overwrite, bool ignoreMeta);

} // namespace GameUtil

namespace NetUtil {

// The first IPv4 address of the device's own host name.
std::string GetLocalIPv4();

} // namespace NetUtil

namespace ProcessUtil {

// The arguments go to the program one by one, and no shell reads them on the way.
struct StartInfo {
    std::string FileName;
    std::vector<std::string> Arguments;
    std::filesystem::path WorkingDirectory;
};

// Blocks until the program has ended, however it ends.
void RunProcess(const StartInfo& start);
void RunProcess(std::string fileName, std::vector<std::string> arguments,
                std::filesystem::path workingDirectory = {});
void RunShell(std::vector<std::string> arguments, std::filesystem::path workingDirectory = {});

} // namespace ProcessUtil

namespace ByteUtil {

// "512.0Bytes", "1.5KB". Whatever is larger than the largest unit is counted in that.
std::string ToHumanReadable(std::int64_t bytes);

} // namespace ByteUtil
} // namespace Qingya::Velk
