// The room list, the friend list, the lobby statistics and their responses.

#include "relay/loadbalancing/Client.h"

#include "ClientPrivate.h"

namespace Relay::LoadBalancing
{

using namespace Internal::ClientParts;

void Client::clearRoomList()
{
    for (unsigned int i = 0; i < mRoomList.getSize(); ++i)
        Internal::RoomFactory::destroy(mRoomList[i]);
    mRoomList.removeAllElements();
    mRoomNameList.removeAllElements();
}

namespace
{
JString keyName(const Object& key)
{
    return ValueObject<JString>(&key).getDataCopy();
}
} // namespace

void Client::updateRoomList(const Hashtable& rooms, bool replace)
{
    if (replace)
        clearRoomList();
    const JVector<Object>& keys = rooms.getKeys();
    for (unsigned int i = 0; i < keys.getSize(); ++i)
    {
        const JString name = keyName(keys[i]);
        const Hashtable properties = ValueObject<Hashtable>(rooms.getValue(keys[i])).getDataCopy();
        const Object* removedValue = properties.getValue(static_cast<uint8_t>(REMOVED));
        const bool removed = removedValue && ValueObject<bool>(removedValue).getDataCopy();
        const int known = mRoomNameList.indexOf(name);
        if (removed)
        {
            if (known < 0)
                continue;
            Internal::RoomFactory::destroy(mRoomList[known]);
            mRoomList.removeElementAt(known);
            mRoomNameList.removeElementAt(known);
        }
        else if (known < 0)
        {
            mRoomList.addElement(Internal::RoomFactory::create(name, properties));
            mRoomNameList.addElement(name);
        }
        else
            Internal::RoomPropertiesCacher::cache(*mRoomList[known], properties);
    }
}

void Client::handleListResponse(const OperationResponse& response)
{
    const uint8_t code = response.getOperationCode();
    const int returnCode = response.getReturnCode();
    if (code == OperationCode::FIND_FRIENDS)
        mIsFetchingFriendList = false;
    if (returnCode)
    {
        const wchar_t* name = code == OperationCode::GET_ROOM_LIST ? L"opGetRoomList"
                              : code == OperationCode::WEB_RPC     ? L"opWebRpc"
                              : code == OperationCode::LOBBY_STATS ? L"opLobbyStats"
                                                                   : L"opFindFriends";
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"onOperationResponse", __LINE__,
                         L"%ls failed with errorcode %d: %ls.", name, returnCode,
                         response.getDebugMessage().cstr());
    }
    if (code == OperationCode::WEB_RPC)
    {
        const Object data = response.getParameterForCode(WEB_DATA);
        mListener.onWebRpcResult(returnCode, response.getDebugMessage(),
                                 stringParameter(response, Code::URI_PATH),
                                 intParameter(response, WEB_RESULT),
                                 ValueObject<Common::Dictionary<JString, Object>>(&data).getDataCopy());
        return;
    }
    if (returnCode)
        return;
    if (code == OperationCode::GET_ROOM_LIST)
    {
        const Hashtable rooms = tableParameter(response, ROOM_LIST);
        const JVector<Object>& keys = rooms.getKeys();
        JVector<Common::Helpers::SharedPointer<Room>> list;
        JVector<JString> names;
        for (unsigned int i = 0; i < keys.getSize(); ++i)
        {
            const JString name = keyName(keys[i]);
            list.addElement(Common::Helpers::SharedPointer<Room>(
                Internal::RoomFactory::create(name,
                                              ValueObject<Hashtable>(rooms.getValue(keys[i])).getDataCopy()),
                [](Room* room) { Internal::RoomFactory::destroy(room); }));
            names.addElement(name);
        }
        mListener.onRoomListReceived(list, names);
        return;
    }
    if (code == OperationCode::LOBBY_STATS)
    {
        const Object namesValue = response.getParameterForCode(Code::LOBBY_NAME);
        const bool named = namesValue.getType() != Common::TypeCode::NULL_VALUE;
        const JVector<JString> names = listParameter<JString>(response, Code::LOBBY_NAME);
        const JVector<uint8_t> types = listParameter<uint8_t>(response, Code::LOBBY_TYPE);
        const JVector<int> peers = listParameter<int>(response, PLAYERS);
        const JVector<int> rooms = listParameter<int>(response, ROOMS);
        const unsigned int count = named ? names.getSize() : mLobbyStatsRequest.getSize();
        JVector<LobbyStatsResponse> stats;
        for (unsigned int i = 0; i < count; ++i)
            stats.addElement(LobbyStatsResponse(
                named ? names[i] : mLobbyStatsRequest[i].getName(),
                named ? (i < types.getSize() ? types[i] : 0) : mLobbyStatsRequest[i].getType(),
                i < peers.getSize() ? peers[i] : 0, i < rooms.getSize() ? rooms[i] : 0));
        mListener.onLobbyStatsReceived(stats);
        return;
    }
    const JVector<bool> online = listParameter<bool>(response, ONLINE);
    const JVector<JString> rooms = listParameter<JString>(response, ROOM_NAMES);
    mFriendList.removeAllElements();
    for (unsigned int i = 0; i < online.getSize() && i < rooms.getSize() && i < mFriendsToFind.getSize(); ++i)
        mFriendList.addElement(FriendInfo(mFriendsToFind[i], online[i], rooms[i]));
    mFriendListTimestamp = ::getTimeUnix();
    if (!mFriendListTimestamp)
        mFriendListTimestamp = 1;
    mListener.onFriendListReceived();
}

int Client::getFriendListAge() const
{
    return mIsFetchingFriendList || !mFriendListTimestamp ? 0 : ::getTimeUnix() - mFriendListTimestamp;
}

bool Client::opFindFriends(const JString* friendsToFind, short numFriendsToFind)
{
    if (getIsOnGameServer() || mIsFetchingFriendList)
        return false;
    mFriendsToFind.removeAllElements();
    for (short i = 0; i < numFriendsToFind; ++i)
        mFriendsToFind.addElement(friendsToFind[i]);
    mIsFetchingFriendList = mpPeer->opFindFriends(friendsToFind, numFriendsToFind);
    return mIsFetchingFriendList;
}

bool Client::opLobbyStats(const JVector<LobbyStatsRequest>& lobbiesToQuery)
{
    if (refused(getIsOnGameServer(), L"opLobbyStats",
                L"lobby stats can't be retrieved while being inside a game room"))
        return false;
    mLobbyStatsRequest = lobbiesToQuery;
    return mpPeer->opLobbyStats(lobbiesToQuery);
}

bool Client::opGetRoomList(const JString& lobby, const JString& sqlLobbyFilter)
{
    if (refused(getIsOnGameServer(), L"opGetRoomList",
                L"room lists can't be retrieved while being inside a game room"))
        return false;
    return mpPeer->opGetRoomList(lobby, sqlLobbyFilter);
}

} // namespace Relay::LoadBalancing
