#pragma once
// The value records of the callers' choices for the load-balancing operations: how a room is
// created or joined, how an event is raised or sent directly, how the client authenticates and
// how the client is built. Setters return the record, so calls can be chained.

#include "relay/loadbalancing/WebFlags.h"

#include "relay/common/Dictionary.h"
#include "relay/common/Hashtable.h"
#include "relay/common/JString.h"
#include "relay/common/JVector.h"
#include "relay/common/Object.h"

#include <cstdint>
#include <memory>

namespace Relay::LoadBalancing
{

class RoomOptions : public Common::ToString
{
public:
    // `plugins` null: no plug-in list; otherwise the record keeps its own copy.
    explicit RoomOptions(
        bool isVisible = true, bool isOpen = true, uint8_t maxPlayers = 0,
        const Common::Hashtable& customRoomProperties = Common::Hashtable(),
        const Common::JVector<Common::JString>& propsListedInLobby = Common::JVector<Common::JString>(),
        const Common::JString& lobbyName = Common::JString(), uint8_t lobbyType = 0, int playerTtl = 0,
        int emptyRoomTtl = 0, bool suppressRoomEvents = false,
        const Common::JVector<Common::JString>* plugins = nullptr, bool publishUserID = false,
        uint8_t directMode = 0);
    RoomOptions(const RoomOptions& other);
    RoomOptions& operator=(const RoomOptions& other);
    ~RoomOptions() override;

    bool getIsVisible() const { return mIsVisible; }
    RoomOptions& setIsVisible(bool value);
    bool getIsOpen() const { return mIsOpen; }
    RoomOptions& setIsOpen(bool value);
    uint8_t getMaxPlayers() const { return mMaxPlayers; }
    RoomOptions& setMaxPlayers(uint8_t value);
    const Common::Hashtable& getCustomRoomProperties() const { return mCustomRoomProperties; }
    RoomOptions& setCustomRoomProperties(const Common::Hashtable& value);
    const Common::JVector<Common::JString>& getPropsListedInLobby() const { return mPropsListedInLobby; }
    RoomOptions& setPropsListedInLobby(const Common::JVector<Common::JString>& value);
    const Common::JString& getLobbyName() const { return mLobbyName; }
    RoomOptions& setLobbyName(const Common::JString& value);
    uint8_t getLobbyType() const { return mLobbyType; }
    RoomOptions& setLobbyType(uint8_t value);
    int getPlayerTtl() const { return mPlayerTtl; }
    RoomOptions& setPlayerTtl(int value);
    int getEmptyRoomTtl() const { return mEmptyRoomTtl; }
    RoomOptions& setEmptyRoomTtl(int value);
    bool getSuppressRoomEvents() const { return mSuppressRoomEvents; }
    RoomOptions& setSuppressRoomEvents(bool value);
    // Null when the record holds no plug-in list.
    const Common::JVector<Common::JString>* getPlugins() const { return mPlugins.get(); }
    RoomOptions& setPlugins(const Common::JVector<Common::JString>* value);
    bool getPublishUserID() const { return mPublishUserID; }
    RoomOptions& setPublishUserID(bool value);
    uint8_t getDirectMode() const { return mDirectMode; }
    RoomOptions& setDirectMode(uint8_t value);

    using ToString::toString;
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;

private:
    bool mIsVisible;
    bool mIsOpen;
    uint8_t mMaxPlayers;
    Common::Hashtable mCustomRoomProperties;
    Common::JVector<Common::JString> mPropsListedInLobby;
    Common::JString mLobbyName;
    uint8_t mLobbyType;
    int mPlayerTtl;
    int mEmptyRoomTtl;
    bool mSuppressRoomEvents;
    std::unique_ptr<Common::JVector<Common::JString>> mPlugins;
    bool mPublishUserID;
    uint8_t mDirectMode;
};

namespace EventCache
{
// Caching values from which a raise-event request asks for a cache slice instead.
enum : uint8_t
{
    SLICE_INC_INDEX = 10,
    SLICE_SET_INDEX = 11,
    SLICE_PURGE_INDEX = 12,
    SLICE_PURGE_UP_TO_INDEX = 13
};
} // namespace EventCache

class RaiseEventOptions : public Common::ToString
{
public:
    explicit RaiseEventOptions(uint8_t channelID = 0, uint8_t eventCaching = 0,
                               const int* targetPlayers = nullptr, short numTargetPlayers = 0,
                               uint8_t receiverGroup = 0, uint8_t interestGroup = 0,
                               const WebFlags& webFlags = WebFlags(), int cacheSliceIndex = 0,
                               bool encrypt = false);

    uint8_t getChannelID() const { return mChannelID; }
    RaiseEventOptions& setChannelID(uint8_t value);
    uint8_t getEventCaching() const { return mEventCaching; }
    RaiseEventOptions& setEventCaching(uint8_t value);
    // The first number, or null when there are none.
    const int* getTargetPlayers() const;
    short getNumTargetPlayers() const { return static_cast<short>(mTargetPlayers.getSize()); }
    RaiseEventOptions& setTargetPlayers(const int* targetPlayers, short numTargetPlayers);
    uint8_t getReceiverGroup() const { return mReceiverGroup; }
    RaiseEventOptions& setReceiverGroup(uint8_t value);
    uint8_t getInterestGroup() const { return mInterestGroup; }
    RaiseEventOptions& setInterestGroup(uint8_t value);
    const WebFlags& getWebFlags() const { return mWebFlags; }
    RaiseEventOptions& setWebFlags(const WebFlags& value);
    int getCacheSliceIndex() const { return mCacheSliceIndex; }
    RaiseEventOptions& setCacheSliceIndex(int value);
    bool getEncrypt() const { return mEncrypt; }
    RaiseEventOptions& setEncrypt(bool value);

    using ToString::toString;
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;

private:
    uint8_t mChannelID;
    uint8_t mEventCaching;
    Common::JVector<int> mTargetPlayers;
    uint8_t mReceiverGroup;
    uint8_t mInterestGroup;
    WebFlags mWebFlags;
    int mCacheSliceIndex;
    bool mEncrypt;
};

class SendDirectOptions : public Common::ToString
{
public:
    explicit SendDirectOptions(const Common::JVector<int>& targetPlayers = Common::JVector<int>(),
                               bool fallbackRelay = false, uint8_t receiverGroup = 0);
    // Takes the event options' targets and receiver group; an event carries no fallback flag.
    explicit SendDirectOptions(const RaiseEventOptions& options);
    // Keeps the fallback flag this record had.
    SendDirectOptions& operator=(const RaiseEventOptions& options);

    const Common::JVector<int>& getTargetPlayers() const { return mTargetPlayers; }
    SendDirectOptions& setTargetPlayers(const Common::JVector<int>& value);
    bool getFallbackRelay() const { return mFallbackRelay; }
    SendDirectOptions& setFallbackRelay(bool value);
    uint8_t getReceiverGroup() const { return mReceiverGroup; }
    SendDirectOptions& setReceiverGroup(uint8_t value);

    using ToString::toString;
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;

private:
    Common::JVector<int> mTargetPlayers;
    bool mFallbackRelay;
    uint8_t mReceiverGroup;
};

class AuthenticationValues;
namespace Internal
{
// The load-balancing client sets the secret that the authentication answer carries.
class AuthenticationValuesSecretSetter
{
public:
    static void setSecret(AuthenticationValues& values, const Common::JString& secret);
};
} // namespace Internal

namespace AuthenticationType
{
// No authentication: requests then carry no type, parameters or data.
constexpr uint8_t NONE = 255;
} // namespace AuthenticationType

class AuthenticationValues : public Common::ToString
{
public:
    AuthenticationValues() = default;

    uint8_t getType() const { return mType; }
    AuthenticationValues& setType(uint8_t type);
    const Common::JString& getParameters() const { return mParameters; }
    AuthenticationValues& setParameters(const Common::JString& parameters);
    // "username=<name>&token=<token>", both copied as they are.
    AuthenticationValues& setParametersWithUsernameAndToken(const Common::JString& username,
                                                            const Common::JString& token);
    const Common::Object& getData() const { return mData; }
    // Each form stores a byte array, a string or a dictionary; an empty one stores null.
    AuthenticationValues& setData(const Common::JVector<unsigned char>& data);
    AuthenticationValues& setData(const Common::JString& data);
    AuthenticationValues& setData(const Common::Dictionary<Common::JString, Common::Object>& data);
    const Common::JString& getSecret() const { return mSecret; }
    const Common::JString& getUserID() const { return mUserID; }
    AuthenticationValues& setUserID(const Common::JString& userID);

    // Only the type and the user id: the parameters, data and secret stay out of every log.
    using ToString::toString;
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;

private:
    friend class Internal::AuthenticationValuesSecretSetter;

    uint8_t mType = AuthenticationType::NONE;
    Common::JString mParameters;
    Common::Object mData;
    Common::JString mSecret;
    Common::JString mUserID;
};

class ClientConstructOptions : public Common::ToString
{
public:
    // Reliable UDP, no automatic lobby statistics, the region chosen by the caller, the standard
    // ports and serialisation protocol 1.8.
    explicit ClientConstructOptions(uint8_t connectionProtocol = 0, bool autoLobbyStats = false,
                                    uint8_t regionSelectionMode = 1, bool useAlternativePorts = false,
                                    uint8_t serializationProtocol = 1);

    uint8_t getConnectionProtocol() const { return mConnectionProtocol; }
    ClientConstructOptions& setConnectionProtocol(uint8_t value);
    bool getAutoLobbyStats() const { return mAutoLobbyStats; }
    ClientConstructOptions& setAutoLobbyStats(bool value);
    uint8_t getRegionSelectionMode() const { return mRegionSelectionMode; }
    ClientConstructOptions& setRegionSelectionMode(uint8_t value);
    bool getUseAlternativePorts() const { return mUseAlternativePorts; }
    ClientConstructOptions& setUseAlternativePorts(bool value);
    uint8_t getSerializationProtocol() const { return mSerializationProtocol; }
    ClientConstructOptions& setSerializationProtocol(uint8_t value);

    using ToString::toString;
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;

private:
    uint8_t mConnectionProtocol;
    bool mAutoLobbyStats;
    uint8_t mRegionSelectionMode;
    bool mUseAlternativePorts;
    uint8_t mSerializationProtocol;
};

} // namespace Relay::LoadBalancing
