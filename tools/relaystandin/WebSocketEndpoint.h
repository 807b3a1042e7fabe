#pragma once
// The server half of the WebSocket transports, plain ("ws") and over TLS ("wss"): one binary
// message per peer message, the serialisation protocol's name as the subprotocol, the init response
// as soon as a client is connected, the WebSocket ping answered with the server time, and every
// other message handed to the client's MessageSession. Qt WebSockets serves it on a thread of its
// own, so the main loop waits on none of its descriptors. The secure endpoint runs only with a
// certificate and a key (it prints port 0 without them).

#include "Endpoint.h"

#include <atomic>
#include <memory>

class QObject;
class QThread;

namespace RelayStandin
{

class WebSocketEndpoint : public Endpoint
{
public:
    explicit WebSocketEndpoint(bool secure) : mSecure(secure) {}
    ~WebSocketEndpoint() override;

    const char* protocol() const override { return mSecure ? "wss" : "ws"; }
    bool start(const Options& options, std::string& error) override;
    uint16_t port() const override { return mPort; }
    std::vector<int> descriptors() const override { return {}; }
    void onReadable(int, int64_t) override {}
    void tick(int64_t) override {}
    void silence() override { mSilent->store(true); }

private:
    bool mSecure;
    uint16_t mPort = 0;
    std::shared_ptr<std::atomic<bool>> mSilent = std::make_shared<std::atomic<bool>>(false);
    QThread* mpThread = nullptr;
    QObject* mpHost = nullptr;
};

} // namespace RelayStandin
