#pragma once
// The stand-in's command line: where it listens and which faults it seeds, per direction.

#include <cstdint>
#include <string>

namespace RelayStandin
{

// Faults on one direction of a link: "in" is what clients send to the stand-in, "out" what it
// sends back.
struct DirectionFaults
{
    double dropPercent = 0;
    double duplicatePercent = 0;
    int delayMs = 0;
    int jitterMs = 0;
    // Datagrams are held back in groups of this many and let go in a shuffled order.
    int reorderWindow = 0;
    // The Nth datagram (from 1) goes out with its CRC altered / with a foreign challenge; 0 = never.
    int alterCrcAt = 0;
    int foreignChallengeAt = 0;
    // A datagram whose every command is at most its Nth try may be dropped, a later try never, so
    // that the drops take at most N tries in a row of each command, however the tries fall on the
    // seeded choices; 0: any may be dropped.
    int lostTriesAtMost = 0;
};

struct Options
{
    std::string bindAddress = "127.0.0.1";
    // 0 lets the system choose a free port.
    uint16_t udpPort = 0;
    uint16_t tcpPort = 0;
    uint16_t wsPort = 0;
    uint16_t wssPort = 0;
    // The STUN Binding responder's UDP port.
    uint16_t stunPort = 0;
    // The secure WebSocket endpoint runs only with a certificate and its key (PEM files).
    std::string wssCertificate;
    std::string wssKey;
    uint32_t seed = 1;
    DirectionFaults in;
    DirectionFaults out;
    // After so many milliseconds the stand-in stops answering (silence) or exits (hard stop);
    // negative = never.
    int silenceAfterMs = -1;
    int stopAfterMs = -1;
    // A connection that is heard from no more for so long, or leaves a command unacknowledged so
    // long, is dropped, and its player leaves its room (a program that was killed).
    int sessionTimeoutMs = 60000;
    // The name, master and game servers' roles: the regions listed (comma-separated codes; none: echo
    // every request) and a scripted refusal of every authentication (a return code; 0 = none).
    std::string regions;
    int refuseAuthentication = 0;
    // The file the roles log every operation request to (see RoleSettings).
    std::string requestLog;
    // End when standard input closes, so that a test that dies takes its stand-in with it.
    bool endWithStdin = false;
};

// Fills `options` from the arguments. False with `error` set on a bad argument; `help` is set when
// the usage was asked for.
bool parseOptions(int argc, char** argv, Options& options, std::string& error, bool& help);
const char* usage();

} // namespace RelayStandin
