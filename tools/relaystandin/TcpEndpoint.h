#pragma once
// The server half of the TCP transport: framed messages (0xFB, the frame length, two bytes, the
// message) to and from each client's MessageSession, the 0xF0 keep-alive ping answered with the
// server time, and the region ping packet answered the same way. A frame whose length is below
// its header or above 1 MiB ends that client's connection.

#include "Endpoint.h"
#include "MessageSession.h"

#include <map>
#include <memory>

namespace RelayStandin
{

class TcpEndpoint : public Endpoint
{
public:
    ~TcpEndpoint() override;

    const char* protocol() const override { return "tcp"; }
    bool start(const Options& options, std::string& error) override;
    uint16_t port() const override { return mPort; }
    std::vector<int> descriptors() const override;
    void onReadable(int descriptor, int64_t nowMs) override;
    void tick(int64_t nowMs) override;
    void silence() override { mSilent = true; }

private:
    struct Client
    {
        std::vector<uint8_t> in;
        std::vector<uint8_t> out;
        MessageSession session;
    };
    void accept();
    void queueFrames(Client& client, const std::vector<Reply>& replies);
    // False when the client's stream is broken and it is to be closed.
    bool consume(Client& client);
    void flush(int descriptor, Client& client);
    void close(int descriptor);

    int mListener = -1;
    uint16_t mPort = 0;
    bool mSilent = false;
    std::map<int, std::unique_ptr<Client>> mClients;
};

// A listening or bound socket of `type` on the options' address and `port` (0: a free one), not
// blocking; -1 with `error` set when it cannot be made. `bound` is the port it got.
int openServerSocket(const Options& options, uint16_t port, int type, uint16_t& bound, std::string& error);

} // namespace RelayStandin
