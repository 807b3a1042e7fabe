#pragma once
// Starts the relay stand-in for a test: a child process with its options, whose printed endpoints
// are read back; it ends with the test (its standard input closes), and can be paused or ended
// before that.

#include <csignal>
#include <cstdio>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace PeerTesting
{

class RelayStandin
{
public:
    explicit RelayStandin(std::vector<std::string> options)
    {
        int out[2];
        int in[2];
        if (::pipe(out) != 0 || ::pipe(in) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        options.insert(options.begin(), "--end-with-stdin");
        options.insert(options.begin(), VEVO_RELAY_STANDIN_PATH);
        std::vector<char*> argv;
        for (std::string& option : options)
            argv.push_back(option.data());
        argv.push_back(nullptr);
        const int spawned =
            posix_spawn(&mPid, VEVO_RELAY_STANDIN_PATH, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(in[0]);
        mStdin = in[1];
        if (spawned != 0)
        {
            mPid = -1;
            ::close(out[0]);
            return;
        }
        mOutput = ::fdopen(out[0], "r");
        char line[256];
        while (mOutput && std::fgets(line, sizeof line, mOutput))
        {
            std::istringstream words(line);
            std::string protocol, address;
            unsigned port = 0;
            words >> protocol;
            if (protocol == "ready")
            {
                mReady = true;
                break;
            }
            if (words >> address >> port)
                mEndpoints[protocol] = address.find(':') != std::string::npos
                                           ? "[" + address + "]:" + std::to_string(port)
                                           : address + ":" + std::to_string(port);
        }
    }

    ~RelayStandin()
    {
        if (mPid > 0)
        {
            ::kill(mPid, SIGCONT);
            ::kill(mPid, SIGKILL);
            ::waitpid(mPid, nullptr, 0);
        }
        if (mStdin >= 0)
            ::close(mStdin);
        if (mOutput)
            std::fclose(mOutput);
    }
    RelayStandin(const RelayStandin&) = delete;
    RelayStandin& operator=(const RelayStandin&) = delete;

    bool ready() const { return mReady; }
    // "host:port" of the endpoint of that protocol ("udp"), empty when it has none.
    std::string address(const std::string& protocol) const
    {
        const auto it = mEndpoints.find(protocol);
        return it == mEndpoints.end() ? std::string() : it->second;
    }
    // Stops the process where it stands: its sockets stay open and answer nothing.
    void pause() { ::kill(mPid, SIGSTOP); }
    // Ends the process at once: its sockets close, and what is sent to them is refused.
    void end() { ::kill(mPid, SIGKILL); }
    // How the process ended before the test let it go ("ended by signal 9"), empty while it runs:
    // a stand-in that something else ended makes a test fail for a reason of its own.
    std::string fate() const
    {
        siginfo_t info{};
        if (mPid <= 0 || ::waitid(P_PID, id_t(mPid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            info.si_pid != mPid)
            return std::string();
        return info.si_code == CLD_EXITED ? "exited with " + std::to_string(info.si_status)
                                          : "ended by signal " + std::to_string(info.si_status);
    }

private:
    pid_t mPid = -1;
    int mStdin = -1;
    FILE* mOutput = nullptr;
    bool mReady = false;
    std::map<std::string, std::string> mEndpoints;
};

} // namespace PeerTesting
