/*
 * Holds the settings that callers hand to the client and its operations, as records with chained
 * setters and a text form. The setters store values without checking them; Peer.cpp decides which
 * are sent and which are left out as defaults. Lists and strings are kept as the record's own
 * copies, and an absent plugin list stays distinct from an empty one. The text form of
 * AuthenticationValues shows just the type and the user id.
 */
#include "relay/loadbalancing/Options.h"

#include "Lists.h"
#include "Text.h"

#include "relay/common/ObjectConversion.h"

namespace Relay::LoadBalancing
{

using Common::JString;
using Common::JVector;
namespace Text = Internal::Text;

using Internal::Lists::copyOf;

// The plugin list is copied, so the caller keeps ownership of its own. Null stays null and leaves
// the plugins out of the request, while an empty list is sent as an empty array.
RoomOptions::RoomOptions(bool isVisible, bool isOpen, uint8_t maxPlayers,
                         const Common::Hashtable& customRoomProperties,
                         const JVector<JString>& propsListedInLobby, const JString& lobbyName,
                         uint8_t lobbyType, int playerTtl, int emptyRoomTtl, bool suppressRoomEvents,
                         const JVector<JString>* plugins, bool publishUserID, uint8_t directMode)
    : mIsVisible(isVisible), mIsOpen(isOpen), mMaxPlayers(maxPlayers),
      mCustomRoomProperties(customRoomProperties), mPropsListedInLobby(propsListedInLobby),
      mLobbyName(lobbyName), mLobbyType(lobbyType), mPlayerTtl(playerTtl), mEmptyRoomTtl(emptyRoomTtl),
      mSuppressRoomEvents(suppressRoomEvents), mPlugins(copyOf(plugins)), mPublishUserID(publishUserID),
      mDirectMode(directMode)
{
}

// Written out because the unique_ptr holding the plugins can't be copied by a generated
// constructor. The assignment does the copying, so a new member has to be added there only.
RoomOptions::RoomOptions(const RoomOptions& other) : ToString(other)
{
    *this = other;
}

RoomOptions& RoomOptions::operator=(const RoomOptions& other)
{
    if (this == &other)
        return *this;
    mIsVisible = other.mIsVisible;
    mIsOpen = other.mIsOpen;
    mMaxPlayers = other.mMaxPlayers;
    mCustomRoomProperties = other.mCustomRoomProperties;
    mPropsListedInLobby = other.mPropsListedInLobby;
    mLobbyName = other.mLobbyName;
    mLobbyType = other.mLobbyType;
    mPlayerTtl = other.mPlayerTtl;
    mEmptyRoomTtl = other.mEmptyRoomTtl;
    mSuppressRoomEvents = other.mSuppressRoomEvents;
    // Each record gets its own list, and the one held before is freed by the unique_ptr.
    mPlugins = copyOf(other.mPlugins.get());
    mPublishUserID = other.mPublishUserID;
    mDirectMode = other.mDirectMode;
    return *this;
}

RoomOptions::~RoomOptions() = default;

// Returns the record itself, as the other setters do, so calls can be chained:
// options.setIsVisible(false).setMaxPlayers(4).
RoomOptions& RoomOptions::setIsVisible(bool value)
{
    mIsVisible = value;
    return *this;
}
RoomOptions& RoomOptions::setIsOpen(bool value)
{
    mIsOpen = value;
    return *this;
}
// Zero is left out of the request when a room is created.
RoomOptions& RoomOptions::setMaxPlayers(uint8_t value)
{
    mMaxPlayers = value;
    return *this;
}
RoomOptions& RoomOptions::setCustomRoomProperties(const Common::Hashtable& value)
{
    mCustomRoomProperties = value;
    return *this;
}
RoomOptions& RoomOptions::setPropsListedInLobby(const JVector<JString>& value)
{
    mPropsListedInLobby = value;
    return *this;
}
// An empty name together with a non-zero lobby type is stored here without complaint, but Peer
// refuses to create or join a room with that combination.
RoomOptions& RoomOptions::setLobbyName(const JString& value)
{
    mLobbyName = value;
    return *this;
}
RoomOptions& RoomOptions::setLobbyType(uint8_t value)
{
    mLobbyType = value;
    return *this;
}
// Peer sends positive values and -1; zero and other negative values are kept here but not sent.
RoomOptions& RoomOptions::setPlayerTtl(int value)
{
    mPlayerTtl = value;
    return *this;
}
// Only positive values are sent; unlike the player's value, -1 has no special case here.
RoomOptions& RoomOptions::setEmptyRoomTtl(int value)
{
    mEmptyRoomTtl = value;
    return *this;
}
RoomOptions& RoomOptions::setSuppressRoomEvents(bool value)
{
    mSuppressRoomEvents = value;
    return *this;
}
// Null drops the stored list, which is not the same as storing an empty one.
RoomOptions& RoomOptions::setPlugins(const JVector<JString>* value)
{
    mPlugins = copyOf(value);
    return *this;
}
RoomOptions& RoomOptions::setPublishUserID(bool value)
{
    mPublishUserID = value;
    return *this;
}
// Zero means that the mode is left out of the room properties.
RoomOptions& RoomOptions::setDirectMode(uint8_t value)
{
    mDirectMode = value;
    return *this;
}

// Appends to the given text; each label call returns the string on which the value is then
// written. withTypes affects just the custom properties, the one table in this record.
JString& RoomOptions::toString(JString& text, bool withTypes) const
{
    Text::Pairs pairs(text);
    pairs.label(L"isVisible") += Text::word(mIsVisible);
    pairs.label(L"isOpen") += Text::word(mIsOpen);
    pairs.label(L"maxPlayers") += Text::number(mMaxPlayers);
    mCustomRoomProperties.toString(pairs.label(L"customRoomProperties"), withTypes);
    mPropsListedInLobby.toString(pairs.label(L"propsListedInLobby"));
    mLobbyName.toString(pairs.label(L"lobbyName"));
    pairs.label(L"lobbyType") += Text::number(mLobbyType);
    pairs.label(L"playerTtl") += Text::number(mPlayerTtl);
    pairs.label(L"emptyRoomTtl") += Text::number(mEmptyRoomTtl);
    pairs.label(L"suppressRoomEvents") += Text::word(mSuppressRoomEvents);
    // The label is written even without a plugin list, so a missing list shows as a label with no
    // value.
    JString& plugins = pairs.label(L"plugins");
    if (mPlugins)
        mPlugins->toString(plugins);
    pairs.label(L"publishUserID") += Text::word(mPublishUserID);
    pairs.label(L"directMode") += Text::number(mDirectMode);
    return pairs.close();
}

// The targets go through setTargetPlayers, so that null and non-positive counts are handled in one
// place.
RaiseEventOptions::RaiseEventOptions(uint8_t channelID, uint8_t eventCaching, const int* targetPlayers,
                                     short numTargetPlayers, uint8_t receiverGroup, uint8_t interestGroup,
                                     const WebFlags& webFlags, int cacheSliceIndex, bool encrypt)
    : mChannelID(channelID), mEventCaching(eventCaching), mReceiverGroup(receiverGroup),
      mInterestGroup(interestGroup), mWebFlags(webFlags), mCacheSliceIndex(cacheSliceIndex), mEncrypt(encrypt)
{
    setTargetPlayers(targetPlayers, numTargetPlayers);
}

RaiseEventOptions& RaiseEventOptions::setChannelID(uint8_t value)
{
    mChannelID = value;
    return *this;
}
RaiseEventOptions& RaiseEventOptions::setEventCaching(uint8_t value)
{
    mEventCaching = value;
    return *this;
}

// Points into the record's own list: it is valid only until the targets change or the record is
// destroyed. An empty list gives null, because element 0 may not be touched then.
const int* RaiseEventOptions::getTargetPlayers() const
{
    return mTargetPlayers.getSize() ? &mTargetPlayers[0] : nullptr;
}

// A null pointer, or a count of zero or less, leaves no explicit targets, and opRaiseEvent then
// looks at the interest group and the receiver group. The old list is emptied before copying, so
// the pointer must not come from this record's own getTargetPlayers.
RaiseEventOptions& RaiseEventOptions::setTargetPlayers(const int* targetPlayers, short numTargetPlayers)
{
    mTargetPlayers.removeAllElements();
    if (targetPlayers && numTargetPlayers > 0)
        mTargetPlayers.addElements(targetPlayers, static_cast<unsigned int>(numTargetPlayers));
    return *this;
}

// Takes effect only when there are no target players and the interest group is zero.
RaiseEventOptions& RaiseEventOptions::setReceiverGroup(uint8_t value)
{
    mReceiverGroup = value;
    return *this;
}
// Ignored when target players are set; otherwise a non-zero group takes precedence over the
// receiver group.
RaiseEventOptions& RaiseEventOptions::setInterestGroup(uint8_t value)
{
    mInterestGroup = value;
    return *this;
}
RaiseEventOptions& RaiseEventOptions::setWebFlags(const WebFlags& value)
{
    mWebFlags = value;
    return *this;
}
// Used only by the cache slice operations that name a slice; an ordinary event does not carry it.
RaiseEventOptions& RaiseEventOptions::setCacheSliceIndex(int value)
{
    mCacheSliceIndex = value;
    return *this;
}
// Ignored by the cache slice operations, which opRaiseEvent sends unencrypted.
RaiseEventOptions& RaiseEventOptions::setEncrypt(bool value)
{
    mEncrypt = value;
    return *this;
}

JString& RaiseEventOptions::toString(JString& text, bool withTypes) const
{
    Text::Pairs pairs(text);
    pairs.label(L"channelID") += Text::number(mChannelID);
    pairs.label(L"eventCaching") += Text::number(mEventCaching);
    mTargetPlayers.toString(pairs.label(L"targetPlayers"));
    pairs.label(L"receiverGroup") += Text::number(mReceiverGroup);
    pairs.label(L"interestGroup") += Text::number(mInterestGroup);
    mWebFlags.toString(pairs.label(L"webFlags"), withTypes);
    pairs.label(L"cacheSliceIndex") += Text::number(mCacheSliceIndex);
    pairs.label(L"encrypt") += Text::word(mEncrypt);
    return pairs.close();
}

SendDirectOptions::SendDirectOptions(const JVector<int>& targetPlayers, bool fallbackRelay,
                                     uint8_t receiverGroup)
    : mTargetPlayers(targetPlayers), mFallbackRelay(fallbackRelay), mReceiverGroup(receiverGroup)
{
}

// The assignment does not set mFallbackRelay, so it has to be initialised here.
SendDirectOptions::SendDirectOptions(const RaiseEventOptions& options)
    : mFallbackRelay(false), mReceiverGroup(0)
{
    *this = options;
}

// Takes over only the targets and the receiver group; channel, caching, interest group and the
// rest are dropped, and mFallbackRelay keeps its value.
SendDirectOptions& SendDirectOptions::operator=(const RaiseEventOptions& options)
{
    mTargetPlayers.removeAllElements();
    // A null pointer stands for an empty target list, which leaves the list emptied above.
    if (options.getTargetPlayers())
        mTargetPlayers.addElements(options.getTargetPlayers(),
                                   static_cast<unsigned int>(options.getNumTargetPlayers()));
    mReceiverGroup = options.getReceiverGroup();
    return *this;
}

SendDirectOptions& SendDirectOptions::setTargetPlayers(const JVector<int>& value)
{
    mTargetPlayers = value;
    return *this;
}
SendDirectOptions& SendDirectOptions::setFallbackRelay(bool value)
{
    mFallbackRelay = value;
    return *this;
}
SendDirectOptions& SendDirectOptions::setReceiverGroup(uint8_t value)
{
    mReceiverGroup = value;
    return *this;
}

JString& SendDirectOptions::toString(JString& text, bool) const
{
    Text::Pairs pairs(text);
    mTargetPlayers.toString(pairs.label(L"targetPlayers"));
    pairs.label(L"fallbackRelay") += Text::word(mFallbackRelay);
    pairs.label(L"receiverGroup") += Text::number(mReceiverGroup);
    return pairs.close();
}

// The one place here that writes the secret, which has no chained setter of its own. A non-empty
// secret makes opAuthenticate send it in place of the application, user and authentication values.
void Internal::AuthenticationValuesSecretSetter::setSecret(AuthenticationValues& values,
                                                           const JString& secret)
{
    values.mSecret = secret;
}

AuthenticationValues& AuthenticationValues::setType(uint8_t type)
{
    mType = type;
    return *this;
}

AuthenticationValues& AuthenticationValues::setParameters(const JString& parameters)
{
    mParameters = parameters;
    return *this;
}

// Replaces parameters set before. The name ann and the token t1 give username=ann&token=t1; both
// are inserted as they are, with no encoding done here.
AuthenticationValues& AuthenticationValues::setParametersWithUsernameAndToken(const JString& username,
                                                                              const JString& token)
{
    mParameters = JString(L"username=") + username + L"&token=" + token;
    return *this;
}

// The three setData overloads write the same member, so the last call wins. Empty input stores a
// null object, which Peer reads as having no data to send; it also keeps data[0] from being
// evaluated on an empty list.
AuthenticationValues& AuthenticationValues::setData(const JVector<unsigned char>& data)
{
    mData =
        data.getSize() ? Common::Object(&data[0], static_cast<int>(data.getSize()), true) : Common::Object();
    return *this;
}

AuthenticationValues& AuthenticationValues::setData(const JString& data)
{
    mData = data.length() ? Common::Object(Common::ValueObject<JString>(data)) : Common::Object();
    return *this;
}

// Like the other overloads, an empty dictionary clears the data instead of sending an empty table.
AuthenticationValues& AuthenticationValues::setData(const Common::Dictionary<JString, Common::Object>& data)
{
    using Table = Common::Dictionary<JString, Common::Object>;
    mData = data.getSize() ? Common::Object(Common::ValueObject<Table>(data)) : Common::Object();
    return *this;
}

AuthenticationValues& AuthenticationValues::setUserID(const JString& userID)
{
    mUserID = userID;
    return *this;
}

// Prints neither the parameters nor the data nor the secret. A new field that holds a credential
// must stay out of here too.
JString& AuthenticationValues::toString(JString& text, bool) const
{
    text += L"{type: ";
    text += Text::number(mType);
    text += L" userID: ";
    mUserID.toString(text);
    return text += L"}";
}

// Stores the values as given; nothing checks that the protocols or the region mode are known ones.
ClientConstructOptions::ClientConstructOptions(uint8_t connectionProtocol, bool autoLobbyStats,
                                               uint8_t regionSelectionMode, bool useAlternativePorts,
                                               uint8_t serializationProtocol)
    : mConnectionProtocol(connectionProtocol), mAutoLobbyStats(autoLobbyStats),
      mRegionSelectionMode(regionSelectionMode), mUseAlternativePorts(useAlternativePorts),
      mSerializationProtocol(serializationProtocol)
{
}

ClientConstructOptions& ClientConstructOptions::setConnectionProtocol(uint8_t value)
{
    mConnectionProtocol = value;
    return *this;
}
ClientConstructOptions& ClientConstructOptions::setAutoLobbyStats(bool value)
{
    mAutoLobbyStats = value;
    return *this;
}
ClientConstructOptions& ClientConstructOptions::setRegionSelectionMode(uint8_t value)
{
    mRegionSelectionMode = value;
    return *this;
}
ClientConstructOptions& ClientConstructOptions::setUseAlternativePorts(bool value)
{
    mUseAlternativePorts = value;
    return *this;
}
ClientConstructOptions& ClientConstructOptions::setSerializationProtocol(uint8_t value)
{
    mSerializationProtocol = value;
    return *this;
}

// The second argument is unused, since no value here has a typed form.
JString& ClientConstructOptions::toString(JString& text, bool) const
{
    Text::Pairs pairs(text);
    pairs.label(L"connectionProtocol") += Text::number(mConnectionProtocol);
    pairs.label(L"autoLobbyStats") += Text::word(mAutoLobbyStats);
    pairs.label(L"regionSelectionMode") += Text::number(mRegionSelectionMode);
    pairs.label(L"useAlternativePorts") += Text::word(mUseAlternativePorts);
    pairs.label(L"serializationProtocol") += Text::number(mSerializationProtocol);
    return pairs.close();
}

} // namespace Relay::LoadBalancing
