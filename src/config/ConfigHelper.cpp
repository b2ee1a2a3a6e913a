/*
 * Packs table files into one container and splits it again. Pack and Unpack mirror each other
 * field by field, so a change to the layout has to be made in both. Names use a length in
 * seven-bit groups, while the counts and file lengths are fixed integers. CombineConfigData feeds
 * Pack from a folder.
 */
#include "config/ConfigHelper.h"

#include "config/TableByteReader.h"
#include "config/TableByteWriter.h"
#include "platform/core/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace Qingya::ConfigHelper {

namespace {

constexpr int FormatWord = 1;

// Unlike the integers inside a table, a name's length comes in groups of seven bits, lowest first.
constexpr int GroupBits = 7;
// Five groups hold 35 bits, enough for any 32-bit length.
constexpr int MaxGroups = 5;
constexpr std::uint8_t MoreGroups = 0x80;

void WriteEntryName(cfg::TableByteWriter& writer, const std::string& name) {
    std::size_t length = name.size();
    // Each byte carries the lowest seven bits, with the high bit saying that more follow. A length
    // of 200 is written as 0xC8 and then 0x01; an empty name is a single 0.
    for (; length >= MoreGroups; length >>= GroupBits) {
        writer.WriteByte(static_cast<std::uint8_t>(length | MoreGroups));
    }
    writer.WriteByte(static_cast<std::uint8_t>(length));
    for (const char letter : name) {
        writer.WriteByte(letter);
    }
}

std::string ReadEntryName(cfg::TableByteReader& reader) {
    const int offset = reader.Offset();
    std::uint64_t length = 0;
    for (int group = 0; group < MaxGroups; ++group) {
        const std::uint8_t byte = reader.ReadBytes(1).front();
        // Undoes the split: 0xC8 gives 72 and 0x01 gives 1 << 7 = 128, together 200. The shift
        // works on 64 bits, since the fifth group starts at bit 28 and can pass bit 31.
        length |= static_cast<std::uint64_t>(byte & ~MoreGroups) << group * GroupBits;
        if (byte < MoreGroups) {
            const auto name = reader.ReadBytes(length);
            return {name.begin(), name.end()};
        }
    }
    // Reached when the fifth byte still announces another group.
    throw cfg::TableDataError("the length of an entry's name is malformed", offset);
}

} // namespace

void CombineConfigData(const std::filesystem::path& sourceFolder, const std::filesystem::path& targetFile) {
    ConfigFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".bytes") {
            const std::string bytes = ReadFile(entry.path());
            // The key is the file name without its extension, the same name that LoadByteBuf later
            // looks up.
            files[entry.path().stem().string()].assign(bytes.begin(), bytes.end());
        }
    }
    ReplaceFile(targetFile, Pack(files));
}

std::string Pack(const ConfigFiles& files) {
    cfg::TableByteWriter writer;
    writer.WriteFixedInt(static_cast<int>(files.size()));
    writer.WriteFixedInt(FormatWord);
    // The map iterates in name order, so the same files give the same container whatever order the
    // folder was listed in.
    for (const auto& [name, bytes] : files) {
        WriteEntryName(writer, name);
        writer.WriteFixedInt(static_cast<int>(bytes.size()));
        writer.WriteBytes(bytes);
    }
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

ConfigFiles Unpack(std::string_view container) {
    cfg::TableByteReader reader({reinterpret_cast<const std::uint8_t*>(container.data()), container.size()});
    const int count = reader.ReadFixedInt();
    reader.ReadFixedInt(); // any format word is accepted
    ConfigFiles files;
    for (int index = 0; index < count; ++index) {
        // Taken before the name is read, so that an error points at the start of the entry.
        const int offset = reader.Offset();
        const std::string name = ReadEntryName(reader);
        const int length = reader.ReadFixedInt();
        if (length < 0) {
            throw cfg::TableDataError("the entry " + name + " has a negative length", offset);
        }
        const auto bytes = reader.ReadBytes(std::min(length, reader.Size()));
        // Only the last file may be cut short: the table then fails where its rows stop. Of an earlier one,
        // the damage is told by its name rather than by the next entry that is missing.
        if (static_cast<int>(bytes.size()) < length && index + 1 < count) {
            throw cfg::TableDataError(
                fmt::format("the container ends inside this file, after {} of its {} bytes", bytes.size(),
                            length),
                static_cast<int>(bytes.size()))
                .InTable(name);
        }
        // try_emplace leaves an existing entry alone and reports it, so a second file of the same
        // name is refused instead of replacing the first.
        if (!files.try_emplace(name, bytes.begin(), bytes.end()).second) {
            throw cfg::TableDataError("the container holds " + name + " twice", offset);
        }
    }
    return files;
}

} // namespace Qingya::ConfigHelper
