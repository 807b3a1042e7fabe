#pragma once
// Starts the relay stand-in for one test and reads the ports it prints; it ends with the test
// (its standard input closes, and it is killed when the object goes).

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace PeerTesting
{

class StandinProcess
{
public:
    explicit StandinProcess(std::vector<std::string> arguments)
    {
        int out[2];
        int in[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(in, O_CLOEXEC) != 0)
            return;
        // Everything the child needs is made before the fork: only async-signal-safe calls after it.
        std::string program = RELAY_STANDIN_PATH;
        arguments.push_back("--end-with-stdin");
        std::vector<char*> argv{program.data()};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        mPid = ::fork();
        if (mPid == 0)
        {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(in[0], STDIN_FILENO);
            ::close(out[0]);
            ::close(in[1]);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(in[0]);
        mStdin = in[1];
        FILE* lines = ::fdopen(out[0], "r");
        char line[256];
        while (lines && std::fgets(line, sizeof line, lines))
        {
            char protocol[16];
            char address[64];
            unsigned port = 0;
            if (std::string(line) == "ready\n")
            {
                mReady = true;
                break;
            }
            if (std::sscanf(line, "%15s %63s %u", protocol, address, &port) == 3)
                mPorts[protocol] = uint16_t(port);
        }
        if (lines)
            std::fclose(lines);
    }
    ~StandinProcess()
    {
        if (mPid > 0)
        {
            ::kill(mPid, SIGKILL);
            ::waitpid(mPid, nullptr, 0);
        }
        if (mStdin >= 0)
            ::close(mStdin);
    }
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    bool ready() const { return mReady; }
    uint16_t port(const std::string& protocol) const
    {
        const auto found = mPorts.find(protocol);
        return found == mPorts.end() ? 0 : found->second;
    }
    // Freezes the whole stand-in: its sockets stay open and nothing answers.
    void freeze() { ::kill(mPid, SIGSTOP); }

private:
    pid_t mPid = -1;
    int mStdin = -1;
    bool mReady = false;
    std::map<std::string, uint16_t> mPorts;
};

} // namespace PeerTesting
