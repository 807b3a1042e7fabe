#pragma once
// One listening endpoint of the stand-in (one transport on one port). The main loop polls every
// endpoint's descriptors and gives each a tick for its timers; Endpoints.cpp lists them.

#include "Options.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace RelayStandin
{

class Endpoint
{
public:
    virtual ~Endpoint() = default;
    // The word the stand-in prints for it ("udp").
    virtual const char* protocol() const = 0;
    // Binds and listens as the options say; false with `error` set when it cannot.
    virtual bool start(const Options& options, std::string& error) = 0;
    virtual uint16_t port() const = 0;
    // The descriptors to wait on for reading.
    virtual std::vector<int> descriptors() const = 0;
    virtual void onReadable(int descriptor, int64_t nowMs) = 0;
    // Timers: resends, delayed datagrams, time-outs.
    virtual void tick(int64_t nowMs) = 0;
    // From now on take nothing in and send nothing out (the sockets stay open).
    virtual void silence() = 0;
};

// Every endpoint the stand-in runs, made in the order they are printed.
std::vector<std::unique_ptr<Endpoint>> makeEndpoints();

} // namespace RelayStandin
