#pragma once

#include "platform/core/Task.h"

#include <filesystem>
#include <string>
#include <string_view>

// Writes a text or bytes over a file whose folder exists. The MD5 forms read the file back and answer
// whether it holds the content.
namespace Qingya::Velk::FileUtil {

// A failure is logged and answers false.
bool WriteFile(const std::filesystem::path& filePath, std::string_view content);
bool WriteFileWithMD5(const std::filesystem::path& filePath, std::string_view content);

// The work is done on another thread, and a failure reaches whoever awaits it.
Task<bool> WriteFileAsync(std::filesystem::path filePath, std::string content);
Task<bool> WriteFileWithMD5Async(std::filesystem::path filePath, std::string content);

} // namespace Qingya::Velk::FileUtil
