#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files, as strings of bytes. Failures throw std::system_error; what is created here can be read
// by its owner only.

namespace Qingya {

// Whether a write waits until the bytes are on the disk.
enum class Flush { No, ToDisk };

std::string ReadFile(const std::filesystem::path& file);

// Writes in place: a failure can leave the file cut short.
void WriteFile(const std::filesystem::path& file, std::string_view bytes, Flush flush = Flush::No);

// Writes beside the file and renames, so that it holds either the old bytes or the new ones.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, Flush flush = Flush::ToDisk);

// Creates the folder and its missing parents.
void CreatePrivateFolder(const std::filesystem::path& folder);

// Whether a name from outside stays below the folder it is joined to: not absolute, and without "..".
bool IsContainedName(std::string_view name);

} // namespace Qingya
