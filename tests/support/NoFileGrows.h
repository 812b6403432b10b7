#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process can grow (as on a full disk): a write that would make
// a file larger fails with EFBIG ("File too large") instead of ending the process.
class NoFileGrows
{
public:
    NoFileGrows()
    {
        ::getrlimit(RLIMIT_FSIZE, &Before);
        Signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = Before;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileGrows()
    {
        ::setrlimit(RLIMIT_FSIZE, &Before);
        std::signal(SIGXFSZ, Signal);
    }
    NoFileGrows(const NoFileGrows &) = delete;
    NoFileGrows &operator=(const NoFileGrows &) = delete;

private:
    rlimit Before{};
    void (*Signal)(int) = SIG_DFL;
};
