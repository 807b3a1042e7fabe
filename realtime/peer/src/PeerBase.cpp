/*
 * Carries a peer through connecting, exchanging messages, setting up encryption and disconnecting,
 * with the transport behind mpConnection and the user behind listener(). connect() resets old
 * state and starts the transport; its answer arrives in onConnect(), which builds the init
 * request, and the server's init response ends in initCallback(). Outgoing operations pass through
 * opCustom() and serializeOperation() to send(), while incoming frames enter at
 * deserializeOperation() and fan out by message type. Keys, encryptors and the init header outlast
 * single calls in mPeerData and mpPrivateKey, and cleanup() decides which of them survive a
 * disconnect. Ping threads share nothing with the servicing thread but the result lists, which are
 * guarded by pingResultMutex().
 */
#include "relay/peer/PeerBase.h"

#include "relay/peer/Encryption.h"
#include "relay/peer/EnetLayout.h"
#include "relay/peer/Ping.h"
#include "relay/peer/StatusCode.h"

#include "relay/common/BaseCharString.h"
#include "relay/common/MemoryManagement.h"
#include "relay/common/ObjectConversion.h"
#include "relay/common/ProcessLifetime.h"
#include "relay/common/Protocol16.h"
#include "relay/common/Protocol18.h"
#include "relay/common/Serializer.h"
#include "relay/common/Thread.h"

#include <cstdlib>
#include <cstring>

namespace Relay::Beam::Internal
{

using Common::JString;
using Common::Object;
namespace MM = Common::MemoryManagement;
using Common::DebugLevel::ALL;
using Common::DebugLevel::ERRORS;
using Common::DebugLevel::INFO;

namespace
{
const wchar_t* const SOURCE = L"Beam-cpp/src/Internal/PeerBase";
// Milliseconds that reset() takes as the starting estimate until measured samples pull the average
// away from it.
constexpr int DEFAULT_ROUND_TRIP_TIME = 300;
// The application ID fills bytes 9 to 40 of the init header, right behind the nine bytes that the
// PeerData constructor writes.
constexpr unsigned int APP_ID_OFFSET = 9;
constexpr unsigned int APP_ID_SIZE = 32;
constexpr unsigned int VERSION_BYTE = 5;
// The top bit of the version byte is borrowed for IPv6, so the version number itself has to stay
// within the lower seven bits.
constexpr unsigned char IPV6_BIT = 0x80;

// Any protocol other than 1.8 is handled as 1.6 by the callers, so reader, writer and parameter
// count must all branch on this same test to agree on the layout.
bool isProtocol18(const PeerData& data)
{
    return data.getVersionInfo().getSerializationProtocol() == Common::SerializationProtocol::Protocol18;
}

std::unique_ptr<Common::Helpers::DeserializerImplementation> makeReader(const PeerData& data,
                                                                        const unsigned char* bytes, int size)
{
    if (isProtocol18(data))
        return std::make_unique<Common::Helpers::DeserializerImplementationProtocol18>(bytes, uint32_t(size));
    return std::make_unique<Common::Helpers::DeserializerImplementationProtocol16>(bytes, uint32_t(size));
}

// The parameter count (a byte under protocol 1.8, a 16-bit number under 1.6), then each code
// and typed value, handed to `take`. A value of a type the protocol does not know is handed on as
// null and the next code follows its type byte; cut or malformed bytes end the list.
template <typename Take>
void readParameters(const PeerData& data, Common::Helpers::DeserializerImplementation& reader, Take take)
{
    // A count of zero or below skips the loop, so `take` is not called at all.
    const int count = isProtocol18(data) ? reader.readByte() : reader.readShort();
    for (int i = 0; i < count; ++i)
    {
        const unsigned char key = reader.readByte();
        Object value;
        if (!reader.pop(value))
        {
            // Without a passed-over value the reader's position can't be relied on, so reading
            // stops here; parameters already handed to `take` stay with the caller.
            if (!reader.passedOver())
                return;
            value = Object();
        }
        take(key, value);
    }
}
} // namespace

PeerBase::PeerBase(const Common::Helpers::SharedPointer<PeerData>& peerData, const Common::Logger& logger,
                   unsigned char connectionProtocol, int packageHeaderSize)
    : mPeerData(peerData), mLogger(logger),
      mpTrafficStatsIncoming(std::make_unique<TrafficStatsCounter>(packageHeaderSize)),
      mpTrafficStatsOutgoing(std::make_unique<TrafficStatsCounter>(packageHeaderSize)),
      mpTrafficStatsGameLevel(std::make_unique<TrafficStatsGameLevelCounter>()),
      mConnectionProtocol(connectionProtocol)
{
}

// Runs on whichever thread drops the last reference, which can be a ping thread. The connection is
// stopped before its reference is given up, so it is told to stop while this peer still exists as
// its listener.
PeerBase::~PeerBase()
{
    if (mpConnection)
    {
        mpConnection->stopConnection();
        mpConnection->release();
        mpConnection = nullptr;
    }
    // Derived parts are already destroyed here, so the call names this class's own cleanup().
    PeerBase::cleanup();
}

PeerBase* PeerBase::retain()
{
    mRefCount.fetch_add(1);
    return this;
}

// fetch_sub returns the count before the subtraction, so 1 means that this was the last reference.
// The caller must not touch the peer afterwards, since it may be gone.
void PeerBase::release()
{
    if (mRefCount.fetch_sub(1) == 1)
        MM::deleteObject(this);
}

void PeerBase::reportStatus(int statusCode) const
{
    listener().onStatusChanged(statusCode);
}

// A null address is refused before anything is changed, so an existing session survives such a
// call. True means that the attempt has begun; success or failure is reported later through
// onConnect().
bool PeerBase::connect(const JString& address, const JString& appID, const Object& customData)
{
    RELAY_COMMON_LOG(mLogger, INFO, SOURCE, L"connect", __LINE__, L"address: %ls", address.cstr());
    if (!address.cstr())
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"connect", __LINE__, L"failed: invalid parameters");
        return false;
    }
    // Has to come before the new values are stored and the transport starts, because it sets the
    // state to DISCONNECTED and drops keys from an earlier key exchange.
    reset();
    mServerAddress = address;
    // An empty ID becomes "Lite" in the binary header alone; mpInitValues and startConnection()
    // still get the ID as the caller passed it.
    const Common::ASCIIString ascii =
        appID.length() ? appID.ASCIIRepresentation() : JString(L"Lite").ASCIIRepresentation();
    // Limits the copy to the header field: of a 40-character ID the first 32 bytes are copied, and
    // of a 10-character ID just 10, without a terminator.
    const unsigned int idLength = ascii.size() < APP_ID_SIZE ? ascii.size() : APP_ID_SIZE;
    std::memcpy(mPeerData->getInitHeader() + APP_ID_OFFSET, ascii.cstr(), idLength);
    mpInitValues = std::make_unique<InitValues>(address, appID, customData);
    if (customData.getType() == Common::TypeCode::NULL_VALUE)
        mPeerData->setDatagramEncryptionSecret(Common::JVector<unsigned char>());
    // A connection object left from an earlier session is used again; a new one is allocated just
    // for the first attempt or after an allocation that gave null.
    if (!mpConnection)
        mpConnection = allocateConnection(*this);
    if (!mpConnection || !mpConnection->startConnection(address, appID))
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"connect", __LINE__,
                         L"failed: BeamConnect::startConnection() failed.");
        return false;
    }
    // Set after a successful start, so a failed one leaves the DISCONNECTED state from reset().
    mPeerState = PeerState::CONNECTING;
    return true;
}

// On failure the listener gets two reports in this order: ExceptionOnConnect, then Disconnect from
// onDisconnected(), which also returns the state from ZOMBIE to DISCONNECTED.
void PeerBase::onConnect(int errorCode)
{
    if (errorCode)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"onConnect", __LINE__, L"%d", errorCode);
        mPeerState = PeerState::ZOMBIE;
        reportStatus(StatusCode::ExceptionOnConnect);
        onDisconnected();
        return;
    }
    const bool v6 = mpConnection && mpConnection->getUsingIPv6();
    if (mpInitValues)
        mpInitValues->setUsingIPv6(v6);
    unsigned char& version = mPeerData->getInitHeader()[VERSION_BYTE];
    // Clears the bit before setting it, because the header is kept between connects: 0x50 becomes
    // 0xD0 over IPv6 and goes back to 0x50 when the next connect uses IPv4.
    version = (unsigned char)((version & ~IPV6_BIT) | (v6 ? IPV6_BIT : 0));
    // Must follow both IPv6 updates, as the request is built either from the header byte or from
    // the flag in mpInitValues.
    generateInitRequest();
}

// Builds one of two forms into mInitRequest. Without custom data it is a plain copy of the binary
// init header; with custom data it is an HTTP POST that carries the application ID, version and
// protocol in the query and the serialized data as its body.
void PeerBase::generateInitRequest()
{
    mInitRequest.removeAllElements();
    // A peer without init values counts as one without custom data, so past the next check
    // mpInitValues is known to be set.
    const Object customData = mpInitValues ? mpInitValues->getCustomData() : Object();
    if (customData.getType() == Common::TypeCode::NULL_VALUE)
    {
        mInitRequest.addElements(mPeerData->getInitHeader(), PeerData::INIT_HEADER_SIZE);
        return;
    }
    const VersionInfo& version = mPeerData->getVersionInfo();
    Common::Serializer serializer(version.getSerializationProtocol());
    serializer.push(customData);
    JString query = JString(L"init=") + L"&app=" + mpInitValues->getAppID() + L"&clientversion=" +
                    VersionInfo::M_CLIENT_VERSION + L"&protocol=" + version.getProtocolName() + L"&sid=" +
                    int(version.getClientLibIdentifier());
    if (mpInitValues->getUsingIPv6())
        query += L"&IPv6";
    // Content-Length has to equal the number of serialized bytes appended below, and the empty
    // line ends the HTTP headers; a mismatch in either would make the receiver cut the body in the
    // wrong place.
    const JString head = JString(L"POST /?") + query + L" HTTP/1.1\r\n" + L"Host: " +
                         mpInitValues->getIPAddr() + L"\r\n" + L"Content-Length: " + serializer.getSize() +
                         L"\r\n\r\n";
    // Converted first so that size() counts the bytes to send instead of wide characters.
    const Common::UTF8String utf8(head);
    mInitRequest.addElements(reinterpret_cast<const unsigned char*>(utf8.cstr()), utf8.size());
    if (serializer.getSize() > 0)
        mInitRequest.addElements(serializer.getData(), unsigned(serializer.getSize()));
}

// Sorts transport errors by whether the connection can go on. A lost network ends the session,
// while other errors are reported as SendError and leave a connected peer connected.
void PeerBase::onSendCommands(int errorCode)
{
    if (!errorCode)
        return;
    if (errorCode == ConnectResult::NETWORK_DOWN || errorCode == ConnectResult::CONNECTION_LOST)
    {
        // Set before the report, so a listener that asks for the state inside its callback already
        // sees DISCONNECTING.
        mPeerState = PeerState::ZOMBIE;
        reportStatus(StatusCode::Exception);
        disconnect();
        return;
    }
    // A failed send during the connect phase means that the handshake can't be completed, so the
    // attempt is marked as ending.
    if (mPeerState == PeerState::CONNECTING)
        mPeerState = PeerState::ZOMBIE;
    reportStatus(StatusCode::SendError);
}

void PeerBase::onDisconnected()
{
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"onDisconnected", __LINE__, L"");
    // Comes before the report, so the listener finds the peer already cleaned up when it hears of
    // the disconnect.
    stopConnection();
    reportStatus(StatusCode::Disconnect);
}

void PeerBase::stopConnection()
{
    if (mpConnection)
        mpConnection->stopConnection();
    cleanup();
    mTimeBase = mChallenge = now();
}

// Drops what belongs to one session: state, the private key of an unfinished key exchange, an
// encryptor from such an exchange, and ping results not yet delivered. It can run repeatedly,
// since the key pointer and length are cleared after the key is freed.
void PeerBase::cleanup()
{
    mPeerState = PeerState::DISCONNECTED;
    MM::deleteArray(mpPrivateKey);
    mpPrivateKey = nullptr;
    mPrivateKeyLength = 0;
    // Keeps an encryptor made from a secret the application supplied, so that one still works
    // after a reconnect.
    mPeerData->cleanup();
    std::lock_guard<std::mutex> lock(pingResultMutex());
    mPingResultAddresses.removeAllElements();
    mPingResultTimes.removeAllElements();
}

// Goes further than cleanup(): it also forgets what was learned from the server, namely the peer
// ID, the clock offset and the round trip average, so a new session does not start from the old
// one's values.
void PeerBase::reset()
{
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"reset", __LINE__, L"reset");
    cleanup();
    mPeerID = -1;
    mTimeBase = mChallenge = now();
    mRoundTripTime = DEFAULT_ROUND_TRIP_TIME;
    mServerTimeOffset = 0;
    mServerTimeOffsetIsAvailable = false;
    mApplicationIsInitialized = false;
}

// Handles the server's init response, the last step of connecting. The flag is set before the
// listener is told, so getPeerState() no longer answers INITIALIZING_APPLICATION inside that
// callback.
void PeerBase::initCallback()
{
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"initCallback", __LINE__, L"< read init");
    mApplicationIsInitialized = true;
    fetchServerTimestamp();
    reportStatus(StatusCode::Connect);
}

// Translates the internal state for users: CONNECTED is shown as INITIALIZING_APPLICATION until
// the init response has come, and the internal ZOMBIE appears as DISCONNECTING.
int PeerBase::getPeerState() const
{
    if (mPeerState == PeerState::CONNECTED && !mApplicationIsInitialized)
        return PeerState::INITIALIZING_APPLICATION;
    if (mPeerState == PeerState::ZOMBIE)
        return PeerState::DISCONNECTING;
    return mPeerState;
}

// Adds the measured offset to the local clock: at local time 5000 with an offset of 1200 it gives
// 6200. Before an offset is known the result is 0, which callers must take as "not available".
int PeerBase::getServerTime() const
{
    return mServerTimeOffsetIsAvailable ? now() + mServerTimeOffset : 0;
}

// Three independent ways count: a payload encryptor, a datagram encryptor, which applies to UDP
// connections alone, or a WSS connection, whose transport is encrypted by itself.
bool PeerBase::getIsEncryptionAvailable() const
{
    return mPeerData->getIsPayloadEncryptionAvailable() ||
           (mPeerData->getDatagramEncryptor() && mConnectionProtocol == ConnectionProtocol::UDP) ||
           mConnectionProtocol == ConnectionProtocol::WSS;
}

// Dispatching comes before sending so that operations queued by the user's callbacks leave in the
// same call. Each loop runs until its method returns false, that is until nothing is left to
// handle.
void PeerBase::service(bool dispatch)
{
    serviceBasic();
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"service", __LINE__,
                     dispatch ? L"dispatch == true" : L"dispatch == false");
    if (dispatch)
        while (dispatchIncomingCommands())
            ;
    while (sendOutgoingCommands())
        ;
}

void PeerBase::serviceBasic()
{
    if (mpConnection)
        mpConnection->service();
    // Held over both the loop and the clearing; released in between, it would let a ping thread
    // add a result that is then removed without being delivered.
    std::lock_guard<std::mutex> lock(pingResultMutex());
    for (unsigned int i = 0; i < mPingResultAddresses.getSize(); ++i)
        listener().onPingResponse(mPingResultAddresses[i], unsigned(mPingResultTimes[i]));
    mPingResultAddresses.removeAllElements();
    mPingResultTimes.removeAllElements();
}

// Starts a thread that measures in the background; its results reach the listener later through
// serviceBasic(). The application ID is taken from the last connect(), and without one the thread
// reports each attempt as given up.
void PeerBase::pingServer(const JString& address, unsigned int pingAttempts)
{
    // The thread works with this peer, so it gets a reference of its own before it starts.
    // Ping::run() gives back that reference and deletes the request; if no thread starts, both are
    // undone here.
    retain();
    PingRequest* request = MM::newObject<PingRequest>(*this, address, pingAttempts,
                                                      mpInitValues ? mpInitValues->getAppID() : JString(),
                                                      mpInitValues != nullptr, mConnectionProtocol);
    if (!Common::Helpers::Thread::create(&Ping::run, request))
    {
        MM::deleteObject(request);
        release();
    }
}

// Zeroes the counters by replacing the objects. The package header size is read from the old
// counter before that is destroyed, so it carries over.
void PeerBase::resetTrafficStats()
{
    mpTrafficStatsIncoming =
        std::make_unique<TrafficStatsCounter>(mpTrafficStatsIncoming->getPackageHeaderSize());
    mpTrafficStatsOutgoing =
        std::make_unique<TrafficStatsCounter>(mpTrafficStatsOutgoing->getPackageHeaderSize());
    mpTrafficStatsGameLevel = std::make_unique<TrafficStatsGameLevelCounter>();
}

// One mutex serves all peers in the process, not one for each peer.
std::mutex& PeerBase::pingResultMutex()
{
    // A ping thread still running when the program ends hands its results over under it.
    static Common::Helpers::ProcessLifetime<std::mutex> mutex;
    return mutex.get();
}

// Called from ping threads. Address and time are stored under the same index of two lists, so both
// must be added under one lock or serviceBasic() could pair them wrongly.
void PeerBase::addPingResult(const JString& address, int roundTripTime)
{
    std::lock_guard<std::mutex> lock(pingResultMutex());
    mPingResultAddresses.addElement(address);
    mPingResultTimes.addElement(roundTripTime);
}

// Checks that the operation can be sent, serializes it and passes it to send(). True means that it
// got that far, not that the server has received or accepted it.
bool PeerBase::opCustom(const OperationRequest* request, bool sendReliable, unsigned char channelID,
                        bool encrypt, unsigned char msgType)
{
    // On a connection that is already secure, encrypting the payload again is skipped, and then no
    // key exchange is needed either.
    encrypt = encrypt && !getIsConnectionSecure();
    if (encrypt && !mPeerData->getIsPayloadEncryptionAvailable())
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"opCustom", __LINE__,
                         L"failed - exchange keys first to enable encryption!");
        return false;
    }
    if (mPeerState != PeerState::CONNECTED)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"opCustom", __LINE__, L"failed - call Connect() first!");
        return false;
    }
    const int channels = mPeerData->getChannelCountUserChannels();
    // Valid channels run from 0 to the count minus one: with two channels, 0 and 1 pass and 2 is
    // refused.
    if (channelID >= channels)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"opCustom", __LINE__,
                         L"failed - channelId %d is out of channel-count bounds %d-%d)", int(channelID), 0,
                         channels - 1);
        return false;
    }
    unsigned char* message = nullptr;
    int length = 0;
    if (!serializeOperation(request, &message, &length, encrypt, msgType))
        return false;
    if (length <= 0 || !message)
    {
        MM::deleteArray(message);
        return false;
    }
    // The buffer is freed right after this call, so send() must not hold on to the pointer.
    send(sendReliable ? 6 : 7, message, unsigned(length), channelID);
    MM::deleteArray(message);
    return true;
}

// Writes the operation code, the parameter count and then each code with its value, encrypts that
// body if asked, and puts the frame header in front. On success the caller owns `*message` and
// frees it with deleteArray; on failure it stays null with length 0.
bool PeerBase::serializeOperation(const OperationRequest* request, unsigned char** message, int* length,
                                  bool encrypt, unsigned char msgType)
{
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"serializeOperation", __LINE__, L"");
    *message = nullptr;
    *length = 0;
    std::unique_ptr<Common::Helpers::SerializerImplementation> writer;
    if (isProtocol18(*mPeerData))
        writer = std::make_unique<Common::Helpers::SerializerImplementationProtocol18>();
    else
        writer = std::make_unique<Common::Helpers::SerializerImplementationProtocol16>();
    const Common::Hashtable& parameters = request->getParameters().getHashtable();
    bool ok = writer->push(request->getOperationCode(), false);
    // The width of the count has to match the protocol, one byte or two, since the reader would
    // otherwise take part of the first parameter for the count.
    if (isProtocol18(*mPeerData))
        ok = ok && writer->push((unsigned char)parameters.getSize(), false);
    else
        ok = ok && writer->push((short)parameters.getSize(), false);
    for (unsigned int i = 0; ok && i < parameters.getSize(); ++i)
    {
        // Reads each key as an unsigned char, so the table must hold no keys of another type.
        const unsigned char code = Common::ValueObject<unsigned char>(&parameters.getKeys()[i]).getDataCopy();
        ok = writer->push(code, false) && writer->push(parameters[i], true);
    }
    if (!ok)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"serializeOperation", __LINE__,
                         L"failed due to a data type, not supported by protocol");
        return false;
    }
    const unsigned char* body = writer->getData();
    int bodyLength = writer->getDataOffset();
    Common::JVector<unsigned char> encrypted;
    bool isEncrypted = false;
    if (encrypt && mPeerData->getPayloadEncryptor())
    {
        // A failing cipher fails the operation instead of sending what it may have produced.
        if (!mPeerData->getPayloadEncryptor()->encrypt(body, bodyLength, encrypted))
        {
            RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"serializeOperation", __LINE__,
                             L"failed: the body could not be encrypted");
            return false;
        }
        // An empty vector has no first element to point at, so an empty result gives a null body
        // with length 0, and the copy below is skipped.
        body = encrypted.getSize() ? &encrypted[0] : nullptr;
        bodyLength = int(encrypted.getSize());
        isEncrypted = true;
    }
    // The header is added after encryption and stays readable, because the receiver needs its
    // second byte to learn whether and how to decode the rest.
    unsigned char* out = MM::newArray<unsigned char>(size_t(bodyLength) + MessageFrame::HEADER_SIZE);
    out[0] = MessageFrame::MAGIC;
    // The bit follows what was done to the body, not what the caller asked for, so the receiver
    // does not try to decrypt plain bytes.
    out[1] = (unsigned char)(msgType | (isEncrypted ? MessageFrame::ENCRYPTED_BIT : 0));
    if (bodyLength)
        std::memcpy(out + MessageFrame::HEADER_SIZE, body, size_t(bodyLength));
    *message = out;
    *length = bodyLength + MessageFrame::HEADER_SIZE;
    return true;
}

// Validates the frame header and passes the body to the handler for its type. True means that the
// header was accepted: an unknown type is ignored, and a body that fails to decrypt is dropped,
// both with true.
bool PeerBase::deserializeOperation(const unsigned char* message, int length)
{
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"deserializeOperation", __LINE__, L"");
    // The magic byte and the type byte are read below, so at least two bytes are needed.
    if (length <= 1 || !message)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"deserializeOperation", __LINE__,
                         L"failed: UDP/TCP data too short! %d", length);
        return false;
    }
    if (message[0] != MessageFrame::MAGIC)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"deserializeOperation", __LINE__,
                         L"failed: MagicNumber should be 0xF3, but it is %X ", unsigned(message[0]));
        return false;
    }
    const bool isEncrypted = (message[1] & MessageFrame::ENCRYPTED_BIT) != 0;
    if (isEncrypted && !mPeerData->getPayloadEncryptor())
    {
        RELAY_COMMON_LOG(
            mLogger, ERRORS, SOURCE, L"deserializeOperation", __LINE__,
            L"failed: received an encrypted message, but encryption has not been initialized yet.");
        return false;
    }
    // Strips the encrypted bit, without which an encrypted event would match none of the cases.
    const unsigned char type = message[1] & MessageFrame::TYPE_MASK;
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"deserializeOperation", __LINE__,
                     L"bodyBuff: %d, msgType: %d (event = %d)", length, int(type), int(MessageType::EVENT));
    const int bodyLength = length - MessageFrame::HEADER_SIZE;
    switch (type)
    {
    case MessageType::INIT_RESPONSE:
        initCallback();
        break;
    case MessageType::OPERATION_RESPONSE:
    case MessageType::INTERNAL_OPERATION_RESPONSE:
        deserializeOperationResponse(message, isEncrypted, bodyLength, type);
        break;
    case MessageType::EVENT:
        deserializeEvent(message, isEncrypted, bodyLength);
        break;
    case MessageType::MESSAGE:
        deserializeMessage(message, isEncrypted, bodyLength);
        break;
    case MessageType::RAW_MESSAGE:
        deserializeRawMessage(message, isEncrypted, bodyLength);
        break;
    default:
        break;
    }
    return true;
}

// Gives a reader placed at the start of the plain body, or null if decryption failed. For an
// encrypted frame the reader works on `decrypted`, so callers declare that vector before the
// reader and it outlives it.
std::unique_ptr<Common::Helpers::DeserializerImplementation>
PeerBase::openBody(const unsigned char* message, bool isEncrypted, int bodyLength,
                   Common::JVector<unsigned char>& decrypted) const
{
    const unsigned char* body = message + MessageFrame::HEADER_SIZE;
    int size = bodyLength;
    if (isEncrypted)
    {
        const PayloadEncryptor* encryptor = mPeerData->getPayloadEncryptor();
        if (!encryptor || !encryptor->decrypt(body, bodyLength, decrypted))
        {
            RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"openBody", __LINE__,
                             L"failed: a received body did not decrypt (%d bytes); it is dropped",
                             bodyLength);
            return nullptr;
        }
        body = decrypted.getSize() ? &decrypted[0] : nullptr;
        size = int(decrypted.getSize());
    }
    return makeReader(*mPeerData, body, size);
}

// Decodes in the order of the wire format: code, return code, debug message, parameters. Responses
// to user operations go to the listener, while internal ones are consumed by the peer.
void PeerBase::deserializeOperationResponse(const unsigned char* message, bool isEncrypted, int bodyLength,
                                            unsigned char msgType)
{
    Common::JVector<unsigned char> decrypted;
    auto reader = openBody(message, isEncrypted, bodyLength, decrypted);
    if (!reader)
        return;
    const unsigned char code = reader->readByte();
    const short returnCode = reader->readShort();
    OperationResponse response(code, returnCode);
    Object debugMessage;
    // The debug message has a fixed place and is read even when it is unused; a value that isn't a
    // string, such as null, is skipped and leaves the response without one.
    if (reader->pop(debugMessage) && debugMessage.getType() == Common::TypeCode::STRING)
        response.setDebugMessage(Common::ValueObject<JString>(&debugMessage).getDataCopy().cstr());
    readParameters(*mPeerData, *reader,
                   [&](unsigned char key, const Object& value) { response.addParameter(key, value); });
    // Taken after decoding, so the measured time covers the callback or internal handling alone.
    const int start = now();
    if (trafficStatsEnabled())
        mpTrafficStatsGameLevel->countResult(mByteCountCurrentDispatch);
    if (msgType == MessageType::OPERATION_RESPONSE)
        listener().onOperationResponse(response);
    else if (msgType == MessageType::INTERNAL_OPERATION_RESPONSE)
    {
        // Code 0 answers the request from opExchangeKeysForEncryption(), which sends operation 0;
        // code 1 is a ping answer.
        if (code == 0)
            deriveSharedKey(&response);
        else if (code == 1)
            readPingOpResponse(&response);
    }
    else
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"deserializeOperationResponse", __LINE__,
                         L"msgType not expected here: %d", int(msgType));
    // Asked again instead of remembered, as the callback may have switched statistics on or off.
    if (trafficStatsEnabled())
        mpTrafficStatsGameLevel->timeForResponseCallback(code, now() - start);
}

void PeerBase::deserializeEvent(const unsigned char* message, bool isEncrypted, int bodyLength)
{
    Common::JVector<unsigned char> decrypted;
    auto reader = openBody(message, isEncrypted, bodyLength, decrypted);
    if (!reader)
        return;
    const unsigned char code = reader->readByte();
    Parameters parameters;
    readParameters(*mPeerData, *reader,
                   [&](unsigned char key, const Object& value)
                   { parameters.getHashtable().put(key, value); });
    EventData event(code, parameters);
    if (trafficStatsEnabled())
        mpTrafficStatsGameLevel->countEvent(mByteCountCurrentDispatch);
    const int start = now();
    listener().onEvent(event);
    if (trafficStatsEnabled())
        mpTrafficStatsGameLevel->timeForEventCallback(code, now() - start);
}

// The body is one typed value, with no code or parameter list in front of it.
void PeerBase::deserializeMessage(const unsigned char* message, bool isEncrypted, int bodyLength)
{
    Common::JVector<unsigned char> decrypted;
    auto reader = openBody(message, isEncrypted, bodyLength, decrypted);
    if (!reader)
        return;
    Object value;
    reader->pop(value);
    listener().onMessage(value);
}

// Nothing is decoded: the listener gets a pointer into the received frame, so a listener that
// needs the bytes after its callback has to copy them.
void PeerBase::deserializeRawMessage(const unsigned char* message, bool, int bodyLength)
{
    listener().onRawMessage(message + MessageFrame::HEADER_SIZE, bodyLength);
}

// Keeps a smoothed average in which a new sample weighs one eighth, and a variance in which the
// new deviation weighs one quarter. With an average of 300, a variance of 20 and a sample of 380,
// the average becomes 310 and the variance 70 / 4 + 60 / 4 = 17 + 15 = 32.
void PeerBase::updateRoundTripTimeAndVariance(int lastRoundTripTime)
{
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"updateRoundTripTimeAndVariance", __LINE__, L"%d",
                     lastRoundTripTime);
    // A negative time can't be a measurement, for instance after the clock was set back, and would
    // drag the average down.
    if (lastRoundTripTime < 0)
        return;
    // Integer division drops the remainder, so a sample less than 8 ms away from the average does
    // not move it.
    mRoundTripTime += (lastRoundTripTime - mRoundTripTime) / 8;
    mRoundTripTimeVariance =
        std::abs(lastRoundTripTime - mRoundTripTime) / 4 + mRoundTripTimeVariance * 3 / 4;
}

// Starts the key exchange: makes a key pair, keeps the private half in mpPrivateKey and sends the
// public half as parameter 1 of internal operation 0. The outcome comes later as a status from
// deriveSharedKey().
bool PeerBase::opExchangeKeysForEncryption()
{
    // A held private key marks an exchange in progress. Replacing it would leave the answer to the
    // first request without its matching key.
    if (mpPrivateKey)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"opExchangeKeysForEncryption", __LINE__,
                         L"Establishing encryption keys failed. Key-exchange is already in progress.");
        reportStatus(StatusCode::EncryptionFailedToEstablish);
        return false;
    }
    unsigned char* publicKey = nullptr;
    int publicLength = 0;
    if (!Encryption::PayloadEncryptor::generateClientKeys(mpPrivateKey, mPrivateKeyLength, publicKey,
                                                          publicLength))
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"opExchangeKeysForEncryption", __LINE__,
                         L"Establishing encryption keys failed. No key pair could be made.");
        reportStatus(StatusCode::EncryptionFailedToEstablish);
        return false;
    }
    // Any earlier encryptor goes, including one from initUserDataEncryption(), so until the answer
    // arrives no payload can be encrypted.
    mPeerData->setPayloadEncryptor(nullptr, false);
    OperationRequest request(0);
    const Object value = Common::ValueObject<unsigned char*>(publicKey, publicLength);
    request.getParameters().getHashtable().put((unsigned char)1, value);
    MM::deleteArray(publicKey);
    // Sent unencrypted because the shared key does not exist yet, and reliably because the
    // exchange can't finish without it.
    return opCustom(&request, true, 0, false, MessageType::INTERNAL_OPERATION_REQUEST);
}

// Completes the exchange from the server's answer: checks its public value, combines it with the
// stored private key and installs the resulting encryptor. Both success and failure are reported
// to the listener.
void PeerBase::deriveSharedKey(const OperationResponse* response)
{
    if (response->getReturnCode() != 0)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"deriveSharedKey", __LINE__,
                         L"Establishing encryption keys failed. %ls", response->toString().cstr());
        reportStatus(StatusCode::EncryptionFailedToEstablish);
        return;
    }
    const Object value = response->getParameterForCode(1);
    // Requires a one-dimensional byte array before it is read as one. The private key is checked
    // too, since an answer may arrive after cleanup() has dropped it.
    if (value.getType() != Common::TypeCode::BYTE || value.getDimensions() != 1 || !mpPrivateKey)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"deriveSharedKey", __LINE__,
                         L"establishing encryption keys failed. Server's public key is NULL.");
        reportStatus(StatusCode::EncryptionFailedToEstablish);
        return;
    }
    // This copy is owned here, so each way out below has to free it.
    unsigned char* serverPublic = Common::ValueObject<unsigned char*>(&value).getDataCopy();
    const int serverLength = int(MM::getArrayCount(serverPublic));
    // A value outside 1 < y < p - 1 would leave the shared key to whoever sent it.
    if (!Encryption::PayloadEncryptor::isValidPublicValue(serverPublic, serverLength))
    {
        MM::deleteArray(serverPublic);
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"deriveSharedKey", __LINE__,
                         L"establishing encryption keys failed. Server's public key is out of range.");
        reportStatus(StatusCode::EncryptionFailedToEstablish);
        return;
    }
    Encryption::PayloadEncryptor* encryptor = MM::newObject<Encryption::PayloadEncryptor>(
        mpPrivateKey, mPrivateKeyLength, serverPublic, serverLength);
    MM::deleteArray(serverPublic);
    if (!encryptor->isValid())
    {
        MM::deleteObject(encryptor);
        reportStatus(StatusCode::EncryptionFailedToEstablish);
        return;
    }
    // Passing true ties the encryptor to this session, so cleanup() discards it and a new
    // connection needs a new exchange.
    mPeerData->setPayloadEncryptor(encryptor, true);
    // No longer needed once the shared key exists, and clearing the pointer allows another
    // exchange to start.
    MM::deleteArray(mpPrivateKey);
    mpPrivateKey = nullptr;
    mPrivateKeyLength = 0;
    reportStatus(StatusCode::EncryptionEstablished);
}

// `caller` is there for the log, so the message names the public method that was refused. Longer
// secrets are accepted.
bool PeerBase::secretIsLongEnough(const Common::JVector<unsigned char>& secret, const wchar_t* caller) const
{
    if (secret.getSize() >= Encryption::KEY_SIZE)
        return true;
    RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, caller, __LINE__,
                     L"failed: the secret has %d bytes, the key needs 32", int(secret.getSize()));
    return false;
}

bool PeerBase::initUserDataEncryption(const Common::JVector<unsigned char>& secret)
{
    if (!secretIsLongEnough(secret, L"initUserDataEncryption"))
        return false;
    // The encryptor gets a bare pointer without a length, which is why the size is checked first.
    // Passing false marks the key as supplied by the application, so cleanup() keeps it and it may
    // be set before connect().
    mPeerData->setPayloadEncryptor(MM::newObject<Encryption::PayloadEncryptor>(&secret[0]), false);
    return true;
}

// Installs the encryptor for UDP datagrams and also stores the secret itself in mPeerData;
// connect() empties that stored secret when it is called without custom data.
bool PeerBase::initUDPEncryption(const Common::JVector<unsigned char>& secret)
{
    if (!secretIsLongEnough(secret, L"initUDPEncryption"))
        return false;
    mPeerData->setDatagramEncryptor(MM::newObject<Encryption::DatagramEncryptor>(
        mLogger, secret, Encryption::DatagramEncryptor::GCM, int(EnetLayout::MTU)));
    mPeerData->setDatagramEncryptionSecret(secret);
    return true;
}

} // namespace Relay::Beam::Internal
