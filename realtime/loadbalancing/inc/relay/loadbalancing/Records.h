/*
 * Holds rooms and players as plain values filled from property tables. A table enters through a
 * constructor or through the friend cacher classes and ends in the protected cacheProperties(), so
 * ordinary users of Room and Player only read. Subclasses extend both through virtual hooks for
 * copying, reading and printing. A Player may also point to the room it belongs to, which it needs
 * to tell whether it is the master client.
 */
#pragma once
// The client's picture of rooms and players as the servers describe them in property tables:
// byte keys are the well-known properties, string keys the application's custom ones. Also the
// two small records of lobby statistics.

#include "relay/common/Hashtable.h"
#include "relay/common/JString.h"

#include <cstdint>

namespace Relay::LoadBalancing
{

// Declared only, since Player stores just a pointer. Code that uses the room's members needs the
// full definition, so it can't be written inline here.
class MutableRoom;

namespace Properties
{
namespace Room
{
// The numbers have meaning only together with the kind of table: 255 is the player maximum in a
// room's table but the name in a player's. Room has no field of its own for visibility, the listed
// properties, the master client or the expected users.
enum : uint8_t
{
    MAX_PLAYERS = 255,
    IS_VISIBLE = 254,
    IS_OPEN = 253,
    PLAYER_COUNT = 252,
    PROPS_LISTED_IN_LOBBY = 250,
    MASTER_CLIENT_ID = 248,
    EXPECTED_USERS = 247,
    DIRECT_MODE = 244
};
} // namespace Room
namespace Player
{
enum : uint8_t
{
    PLAYERNAME = 255,
    IS_INACTIVE = 254,
    USER_ID = 253
};
} // namespace Player
} // namespace Properties

class Player;
namespace Internal
{
// A friend of Player that gives outside code this one protected setter without opening the rest of
// the class.
class PlayerMutableRoomPointerSetter
{
public:
    static void setMutableRoomPointer(Player& player, const MutableRoom* room);
};
// These two are the friends through which code outside the class hierarchy can hand a later table
// to cacheProperties().
class PlayerPropertiesCacher;
class RoomPropertiesCacher;
} // namespace Internal

class Room : public Common::ToString
{
public:
    // Closed, with nothing known.
    Room();
    // Open, then the properties read as a server update.
    Room(const Common::JString& name, const Common::Hashtable& properties);
    Room(const Room& other);
    ~Room() override = default;

    using ToString::toString;
    // Declaring toString in this class would hide the inherited overloads, which is why the using
    // line precedes it.
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;
    // Virtual with a const Room& parameter: a subclass's own copy assignment takes a different
    // type and doesn't override it, so assignment through a Room& needs an explicit override.
    virtual Room& operator=(const Room& other);
    // Unlike the other getters this one is virtual, so a subclass may count differently. Read the
    // count through it, not through mPlayerCount.
    virtual uint8_t getPlayerCount() const { return mPlayerCount; }
    virtual Common::JString toString(bool withTypes, bool withCustomProperties) const;
    virtual bool getIsMutable() const { return false; }

    const Common::JString& getName() const { return mName; }
    uint8_t getMaxPlayers() const { return mMaxPlayers; }
    bool getIsOpen() const { return mIsOpen; }
    uint8_t getDirectMode() const { return mDirectMode; }
    const Common::Hashtable& getCustomProperties() const { return mCustomProperties; }

    // Compares names alone: a room "a" with 2 players equals a room "a" with 5. It can't be used
    // to detect changed properties.
    bool operator==(const Room& other) const { return mName == other.mName; }

protected:
    // An override receives a const Room&, possibly a plain Room, so it must check the kind, for
    // instance with getIsMutable(), before casting down.
    virtual Room& assign(const Room& other);
    // A server update: well-known keys present replace their fields, custom ones are merged and
    // a null value removes its key.
    virtual void cacheProperties(const Common::Hashtable& properties);
    virtual Common::JString payloadToString(bool withTypes, bool withCustomProperties) const;

    friend class Internal::RoomPropertiesCacher;

    Common::JString mName;
    uint8_t mPlayerCount = 0;
    uint8_t mMaxPlayers = 0;
    // False until something is known. The constructor with properties opens the room before
    // reading the table, so a table lacking key 253 leaves it open, while one holding false there
    // closes it.
    bool mIsOpen = false;
    uint8_t mDirectMode = 0;
    Common::Hashtable mCustomProperties;
};

class Player : public Common::ToString
{
public:
    Player();
    // The number and room, then the properties read as a server update.
    Player(int number, const Common::Hashtable& properties, const MutableRoom* room);
    Player(const Player& other);
    ~Player() override = default;

    using ToString::toString;
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;
    virtual Player& operator=(const Player& other);
    virtual Common::JString toString(bool withTypes, bool withCustomProperties) const;
    virtual bool getIsMutable() const { return false; }

    int getNumber() const { return mNumber; }
    const Common::JString& getName() const { return mName; }
    const Common::JString& getUserID() const { return mUserID; }
    const Common::Hashtable& getCustomProperties() const { return mCustomProperties; }
    bool getIsInactive() const { return mIsInactive; }
    // Only a player of a joined room can be its master client.
    bool getIsMasterClient() const;

    // Compares numbers alone and ignores the room, so number 3 of one room equals number 3 of
    // another, and two default-built players, both -1, are equal.
    bool operator==(const Player& other) const { return mNumber == other.mNumber; }

protected:
    virtual Player& assign(const Player& other);
    virtual void setMutableRoomPointer(const MutableRoom* room) { mpRoom = room; }
    virtual void setIsInactive(bool isInactive) { mIsInactive = isInactive; }
    // A virtual call made while Player is being constructed runs this version, never a subclass's
    // override. A subclass with fields of its own has to read them in its own constructor.
    virtual void cacheProperties(const Common::Hashtable& properties);
    virtual Common::JString payloadToString(bool withTypes, bool withCustomProperties) const;

    friend class Internal::PlayerMutableRoomPointerSetter;
    friend class Internal::PlayerPropertiesCacher;

    int mNumber = -1;
    Common::JString mName;
    Common::JString mUserID;
    Common::Hashtable mCustomProperties;
    // Not owned: the defaulted destructor leaves the room alone. Null means no joined room, and
    // the pointer must be reset before the room it names goes away.
    const MutableRoom* mpRoom = nullptr;
    bool mIsInactive = false;
};

// One lobby to ask about in opLobbyStats(). It has no setters, so name and type are given together
// at construction.
class LobbyStatsRequest : public Common::ToString
{
public:
    explicit LobbyStatsRequest(const Common::JString& name = Common::JString(), uint8_t type = 0)
        : mName(name), mType(type)
    {
    }
    const Common::JString& getName() const { return mName; }
    uint8_t getType() const { return mType; }
    using ToString::toString;
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;

private:
    Common::JString mName;
    uint8_t mType;
};

// The figures for one lobby, named by the same name and type pair as the request. Both counts
// default to 0, so a zero alone doesn't tell an empty lobby from a record never filled.
class LobbyStatsResponse : public Common::ToString
{
public:
    explicit LobbyStatsResponse(const Common::JString& name = Common::JString(), uint8_t type = 0,
                                int peerCount = 0, int roomCount = 0)
        : mName(name), mType(type), mPeerCount(peerCount), mRoomCount(roomCount)
    {
    }
    const Common::JString& getName() const { return mName; }
    uint8_t getType() const { return mType; }
    int getPeerCount() const { return mPeerCount; }
    int getRoomCount() const { return mRoomCount; }
    using ToString::toString;
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;

private:
    Common::JString mName;
    uint8_t mType;
    int mPeerCount;
    int mRoomCount;
};

} // namespace Relay::LoadBalancing
