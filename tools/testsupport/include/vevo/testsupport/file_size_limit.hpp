#pragma once

// A limit on the size of every file this process writes, for as long as the object lives: a write
// that would make a file larger fails with EFBIG, as on a disk that is full at that size. Pipes and
// sockets are not limited, so the test's own output still flows.

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace vevo::testsupport
{

class FileSizeLimit
{
public:
    explicit FileSizeLimit(std::size_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

} // namespace vevo::testsupport
