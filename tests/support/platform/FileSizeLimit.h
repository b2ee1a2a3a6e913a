#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Qingya::Testing {

// While it lasts, no file of the process grows past the size: a write beyond it fails as on a full disk,
// with EFBIG, instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t size) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit limit{size, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _usual{};
    void (*_handler)(int);
};

} // namespace Qingya::Testing
