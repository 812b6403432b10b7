// A stand-in for vmrun in the benchmarks: prints one line and exits, whatever it is asked, so
// that a benchmark times the program's own cost per line rather than a script interpreter's.

#include <cstdio>

int main()
{
    std::fputs("The virtual machine started.\n", stdout);
    return 0;
}
