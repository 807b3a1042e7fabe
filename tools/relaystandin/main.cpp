// vevo_relay_standin: the realtime relay servers' stand-in on loopback (see --help). It prints
// "<protocol> <address> <port>" for every endpoint it binds and then "ready".

#include "Endpoint.h"
#include "Faults.h"
#include "Options.h"
#include "ServerRoles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

using namespace RelayStandin;

// Exits with 2 for bad options, 1 when an endpoint cannot start, and 0 after help, the time limit
// or the end of stdin.
int main(int argc, char** argv)
{
    Options options;
    std::string error;
    bool help = false;
    if (!parseOptions(argc, argv, options, error, help))
    {
        std::fprintf(stderr, "vevo_relay_standin: %s\n%s", error.c_str(), usage());
        return 2;
    }
    if (help)
    {
        std::fputs(usage(), stdout);
        return 0;
    }
    RoleSettings roles;
    for (size_t start = 0; start < options.regions.size();)
    {
        // min() turns "not found" into the text's length, so the last piece ends the loop instead
        // of wrapping to 0. "eu,,us" gives "eu" at 0, skips the empty piece at 3 and gives "us" at
        // 4.
        const size_t comma = std::min(options.regions.find(',', start), options.regions.size());
        if (comma > start)
            roles.regions.push_back(options.regions.substr(start, comma - start));
        start = comma + 1;
    }
    roles.refuseAuthentication = options.refuseAuthentication;
    roles.requestLog = options.requestLog;
    // Must precede start(), since a WebSocket endpoint can serve clients from its own thread at
    // once.
    ServerRoles::instance().configure(roles);
    std::vector<std::unique_ptr<Endpoint>> endpoints = makeEndpoints();
    for (auto& endpoint : endpoints)
    {
        if (!endpoint->start(options, error))
        {
            std::fprintf(stderr, "vevo_relay_standin: %s: %s\n", endpoint->protocol(), error.c_str());
            return 1;
        }
        std::printf("%s %s %u\n", endpoint->protocol(), options.bindAddress.c_str(),
                    unsigned(endpoint->port()));
        // An IPv6 address needs brackets before the port: "::1" with port 4000 becomes
        // "[::1]:4000".
        const bool v6 = options.bindAddress.find(':') != std::string::npos;
        ServerRoles::instance().setAddress(endpoint->protocol(),
                                           (v6 ? "[" + options.bindAddress + "]" : options.bindAddress) +
                                               ":" + std::to_string(endpoint->port()));
    }
    std::printf("ready\n");
    // A piped stdout is block-buffered, so without the flush a waiting parent would not see these
    // lines.
    std::fflush(stdout);

    const int64_t started = monotonicMs();
    bool silent = false;
    for (;;)
    {
        // Rebuilt each pass from the endpoints' current descriptors. owners[i] belongs to fds[i];
        // null marks stdin.
        std::vector<pollfd> fds;
        std::vector<Endpoint*> owners;
        for (auto& endpoint : endpoints)
            for (int fd : endpoint->descriptors())
            {
                fds.push_back({fd, POLLIN, 0});
                owners.push_back(endpoint.get());
            }
        if (options.endWithStdin)
        {
            fds.push_back({STDIN_FILENO, POLLIN, 0});
            owners.push_back(nullptr);
        }
        ::poll(fds.data(), nfds_t(fds.size()), 1);
        const int64_t now = monotonicMs();
        // A negative limit turns this off. _Exit skips destructors, so no endpoint is shut down
        // first, unlike the return at the end of stdin.
        if (options.stopAfterMs >= 0 && now - started >= options.stopAfterMs)
            std::_Exit(0);
        if (!silent && options.silenceAfterMs >= 0 && now - started >= options.silenceAfterMs)
        {
            silent = true;
            for (auto& endpoint : endpoints)
                endpoint->silence();
        }
        for (size_t i = 0; i < fds.size(); ++i)
        {
            // A closed pipe may report POLLHUP without POLLIN, and the read below must still see
            // its end.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            if (owners[i])
            {
                owners[i]->onReadable(fds[i].fd, now);
                continue;
            }
            char byte;
            if (::read(STDIN_FILENO, &byte, 1) <= 0)
                return 0;
        }
        // poll waits at most 1 ms, so ticks continue without traffic.
        for (auto& endpoint : endpoints)
            endpoint->tick(now);
    }
}
