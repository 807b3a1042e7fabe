/*
 * Holds the settings and owned objects that a peer keeps across connections: version information,
 * the init header, both encryptors and the clock for traffic statistics. The constructor fixes the
 * protocol and writes the leading header bytes, which PeerBase later completes with the
 * application ID and the IPv6 bit. The setters for encryptors take ownership, and a flag beside
 * the payload encryptor decides whether cleanup() removes it.
 */
#include "relay/peer/PeerData.h"

#include "relay/common/JTime.h"
#include "relay/common/MemoryManagement.h"
#include "relay/common/Serialization.h"

#include <atomic>
#include <cstdlib>

namespace Relay::Beam::Internal
{
using Common::MemoryManagement::deleteObject;

namespace
{
const wchar_t* const PROTOCOL_NAME_18 = L"GpBinaryV18";
const wchar_t* const PROTOCOL_NAME_16 = L"GpBinaryV16";

// Raised by each constructor and not lowered by the destructor, so it counts the peers created so
// far. Being 16 bits wide, it wraps to 0 after 65535.
std::atomic<uint16_t> peerCount{0};

// A start time of 0 means that statistics are off, so a period starting at the clock's zero
// starts a millisecond later.
int startTime()
{
    const int now = ::getTimeUnix();
    return now ? now : 1;
}
} // namespace

const wchar_t* const VersionInfo::M_CLIENT_VERSION = L"5.0.11.0";

// Any value other than Protocol18 is normalized to Protocol16, so minor version, name and protocol
// always agree.
VersionInfo::VersionInfo(uint8_t clientLibIdentifier, uint8_t serializationProtocol)
    : mClientLibIdentifier(clientLibIdentifier),
      mProtocolVersionMinor(serializationProtocol == Common::SerializationProtocol::Protocol18 ? 8 : 6),
      mProtocolName(serializationProtocol == Common::SerializationProtocol::Protocol18 ? PROTOCOL_NAME_18
                                                                                       : PROTOCOL_NAME_16),
      mSerializationProtocol(serializationProtocol == Common::SerializationProtocol::Protocol18
                                 ? Common::SerializationProtocol::Protocol18
                                 : Common::SerializationProtocol::Protocol16)
{
}

// Matches the name exactly. An unknown name is kept as given, while the data is serialized as 1.6.
VersionInfo::VersionInfo(uint8_t clientLibIdentifier, const Common::JString& protocolName)
    : mClientLibIdentifier(clientLibIdentifier),
      mProtocolVersionMinor(protocolName == Common::JString(PROTOCOL_NAME_18) ? 8 : 6),
      mProtocolName(protocolName), mSerializationProtocol(protocolName == Common::JString(PROTOCOL_NAME_18)
                                                              ? Common::SerializationProtocol::Protocol18
                                                              : Common::SerializationProtocol::Protocol16)
{
}

PeerData::PeerData(BeamListener* listener, uint8_t serializationProtocol, bool clientLibFlag)
    : mpListener(listener), mVersionInfo(getClientLibIdentifier(clientLibFlag), serializationProtocol)
{
    mInitHeader[0] = 0xF3;
    mInitHeader[1] = 0x00;
    mInitHeader[2] = mVersionInfo.getProtocolVersionMajor();
    mInitHeader[3] = mVersionInfo.getProtocolVersionMinor();
    mInitHeader[4] = mVersionInfo.getClientLibIdentifier();
    // Packs two numbers into one byte, the major version in the upper half: 5 and 0 would give
    // 0x50. A major version up to 7 leaves the top bit free for the IPv6 mark.
    mInitHeader[5] = static_cast<unsigned char>(VersionInfo::M_CLIENT_VERSION_MAJOR << 4 |
                                                VersionInfo::M_CLIENT_VERSION_SERVER_MINOR);
    mInitHeader[6] = VersionInfo::M_CLIENT_VERSION_CLIENT_MINOR;
    mInitHeader[7] = VersionInfo::M_CLIENT_VERSION_PATCH_RELEASE;
    mInitHeader[8] = 0;
    ++peerCount;
    std::srand(static_cast<unsigned int>(::getTimeUnix()));
}

PeerData::~PeerData()
{
    deleteObject(mpPayloadEncryptor);
    deleteObject(mpDatagramEncryptor);
}

// Takes ownership and deletes the previous encryptor, unless the same pointer is passed again,
// which would otherwise be deleted while still in use. Null removes the encryptor and also clears
// the key exchange flag.
void PeerData::setPayloadEncryptor(PayloadEncryptor* encryptor, bool fromKeyExchange)
{
    if (encryptor != mpPayloadEncryptor)
        deleteObject(mpPayloadEncryptor);
    mpPayloadEncryptor = encryptor;
    mEncryptorFromKeyExchange = encryptor && fromKeyExchange;
}

// The datagram encryptor and a payload encryptor built from a supplied secret stay in place.
void PeerData::cleanup()
{
    if (mEncryptorFromKeyExchange)
        setPayloadEncryptor(nullptr, false);
}

void PeerData::setDatagramEncryptor(DatagramEncryptor* encryptor)
{
    if (encryptor != mpDatagramEncryptor)
        deleteObject(mpDatagramEncryptor);
    mpDatagramEncryptor = encryptor;
}

void PeerData::setTrafficStatsEnabled(bool enabled)
{
    // Switching to the state already held changes nothing: the running period is neither
    // restarted nor counted twice.
    if (enabled == getTrafficStatsEnabled())
        return;
    if (enabled)
        mTrafficStatsStartTime = startTime();
    else
    {
        // Adds the finished period to the total: on at 1000 and off at 4000 adds 3000 ms.
        mTrafficStatsAccumulatedTime += ::getTimeUnix() - mTrafficStatsStartTime;
        mTrafficStatsStartTime = 0;
    }
}

// Includes the period still running: with 3000 ms accumulated and statistics on again since 10000,
// a call at 10500 gives 3500.
int PeerData::getTrafficStatsEnabledTime() const
{
    return mTrafficStatsAccumulatedTime +
           (getTrafficStatsEnabled() ? ::getTimeUnix() - mTrafficStatsStartTime : 0);
}

// Values above the maximum are lowered to it without notice to the caller.
void PeerData::setQuickResendAttempts(uint8_t attempts)
{
    mQuickResendAttempts = attempts > MAX_QUICK_RESEND_ATTEMPTS ? MAX_QUICK_RESEND_ATTEMPTS : attempts;
}

uint16_t PeerData::getPeerCount()
{
    return peerCount.load();
}

uint8_t PeerData::getClientLibIdentifier(bool flag)
{
    // A function-local static is initialized once, so the flag of the first call decides the
    // identifier for the whole process.
    static const uint8_t identifier = flag ? 9 : 7;
    return identifier;
}

} // namespace Relay::Beam::Internal
