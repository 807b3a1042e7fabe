#include "MessageSession.h"

#include "ServerRoles.h"

#include "relay/peer/PeerBase.h"

#include "relay/common/BaseCharString.h"
#include "relay/common/MemoryManagement.h"
#include "relay/common/ObjectConversion.h"
#include "relay/common/Protocol16.h"
#include "relay/common/Protocol18.h"

#include <cstring>
#include <map>
#include <string>

namespace RelayStandin
{

using namespace Relay::Beam::Internal;
namespace Common = Relay::Common;
namespace Helpers = Relay::Common::Helpers;
namespace MM = Relay::Common::MemoryManagement;

namespace
{
std::unique_ptr<Helpers::SerializerImplementation> makeWriter(unsigned char protocol)
{
    if (protocol == Common::SerializationProtocol::Protocol18)
        return std::make_unique<Helpers::SerializerImplementationProtocol18>();
    return std::make_unique<Helpers::SerializerImplementationProtocol16>();
}

std::unique_ptr<Helpers::DeserializerImplementation> makeReader(unsigned char protocol, const uint8_t* bytes,
                                                                size_t size)
{
    if (protocol == Common::SerializationProtocol::Protocol18)
        return std::make_unique<Helpers::DeserializerImplementationProtocol18>(bytes, uint32_t(size));
    return std::make_unique<Helpers::DeserializerImplementationProtocol16>(bytes, uint32_t(size));
}

std::vector<uint8_t> frame(unsigned char type, const uint8_t* body, size_t length, bool encrypted)
{
    std::vector<uint8_t> out{MessageFrame::MAGIC,
                             uint8_t(type | (encrypted ? MessageFrame::ENCRYPTED_BIT : 0))};
    out.insert(out.end(), body, body + length);
    return out;
}

// An operation response head: the code, the return code and the debug message (none when empty).
std::vector<uint8_t> responseHead(unsigned char protocol, unsigned char code, short returnCode = 0,
                                  const std::string& debugMessage = std::string())
{
    auto writer = makeWriter(protocol);
    writer->push(code, false);
    writer->push(returnCode, false);
    if (debugMessage.empty())
        writer->push(Common::Object(), true);
    else
        writer->push(Common::ValueObject<Common::JString>(Common::JString(debugMessage.c_str())), true);
    return std::vector<uint8_t>(writer->getData(), writer->getData() + writer->getDataOffset());
}

// The parameters of a request or an answer: a count, then code and typed value each.
bool readParameters(unsigned char protocol, const uint8_t* bytes, size_t length,
                    std::map<uint8_t, Common::Object>& parameters)
{
    auto reader = makeReader(protocol, bytes, length);
    const int count =
        protocol == Common::SerializationProtocol::Protocol18 ? reader->readByte() : reader->readShort();
    for (int i = 0; i < count; ++i)
    {
        const unsigned char key = reader->readByte();
        Common::Object value;
        if (!reader->pop(value))
            return false;
        parameters[key] = value;
    }
    return true;
}

std::vector<uint8_t> writeParameters(unsigned char protocol,
                                     const std::map<uint8_t, Common::Object>& parameters)
{
    auto writer = makeWriter(protocol);
    if (protocol == Common::SerializationProtocol::Protocol18)
        writer->push((unsigned char)parameters.size(), false);
    else
        writer->push(short(parameters.size()), false);
    for (const auto& [key, value] : parameters)
    {
        writer->push(key, false);
        writer->push(value, true);
    }
    return std::vector<uint8_t>(writer->getData(), writer->getData() + writer->getDataOffset());
}
} // namespace

MessageSession::MessageSession() : mProtocol(Common::SerializationProtocol::Protocol18) {}
MessageSession::~MessageSession()
{
    ServerRoles::instance().forget(*this);
}

void MessageSession::pushEvent(uint8_t code, const std::map<uint8_t, Common::Object>& parameters,
                               bool reliable, uint8_t channel)
{
    std::vector<uint8_t> body{code};
    const std::vector<uint8_t> table = writeParameters(mProtocol, parameters);
    body.insert(body.end(), table.begin(), table.end());
    std::lock_guard<std::mutex> lock(mOutboxMutex);
    mOutbox.push_back({frame(MessageType::EVENT, body.data(), body.size(), false), reliable, channel});
}

std::vector<Reply> MessageSession::takePushed()
{
    std::lock_guard<std::mutex> lock(mOutboxMutex);
    std::vector<Reply> pushed;
    pushed.swap(mOutbox);
    return pushed;
}

void MessageSession::handle(const uint8_t* message, size_t length, bool reliable, std::vector<Reply>& replies,
                            uint8_t channel)
{
    if (length >= 4 && std::memcmp(message, "POST", 4) == 0)
    {
        handleInit(message, length, replies);
        return;
    }
    if (length < size_t(MessageFrame::HEADER_SIZE) || message[0] != MessageFrame::MAGIC)
        return;
    switch (message[1] & MessageFrame::TYPE_MASK)
    {
    case MessageType::INIT:
        handleInit(message, length, replies);
        break;
    case MessageType::OPERATION:
    case MessageType::INTERNAL_OPERATION_REQUEST:
        answerOperation(message, length, reliable, channel, replies);
        break;
    default:
        break;
    }
}

void MessageSession::handleInit(const uint8_t* message, size_t length, std::vector<Reply>& replies)
{
    if (message[0] == MessageFrame::MAGIC)
        mProtocol = length > 3 && message[3] == 8 ? Common::SerializationProtocol::Protocol18
                                                  : Common::SerializationProtocol::Protocol16;
    else
    {
        const std::string text(reinterpret_cast<const char*>(message), length);
        mProtocol = text.find("protocol=GpBinaryV16") != std::string::npos
                        ? Common::SerializationProtocol::Protocol16
                        : Common::SerializationProtocol::Protocol18;
    }
    mInitialised = true;
    replies.push_back({frame(MessageType::INIT_RESPONSE, nullptr, 0, false), true});
    if (message[0] == MessageFrame::MAGIC || !ServerRoles::instance().enabled())
        return;
    // A text init carries the secret of the one-shot authentication: the master server answers
    // it at once, and the secret's key encrypts the session's payloads from then on.
    const std::string text(reinterpret_cast<const char*>(message), length);
    const size_t bodyStart = text.find("\r\n\r\n");
    if (bodyStart == std::string::npos)
        return;
    const uint8_t* body = message + bodyStart + 4;
    auto reader = makeReader(mProtocol, body, length - bodyStart - 4);
    Common::Object secretValue;
    std::string secret;
    if (length > bodyStart + 4 && reader->pop(secretValue))
        secret = Common::UTF8String(Common::ValueObject<Common::JString>(&secretValue).getDataCopy()).cstr();
    const std::vector<uint8_t> key = ServerRoles::instance().keyOf(secret);
    if (!key.empty())
        mpEncryptor = std::make_unique<Encryption::PayloadEncryptor>(key.data());
    sendAnswer(ServerRoles::instance().authenticationBySecret(*this, secret), mpEncryptor != nullptr, true,
               replies);
}

bool MessageSession::answerAsServer(const uint8_t* body, size_t length, bool encrypted, bool reliable,
                                    uint8_t channel, std::vector<Reply>& replies)
{
    std::map<uint8_t, Common::Object> parameters;
    if (!ServerRoles::instance().enabled() || !readParameters(mProtocol, body + 1, length - 1, parameters))
        return false;
    const auto answer =
        ServerRoles::instance().answer(*this, mTransport, body[0], parameters, reliable, channel);
    if (!answer)
        return false;
    if (answer->send)
        sendAnswer(*answer, encrypted, reliable, replies);
    return true;
}

void MessageSession::sendAnswer(const Answer& answer, bool encrypted, bool reliable,
                                std::vector<Reply>& replies)
{
    std::vector<uint8_t> response =
        responseHead(mProtocol, answer.operationCode, answer.returnCode, answer.debugMessage);
    const std::vector<uint8_t> parameters = writeParameters(mProtocol, answer.parameters);
    response.insert(response.end(), parameters.begin(), parameters.end());
    sendResponse(response, encrypted, reliable, replies);
}

void MessageSession::sendResponse(const std::vector<uint8_t>& response, bool encrypted, bool reliable,
                                  std::vector<Reply>& replies)
{
    if (!encrypted || !mpEncryptor)
    {
        replies.push_back(
            {frame(MessageType::OPERATION_RESPONSE, response.data(), response.size(), false), reliable});
        return;
    }
    Common::JVector<unsigned char> sealed;
    if (!mpEncryptor->encrypt(response.data(), int(response.size()), sealed))
        return;
    replies.push_back({frame(MessageType::OPERATION_RESPONSE, sealed.getSize() ? &sealed[0] : nullptr,
                             sealed.getSize(), true),
                       reliable});
}

void MessageSession::answerOperation(const uint8_t* message, size_t length, bool reliable, uint8_t channel,
                                     std::vector<Reply>& replies)
{
    const bool encrypted = (message[1] & MessageFrame::ENCRYPTED_BIT) != 0;
    const unsigned char type = message[1] & MessageFrame::TYPE_MASK;
    const uint8_t* body = message + MessageFrame::HEADER_SIZE;
    size_t bodyLength = length - MessageFrame::HEADER_SIZE;
    Common::JVector<unsigned char> clear;
    if (encrypted)
    {
        if (!mpEncryptor || !mpEncryptor->decrypt(body, int(bodyLength), clear))
            return;
        body = clear.getSize() ? &clear[0] : nullptr;
        bodyLength = clear.getSize();
    }
    if (bodyLength < 1)
        return;
    if (type == MessageType::INTERNAL_OPERATION_REQUEST)
    {
        if (body[0] == 0)
            exchangeKeys(body, bodyLength, replies);
        return;
    }
    if (answerAsServer(body, bodyLength, encrypted, reliable, channel, replies))
        return;
    // The request's parameter count and parameters are laid out as a response's.
    std::vector<uint8_t> response = responseHead(mProtocol, body[0]);
    response.insert(response.end(), body + 1, body + bodyLength);
    sendResponse(response, encrypted, reliable, replies);
}

void MessageSession::exchangeKeys(const uint8_t* body, size_t length, std::vector<Reply>& replies)
{
    auto reader = makeReader(mProtocol, body, length);
    reader->readByte();
    const int count =
        mProtocol == Common::SerializationProtocol::Protocol18 ? reader->readByte() : reader->readShort();
    Common::Object clientPublic;
    for (int i = 0; i < count; ++i)
    {
        const unsigned char key = reader->readByte();
        Common::Object value;
        if (!reader->pop(value))
            return;
        if (key == 1)
            clientPublic = value;
    }
    if (clientPublic.getType() != Common::TypeCode::BYTE || clientPublic.getDimensions() != 1)
        return;
    unsigned char* theirs = Common::ValueObject<unsigned char*>(&clientPublic).getDataCopy();
    unsigned char* privateKey = nullptr;
    unsigned char* publicKey = nullptr;
    int privateLength = 0;
    int publicLength = 0;
    if (Encryption::PayloadEncryptor::generateClientKeys(privateKey, privateLength, publicKey, publicLength))
    {
        // Both sides derive SHA-256 of the other's public value to their own private power.
        mpEncryptor = std::make_unique<Encryption::PayloadEncryptor>(privateKey, privateLength, theirs,
                                                                     int(MM::getArrayCount(theirs)));
        std::vector<uint8_t> response = responseHead(mProtocol, 0);
        auto writer = makeWriter(mProtocol);
        if (mProtocol == Common::SerializationProtocol::Protocol18)
            writer->push((unsigned char)1, false);
        else
            writer->push(short(1), false);
        writer->push((unsigned char)1, false);
        writer->push(Common::ValueObject<unsigned char*>(publicKey, publicLength), true);
        response.insert(response.end(), writer->getData(), writer->getData() + writer->getDataOffset());
        replies.push_back(
            {frame(MessageType::INTERNAL_OPERATION_RESPONSE, response.data(), response.size(), false), true});
    }
    MM::deleteArray(theirs);
    MM::deleteArray(privateKey);
    MM::deleteArray(publicKey);
}

} // namespace RelayStandin
