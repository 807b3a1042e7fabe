/*
 * Keeps the client's copy of a joined room and its players, and turns changes to them into
 * property operations sent through a MutableRecordsClient. A setter first compares with the stored
 * value and sends nothing when nothing would change. Changes without expected values are stored
 * locally at once, while room changes that carry expected values leave the stored state alone
 * until cacheProperties or setMasterClientID brings in the new value. The room owns its remote
 * players and frees them; the local player is told apart by mLocalPlayerNumber. The factories at
 * the end pair allocation and release through MemoryManagement.
 */
#include "relay/loadbalancing/Mutable.h"

#include "Lists.h"
#include "Text.h"

#include "relay/loadbalancing/Utils.h"

#include "relay/common/MemoryManagement.h"
#include "relay/common/ObjectConversion.h"

namespace Relay::LoadBalancing
{

using Common::Hashtable;
using Common::JString;
using Common::JVector;
using Common::Object;
namespace MM = Common::MemoryManagement;
namespace Text = Internal::Text;
namespace Utils = Internal::Utils;
using Internal::Lists::copyOf;
using Internal::Lists::toArray;

namespace
{
// Order counts: {a, b} and {b, a} differ, so a mere reordering is sent as a change.
bool sameList(const JVector<JString>& a, const JVector<JString>& b)
{
    if (a.getSize() != b.getSize())
        return false;
    for (unsigned int i = 0; i < a.getSize(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// The list as a string array, or null for an empty list.
Object arrayOrNull(const JVector<JString>& list)
{
    // setExpectedUsers clears the list with a null value, which stringList turns back into an
    // empty list when it is cached.
    return list.getSize() ? toArray(list) : Object();
}

// The elements of a one-dimensional string array; anything else gives an empty list.
JVector<JString> stringList(const Object& value)
{
    JVector<JString> list;
    // The type and dimension checks must pass before the cast, since getData is untyped. The data
    // check covers the empty array that toArray builds on a null pointer.
    if (value.getType() == Common::TypeCode::STRING && value.getDimensions() == 1 && value.getData())
        list.addElements(static_cast<const JString*>(value.getData()),
                         static_cast<unsigned int>(value.getSizes()[0]));
    return list;
}

} // namespace

MutablePlayer::MutablePlayer(int number, const Hashtable& properties, const MutableRoom* room,
                             Internal::MutableRecordsClient& client)
    : Player(number, properties, room), mpClient(&client)
{
}

// Both copies talk to the same client; the pointer is shared and not freed here.
MutablePlayer::MutablePlayer(const MutablePlayer& other) : Player(other), mpClient(other.mpClient) {}

MutablePlayer& MutablePlayer::operator=(const Player& other)
{
    assign(other);
    return *this;
}

// Needed beside the overload for Player: that one is not a copy assignment in C++, so the compiler
// would otherwise generate one that bypasses assign.
MutablePlayer& MutablePlayer::operator=(const MutablePlayer& other)
{
    assign(other);
    return *this;
}

Player& MutablePlayer::assign(const Player& other)
{
    Player::assign(other);
    // A plain Player has no client, so this player then keeps the one it had. The cast relies on
    // getIsMutable being true only for a MutablePlayer.
    if (other.getIsMutable())
        mpClient = static_cast<const MutablePlayer&>(other).mpClient;
    return *this;
}

void MutablePlayer::setName(const JString& name, WebFlags webFlags)
{
    if (name == mName)
        return;
    // The new name is stored before the send and stays whatever the operation returns, so the
    // local player shows it immediately.
    mName = name;
    Hashtable properties;
    properties.put(static_cast<uint8_t>(Properties::Player::PLAYERNAME), name);
    mpClient->opSetPropertiesOfPlayer(mNumber, properties, Hashtable(), webFlags);
}

// Merges into the stored table, where a null value deletes its key: {a: 1, b: 2} merged with {b:
// null, c: 3} becomes {a: 1, c: 3}. If the table ends up as it was, for instance when a null names
// an absent key, nothing is sent.
void MutablePlayer::mergeCustomProperties(const Hashtable& customProperties, WebFlags webFlags)
{
    const Hashtable changes = Utils::stripToCustomProperties(customProperties);
    if (!changes.getSize())
        return;
    const Hashtable before = mCustomProperties;
    mCustomProperties.put(changes);
    mCustomProperties = Utils::stripKeysWithNullValues(mCustomProperties);
    if (mCustomProperties == before)
        return;
    // Sends the changes with their nulls, not the merged table, so that deletions are passed on as
    // well.
    mpClient->opSetPropertiesOfPlayer(mNumber, changes, Hashtable(), webFlags);
}

// Dropping the nulls first means that this call can add or overwrite keys but not delete them.
void MutablePlayer::addCustomProperties(const Hashtable& customProperties, WebFlags webFlags)
{
    mergeCustomProperties(Utils::stripKeysWithNullValues(customProperties), webFlags);
}

// The base gets an empty table because a virtual call made in its constructor would not reach this
// class. The body then caches the real properties, once mpClient and the other members are set.
// Values found in the properties replace the listed properties and expected users passed as
// arguments, and a master client id that differs from the initial one already calls the client
// back during construction.
MutableRoom::MutableRoom(const JString& name, const Hashtable& properties,
                         Internal::MutableRecordsClient& client, const JVector<JString>& propsListedInLobby,
                         int playerTtl, int emptyRoomTtl, bool suppressRoomEvents,
                         const JVector<JString>* plugins, bool publishUserID,
                         const JVector<JString>& expectedUsers)
    : Room(name, Hashtable()), mpClient(&client), mPropsListedInLobby(propsListedInLobby),
      mPlayerTtl(playerTtl), mEmptyRoomTtl(emptyRoomTtl), mSuppressRoomEvents(suppressRoomEvents),
      mPlugins(copyOf(plugins)), mPublishUserID(publishUserID), mExpectedUsers(expectedUsers)
{
    MutableRoom::cacheProperties(properties);
}

// Starts from an empty Room and leaves the work to assign, so that the remote players are cloned
// instead of shared between two owners.
MutableRoom::MutableRoom(const MutableRoom& other) : Room(), mpClient(other.mpClient)
{
    MutableRoom::assign(other);
}

MutableRoom::~MutableRoom()
{
    destroyAllPlayers();
}

MutableRoom& MutableRoom::operator=(const Room& other)
{
    assign(other);
    return *this;
}

MutableRoom& MutableRoom::operator=(const MutableRoom& other)
{
    assign(other);
    return *this;
}

// The remote players listed before are freed (they are the room's); the local player is the
// client's and survives.
Room& MutableRoom::assign(const Room& other)
{
    // Without this check, removeAllPlayers below would free the very players that are about to be
    // copied.
    if (this == &other)
        return *this;
    Room::assign(other);
    // A plain Room has only the base part to give; the players, client and lists of this room then
    // stay as they are.
    if (!other.getIsMutable())
        return *this;
    const MutableRoom& source = static_cast<const MutableRoom&>(other);
    mpClient = source.mpClient;
    mIsVisible = source.mIsVisible;
    // Must run before mLocalPlayerNumber is overwritten below: the old number decides which of the
    // old players is spared.
    removeAllPlayers();
    for (unsigned int i = 0; i < source.mPlayers.getSize(); ++i)
    {
        Player* player = source.mPlayers[i];
        // With players 1, 2 and 3 and local number 2, players 1 and 3 become new objects while the
        // pointer to player 2 is reused.
        mPlayers.addElement(
            player->getNumber() == source.mLocalPlayerNumber ? player : MM::newObject<Player>(*player));
    }
    // The clones still refer to the source room after copying, and the shared local player does
    // too, so each is pointed at this room.
    for (unsigned int i = 0; i < mPlayers.getSize(); ++i)
        Internal::PlayerMutableRoomPointerSetter::setMutableRoomPointer(*mPlayers[i], this);
    // Copied directly and not through setMasterClientID, so an assignment does not report a master
    // client change here.
    mMasterClientID = source.mMasterClientID;
    mPropsListedInLobby = source.mPropsListedInLobby;
    mLocalPlayerNumber = source.mLocalPlayerNumber;
    mPlayerTtl = source.mPlayerTtl;
    mEmptyRoomTtl = source.mEmptyRoomTtl;
    mSuppressRoomEvents = source.mSuppressRoomEvents;
    mPlugins = copyOf(source.mPlugins.get());
    mPublishUserID = source.mPublishUserID;
    mExpectedUsers = source.mExpectedUsers;
    return *this;
}

// Keys missing from the table leave their members untouched, so a partial update is fine. The
// master client id goes through its setter to have the change reported, which means that the
// client is called back before the listed properties and the base's part are updated.
void MutableRoom::cacheProperties(const Hashtable& properties)
{
    namespace Key = Properties::Room;
    if (const Object* value = properties.getValue(static_cast<uint8_t>(Key::IS_VISIBLE)))
        mIsVisible = Common::ValueObject<bool>(value).getDataCopy();
    if (const Object* value = properties.getValue(static_cast<uint8_t>(Key::EXPECTED_USERS)))
        mExpectedUsers = stringList(*value);
    if (const Object* value = properties.getValue(static_cast<uint8_t>(Key::MASTER_CLIENT_ID)))
        setMasterClientID(Common::ValueObject<int>(value).getDataCopy());
    if (const Object* value = properties.getValue(static_cast<uint8_t>(Key::PROPS_LISTED_IN_LOBBY)))
        mPropsListedInLobby = stringList(*value);
    Room::cacheProperties(properties);
}

// Only records the change and reports it; setMasterClient is the method that requests one. The id
// is stored before the callback, so a client that reads the room from there sees the new master.
// Returns false when the id is already the current one.
bool MutableRoom::setMasterClientID(int id)
{
    if (id == mMasterClientID)
        return false;
    const int oldID = mMasterClientID;
    mMasterClientID = id;
    mpClient->onMasterClientChanged(id, oldID);
    return true;
}

const Player* MutableRoom::getPlayerForNumber(int number) const
{
    for (unsigned int i = 0; i < mPlayers.getSize(); ++i)
        if (mPlayers[i]->getNumber() == number)
            return mPlayers[i];
    return nullptr;
}

// Sends first and caches afterwards, so a failed send leaves the room unchanged. It passes no
// expected values, which is why the new value can be taken over without waiting.
bool MutableRoom::setWellKnown(uint8_t key, const Object& value, WebFlags webFlags)
{
    Hashtable properties;
    properties.put(key, value);
    if (!mpClient->opSetPropertiesOfRoom(properties, Hashtable(), webFlags))
        return false;
    cacheProperties(properties);
    return true;
}

// False means either that the value is already set or that the operation was not sent; callers
// can't tell the two apart. The same holds for setIsOpen and setIsVisible.
bool MutableRoom::setMaxPlayers(uint8_t maxPlayers, WebFlags webFlags)
{
    return maxPlayers != mMaxPlayers &&
           setWellKnown(Properties::Room::MAX_PLAYERS, Common::ValueObject<uint8_t>(maxPlayers), webFlags);
}

bool MutableRoom::setIsOpen(bool isOpen, WebFlags webFlags)
{
    return isOpen != mIsOpen &&
           setWellKnown(Properties::Room::IS_OPEN, Common::ValueObject<bool>(isOpen), webFlags);
}

bool MutableRoom::setIsVisible(bool isVisible, WebFlags webFlags)
{
    return isVisible != mIsVisible &&
           setWellKnown(Properties::Room::IS_VISIBLE, Common::ValueObject<bool>(isVisible), webFlags);
}

// An empty list is sent as an empty array, unlike in setExpectedUsers, where it becomes null.
bool MutableRoom::setPropsListedInLobby(const JVector<JString>& propsListedInLobby,
                                        const JVector<JString>& expectedList, WebFlags webFlags)
{
    if (sameList(propsListedInLobby, mPropsListedInLobby))
        return false;
    const uint8_t key = Properties::Room::PROPS_LISTED_IN_LOBBY;
    Hashtable properties;
    properties.put(key, toArray(propsListedInLobby));
    Hashtable expected;
    if (expectedList.getSize())
        expected.put(key, toArray(expectedList));
    const bool sent = mpClient->opSetPropertiesOfRoom(properties, expected, webFlags);
    // With an expected list the change is conditional, so the stored list waits for
    // cacheProperties.
    if (sent && !expectedList.getSize())
        mPropsListedInLobby = propsListedInLobby;
    return sent;
}

// Sends the currently stored list as the expected value and does not touch mExpectedUsers itself.
// Going from {a} to an empty list sends null as the new value and {a} as the expected one.
bool MutableRoom::setExpectedUsers(const JVector<JString>& expectedUsers, WebFlags webFlags)
{
    if (sameList(expectedUsers, mExpectedUsers))
        return false;
    const uint8_t key = Properties::Room::EXPECTED_USERS;
    Hashtable properties;
    properties.put(key, arrayOrNull(expectedUsers));
    Hashtable expected;
    expected.put(key, arrayOrNull(mExpectedUsers));
    return mpClient->opSetPropertiesOfRoom(properties, expected, webFlags);
}

// The current master's id goes along as the expected value, tying the request to the master known
// here. A true result means that the request was sent, not that the master has changed.
bool MutableRoom::setMasterClient(const Player& player)
{
    if (player.getNumber() == mMasterClientID)
        return false;
    const uint8_t key = Properties::Room::MASTER_CLIENT_ID;
    Hashtable properties;
    properties.put(key, player.getNumber());
    Hashtable expected;
    expected.put(key, mMasterClientID);
    return mpClient->opSetPropertiesOfRoom(properties, expected, WebFlags());
}

// Unlike the player's version, this merges into a copy, so neither a failed send nor a conditional
// change alters mCustomProperties.
bool MutableRoom::mergeCustomProperties(const Hashtable& customProperties,
                                        const Hashtable& expectedCustomProperties, WebFlags webFlags)
{
    const Hashtable changes = Utils::stripToCustomProperties(customProperties);
    if (!changes.getSize())
        return false;
    Hashtable merged = mCustomProperties;
    merged.put(changes);
    merged = Utils::stripKeysWithNullValues(merged);
    if (merged == mCustomProperties)
        return false;
    if (!mpClient->opSetPropertiesOfRoom(changes, expectedCustomProperties, webFlags))
        return false;
    if (!expectedCustomProperties.getSize())
        mCustomProperties = merged;
    return true;
}

bool MutableRoom::addCustomProperties(const Hashtable& customProperties,
                                      const Hashtable& expectedCustomProperties, WebFlags webFlags)
{
    return mergeCustomProperties(Utils::stripKeysWithNullValues(customProperties), expectedCustomProperties,
                                 webFlags);
}

// The number is taken as it stands at this call. It later keeps removePlayer and destroyAllPlayers
// from freeing the player, so it must match the number the player keeps while listed.
void MutableRoom::addLocalPlayer(Player& player)
{
    mLocalPlayerNumber = player.getNumber();
    mPlayers.addElement(&player);
}

// Hands over ownership unless the player has the local number: the room later releases it through
// PlayerFactory::destroy, so it must have been allocated to match.
void MutableRoom::addPlayer(Player& player)
{
    mPlayers.addElement(&player);
}

// Does not look for a duplicate number; onEnterRemote checks that before calling.
void MutableRoom::addPlayer(int number, const Hashtable& properties)
{
    mPlayers.addElement(createPlayer(number, properties));
}

bool MutableRoom::removePlayer(int number)
{
    for (unsigned int i = 0; i < mPlayers.getSize(); ++i)
        if (mPlayers[i]->getNumber() == number)
        {
            // The local player leaves the list but is not freed, as the room does not own it.
            if (number != mLocalPlayerNumber)
                destroyPlayer(mPlayers[i]);
            mPlayers.removeElementAt(i);
            return true;
        }
    return false;
}

// Leaves null entries in the list, so the caller must clear it before anything walks it again.
// removeAllPlayers does so, and in the destructor the list goes away with the room.
void MutableRoom::destroyAllPlayers()
{
    for (unsigned int i = 0; i < mPlayers.getSize(); ++i)
        if (mPlayers[i]->getNumber() != mLocalPlayerNumber)
        {
            destroyPlayer(mPlayers[i]);
            mPlayers[i] = nullptr;
        }
}

void MutableRoom::removeAllPlayers()
{
    destroyAllPlayers();
    mPlayers.removeAllElements();
}

// Passes this room along, so the new player refers back to the room that lists it.
Player* MutableRoom::createPlayer(int number, const Hashtable& properties) const
{
    return Internal::PlayerFactory::create(number, properties, this);
}

void MutableRoom::destroyPlayer(const Player* player) const
{
    Internal::PlayerFactory::destroy(player);
}

JString MutableRoom::toString(bool withTypes, bool withCustomProperties, bool withPlayers) const
{
    return mName + L"={" + payloadToString(withTypes, withCustomProperties, withPlayers) + L"}";
}

JString MutableRoom::payloadToString(bool withTypes, bool withCustomProperties, bool withPlayers) const
{
    JString text = L"masterClient: ";
    text += Text::number(mMasterClientID);
    text += L" ";
    // Both flags are off because the custom properties are appended further down, after the room's
    // other fields and with the caller's flags.
    text += Room::payloadToString(false, false);
    text += L" visible: ";
    text += Text::word(mIsVisible);
    text += L" expectedUsers: ";
    mExpectedUsers.toString(text);
    if (mPropsListedInLobby.getSize())
    {
        text += L" propsListedInLobby: ";
        mPropsListedInLobby.toString(text);
    }
    if (withCustomProperties && mCustomProperties.getSize())
    {
        text += L" props: ";
        mCustomProperties.toString(text, withTypes);
    }
    if (withPlayers && mPlayers.getSize())
    {
        text += L" players: ";
        for (unsigned int i = 0; i < mPlayers.getSize(); ++i)
        {
            if (i)
                text += L", ";
            text += mPlayers[i]->toString(withTypes, withCustomProperties);
        }
    }
    return text;
}

// A number that is not in the room is silently ignored.
void Internal::PlayerPropertiesUpdateInformant::onUpdate(MutableRoom& room, int number,
                                                         const Hashtable& properties)
{
    JVector<Player*>& players = room.getNonConstPlayers();
    for (unsigned int i = 0; i < players.getSize(); ++i)
        if (players[i]->getNumber() == number)
            PlayerPropertiesCacher::cache(*players[i], properties);
}

bool Internal::PlayerPropertiesUpdateInformant::setIsInactive(MutableRoom& room, int number, bool isInactive)
{
    JVector<Player*>& players = room.getNonConstPlayers();
    for (unsigned int i = 0; i < players.getSize(); ++i)
        if (players[i]->getNumber() == number)
        {
            PlayerPropertiesCacher::setIsInactive(*players[i], isInactive);
            return true;
        }
    return false;
}

// A number already listed is a player coming back: the existing object is marked active and
// updated, so pointers to it stay valid. Only an unknown number creates a player.
void Internal::PlayerMovementInformant::onEnterRemote(MutableRoom& room, int number,
                                                      const Hashtable& properties)
{
    if (!room.getPlayerForNumber(number))
    {
        room.addPlayer(number, properties);
        return;
    }
    PlayerPropertiesUpdateInformant::setIsInactive(room, number, false);
    PlayerPropertiesUpdateInformant::onUpdate(room, number, properties);
}

// The result must go back through destroy, which releases it with the matching MemoryManagement
// call; a plain delete would not match.
MutablePlayer* Internal::MutablePlayerFactory::create(int number, const Hashtable& properties,
                                                      const MutableRoom* room, MutableRecordsClient& client)
{
    return MM::newObject<MutablePlayer>(number, properties, room, client);
}

// Null is accepted and ignored, as in the other destroy functions below.
void Internal::MutablePlayerFactory::destroy(const MutablePlayer* player)
{
    if (player)
        MM::deleteObject(player);
}

MutableRoom* Internal::MutableRoomFactory::create(const JString& name, const Hashtable& properties,
                                                  MutableRecordsClient& client,
                                                  const JVector<JString>& propsListedInLobby, int playerTtl,
                                                  int emptyRoomTtl, bool suppressRoomEvents,
                                                  const JVector<JString>* plugins, bool publishUserID,
                                                  const JVector<JString>& expectedUsers)
{
    return MM::newObject<MutableRoom>(name, properties, client, propsListedInLobby, playerTtl, emptyRoomTtl,
                                      suppressRoomEvents, plugins, publishUserID, expectedUsers);
}

void Internal::MutableRoomFactory::destroy(const MutableRoom* room)
{
    if (room)
        MM::deleteObject(room);
}

Player* Internal::PlayerFactory::create(int number, const Hashtable& properties, const MutableRoom* room)
{
    return MM::newObject<Player>(number, properties, room);
}

void Internal::PlayerFactory::destroy(const Player* player)
{
    if (player)
        MM::deleteObject(player);
}

Room* Internal::RoomFactory::create(const JString& name, const Hashtable& properties)
{
    return MM::newObject<Room>(name, properties);
}

void Internal::RoomFactory::destroy(const Room* room)
{
    if (room)
        MM::deleteObject(room);
}

} // namespace Relay::LoadBalancing
