#pragma once
// The STUN server's stand-in: a Binding request is answered with a Binding response of the same
// transaction id whose XOR-MAPPED-ADDRESS is the address the request came from, as a public STUN
// server reports a client's external endpoint. Everything else is ignored.

#include "Endpoint.h"

namespace RelayStandin
{

class StunEndpoint : public Endpoint
{
public:
    ~StunEndpoint() override;

    const char* protocol() const override { return "stun"; }
    bool start(const Options& options, std::string& error) override;
    uint16_t port() const override { return mPort; }
    std::vector<int> descriptors() const override { return {mSocket}; }
    void onReadable(int descriptor, int64_t nowMs) override;
    void tick(int64_t) override {}
    void silence() override { mSilent = true; }

private:
    int mSocket = -1;
    uint16_t mPort = 0;
    bool mSilent = false;
};

} // namespace RelayStandin
