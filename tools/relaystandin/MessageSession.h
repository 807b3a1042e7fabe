#pragma once
// What the stand-in answers to the messages of one client session, whatever transport carried
// them: the init response, the key exchange, and an operation response for every operation
// request that carries the request's own parameters back (encrypted when the request was). Events
// that other sessions cause (a game room's players) wait in its outbox for its transport.

#include "relay/peer/Encryption.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace RelayStandin
{

struct Answer;

struct Reply
{
    std::vector<uint8_t> message;
    bool reliable = true;
    // The channel of a message from the outbox; replies go on their request's channel.
    uint8_t channel = 0;
};

class MessageSession
{
public:
    MessageSession();
    ~MessageSession();

    // The transport's word ("udp"): the server roles send clients on to the same transport.
    void setTransport(const std::string& transport) { mTransport = transport; }

    // One whole framed message from the client, which came on that channel; what to send back is
    // appended to `replies`.
    void handle(const uint8_t* message, size_t length, bool reliable, std::vector<Reply>& replies,
                uint8_t channel = 0);
    // An event for this session's client, from any thread; its transport takes it from the outbox.
    void pushEvent(uint8_t code, const std::map<uint8_t, Relay::Common::Object>& parameters, bool reliable,
                   uint8_t channel);
    std::vector<Reply> takePushed();
    bool initialised() const { return mInitialised; }
    unsigned char serializationProtocol() const { return mProtocol; }

private:
    void handleInit(const uint8_t* message, size_t length, std::vector<Reply>& replies);
    void answerOperation(const uint8_t* message, size_t length, bool reliable, uint8_t channel,
                         std::vector<Reply>& replies);
    void exchangeKeys(const uint8_t* body, size_t length, std::vector<Reply>& replies);
    // The server roles' answer, when they have one for the request.
    bool answerAsServer(const uint8_t* body, size_t length, bool encrypted, bool reliable, uint8_t channel,
                        std::vector<Reply>& replies);
    void sendAnswer(const Answer& answer, bool encrypted, bool reliable, std::vector<Reply>& replies);
    // Encrypted when asked and a key is set up.
    void sendResponse(const std::vector<uint8_t>& response, bool encrypted, bool reliable,
                      std::vector<Reply>& replies);

    std::string mTransport = "udp";
    bool mInitialised = false;
    unsigned char mProtocol;
    std::unique_ptr<Relay::Beam::Internal::Encryption::PayloadEncryptor> mpEncryptor;
    std::mutex mOutboxMutex;
    std::vector<Reply> mOutbox;
};

} // namespace RelayStandin
