#include "MessageSession.h"

#include "relay/peer/PeerBase.h"

#include "relay/common/MemoryManagement.h"
#include "relay/common/ObjectConversion.h"
#include "relay/common/Protocol16.h"
#include "relay/common/Protocol18.h"

#include <cstring>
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

// An operation response head: the code, return code 0 and no debug message.
std::vector<uint8_t> responseHead(unsigned char protocol, unsigned char code)
{
    auto writer = makeWriter(protocol);
    writer->push(code, false);
    writer->push(short(0), false);
    writer->push(Common::Object(), true);
    return std::vector<uint8_t>(writer->getData(), writer->getData() + writer->getDataOffset());
}
} // namespace

MessageSession::MessageSession() : mProtocol(Common::SerializationProtocol::Protocol18) {}
MessageSession::~MessageSession() = default;

void MessageSession::handle(const uint8_t* message, size_t length, bool reliable, std::vector<Reply>& replies)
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
        answerOperation(message, length, reliable, replies);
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
}

void MessageSession::answerOperation(const uint8_t* message, size_t length, bool reliable,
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
    // The request's parameter count and parameters are laid out as a response's.
    std::vector<uint8_t> response = responseHead(mProtocol, body[0]);
    response.insert(response.end(), body + 1, body + bodyLength);
    if (!encrypted)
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
