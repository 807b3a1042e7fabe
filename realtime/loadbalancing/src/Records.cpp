#include "relay/loadbalancing/Records.h"

#include "Text.h"

#include "relay/loadbalancing/Mutable.h"
#include "relay/loadbalancing/Utils.h"

#include "relay/common/ObjectConversion.h"

namespace Relay::LoadBalancing
{

using Common::Hashtable;
using Common::JString;
namespace Text = Internal::Text;

namespace
{
// The value under a byte key as T, T's empty value when it has another type; `field` stays when
// the key is absent.
template <typename T> void readKey(const Hashtable& properties, uint8_t key, T& field)
{
    const Common::Object* value = properties.getValue(key);
    if (value)
        field = Common::ValueObject<T>(value).getDataCopy();
}

void mergeCustom(Hashtable& custom, const Hashtable& properties)
{
    custom.put(Internal::Utils::stripToCustomProperties(properties));
    custom = Internal::Utils::stripKeysWithNullValues(custom);
}
} // namespace

Room::Room() = default;

Room::Room(const JString& name, const Hashtable& properties) : mName(name), mIsOpen(true)
{
    Room::cacheProperties(properties);
}

Room::Room(const Room& other) : ToString(other)
{
    Room::assign(other);
}

Room& Room::operator=(const Room& other)
{
    return assign(other);
}

Room& Room::assign(const Room& other)
{
    mName = other.mName;
    mPlayerCount = other.mPlayerCount;
    mMaxPlayers = other.mMaxPlayers;
    mIsOpen = other.mIsOpen;
    mDirectMode = other.mDirectMode;
    mCustomProperties = other.mCustomProperties;
    return *this;
}

void Room::cacheProperties(const Hashtable& properties)
{
    namespace Key = Properties::Room;
    readKey(properties, Key::MAX_PLAYERS, mMaxPlayers);
    readKey(properties, Key::IS_OPEN, mIsOpen);
    readKey(properties, Key::PLAYER_COUNT, mPlayerCount);
    readKey(properties, Key::DIRECT_MODE, mDirectMode);
    mergeCustom(mCustomProperties, properties);
}

JString Room::payloadToString(bool withTypes, bool withCustomProperties) const
{
    JString text = mName;
    text += L" pl: ";
    text += Text::number(getPlayerCount());
    text += L" max: ";
    text += Text::number(mMaxPlayers);
    text += L" open: ";
    text += Text::word(mIsOpen);
    text += L" direct: ";
    text += Text::number(mDirectMode);
    if (withCustomProperties && mCustomProperties.getSize())
    {
        text += L" props:";
        mCustomProperties.toString(text, withTypes);
    }
    return text;
}

JString Room::toString(bool withTypes, bool withCustomProperties) const
{
    return mName + L"={" + payloadToString(withTypes, withCustomProperties) + L"}";
}

JString& Room::toString(JString& text, bool withTypes) const
{
    return text += toString(withTypes, false);
}

void Internal::PlayerMutableRoomPointerSetter::setMutableRoomPointer(Player& player, const MutableRoom* room)
{
    player.setMutableRoomPointer(room);
}

Player::Player() = default;

Player::Player(int number, const Hashtable& properties, const MutableRoom* room)
    : mNumber(number), mpRoom(room)
{
    Player::cacheProperties(properties);
}

Player::Player(const Player& other) : ToString(other)
{
    Player::assign(other);
}

Player& Player::operator=(const Player& other)
{
    return assign(other);
}

Player& Player::assign(const Player& other)
{
    mNumber = other.mNumber;
    mName = other.mName;
    mUserID = other.mUserID;
    mCustomProperties = other.mCustomProperties;
    mpRoom = other.mpRoom;
    mIsInactive = other.mIsInactive;
    return *this;
}

bool Player::getIsMasterClient() const
{
    return mpRoom && mpRoom->getMasterClientID() == mNumber;
}

void Player::cacheProperties(const Hashtable& properties)
{
    namespace Key = Properties::Player;
    readKey(properties, Key::PLAYERNAME, mName);
    readKey(properties, Key::IS_INACTIVE, mIsInactive);
    readKey(properties, Key::USER_ID, mUserID);
    mergeCustom(mCustomProperties, properties);
}

JString Player::payloadToString(bool withTypes, bool withCustomProperties) const
{
    JString text = L"num: ";
    text += Text::number(mNumber);
    text += L" name: ";
    text += mName;
    text += L" userID: ";
    text += mUserID;
    if (withCustomProperties && mCustomProperties.getSize())
    {
        text += L" props: ";
        mCustomProperties.toString(text, withTypes);
    }
    return text;
}

JString Player::toString(bool withTypes, bool withCustomProperties) const
{
    return Text::number(mNumber) + L"={" + payloadToString(withTypes, withCustomProperties) + L"}";
}

JString& Player::toString(JString& text, bool withTypes) const
{
    return text += toString(withTypes, false);
}

JString& LobbyStatsRequest::toString(JString& text, bool) const
{
    text += L"{name=";
    text += mName;
    text += L", type=";
    text += Text::number(mType);
    return text += L"}";
}

JString& LobbyStatsResponse::toString(JString& text, bool) const
{
    text += L"{name=";
    mName.toString(text);
    text += L", type=";
    text += Text::number(mType);
    text += L", peerCount=";
    text += Text::number(mPeerCount);
    text += L", roomCount=";
    text += Text::number(mRoomCount);
    return text += L"}";
}

} // namespace Relay::LoadBalancing
