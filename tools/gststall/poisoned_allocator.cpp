// Linked into a test executable (vevo_poisoned_allocator in CMakeLists.txt), this makes every run
// of it, by CTest, by CI or by hand, run with the C library's allocator poisoning freed memory: a
// process that starts without the settings starts itself again with them, before anything else
// runs. The C library reads them only when a process starts, hence the new start.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace
{

__attribute__((constructor)) void startPoisoned(int, char** argv, char**)
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables && std::strstr(tunables, VEVO_POISONED_TUNABLES) != nullptr)
        return;
    const std::string poisoned =
        tunables && *tunables ? std::string(tunables) + ":" + VEVO_POISONED_TUNABLES : VEVO_POISONED_TUNABLES;
    if (setenv("GLIBC_TUNABLES", poisoned.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    std::fprintf(stderr, "The test could not start itself again with freed memory poisoned\n");
    unsetenv("GLIBC_TUNABLES");
}

} // namespace
