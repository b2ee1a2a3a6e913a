#include "platform/core/Files.h"

#include "support/platform/Seams.h"

#include <gtest/gtest.h>

#include <string>

namespace Qingya::Testing {
namespace {

TEST(Files, ReadWholeFilesWhateverSizeTheySayTheyAre) {
    const TemporaryFolder folder;
    for (const std::size_t size : {0, 1, 65'535, 65'536, 65'537, 300'001}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        for (std::size_t at = 0; at < size; ++at) {
            bytes[at] = static_cast<char>(at * 7 % 251);
        }
        WriteFile(folder.Path() / "bytes", bytes, Flush::No);
        EXPECT_EQ(ReadFile(folder.Path() / "bytes"), bytes);
    }
    // Such a file says that it is empty.
    const std::string status = ReadFile("/proc/self/status");
    EXPECT_EQ(status.rfind("Name:", 0), 0U);
    EXPECT_NE(status.find("VmRSS:"), std::string::npos);
}

} // namespace
} // namespace Qingya::Testing
