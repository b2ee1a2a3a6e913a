#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files, as strings of bytes. Failures throw std::system_error; what is created here can be read
// by its owner only.

namespace Qingya {

// Whether a write waits until the bytes are on the disk.
enum class Flush { No, ToDisk };

// A file held open, with the flags of open(2).
class OpenFile {
public:
    OpenFile(std::filesystem::path file, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    int Descriptor() const { return _descriptor; }
    void Write(std::string_view bytes) const;

private:
    std::filesystem::path _file;
    int _descriptor;
};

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
