/*
 * Turns the command line into an Options value, starting from whatever the caller put there. Flags
 * without a value and text options are matched by name inside the loop; numeric ones go through a
 * table that pairs a name with its accepted range and a setter. Setters write straight into the
 * caller's Options, so arguments take effect from left to right and a later one overwrites an
 * earlier one. After a failed parse the settings read before the bad argument stay written, so the
 * caller has to check the result before using them.
 */
#include "Options.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <type_traits>

namespace RelayStandin
{

namespace
{
// Accepts text only if strtod consumes it to the end and the value lies within low and high, both
// included. Empty text leaves `end` at the start and is refused, as is "12ms", where `end` stops
// at the m. A NaN fails the range comparison, so it is refused too. Fractions pass: "2.7" yields
// 2.7, and a setter that casts to an integer makes it 2.
bool toNumber(const char* text, double low, double high, double& value)
{
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end && end != text && *end == 0 && value >= low && value <= high;
}
} // namespace

// The adjacent literals join into one string with static storage, so the caller must not free it.
// The text is not built from the table in parseOptions: a new option or a changed default has to
// be entered here by hand.
const char* usage()
{
    return "vevo_relay_standin: a stand-in for the realtime relay servers on loopback.\n"
           "It speaks the server half of reliable UDP: connect and verify-connect, acknowledgements,\n"
           "per-channel sequence numbers, fragments, the init response, the key exchange, pings and\n"
           "server time; operation requests are answered with a response carrying their parameters.\n"
           "It prints one line \"<protocol> <address> <port>\" per endpoint, then \"ready\".\n\n"
           "  --bind ADDRESS            address to listen on (127.0.0.1; ::1 for IPv6)\n"
           "  --udp-port N              UDP port, 0 (the default) picks a free one\n"
           "  --tcp-port N, --ws-port N, --wss-port N  the TCP and WebSocket ports, the same way\n"
           "  --stun-port N             UDP port of the STUN Binding responder, the same way\n"
           "  --wss-cert FILE --wss-key FILE  PEM certificate and key of the secure WebSocket endpoint\n"
           "                            (without them it does not run)\n"
           "  --seed N                  seed of the faults' random choices (1)\n"
           "  --drop[-in|-out] P        drop P % of the datagrams\n"
           "  --duplicate[-in|-out] P   send P % of the datagrams twice\n"
           "  --delay[-in|-out] MS      delay every datagram by MS milliseconds\n"
           "  --jitter[-in|-out] MS     add up to MS milliseconds to each delay\n"
           "  --reorder[-in|-out] N     let datagrams go in shuffled groups of N\n"
           "  --alter-crc-out N         alter the CRC of the Nth datagram sent\n"
           "  --foreign-challenge-out N send the Nth datagram with a challenge of another connection\n"
           "  --lose-tries-out N        drop only the first N tries of what the stand-in sends (a\n"
           "                            resend is a later try, and so is the acknowledgement of a\n"
           "                            command heard again): a command loses at most N tries in a row\n"
           "  --spare-repeats-out       the same as --lose-tries-out 1\n"
           "  --silence-after MS        after MS milliseconds answer nothing (stay bound)\n"
           "  --stop-after MS           after MS milliseconds exit at once\n"
           "  --session-timeout MS      drop a connection silent for MS milliseconds (default 60000)\n"
           "  --regions CODES           play the name, master and game servers, listing these regions\n"
           "                            (comma-separated); without it every request is echoed\n"
           "  --refuse-authentication CODE  answer every authentication with that return code\n"
           "  --log-requests FILE       append every operation request the roles receive to FILE\n"
           "                            (role, transport, code, parameters; secrets as \"(hidden)\")\n"
           "  --end-with-stdin          exit when standard input closes\n"
           "  --help                    show this text\n"
           "\"-in\" is what clients send, \"-out\" what the stand-in sends; without a suffix both.\n";
}

// Stops at the first bad argument or at a help request. With --help the result is true and the
// arguments after it are not looked at, so the caller must test `help` as well as the result. A
// bad argument before --help still fails first.
bool parseOptions(int argc, char** argv, Options& options, std::string& error, bool& help)
{
    help = false;
    using Setter = std::function<bool(double)>;
    // Makes the setter of an option without a suffix, which writes one value to both directions.
    // `--drop 10 --drop-in 5` ends with 5 in and 10 out; in the reverse order both end at 10.
    auto both = [&](auto member)
    {
        return [&options, member](double v)
        {
            // The member access has a reference type; stripping the reference makes this a cast to
            // the field's own type. A percentage stays a double, so 0.5 survives, while a delay in
            // an int field loses its fraction.
            options.in.*member = std::remove_reference_t<decltype(options.in.*member)>(v);
            options.out.*member = std::remove_reference_t<decltype(options.out.*member)>(v);
            return true;
        };
    };
    auto one = [](DirectionFaults& faults, auto member)
    {
        // The capture binds to the caller's options.in or options.out, not to the parameter, so
        // the setter stays usable after this lambda returns.
        return [&faults, member](double v)
        {
            faults.*member = std::remove_reference_t<decltype(faults.*member)>(v);
            return true;
        };
    };
    // The range is checked before `set` runs, so setters may narrow the double without checking
    // again.
    struct Numeric
    {
        double low, high;
        Setter set;
    };
    // The time limit is one hour. It and the count limit fit an int, which setters cast to; a
    // limit beyond int's range would make that cast undefined.
    const double percent = 100, ms = 3600000, count = 1000000;
    // Zero is allowed where it means a port chosen by the system or a fault that is off.
    // --session-timeout starts at 1, and so does --lose-tries-out, whose field takes 0 as no limit
    // on the drops. The authentication code spans a signed 16-bit integer because ServerRoles
    // narrows it to short.
    std::map<std::string, Numeric> numeric = {
        {"--udp-port", {0, 65535, [&](double v) { return options.udpPort = uint16_t(v), true; }}},
        {"--tcp-port", {0, 65535, [&](double v) { return options.tcpPort = uint16_t(v), true; }}},
        {"--ws-port", {0, 65535, [&](double v) { return options.wsPort = uint16_t(v), true; }}},
        {"--wss-port", {0, 65535, [&](double v) { return options.wssPort = uint16_t(v), true; }}},
        {"--stun-port", {0, 65535, [&](double v) { return options.stunPort = uint16_t(v), true; }}},
        {"--seed", {0, 4294967295.0, [&](double v) { return options.seed = uint32_t(v), true; }}},
        {"--silence-after", {0, ms, [&](double v) { return options.silenceAfterMs = int(v), true; }}},
        {"--stop-after", {0, ms, [&](double v) { return options.stopAfterMs = int(v), true; }}},
        {"--session-timeout", {1, ms, [&](double v) { return options.sessionTimeoutMs = int(v), true; }}},
        {"--refuse-authentication",
         {-32768, 32767, [&](double v) { return options.refuseAuthentication = int(v), true; }}},
        {"--drop", {0, percent, both(&DirectionFaults::dropPercent)}},
        {"--drop-in", {0, percent, one(options.in, &DirectionFaults::dropPercent)}},
        {"--drop-out", {0, percent, one(options.out, &DirectionFaults::dropPercent)}},
        {"--duplicate", {0, percent, both(&DirectionFaults::duplicatePercent)}},
        {"--duplicate-in", {0, percent, one(options.in, &DirectionFaults::duplicatePercent)}},
        {"--duplicate-out", {0, percent, one(options.out, &DirectionFaults::duplicatePercent)}},
        {"--delay", {0, ms, both(&DirectionFaults::delayMs)}},
        {"--delay-in", {0, ms, one(options.in, &DirectionFaults::delayMs)}},
        {"--delay-out", {0, ms, one(options.out, &DirectionFaults::delayMs)}},
        {"--jitter", {0, ms, both(&DirectionFaults::jitterMs)}},
        {"--jitter-in", {0, ms, one(options.in, &DirectionFaults::jitterMs)}},
        {"--jitter-out", {0, ms, one(options.out, &DirectionFaults::jitterMs)}},
        {"--reorder", {0, 1000, both(&DirectionFaults::reorderWindow)}},
        {"--reorder-in", {0, 1000, one(options.in, &DirectionFaults::reorderWindow)}},
        {"--reorder-out", {0, 1000, one(options.out, &DirectionFaults::reorderWindow)}},
        {"--alter-crc-out", {0, count, one(options.out, &DirectionFaults::alterCrcAt)}},
        {"--foreign-challenge-out", {0, count, one(options.out, &DirectionFaults::foreignChallengeAt)}},
        {"--lose-tries-out", {1, count, one(options.out, &DirectionFaults::lostTriesAtMost)}},
    };
    for (int i = 1; i < argc; ++i)
    {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h")
        {
            help = true;
            return true;
        }
        if (name == "--end-with-stdin")
        {
            options.endWithStdin = true;
            continue;
        }
        // Shares its field with --lose-tries-out, so the later of the two wins.
        if (name == "--spare-repeats-out")
        {
            options.out.lostTriesAtMost = 1;
            continue;
        }
        // Options without a value have to be handled above this test, or they would fail as the
        // last argument. The name has not been looked up yet, hence a message that covers both
        // cases.
        if (i + 1 >= argc)
        {
            error = name + ": unknown option or missing value";
            return false;
        }
        // The next argument is the value whatever it looks like. That lets
        // `--refuse-authentication -1` work, and it makes `--bind --help` set the address to
        // "--help".
        const char* value = argv[++i];
        if (name == "--bind" || name == "--regions")
        {
            (name == "--bind" ? options.bindAddress : options.regions) = value;
            continue;
        }
        if (name == "--log-requests")
        {
            options.requestLog = value;
            continue;
        }
        if (name == "--wss-cert" || name == "--wss-key")
        {
            (name == "--wss-cert" ? options.wssCertificate : options.wssKey) = value;
            continue;
        }
        const auto it = numeric.find(name);
        double number = 0;
        if (it == numeric.end())
        {
            error = name + ": unknown option";
            return false;
        }
        if (!toNumber(value, it->second.low, it->second.high, number))
        {
            error = name + ": " + value + " is not a number in range";
            return false;
        }
        it->second.set(number);
    }
    return true;
}

} // namespace RelayStandin
