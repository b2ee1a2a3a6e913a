#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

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

    // A new file beside the given one, under a name that nothing had: nothing planted beforehand, a link
    // or otherwise, is opened.
    static OpenFile CreateBeside(const std::filesystem::path& file);

    const std::filesystem::path& Path() const { return _file; }
    int Descriptor() const { return _descriptor; }
    void Write(std::string_view bytes) const;

private:
    // Opens a new file named after the pattern, whose six X's before its last four characters it fills in.
    struct Unique {};
    OpenFile(const std::filesystem::path& pattern, Unique);

    std::filesystem::path _file;
    int _descriptor;
};

// More than any picture, sound or table of the game.
inline constexpr std::size_t DefaultReadLimit = std::size_t{64} << 20;

// Whether a read may go through a link at the file's name. What the game ships may be linked into place;
// the player's data is never read through one.
enum class Links { Refused, Followed };

// A regular file of at most the limit, never waited on like a pipe or a device. Anything else at the name
// throws an error for which IsWrongKindOfFile holds.
std::string ReadFile(const std::filesystem::path& file, std::size_t limit = DefaultReadLimit,
                     Links links = Links::Refused);

// Whether ReadFile failed over what stands at the name (a link, a folder, a pipe, a device, a file over the
// limit) rather than over the disk or the rights.
bool IsWrongKindOfFile(const std::error_code& code);

// Writes in place: a failure can leave the file cut short.
void WriteFile(const std::filesystem::path& file, std::string_view bytes, Flush flush = Flush::No);

// Writes a new file beside it and renames that over it, so that it holds either the old bytes or the new
// ones, and never writes through a link that stands at the name or beside it. A link at the name is
// replaced; a folder there is an error. Flush::ToDisk also waits for the rename to reach the disk.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, Flush flush = Flush::ToDisk);

// Creates the folder and its missing parents.
void CreatePrivateFolder(const std::filesystem::path& folder);

// Whether a name from outside stays below the folder it is joined to: not absolute, and without "..".
bool IsContainedName(std::string_view name);

} // namespace Qingya
