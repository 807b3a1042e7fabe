#pragma once
// The room the local client has joined and the local player: both change shared properties only
// through the client, and send only what differs from what they hold. Remote players are owned
// by the room; the local player is the client's and only listed by it.

#include "relay/loadbalancing/Records.h"
#include "relay/loadbalancing/WebFlags.h"

#include "relay/common/JVector.h"

#include <memory>

namespace Relay::LoadBalancing
{

namespace Internal
{
// What the joined room and the local player need of the load-balancing client.
class MutableRecordsClient
{
public:
    virtual ~MutableRecordsClient() = default;
    // False unless the request was handed on, which needs a joined room.
    virtual bool opSetPropertiesOfPlayer(int playerNumber, const Common::Hashtable& properties,
                                         const Common::Hashtable& expectedProperties, WebFlags webFlags) = 0;
    virtual bool opSetPropertiesOfRoom(const Common::Hashtable& properties,
                                       const Common::Hashtable& expectedProperties, WebFlags webFlags) = 0;
    // The room's master client changed; the new number is already stored.
    virtual void onMasterClientChanged(int id, int oldID) = 0;
};
} // namespace Internal

class MutablePlayer : public Player
{
public:
    MutablePlayer(int number, const Common::Hashtable& properties, const MutableRoom* room,
                  Internal::MutableRecordsClient& client);
    MutablePlayer(const MutablePlayer& other);
    ~MutablePlayer() override = default;

    MutablePlayer& operator=(const Player& other) override;
    virtual MutablePlayer& operator=(const MutablePlayer& other);
    bool getIsMutable() const override { return true; }

    // Renames at once, then asks the client to send the name (nothing goes out outside a room).
    void setName(const Common::JString& name, WebFlags webFlags = WebFlags());
    // Sets, replaces and, with a null value, removes custom properties locally, then sends the
    // changes when they altered anything; the local change stays whatever the send does.
    void mergeCustomProperties(const Common::Hashtable& customProperties, WebFlags webFlags = WebFlags());
    // As the merge without the null-valued entries: never removes a property.
    void addCustomProperties(const Common::Hashtable& customProperties, WebFlags webFlags = WebFlags());
    template <typename K, typename V>
    void addCustomProperty(const K& key, const V& value, WebFlags webFlags = WebFlags())
    {
        Common::Hashtable properties;
        properties.put(key, value);
        addCustomProperties(properties, webFlags);
    }

protected:
    Player& assign(const Player& other) override;

private:
    Internal::MutableRecordsClient* mpClient;
};

class MutableRoom : public Room
{
public:
    MutableRoom(
        const Common::JString& name, const Common::Hashtable& properties,
        Internal::MutableRecordsClient& client,
        const Common::JVector<Common::JString>& propsListedInLobby = Common::JVector<Common::JString>(),
        int playerTtl = 0, int emptyRoomTtl = 0, bool suppressRoomEvents = false,
        const Common::JVector<Common::JString>* plugins = nullptr, bool publishUserID = false,
        const Common::JVector<Common::JString>& expectedUsers = Common::JVector<Common::JString>());
    MutableRoom(const MutableRoom& other);
    ~MutableRoom() override;

    MutableRoom& operator=(const Room& other) override;
    virtual MutableRoom& operator=(const MutableRoom& other);
    uint8_t getPlayerCount() const override { return static_cast<uint8_t>(mPlayers.getSize()); }
    bool getIsMutable() const override { return true; }
    using Room::toString;
    virtual Common::JString toString(bool withTypes, bool withCustomProperties, bool withPlayers) const;

    bool getIsVisible() const { return mIsVisible; }
    const Common::JVector<Player*>& getPlayers() const { return mPlayers; }
    // The first listed player with the number, or null.
    const Player* getPlayerForNumber(int number) const;
    int getMasterClientID() const { return mMasterClientID; }
    const Common::JVector<Common::JString>& getPropsListedInLobby() const { return mPropsListedInLobby; }
    int getPlayerTtl() const { return mPlayerTtl; }
    int getEmptyRoomTtl() const { return mEmptyRoomTtl; }
    bool getSuppressRoomEvents() const { return mSuppressRoomEvents; }
    const Common::JVector<Common::JString>* getPlugins() const { return mPlugins.get(); }
    bool getPublishUserID() const { return mPublishUserID; }
    const Common::JVector<Common::JString>& getExpectedUsers() const { return mExpectedUsers; }

    // Each returns true only when the change was handed to the client; an unchanged value sends
    // nothing.
    bool setMaxPlayers(uint8_t maxPlayers, WebFlags webFlags = WebFlags());
    bool setIsOpen(bool isOpen, WebFlags webFlags = WebFlags());
    bool setIsVisible(bool isVisible, WebFlags webFlags = WebFlags());
    bool setPropsListedInLobby(
        const Common::JVector<Common::JString>& propsListedInLobby,
        const Common::JVector<Common::JString>& expectedList = Common::JVector<Common::JString>(),
        WebFlags webFlags = WebFlags());
    bool setExpectedUsers(const Common::JVector<Common::JString>& expectedUsers,
                          WebFlags webFlags = WebFlags());
    bool setMasterClient(const Player& player);
    // Only after a successful send, and only without expected properties, does the local copy
    // change; with them it waits for the server's update.
    bool mergeCustomProperties(const Common::Hashtable& customProperties,
                               const Common::Hashtable& expectedCustomProperties = Common::Hashtable(),
                               WebFlags webFlags = WebFlags());
    bool addCustomProperties(const Common::Hashtable& customProperties,
                             const Common::Hashtable& expectedCustomProperties = Common::Hashtable(),
                             WebFlags webFlags = WebFlags());

    // For the client.
    // Returns whether the id differed; the client hears of a change after it is stored.
    bool setMasterClientID(int id);
    void addLocalPlayer(Player& player);
    void addPlayer(Player& player);
    void addPlayer(int number, const Common::Hashtable& properties);
    bool removePlayer(int number);
    void removeAllPlayers();
    void setPlayers(const Common::JVector<Player*>& players) { mPlayers = players; }
    Common::JVector<Player*>& getNonConstPlayers() { return mPlayers; }
    // Frees every remote player; the entries stay listed.
    void destroyAllPlayers();

protected:
    Room& assign(const Room& other) override;
    void cacheProperties(const Common::Hashtable& properties) override;
    virtual Player* createPlayer(int number, const Common::Hashtable& properties) const;
    virtual void destroyPlayer(const Player* player) const;
    virtual Common::JString payloadToString(bool withTypes, bool withCustomProperties,
                                            bool withPlayers) const;
    using Room::payloadToString;

private:
    bool setWellKnown(uint8_t key, const Common::Object& value, WebFlags webFlags);

    Internal::MutableRecordsClient* mpClient;
    bool mIsVisible = true;
    Common::JVector<Player*> mPlayers{0u, 1u};
    int mMasterClientID = 0;
    Common::JVector<Common::JString> mPropsListedInLobby;
    int mLocalPlayerNumber = -1;
    int mPlayerTtl = 0;
    int mEmptyRoomTtl = 0;
    bool mSuppressRoomEvents = false;
    std::unique_ptr<Common::JVector<Common::JString>> mPlugins;
    bool mPublishUserID = false;
    Common::JVector<Common::JString> mExpectedUsers;
};

namespace Internal
{

class PlayerPropertiesCacher
{
public:
    static void cache(Player& player, const Common::Hashtable& properties)
    {
        player.cacheProperties(properties);
    }
    static void setIsInactive(Player& player, bool isInactive) { player.setIsInactive(isInactive); }
};

class PlayerPropertiesUpdateInformant
{
public:
    // Every listed player with the number reads the update.
    static void onUpdate(MutableRoom& room, int number, const Common::Hashtable& properties);
    // False when no listed player has the number.
    static bool setIsInactive(MutableRoom& room, int number, bool isInactive);
};

class RoomPropertiesCacher
{
public:
    static void cache(Room& room, const Common::Hashtable& properties) { room.cacheProperties(properties); }
};

// The one path through which the client changes the joined room's player list.
class PlayerMovementInformant
{
public:
    static void onEnterLocal(MutableRoom& room, Player& player) { room.addLocalPlayer(player); }
    // A returning player is marked active and reads the properties as an update.
    static void onEnterRemote(MutableRoom& room, int number, const Common::Hashtable& properties);
    static bool onLeaveRemote(MutableRoom& room, int number) { return room.removePlayer(number); }
    static void onLeaveLocal(MutableRoom& room) { room.removeAllPlayers(); }
    static void onMasterClientChanged(MutableRoom& room, int number) { room.setMasterClientID(number); }
};

// The records the client makes and frees, with the common layer's allocator. The mutable ones'
// factories are polymorphic so that a derived client can supply its own classes.
class MutablePlayerFactory
{
public:
    virtual ~MutablePlayerFactory() = default;
    virtual MutablePlayer* create(int number, const Common::Hashtable& properties, const MutableRoom* room,
                                  MutableRecordsClient& client);
    virtual void destroy(const MutablePlayer* player);
};

class MutableRoomFactory
{
public:
    virtual ~MutableRoomFactory() = default;
    virtual MutableRoom* create(const Common::JString& name, const Common::Hashtable& properties,
                                MutableRecordsClient& client,
                                const Common::JVector<Common::JString>& propsListedInLobby, int playerTtl,
                                int emptyRoomTtl, bool suppressRoomEvents,
                                const Common::JVector<Common::JString>* plugins, bool publishUserID,
                                const Common::JVector<Common::JString>& expectedUsers);
    virtual void destroy(const MutableRoom* room);
};

class PlayerFactory
{
public:
    static Player* create(int number, const Common::Hashtable& properties, const MutableRoom* room);
    static void destroy(const Player* player);
};

class RoomFactory
{
public:
    static Room* create(const Common::JString& name, const Common::Hashtable& properties);
    static void destroy(const Room* room);
};

} // namespace Internal
} // namespace Relay::LoadBalancing
