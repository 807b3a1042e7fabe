#pragma once
// The settings and shared state of one peer: its listener, channel count, time-outs, queue warning
// thresholds, encryptors, the fixed head of its init request and the version it announces.

#include "relay/common/JString.h"
#include "relay/common/JVector.h"
#include "relay/peer/BeamListener.h"

#include <cstdint>

namespace Relay::Beam::Internal
{

// The encryptors the key exchange sets up; the peer data owns the ones it is given.
class PayloadEncryptor
{
public:
    virtual ~PayloadEncryptor() = default;
    // Each replaces `out` with the result and returns false when the cipher fails (a body that
    // does not decrypt is never read as clear bytes). The base has no cipher and always fails.
    virtual bool encrypt(const unsigned char*, int, Common::JVector<unsigned char>&) const { return false; }
    virtual bool decrypt(const unsigned char*, int, Common::JVector<unsigned char>&) const { return false; }
};

class DatagramEncryptor
{
public:
    virtual ~DatagramEncryptor() = default;
};

class VersionInfo
{
public:
    static constexpr uint8_t M_CLIENT_VERSION_MAJOR = 5;
    static constexpr uint8_t M_CLIENT_VERSION_SERVER_MINOR = 0;
    static constexpr uint8_t M_CLIENT_VERSION_CLIENT_MINOR = 11;
    static constexpr uint8_t M_CLIENT_VERSION_PATCH_RELEASE = 0;
    static const wchar_t* const M_CLIENT_VERSION;

    // Serialisation protocol 1 announces protocol 1.8, any other 1.6.
    VersionInfo(uint8_t clientLibIdentifier, uint8_t serializationProtocol);
    // The name "GpBinaryV18" announces protocol 1.8, any other 1.6; the name is kept as given.
    VersionInfo(uint8_t clientLibIdentifier, const Common::JString& protocolName);

    uint8_t getClientLibIdentifier() const { return mClientLibIdentifier; }
    uint8_t getProtocolVersionMajor() const { return mProtocolVersionMajor; }
    uint8_t getProtocolVersionMinor() const { return mProtocolVersionMinor; }
    const Common::JString& getProtocolName() const { return mProtocolName; }
    uint8_t getSerializationProtocol() const { return mSerializationProtocol; }

private:
    uint8_t mClientLibIdentifier;
    uint8_t mProtocolVersionMajor = 1;
    uint8_t mProtocolVersionMinor;
    Common::JString mProtocolName;
    uint8_t mSerializationProtocol;
};

class PeerData
{
public:
    static constexpr unsigned int INIT_HEADER_SIZE = 41;
    static constexpr unsigned int QUEUE_WARNING_SIZES = 6;
    // The positions of the queue warning sizes.
    enum QueueWarning
    {
        OUTGOING_RELIABLE,
        OUTGOING_UNRELIABLE,
        OUTGOING_ACKS,
        INCOMING_RELIABLE,
        INCOMING_UNRELIABLE,
        SENT
    };
    static constexpr unsigned int MAX_QUICK_RESEND_ATTEMPTS = 4;

    PeerData(BeamListener* listener, uint8_t serializationProtocol, bool clientLibFlag);
    ~PeerData();
    PeerData(const PeerData&) = delete;
    PeerData& operator=(const PeerData&) = delete;

    BeamListener* getListener() const { return mpListener; }
    uint8_t getChannelCountUserChannels() const { return mChannelCountUserChannels; }
    int getDisconnectTimeout() const { return mDisconnectTimeout; }
    void setDisconnectTimeout(int milliseconds) { mDisconnectTimeout = milliseconds; }
    int getSentCountAllowance() const { return mSentCountAllowance; }
    void setSentCountAllowance(int allowance) { mSentCountAllowance = allowance; }
    int getTimePingInterval() const { return mTimePingInterval; }
    void setTimePingInterval(int milliseconds) { mTimePingInterval = milliseconds; }

    PayloadEncryptor* getPayloadEncryptor() const { return mpPayloadEncryptor; }
    // Takes the encryptor over; one made by the key exchange is dropped when the session ends.
    void setPayloadEncryptor(PayloadEncryptor* encryptor, bool fromKeyExchange);
    bool getPayloadEncryptorFromKeyExchange() const { return mEncryptorFromKeyExchange; }
    bool getIsPayloadEncryptionAvailable() const { return mpPayloadEncryptor != nullptr; }
    // Drops the encryptor that the key exchange made, if that is the one held.
    void cleanup();

    uint16_t getQueueWarningSize(QueueWarning queue) const { return mQueueWarningSizes[queue]; }
    void setQueueWarningSize(QueueWarning queue, uint16_t size) { mQueueWarningSizes[queue] = size; }
    bool getCRCEnabled() const { return mCRCEnabled; }
    void setCRCEnabled(bool enabled) { mCRCEnabled = enabled; }

    bool getTrafficStatsEnabled() const { return mTrafficStatsStartTime != 0; }
    void setTrafficStatsEnabled(bool enabled);
    // The milliseconds statistics have been on, the running period included.
    int getTrafficStatsEnabledTime() const;

    int getLimitOfUnreliableCommands() const { return mLimitOfUnreliableCommands; }
    void setLimitOfUnreliableCommands(int limit) { mLimitOfUnreliableCommands = limit; }
    DatagramEncryptor* getDatagramEncryptor() const { return mpDatagramEncryptor; }
    void setDatagramEncryptor(DatagramEncryptor* encryptor);
    const Common::JVector<unsigned char>& getDatagramEncryptionSecret() const
    {
        return mDatagramEncryptionSecret;
    }
    void setDatagramEncryptionSecret(const Common::JVector<unsigned char>& secret)
    {
        mDatagramEncryptionSecret = secret;
    }
    unsigned char* getInitHeader() { return mInitHeader; }
    const unsigned char* getInitHeader() const { return mInitHeader; }
    uint8_t getQuickResendAttempts() const { return mQuickResendAttempts; }
    // At most four.
    void setQuickResendAttempts(uint8_t attempts);
    const VersionInfo& getVersionInfo() const { return mVersionInfo; }

    // How many peer data objects this process has made.
    static uint16_t getPeerCount();
    // 7 without the flag, 9 with it; the first call in the process fixes the value for all later
    // ones.
    static uint8_t getClientLibIdentifier(bool flag);

private:
    BeamListener* mpListener;
    uint8_t mChannelCountUserChannels = 20;
    int mDisconnectTimeout = 10000;
    int mSentCountAllowance = 5;
    int mTimePingInterval = 2000;
    PayloadEncryptor* mpPayloadEncryptor = nullptr;
    bool mEncryptorFromKeyExchange = false;
    uint16_t mQueueWarningSizes[QUEUE_WARNING_SIZES] = {100, 100, 100, 100, 100, 100};
    bool mCRCEnabled = false;
    int mTrafficStatsAccumulatedTime = 0;
    int mTrafficStatsStartTime = 0;
    int mLimitOfUnreliableCommands = 0;
    DatagramEncryptor* mpDatagramEncryptor = nullptr;
    Common::JVector<unsigned char> mDatagramEncryptionSecret;
    unsigned char mInitHeader[INIT_HEADER_SIZE] = {};
    uint8_t mQuickResendAttempts = 0;
    VersionInfo mVersionInfo;
};

} // namespace Relay::Beam::Internal
