#pragma once

// Runs a check in a forked child under an address-space limit, so that code that would take all
// memory fails there instead of taking the machine's. Under AddressSanitizer, whose shadow memory
// needs far more address space than such a limit leaves, the child runs without the limit: the
// check itself still runs.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace memorylimit
{

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool addressSanitizer = true;
#else
inline constexpr bool addressSanitizer = false;
#endif
#else
inline constexpr bool addressSanitizer = false;
#endif

// The address space the process maps now.
inline std::int64_t mappedBytes()
{
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return std::int64_t(pages) * sysconf(_SC_PAGESIZE);
}

// Runs check in a child whose address space may grow by at most extraBytes; its text is empty when
// the check passed, and otherwise says what failed (or how the child ended).
inline std::string inChildWithin(std::int64_t extraBytes, const std::function<std::string()>& check)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child < 0)
        return "no child";
    if (child == 0)
    {
        close(fds[0]);
        std::string text;
        rlimit limit{};
        if (!addressSanitizer && getrlimit(RLIMIT_AS, &limit) == 0)
        {
            const rlim_t wanted = rlim_t(mappedBytes() + extraBytes);
            limit.rlim_cur =
                limit.rlim_max == RLIM_INFINITY || wanted < limit.rlim_max ? wanted : limit.rlim_max;
            if (setrlimit(RLIMIT_AS, &limit) != 0)
                text = "the limit could not be set";
        }
        if (text.empty())
        {
            try
            {
                text = check();
            }
            catch (const std::exception& e)
            {
                text = std::string("thrown: ") + e.what();
            }
        }
        const char* at = text.data();
        for (std::size_t left = text.size(); left > 0;)
        {
            const ssize_t n = write(fds[1], at, left);
            if (n <= 0)
                break;
            at += n;
            left -= std::size_t(n);
        }
        _exit(text.empty() ? 0 : 1);
    }
    close(fds[1]);
    std::string text;
    char chunk[256];
    for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) != 0;)
    {
        if (n < 0)
            break;
        text.append(chunk, std::size_t(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
    {
    }
    if (WIFSIGNALED(status))
        return text + " (the child ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && text.empty()))
        return "the child failed with status " + std::to_string(status);
    return text;
}

} // namespace memorylimit
