// A stand-in for vmrun in the benchmarks: prints one line and exits, whatever it is asked, so
// that a benchmark times the program's own cost per line rather than a script interpreter's.
// FAKE_VMRUN_SLEEP (seconds) makes it wait that long first, as the fake vmrun of the tests does.

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main()
{
    if (const char *sleep = std::getenv("FAKE_VMRUN_SLEEP")) {
        const double seconds = std::atof(sleep);
        if (seconds > 0) {
            timespec wait{};
            wait.tv_sec = time_t(seconds);
            wait.tv_nsec = long((seconds - double(wait.tv_sec)) * 1e9);
            nanosleep(&wait, nullptr);
        }
    }
    std::fputs("The virtual machine started.\n", stdout);
    return 0;
}
