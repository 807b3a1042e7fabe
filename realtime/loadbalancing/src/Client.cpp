#include "relay/loadbalancing/Client.h"

#include "PuncherClient.h"

#include "relay/loadbalancing/Codes.h"
#include "relay/loadbalancing/ServerAddress.h"
#include "relay/loadbalancing/Utils.h"

#include "relay/peer/PeerState.h"
#include "relay/peer/StatusCode.h"

#include "relay/common/JTime.h"
#include "relay/common/MemoryManagement.h"
#include "relay/common/ObjectConversion.h"

namespace Relay::LoadBalancing
{

using Beam::OperationRequest;
using Beam::OperationResponse;
using Common::Hashtable;
using Common::JString;
using Common::JVector;
using Common::Object;
using Common::ValueObject;
namespace Code = ParameterCode;
namespace Status = Beam::StatusCode;
namespace Level = Common::DebugLevel;
namespace MM = Common::MemoryManagement;
using Beam::ConnectionProtocol;

namespace
{
const wchar_t SOURCE[] = L"Client.cpp";

// Response parameters the client reads but never sends.
enum : uint8_t
{
    ENCRYPTION_DATA = 192,
    CLUSTER = 196,
    NICKNAME = 202,
    ADDRESS = 230,
    LOCAL_PLAYER_NUMBER = 254,
    // Events.
    MASTER_CLIENT = 203,
    PLAYERS_ON_MASTER = 227,
    ROOMS = 228,
    PLAYERS = 229,
    INACTIVE = 233,
    TARGET = 253,
    ONLINE = 1,
    ROOM_NAMES = 2,
    WEB_RESULT = 207,
    WEB_DATA = 208,
    ROOM_LIST = 222,
    REMOVED = 251
};

namespace EventCode
{
enum : uint8_t
{
    PUNCH = 220,
    LOBBY_STATS = 224,
    ROOM_LIST_UPDATE = 229,
    ROOM_LIST = 230,
    CACHE_SLICE_CHANGED = 250,
    SECRET = 223,
    APP_STATS = 226,
    NEW_MASTER = 203,
    PROPERTIES_CHANGED = 253,
    LEAVE = 254,
    JOIN = 255
};
} // namespace EventCode

// Which players a client punches towards in a room of that direct mode.
namespace DirectMode
{
enum : uint8_t
{
    ALL_TO_OTHERS = 1,
    MASTER_TO_OTHERS = 2,
    ALL_TO_ALL = 3,
    MASTER_TO_ALL = 4
};
} // namespace DirectMode

namespace ReceiverGroup
{
enum : uint8_t
{
    ALL = 1,
    MASTER_CLIENT = 2
};
} // namespace ReceiverGroup

JString stringParameter(const Beam::Internal::ParameterTable& response, uint8_t code)
{
    const Object value = response.getParameterForCode(code);
    return ValueObject<JString>(&value).getDataCopy();
}

// An array parameter as a list; an absent or mistyped one gives an empty list.
template <typename T> JVector<T> listParameter(const Beam::Internal::ParameterTable& response, uint8_t code)
{
    const Object value = response.getParameterForCode(code);
    T* elements = ValueObject<T*>(&value).getDataCopy();
    JVector<T> list;
    if (elements)
    {
        for (unsigned int i = 0; i < MM::getArrayCount(elements); ++i)
            list.addElement(elements[i]);
        MM::deleteArray(elements);
    }
    return list;
}

Hashtable tableParameter(const Beam::Internal::ParameterTable& response, uint8_t code)
{
    const Object value = response.getParameterForCode(code);
    return ValueObject<Hashtable>(&value).getDataCopy();
}

int intParameter(const Beam::Internal::ParameterTable& response, uint8_t code)
{
    const Object value = response.getParameterForCode(code);
    return ValueObject<int>(&value).getDataCopy();
}

// What the application is shown of a property table: the string keys with a value.
Hashtable reduced(const Hashtable& properties)
{
    return Internal::Utils::stripKeysWithNullValues(Internal::Utils::stripToCustomProperties(properties));
}

// The region as the listener is told it: a best-region result drops its "/*".
JString regionCode(const JString& region)
{
    const int slash = region.indexOf(L'/');
    return slash < 0 ? region : region.substring(0, static_cast<unsigned int>(slash));
}

bool isConnectionError(int status)
{
    return status == Status::ExceptionOnConnect || status == Status::Exception ||
           (status >= Status::InternalReceiveException && status <= Status::DisconnectByServerLogic);
}
} // namespace

Client::Client(Listener& listener, const JString& appID, const JString& appVersion,
               const ClientConstructOptions& options)
    : mListener(listener), mpPeer(std::make_unique<Peer>(*this, options.getConnectionProtocol(),
                                                         options.getSerializationProtocol())),
      mLogger(Level::WARNINGS), mAppVersion(appVersion), mAppID(appID),
      mAppIDWithoutDashes(Internal::ServerAddress::withoutDashes(appID)),
      mAutoLobbyStats(options.getAutoLobbyStats()), mRegionSelectionMode(options.getRegionSelectionMode()),
      mConnectionProtocol(options.getConnectionProtocol()),
      mUseAlternativePorts(options.getUseAlternativePorts()),
      mpPuncherClient(std::make_unique<Internal::PuncherClient>(*this, listener, mLogger,
                                                                options.getSerializationProtocol()))
{
    mLogger.setListener(*this);
}

Client::~Client()
{
    clearRoomList();
    if (mpCurrentlyJoinedRoom)
        mpMutableRoomFactory->destroy(mpCurrentlyJoinedRoom);
    if (mpLocalPlayer)
        mpMutablePlayerFactory->destroy(mpLocalPlayer);
}

Internal::MutablePlayerFactory* Client::getMutablePlayerFactory() const
{
    static Internal::MutablePlayerFactory factory;
    return &factory;
}

Internal::MutableRoomFactory* Client::getMutableRoomFactory() const
{
    static Internal::MutableRoomFactory factory;
    return &factory;
}

MutableRoom& Client::getCurrentlyJoinedRoom()
{
    if (!mpCurrentlyJoinedRoom)
    {
        mpMutableRoomFactory = getMutableRoomFactory();
        mpCurrentlyJoinedRoom =
            mpMutableRoomFactory->create(JString(), Hashtable(), *this, JVector<JString>(), 0, 0, false,
                                         nullptr, false, JVector<JString>());
    }
    return *mpCurrentlyJoinedRoom;
}

MutablePlayer& Client::getLocalPlayer()
{
    if (!mpLocalPlayer)
    {
        Hashtable properties;
        properties.put(static_cast<uint8_t>(Properties::Player::USER_ID), mAuthenticationValues.getUserID());
        mpMutablePlayerFactory = getMutablePlayerFactory();
        mpLocalPlayer = mpMutablePlayerFactory->create(-1, properties, mpCurrentlyJoinedRoom, *this);
    }
    return *mpLocalPlayer;
}

// The local player made again with a new number, keeping its name, its custom properties and the
// user id.
void Client::replaceLocalPlayer(int number)
{
    const MutablePlayer& old = getLocalPlayer();
    Hashtable properties = old.getCustomProperties();
    properties.put(static_cast<uint8_t>(Properties::Player::PLAYERNAME), old.getName());
    properties.put(static_cast<uint8_t>(Properties::Player::USER_ID), mAuthenticationValues.getUserID());
    Internal::MutablePlayerFactory* factory = getMutablePlayerFactory();
    MutablePlayer* fresh = factory->create(number, properties, mpCurrentlyJoinedRoom, *this);
    mpMutablePlayerFactory->destroy(mpLocalPlayer);
    mpLocalPlayer = fresh;
    mpMutablePlayerFactory = factory;
}

bool Client::setDebugOutputLevel(int debugLevel)
{
    if (!mLogger.setDebugOutputLevel(debugLevel))
        return false;
    mpPeer->setDebugOutputLevel(debugLevel);
    return true;
}

void Client::debugReturn(int debugLevel, const JString& text)
{
    mListener.debugReturn(debugLevel, text);
}

uint16_t Client::defaultPort(uint8_t serverType) const
{
    const uint8_t protocol = serverType == ServerType::NAME_SERVER && mUseDatagramEncryption
                                 ? mpPeer->getConnectionProtocol()
                                 : mConnectionProtocol;
    return Internal::ServerAddress::getDefaultPort(protocol, serverType, mUseAlternativePorts);
}

bool Client::connect(const ConnectOptions& options)
{
    const uint8_t serverType = options.getServerType();
    const bool authOnce =
        !ConnectionProtocol::getIsWebSocket(mConnectionProtocol) && serverType == ServerType::NAME_SERVER;
    const bool datagramEncryption = options.getTryUseDatagramEncryption() && authOnce &&
                                    ConnectionProtocol::getIsUDP(mConnectionProtocol);
    mUseAuthOnce = authOnce;
    mUseDatagramEncryption = datagramEncryption;
    mpPeer->setConnectionProtocol(datagramEncryption && serverType == ServerType::NAME_SERVER
                                      ? ConnectionProtocol::WSS
                                      : mConnectionProtocol);
    const JString address = Internal::ServerAddress::addPort(
        Internal::ServerAddress::withoutScheme(options.getServerAddress()), defaultPort(serverType));
    if (!mpPeer->connect(address, mAppIDWithoutDashes))
        return false;
    const JString keptUserID = mAuthenticationValues.getUserID();
    const AuthenticationValues& given = options.getAuthenticationValues();
    mAuthenticationValues = given;
    if (!given.getUserID().length() && keptUserID.length())
        mAuthenticationValues.setUserID(keptUserID);
    getLocalPlayer().setName(options.getUsername());
    if (serverType == ServerType::MASTER_SERVER)
        mMasterserverAddress = options.getServerAddress();
    mState =
        serverType == ServerType::NAME_SERVER ? PeerStates::ConnectingToNameserver : PeerStates::Connecting;
    return true;
}

bool Client::callPeerConnect(const JString& address)
{
    if (mUseAuthOnce)
        return mpPeer->connect(address, mAppIDWithoutDashes,
                               ValueObject<JString>(mAuthenticationValues.getSecret()));
    return mpPeer->connect(address, mAppIDWithoutDashes);
}

void Client::disconnect()
{
    mState = PeerStates::Disconnecting;
    mpPeer->disconnect();
}

void Client::service(bool dispatchIncomingCommands)
{
    mpPeer->service(dispatchIncomingCommands);
    mpPuncherClient->service();
    finishOverdueRegionSearch();
}

// A region that never answers would hold the connection on the name server for good: after a
// while the regions that did answer decide, and with none the flow ends in an error.
void Client::finishOverdueRegionSearch()
{
    if (!mRegionPings.running() || std::chrono::steady_clock::now() - mRegionSearchStart < REGION_SEARCH_TIME)
        return;
    const int best = mRegionPings.takeBestAnswered();
    if (best < 0)
    {
        handleConnectionFlowError(mState, Status::TimeoutDisconnect, L"No region answered the region pings");
        return;
    }
    chooseBestRegion(best);
}

void Client::chooseBestRegion(int best)
{
    mRegionWithBestPing = Internal::RegionPings::bestRegionCode(mAvailableRegions[best]);
    mSelectedRegion = mRegionWithBestPing;
    authenticate();
}

void Client::serviceBasic()
{
    mpPeer->serviceBasic();
    mpPuncherClient->service();
    finishOverdueRegionSearch();
}

bool Client::opCustom(const OperationRequest& request, bool sendReliable, uint8_t channelID, bool encrypt)
{
    return mpPeer->opCustom(request, sendReliable, channelID, encrypt && !mUseDatagramEncryption);
}

bool Client::selectRegion(const JString& selectedRegion)
{
    if (mRegionSelectionMode != RegionSelectionMode::SELECT)
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"selectRegion", __LINE__, L"%ls",
                         L"this function should only be called, when you have explicitly specified in the "
                         L"constructor to use RegionSelectionMode::SELECT.");
        return false;
    }
    mSelectedRegion = selectedRegion;
    return authenticate();
}

void Client::pingBestRegion(unsigned int pingsPerRegion)
{
    RELAY_COMMON_LOG(mLogger, Level::INFO, SOURCE, L"pingBestRegion", __LINE__, L"%ls",
                     L"pinging the regions");
    mRegionPings.start(mAvailableRegionServers, pingsPerRegion);
    mRegionSearchStart = std::chrono::steady_clock::now();
    for (unsigned int i = 0; i < mAvailableRegionServers.getSize(); ++i)
        mpPeer->pingServer(mAvailableRegionServers[i], pingsPerRegion);
}

void Client::onPingResponse(const JString& address, unsigned int roundTripTime)
{
    if (!mRegionPings.add(address, roundTripTime))
        return;
    const int best = mRegionPings.takeBest();
    if (best >= 0)
        chooseBestRegion(best);
}

bool Client::reconnectAndRejoin()
{
    if (!mGameserverAddress.length())
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"reconnectAndRejoin", __LINE__, L"%ls",
                         L"No gameserver address known.");
        return false;
    }
    RELAY_COMMON_LOG(mLogger, Level::INFO, SOURCE, L"reconnectAndRejoin", __LINE__, L"%ls",
                     L"reconnecting to the last gameserver");
    mState = PeerStates::ConnectingToGameserver;
    mCachedRejoin = true;
    if (!callPeerConnect(mGameserverAddress))
        return false;
    mCachedJoinType = JoinType::JOIN_ROOM;
    return true;
}

bool Client::opCustomAuthenticationSendNextStepData(const AuthenticationValues& authenticationValues)
{
    if (mState != PeerStates::WaitingForCustomAuthenticationNextStepCall)
        return false;
    mState = PeerStates::ConnectedToNameserver;
    const JString secret = mAuthenticationValues.getSecret();
    mAuthenticationValues = authenticationValues;
    if (!authenticationValues.getSecret().length() && secret.length())
        Internal::AuthenticationValuesSecretSetter::setSecret(mAuthenticationValues, secret);
    return authenticate();
}

bool Client::authenticate()
{
    const bool lobbyStats = mAutoLobbyStats && mState != PeerStates::ConnectedToNameserver;
    if (mUseAuthOnce)
        return mpPeer->opAuthenticateOnce(mAppID, mAppVersion, mConnectionProtocol,
                                          mUseDatagramEncryption ? 13 : 0, mAuthenticationValues, lobbyStats,
                                          mSelectedRegion);
    return mpPeer->opAuthenticate(mAppID, mAppVersion, !mAuthenticationValues.getSecret().length(),
                                  mAuthenticationValues, lobbyStats, mSelectedRegion);
}

void Client::onArrival(int)
{
    static const struct
    {
        int from;
        int to;
        const wchar_t* text;
    } arrivals[] = {
        {PeerStates::ConnectingToNameserver, PeerStates::ConnectedToNameserver, L"connected to nameserver"},
        {PeerStates::ConnectingToGameserver, PeerStates::ConnectedToGameserver, L"connected to gameserver"},
        {PeerStates::Connecting, PeerStates::Connected, L"connected to masterserver"}};
    int next = PeerStates::ConnectedComingFromGameserver;
    const wchar_t* text = L"connected to masterserver";
    for (const auto& arrival : arrivals)
        if (arrival.from == mState)
        {
            next = arrival.to;
            text = arrival.text;
        }
    RELAY_COMMON_LOG(mLogger, Level::INFO, SOURCE, L"onStatusChanged", __LINE__, L"%ls", text);
    mState = next;
    const bool secretHeld = mAuthenticationValues.getSecret().length() > 0;
    mKeyExchangeDone = false;
    if (!ConnectionProtocol::getIsSecure(mpPeer->getConnectionProtocol()) && !(mUseAuthOnce && secretHeld))
    {
        mpPeer->establishEncryption();
        return;
    }
    afterKeyExchange();
}

void Client::afterKeyExchange()
{
    if (mState == PeerStates::ConnectedToNameserver)
        mpPeer->opGetRegions(mKeyExchangeDone, mAppID);
    else if (!mUseAuthOnce || mKeyExchangeDone)
        authenticate();
}

void Client::handleConnectionFlowError(int oldState, int errorCode, const JString& errorString)
{
    if (oldState == PeerStates::ConnectedToGameserver || oldState == PeerStates::AuthenticatedOnGameServer ||
        oldState == PeerStates::Joining)
    {
        mCachedErrorCode = errorCode;
        mCachedErrorString = errorString;
        mState = PeerStates::DisconnectingFromGameserver;
        mpPeer->disconnect();
        return;
    }
    mState = PeerStates::Disconnecting;
    mpPeer->disconnect();
    mListener.onConnected(errorCode, errorString, JString(), JString());
}

void Client::onStatusChanged(int statusCode)
{
    switch (statusCode)
    {
    case Status::Connect:
        onArrival(statusCode);
        break;
    case Status::Disconnect:
        mIsFetchingFriendList = false;
        if (mState == PeerStates::DisconnectingFromGameserver)
        {
            mState = PeerStates::ConnectingToMasterserver;
            callPeerConnect(mMasterserverAddress);
        }
        else if (mState == PeerStates::DisconnectingFromMasterserver)
        {
            mState = PeerStates::ConnectingToGameserver;
            callPeerConnect(mGameserverAddress);
        }
        else if (mState == PeerStates::DisconnectingFromNameserver)
        {
            mpPeer->setConnectionProtocol(mConnectionProtocol);
            mState = PeerStates::Connecting;
            callPeerConnect(mMasterserverAddress);
        }
        else
        {
            mState = PeerStates::PeerCreated;
            mListener.onDisconnected();
        }
        break;
    case Status::EncryptionEstablished:
        mKeyExchangeDone = true;
        afterKeyExchange();
        break;
    case Status::EncryptionFailedToEstablish:
        handleConnectionFlowError(mState, statusCode, L"Encryption failed to establish");
        break;
    case Status::QueueOutgoingReliableWarning:
    case Status::QueueOutgoingUnreliableWarning:
    case Status::QueueOutgoingAcksWarning:
    case Status::QueueIncomingReliableWarning:
    case Status::QueueIncomingUnreliableWarning:
    case Status::QueueSentWarning:
        mListener.onWarning(statusCode);
        break;
    case Status::SendError:
        mListener.onClientError(statusCode);
        break;
    case -1:
    case -2:
        mListener.onServerError(statusCode);
        break;
    default:
        if (!isConnectionError(statusCode))
        {
            RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"onStatusChanged", __LINE__, L"%ls",
                             L"received unknown status-code from server");
            break;
        }
        mListener.onConnectionError(statusCode);
        if (mpPeer->getPeerState() == Beam::PeerState::DISCONNECTED ||
            mpPeer->getPeerState() == Beam::PeerState::DISCONNECTING)
            mState = PeerStates::PeerCreated;
        else
            disconnect();
        break;
    }
    mDisconnectedCause = DisconnectCause::forStatus(statusCode, mDisconnectedCause);
}

void Client::takeSecret(const OperationResponse& response)
{
    const Object* secret =
        response.getParameters().getHashtable().getValue(static_cast<uint8_t>(Code::SECRET));
    if (!secret)
        return;
    Internal::AuthenticationValuesSecretSetter::setSecret(mAuthenticationValues,
                                                          ValueObject<JString>(secret).getDataCopy());
    RELAY_COMMON_LOG(mLogger, Level::INFO, SOURCE, L"onOperationResponse", __LINE__, L"%ls",
                     L"Server returned secret");
    mListener.onSecretReceived(mAuthenticationValues.getSecret());
}

void Client::onOperationResponse(const OperationResponse& response)
{
    const int level = response.getReturnCode() ? Level::ERRORS : Level::INFO;
    if (mpPeer->getDebugOutputLevel() >= level)
    {
        // Authentication answers carry the secret and the keys: only their code is written.
        const bool authentication = response.getOperationCode() == OperationCode::AUTHENTICATE ||
                                    response.getOperationCode() == OperationCode::AUTHENTICATE_ONCE;
        RELAY_COMMON_LOG(mLogger, level, SOURCE, L"onOperationResponse", __LINE__, L"%ls",
                         response.toString(true, !authentication).cstr());
    }
    takeSecret(response);
    switch (response.getOperationCode())
    {
    case OperationCode::GET_REGIONS:
        handleRegionsResponse(response);
        break;
    case OperationCode::AUTHENTICATE:
    case OperationCode::AUTHENTICATE_ONCE:
        handleAuthenticationResponse(response);
        break;
    case OperationCode::JOIN_LOBBY:
    {
        const bool comingFromGameserver = mState == PeerStates::AuthenticatedComingFromGameserver;
        mState = PeerStates::JoinedLobby;
        if (mLobbyJoinOrigin == LobbyJoinOrigin::CONNECTION_FLOW)
            onConnectToMasterFinished(comingFromGameserver);
        else
            mListener.onLobbyJoined();
        break;
    }
    case OperationCode::LEAVE_LOBBY:
        mState = PeerStates::Authenticated;
        mListener.onLobbyLeft();
        break;
    case OperationCode::CREATE_ROOM:
    case OperationCode::JOIN_ROOM:
    case OperationCode::JOIN_RANDOM_ROOM:
        handleRoomResponse(response);
        break;
    case OperationCode::GET_ROOM_LIST:
    case OperationCode::WEB_RPC:
    case OperationCode::LOBBY_STATS:
    case OperationCode::FIND_FRIENDS:
        handleListResponse(response);
        break;
    case OperationCode::LEAVE:
        if (mpCurrentlyJoinedRoom)
            Internal::PlayerMovementInformant::onLeaveLocal(*mpCurrentlyJoinedRoom);
        replaceLocalPlayer(-1);
        mIsFetchingFriendList = false;
        mState = PeerStates::DisconnectingFromGameserver;
        mpPeer->disconnect();
        break;
    default:
        mListener.onCustomOperationResponse(response);
        break;
    }
}

void Client::handleRegionsResponse(const OperationResponse& response)
{
    if (response.getReturnCode())
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"onOperationResponse", __LINE__,
                         L"opGetRegions failed with errorcode %d: %ls.", int(response.getReturnCode()),
                         response.getDebugMessage().cstr());
        return;
    }
    mAvailableRegions = listParameter<JString>(response, Code::REGION);
    mAvailableRegionServers = listParameter<JString>(response, ADDRESS);
    if (mRegionSelectionMode == RegionSelectionMode::SELECT)
        mListener.onRegionListReceived(mAvailableRegions, mAvailableRegionServers);
    else if (mRegionSelectionMode == RegionSelectionMode::BEST)
    {
        if (mRegionWithBestPing.length())
        {
            mSelectedRegion = mRegionWithBestPing;
            authenticate();
        }
        else
            pingBestRegion(5);
    }
    else
    {
        mSelectedRegion = mAvailableRegions.getSize() ? mAvailableRegions[0] : JString();
        authenticate();
    }
}

void Client::handleAuthenticationResponse(const OperationResponse& response)
{
    if (response.getReturnCode())
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"onOperationResponse", __LINE__,
                         L"authentication failed with errorcode %d: %ls", int(response.getReturnCode()),
                         response.getDebugMessage().cstr());
        mDisconnectedCause =
            DisconnectCause::forAuthenticationFailure(response.getReturnCode(), mDisconnectedCause);
        handleConnectionFlowError(mState, response.getReturnCode(), response.getDebugMessage());
        return;
    }
    const bool onMasterOrName = mState == PeerStates::ConnectedToNameserver ||
                                mState == PeerStates::Connected ||
                                mState == PeerStates::ConnectedComingFromGameserver;
    if (onMasterOrName)
    {
        const JString userID = stringParameter(response, Code::USER_ID);
        if (userID.length())
        {
            mAuthenticationValues.setUserID(userID);
            if (mpCurrentlyJoinedRoom)
                Internal::PlayerMovementInformant::onLeaveLocal(*mpCurrentlyJoinedRoom);
            replaceLocalPlayer(-1);
            RELAY_COMMON_LOG(mLogger, Level::INFO, SOURCE, L"onOperationResponse", __LINE__, L"%ls%ls",
                             L"Setting userID sent by server: ", userID.cstr());
        }
        const JString nickname = stringParameter(response, NICKNAME);
        if (nickname.length())
        {
            getLocalPlayer().setName(nickname);
            RELAY_COMMON_LOG(mLogger, Level::INFO, SOURCE, L"onOperationResponse", __LINE__, L"%ls%ls",
                             L"Setting nickname sent by server: ", nickname.cstr());
        }
    }
    if (mState != PeerStates::ConnectedToNameserver)
    {
        onArrivalAndAuthentication();
        return;
    }
    const Object* encryption =
        response.getParameters().getHashtable().getValue(static_cast<uint8_t>(ENCRYPTION_DATA));
    if (encryption)
    {
        const Common::Dictionary<uint8_t, Object> data =
            ValueObject<Common::Dictionary<uint8_t, Object>>(encryption).getDataCopy();
        const Object* modeValue = data.getHashtable().getValue(uint8_t(0));
        const Object* secretValue = data.getHashtable().getValue(uint8_t(1));
        const uint8_t mode = modeValue ? ValueObject<uint8_t>(modeValue).getDataCopy() : 0xFF;
        JVector<unsigned char> secret;
        if (secretValue)
        {
            unsigned char* bytes = ValueObject<unsigned char*>(secretValue).getDataCopy();
            if (bytes)
                secret.addElements(bytes, MM::getArrayCount(bytes));
            MM::deleteArray(bytes);
        }
        if (mode == 0)
            mpPeer->initUserDataEncryption(secret);
        else if (mode == 13)
            mpPeer->initUDPEncryption(secret);
        else
            RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"onOperationResponse", __LINE__, L"%ls",
                             L"Unsupported encryption mode!");
    }
    const JString cluster = stringParameter(response, CLUSTER);
    if (cluster.length())
        mCluster = cluster;
    const Object* customData =
        response.getParameters().getHashtable().getValue(static_cast<uint8_t>(Code::DATA));
    if (customData)
    {
        mState = PeerStates::WaitingForCustomAuthenticationNextStepCall;
        mListener.onCustomAuthenticationIntermediateStep(
            ValueObject<Common::Dictionary<JString, Object>>(customData).getDataCopy());
        return;
    }
    mState = PeerStates::DisconnectingFromNameserver;
    mMasterserverAddress = stringParameter(response, ADDRESS);
    if (mUseAlternativePorts)
        mMasterserverAddress = Internal::ServerAddress::toAlternativeMasterPort(mMasterserverAddress);
    mpPeer->disconnect();
}

RoomOptions Client::optionsOfCurrentRoom() const
{
    const MutableRoom& room = *mpCurrentlyJoinedRoom;
    return RoomOptions(room.getIsVisible(), room.getIsOpen(), room.getMaxPlayers(),
                       room.getCustomProperties(), room.getPropsListedInLobby(), JString(), 0,
                       room.getPlayerTtl(), room.getEmptyRoomTtl(), room.getSuppressRoomEvents(),
                       room.getPlugins(), room.getPublishUserID(), room.getDirectMode());
}

void Client::onArrivalAndAuthentication()
{
    if (mState == PeerStates::Connected || mState == PeerStates::ConnectedComingFromGameserver)
    {
        const bool comingFromGameserver = mState == PeerStates::ConnectedComingFromGameserver;
        mState =
            comingFromGameserver ? PeerStates::AuthenticatedComingFromGameserver : PeerStates::Authenticated;
        if (!mAutoJoinLobby)
        {
            onConnectToMasterFinished(comingFromGameserver);
            return;
        }
        if (mpPeer->opJoinLobby())
            mLobbyJoinOrigin = LobbyJoinOrigin::CONNECTION_FLOW;
        return;
    }
    if (mState != PeerStates::ConnectedToGameserver)
        return;
    mState = PeerStates::Joining;
    mCachedErrorCode = 0;
    mCachedErrorString = JString();
    const JVector<JString> expectedUsers =
        mpCurrentlyJoinedRoom ? mpCurrentlyJoinedRoom->getExpectedUsers() : JVector<JString>();
    switch (mCachedJoinType)
    {
    case JoinType::JOIN_RANDOM_ROOM:
        opJoinRoom(mRoomName, false, 0, expectedUsers);
        break;
    case JoinType::JOIN_ROOM:
        opJoinRoom(mRoomName, mCachedRejoin, mCachedPlayerNumber, expectedUsers);
        break;
    case JoinType::JOIN_RANDOM_OR_CREATE_ROOM:
    case JoinType::JOIN_OR_CREATE_ROOM:
        opJoinOrCreateRoom(mRoomName, optionsOfCurrentRoom(),
                           mCachedJoinType == JoinType::JOIN_OR_CREATE_ROOM ? mCachedPlayerNumber : 0,
                           expectedUsers);
        break;
    case JoinType::CREATE_ROOM:
        opCreateRoom(mRoomName, optionsOfCurrentRoom(), expectedUsers);
        break;
    default:
        break;
    }
}

void Client::onConnectToMasterFinished(bool comingFromGameserver)
{
    if (!comingFromGameserver)
    {
        mListener.onConnected(0, JString(), regionCode(mSelectedRegion), mCluster);
        return;
    }
    if (!mCachedErrorCode)
    {
        mListener.onRoomLeft(0, JString());
        return;
    }
    const int code = mCachedErrorCode;
    const JString text = mCachedErrorString;
    mCachedErrorCode = 0;
    mCachedErrorString = JString();
    if (mCachedJoinType < JoinType::JOIN_RANDOM_ROOM)
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"onConnectToMasterFinished", __LINE__, L"%ls",
                         L"unexpected cached join type value");
        return;
    }
    reportJoinResult(mCachedJoinType, 0, Hashtable(), Hashtable(), code, text);
}

void Client::reportJoinResult(uint8_t joinType, int playerNumber, const Hashtable& roomProperties,
                              const Hashtable& playerProperties, int errorCode, const JString& errorString)
{
    switch (joinType)
    {
    case JoinType::CREATE_ROOM:
        mListener.onRoomCreated(playerNumber, roomProperties, playerProperties, errorCode, errorString);
        break;
    case JoinType::JOIN_OR_CREATE_ROOM:
        mListener.onRoomJoinedOrCreated(playerNumber, roomProperties, playerProperties, errorCode,
                                        errorString);
        break;
    case JoinType::JOIN_RANDOM_OR_CREATE_ROOM:
        mListener.onRandomRoomJoinedOrCreated(playerNumber, roomProperties, playerProperties, errorCode,
                                              errorString);
        break;
    case JoinType::JOIN_ROOM:
        mListener.onRoomJoined(playerNumber, roomProperties, playerProperties, errorCode, errorString);
        break;
    case JoinType::JOIN_RANDOM_ROOM:
        mListener.onRandomRoomJoined(playerNumber, roomProperties, playerProperties, errorCode, errorString);
        break;
    default:
        break;
    }
}

void Client::readoutProperties(Hashtable& roomProperties, Hashtable& playerProperties)
{
    MutableRoom& room = getCurrentlyJoinedRoom();
    if (roomProperties.getSize())
    {
        Internal::RoomPropertiesCacher::cache(room, roomProperties);
        roomProperties = Internal::Utils::stripKeysWithNullValues(
            Internal::Utils::stripToCustomProperties(roomProperties));
    }
    if (!playerProperties.getSize())
        return;
    const JVector<Object>& keys = playerProperties.getKeys();
    Hashtable shown;
    for (unsigned int i = 0; i < keys.getSize(); ++i)
    {
        const int number = ValueObject<int>(&keys[i]).getDataCopy();
        const Hashtable properties = ValueObject<Hashtable>(playerProperties.getValue(keys[i])).getDataCopy();
        Internal::PlayerPropertiesUpdateInformant::onUpdate(room, number, properties);
        shown.put(keys[i], reduced(properties));
    }
    playerProperties = shown;
}

void Client::handleRoomResponse(const OperationResponse& response)
{
    const uint8_t code = response.getOperationCode();
    const int returnCode = response.getReturnCode();
    if (!PeerStates::getIsOnGameServer(mState))
    {
        if (returnCode)
        {
            static const struct
            {
                uint8_t joinType;
                const wchar_t* name;
            } names[] = {{JoinType::JOIN_RANDOM_ROOM, L"opJoinRandomRoom"},
                         {JoinType::JOIN_RANDOM_OR_CREATE_ROOM, L"opJoinRandomOrCreateRoom"},
                         {JoinType::JOIN_ROOM, L"opJoinRoom"},
                         {JoinType::JOIN_OR_CREATE_ROOM, L"opJoinOrCreateRoom"},
                         {JoinType::CREATE_ROOM, L"opCreateRoom"}};
            const uint8_t joinType =
                code == OperationCode::CREATE_ROOM ? JoinType::CREATE_ROOM : mCachedJoinType;
            const wchar_t* name = L"opCreateRoom";
            for (const auto& entry : names)
                if (entry.joinType == joinType)
                    name = entry.name;
            RELAY_COMMON_LOG(
                mLogger, Level::ERRORS, SOURCE, L"onOperationResponse", __LINE__,
                L"%ls failed with errorcode %d: %ls. Client is therefore staying on masterserver!", name,
                returnCode, response.getDebugMessage().cstr());
            reportJoinResult(joinType, 0, Hashtable(), Hashtable(), returnCode, response.getDebugMessage());
            return;
        }
        if (code != OperationCode::JOIN_ROOM)
        {
            const JString name = stringParameter(response, Code::ROOM_NAME);
            if (name.length())
                mRoomName = name;
        }
        mGameserverAddress = stringParameter(response, ADDRESS);
        if (mUseAlternativePorts)
            mGameserverAddress = Internal::ServerAddress::toAlternativeGamePort(mGameserverAddress);
        mState = PeerStates::DisconnectingFromMasterserver;
        mpPeer->disconnect();
        return;
    }
    if (returnCode)
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"onOperationResponse", __LINE__,
                         L"%ls failed with errorcode %d: %ls. Client is therefore returning to masterserver!",
                         code == OperationCode::CREATE_ROOM ? L"opCreateRoom" : L"opJoinRoom", returnCode,
                         response.getDebugMessage().cstr());
        handleConnectionFlowError(mState, returnCode, response.getDebugMessage());
        return;
    }
    mState = PeerStates::Joined;
    MutableRoom& room = getCurrentlyJoinedRoom();
    const int localNumber = intParameter(response, LOCAL_PLAYER_NUMBER);
    replaceLocalPlayer(localNumber);
    Internal::PlayerMovementInformant::onEnterLocal(room, *mpLocalPlayer);
    const JVector<int> numbers = listParameter<int>(response, Code::ACTOR_LIST);
    for (unsigned int i = 0; i < numbers.getSize(); ++i)
        if (numbers[i] != localNumber)
            Internal::PlayerMovementInformant::onEnterRemote(room, numbers[i], Hashtable());
    Hashtable roomProperties = tableParameter(response, Code::ROOM_PROPERTIES);
    Hashtable playerProperties = tableParameter(response, Code::PLAYER_PROPERTIES);
    readoutProperties(roomProperties, playerProperties);
    if (room.getDirectMode())
        mpPuncherClient->initPuncher();
    reportJoinResult(mCachedJoinType, localNumber, roomProperties, playerProperties, 0, JString());
}

void Client::onEvent(const Beam::EventData& eventData)
{
    const uint8_t code = eventData.getCode();
    const int level =
        code < 201 || code == EventCode::NEW_MASTER || code == EventCode::PUNCH ? Level::ALL : Level::INFO;
    RELAY_COMMON_LOG(mLogger, level, SOURCE, L"onEvent", __LINE__, L"%ls", eventData.toString().cstr());
    const auto integer = [&](uint8_t key) { return intParameter(eventData, key); };
    const auto table = [&](uint8_t key) { return tableParameter(eventData, key); };
    const int number = integer(Code::TARGET_ACTOR_NR);
    switch (code)
    {
    case EventCode::SECRET:
    {
        const Object secret = eventData.getParameterForCode(Code::SECRET);
        Internal::AuthenticationValuesSecretSetter::setSecret(mAuthenticationValues,
                                                              ValueObject<JString>(&secret).getDataCopy());
        RELAY_COMMON_LOG(mLogger, Level::INFO, SOURCE, L"onEvent", __LINE__, L"%ls",
                         L"Server returned secret");
        mListener.onSecretReceived(mAuthenticationValues.getSecret());
        break;
    }
    case EventCode::APP_STATS:
        mCountPlayersIngame = integer(PLAYERS);
        mCountGamesRunning = integer(ROOMS);
        mCountPlayersOnMaster = integer(PLAYERS_ON_MASTER);
        mListener.onAppStatsUpdated();
        break;
    case EventCode::PROPERTIES_CHANGED:
    {
        const int target = integer(TARGET);
        const Hashtable changed = table(Code::PROPERTIES);
        MutableRoom& room = getCurrentlyJoinedRoom();
        if (!target)
        {
            Internal::RoomPropertiesCacher::cache(room, changed);
            mListener.onRoomPropertiesChanged(reduced(changed));
            break;
        }
        Internal::PlayerPropertiesUpdateInformant::onUpdate(room, target, changed);
        mListener.onPlayerPropertiesChanged(target, reduced(changed));
        break;
    }
    case EventCode::LEAVE:
    {
        const Object inactiveValue = eventData.getParameterForCode(INACTIVE);
        const bool inactive = ValueObject<bool>(&inactiveValue).getDataCopy();
        MutableRoom& room = getCurrentlyJoinedRoom();
        const bool known = inactive
                               ? Internal::PlayerPropertiesUpdateInformant::setIsInactive(room, number, true)
                               : Internal::PlayerMovementInformant::onLeaveRemote(room, number);
        if (!known)
            RELAY_COMMON_LOG(
                mLogger, Level::WARNINGS, SOURCE, L"onEvent", __LINE__,
                L"EventCode::LEAVE - player %d who is leaving the room, has not been found in list "
                L"of players, who are currently in the room",
                number);
        const int master = integer(MASTER_CLIENT);
        if (master)
            Internal::PlayerMovementInformant::onMasterClientChanged(room, master);
        mListener.onPlayerLeft(number, inactive);
        break;
    }
    case EventCode::JOIN:
    {
        MutableRoom& room = getCurrentlyJoinedRoom();
        if (number != getLocalPlayer().getNumber())
            Internal::PlayerMovementInformant::onEnterRemote(room, number, table(Code::PLAYER_PROPERTIES));
        const JVector<int> numbers = listParameter<int>(eventData, Code::ACTOR_LIST);
        punchOnJoin(number, numbers);
        const Player* player = room.getPlayerForNumber(number);
        if (player)
            mListener.onPlayerJoined(number, numbers, *player);
        break;
    }
    case EventCode::LOBBY_STATS:
    {
        const JVector<JString> names = listParameter<JString>(eventData, Code::LOBBY_NAME);
        const JVector<uint8_t> types = listParameter<uint8_t>(eventData, Code::LOBBY_TYPE);
        const JVector<int> peers = listParameter<int>(eventData, PLAYERS);
        const JVector<int> rooms = listParameter<int>(eventData, ROOMS);
        JVector<LobbyStatsResponse> stats;
        for (unsigned int i = 0; i < names.getSize(); ++i)
            stats.addElement(LobbyStatsResponse(names[i], i < types.getSize() ? types[i] : 0,
                                                i < peers.getSize() ? peers[i] : 0,
                                                i < rooms.getSize() ? rooms[i] : 0));
        mListener.onLobbyStatsUpdated(stats);
        break;
    }
    case EventCode::ROOM_LIST_UPDATE:
    case EventCode::ROOM_LIST:
        updateRoomList(table(ROOM_LIST), code == EventCode::ROOM_LIST);
        mListener.onRoomListUpdated();
        break;
    case EventCode::PUNCH:
    {
        RELAY_COMMON_LOG(mLogger, Level::ALL, SOURCE, L"onEvent", __LINE__, L"Punch event from player %d",
                         number);
        mpPuncherClient->processRelayPackage(listParameter<uint8_t>(eventData, Code::DATA), number);
        break;
    }
    case EventCode::CACHE_SLICE_CHANGED:
        mListener.onCacheSliceChanged(integer(Code::CACHE_SLICE_INDEX));
        break;
    default:
        mListener.onCustomEvent(number, code, eventData.getParameterForCode(Code::DATA));
        break;
    }
}

void Client::punchOnJoin(int number, const JVector<int>& present)
{
    const MutableRoom& room = getCurrentlyJoinedRoom();
    const int localNumber = getLocalPlayer().getNumber();
    const bool local = number == localNumber;
    const bool master = room.getMasterClientID() == localNumber;
    const uint8_t mode = room.getDirectMode();
    if ((mode == DirectMode::ALL_TO_OTHERS && !local) ||
        (mode == DirectMode::MASTER_TO_OTHERS && !local && master))
        mpPuncherClient->startPunch(number);
    if (mode != DirectMode::ALL_TO_ALL && !(mode == DirectMode::MASTER_TO_ALL && master))
        return;
    // No punch leads to oneself: the player who joined punches towards everyone there.
    if (!local)
        mpPuncherClient->startPunch(number);
    else
        for (unsigned int i = 0; i < present.getSize(); ++i)
            if (present[i] != localNumber)
                mpPuncherClient->startPunch(present[i]);
}

void Client::onMasterClientChanged(int id, int oldID)
{
    const uint8_t mode = mpCurrentlyJoinedRoom ? mpCurrentlyJoinedRoom->getDirectMode() : 0;
    if ((mode == DirectMode::MASTER_TO_OTHERS && id != getLocalPlayer().getNumber()) ||
        mode == DirectMode::MASTER_TO_ALL)
        mpPuncherClient->startPunch(id);
    mListener.onMasterClientChanged(id, oldID);
}

int Client::sendDirect(const JVector<uint8_t>& data, const SendDirectOptions& options)
{
    if (refused(mState != PeerStates::Joined, L"sendDirect", L"no gameroom is currently joined"))
        return 0;
    const MutableRoom& room = getCurrentlyJoinedRoom();
    const JVector<Player*>& players = room.getPlayers();
    const JVector<int>& named = options.getTargetPlayers();
    const int local = getLocalPlayer().getNumber();
    JVector<int> targets;
    for (unsigned int i = 0; i < players.getSize(); ++i)
    {
        const int number = players[i]->getNumber();
        bool wanted;
        if (named.getSize())
        {
            wanted = false;
            for (unsigned int j = 0; j < named.getSize(); ++j)
                wanted = wanted || named[j] == number;
        }
        else if (options.getReceiverGroup() == ReceiverGroup::MASTER_CLIENT)
            wanted = number == room.getMasterClientID();
        else
            wanted = options.getReceiverGroup() == ReceiverGroup::ALL || number != local;
        if (wanted)
            targets.addElement(number);
    }
    return mpPuncherClient->sendDirect(data, targets, options.getFallbackRelay());
}

bool Client::startPunch(int playerNumber)
{
    return mpPuncherClient->startPunch(playerNumber);
}

bool Client::initPuncher()
{
    return mpPuncherClient->initPuncher();
}

bool Client::refused(bool condition, const wchar_t* function, const wchar_t* message) const
{
    if (condition && message)
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, function, __LINE__, L"%ls", message);
    return condition;
}

bool Client::opJoinLobby(const JString& lobbyName, uint8_t lobbyType)
{
    if (refused(getIsInRoom(), L"opJoinLobby", L"already in a room"))
        return false;
    mLobbyJoinOrigin = LobbyJoinOrigin::APPLICATION;
    return mpPeer->opJoinLobby(lobbyName, lobbyType);
}

bool Client::opLeaveLobby()
{
    if (refused(!getIsInLobby(), L"opLeaveLobby", L"lobby isn't currently joined"))
        return false;
    return opCustom(OperationRequest(OperationCode::LEAVE_LOBBY), true);
}

bool Client::sendRoomEntry(OperationRequest request)
{
    const JString& name = getLocalPlayer().getName();
    if (name.length())
    {
        Object* value =
            request.getParameters().getHashtable().getValue(static_cast<uint8_t>(Code::PLAYER_PROPERTIES));
        Hashtable properties = value ? ValueObject<Hashtable>(value).getDataCopy() : Hashtable();
        properties.put(static_cast<uint8_t>(Properties::Player::PLAYERNAME), name);
        request.getParameters().getHashtable().put(static_cast<uint8_t>(Code::PLAYER_PROPERTIES), properties);
    }
    return opCustom(request, true);
}

void Client::expectRoom(const JString& name, const Hashtable& properties, const RoomOptions& options,
                        const JVector<JString>& expectedUsers)
{
    Internal::MutableRoomFactory* factory = getMutableRoomFactory();
    MutableRoom* room =
        factory->create(name, properties, *this, options.getPropsListedInLobby(), options.getPlayerTtl(),
                        options.getEmptyRoomTtl(), options.getSuppressRoomEvents(), options.getPlugins(),
                        options.getPublishUserID(), expectedUsers);
    MutableRoom* old = mpCurrentlyJoinedRoom;
    Internal::MutableRoomFactory* oldFactory = mpMutableRoomFactory;
    mpCurrentlyJoinedRoom = room;
    mpMutableRoomFactory = factory;
    if (old)
        oldFactory->destroy(old);
}

namespace
{
// What a room built by a create is expected to hold before the server says more.
Hashtable expectedProperties(const RoomOptions& options)
{
    namespace Key = Properties::Room;
    Hashtable properties = Internal::Utils::stripToCustomProperties(options.getCustomRoomProperties());
    properties.put(static_cast<uint8_t>(Key::IS_OPEN), options.getIsOpen());
    properties.put(static_cast<uint8_t>(Key::IS_VISIBLE), options.getIsVisible());
    properties.put(static_cast<uint8_t>(Key::MAX_PLAYERS), options.getMaxPlayers());
    if (options.getDirectMode())
        properties.put(static_cast<uint8_t>(Key::DIRECT_MODE), options.getDirectMode());
    return properties;
}

// On the master server only the room's shape goes: its custom and listed properties follow on the
// game server.
RoomOptions optionsForServer(const RoomOptions& options, bool onGameServer)
{
    RoomOptions sent(options);
    if (!onGameServer)
        sent.setCustomRoomProperties(Hashtable()).setPropsListedInLobby(JVector<JString>());
    return sent;
}
} // namespace

bool Client::opCreateRoom(const JString& roomName, const RoomOptions& options,
                          const JVector<JString>& expectedUsers)
{
    if (refused(getIsInGameRoom(), L"opCreateRoom", L"already in a gameroom"))
        return false;
    mRoomName = roomName;
    const bool onGameServer = getIsOnGameServer();
    OperationRequest request(OperationCode::CREATE_ROOM);
    if (!mpPeer->opCreateRoomImplementation(
            request, roomName, optionsForServer(options, onGameServer),
            onGameServer ? getLocalPlayer().getCustomProperties() : Hashtable(), expectedUsers) ||
        !sendRoomEntry(request))
        return false;
    expectRoom(roomName, expectedProperties(options), options, expectedUsers);
    if (mState != PeerStates::Joining)
        mCachedJoinType = JoinType::CREATE_ROOM;
    return true;
}

// The join and join-or-create requests: refused in a game room or without a room name (after the
// name is taken), sent with the player's name.
bool Client::sendJoin(const wchar_t* function, const JString& roomName, const RoomOptions& options,
                      bool createIfNotExists, bool rejoin, int playerNumber,
                      const JVector<JString>& expectedUsers)
{
    if (refused(getIsInGameRoom(), function, L"already in a gameroom"))
        return false;
    mRoomName = roomName;
    if (!roomName.length())
        return false;
    const bool onGameServer = getIsOnGameServer();
    OperationRequest request(OperationCode::JOIN_ROOM);
    return mpPeer->opJoinRoomImplementation(
               request, roomName, optionsForServer(options, onGameServer),
               onGameServer ? getLocalPlayer().getCustomProperties() : Hashtable(), createIfNotExists, rejoin,
               onGameServer ? playerNumber : 0, expectedUsers) &&
           sendRoomEntry(request);
}

bool Client::opJoinOrCreateRoom(const JString& roomName, const RoomOptions& options, int playerNumber,
                                const JVector<JString>& expectedUsers)
{
    if (!sendJoin(L"opJoinOrCreateRoom", roomName, options, true, false, playerNumber, expectedUsers))
        return false;
    expectRoom(roomName, expectedProperties(options), options, expectedUsers);
    if (mState != PeerStates::Joining)
        mCachedJoinType = JoinType::JOIN_OR_CREATE_ROOM;
    mCachedPlayerNumber = playerNumber;
    return true;
}

bool Client::opJoinRoom(const JString& roomName, bool rejoin, int playerNumber,
                        const JVector<JString>& expectedUsers)
{
    if (!sendJoin(L"opJoinRoom", roomName, RoomOptions(), false, rejoin, playerNumber, expectedUsers))
        return false;
    expectRoom(roomName, Hashtable(), RoomOptions(), JVector<JString>());
    if (mState != PeerStates::Joining)
        mCachedJoinType = JoinType::JOIN_ROOM;
    mCachedRejoin = rejoin;
    mCachedPlayerNumber = playerNumber;
    return true;
}

bool Client::opJoinRandomOrCreateRoom(const JString& roomName, const RoomOptions& options,
                                      const Hashtable& customRoomProperties, uint8_t maxPlayers,
                                      uint8_t matchmakingMode, const JString& lobbyName, uint8_t lobbyType,
                                      const JString& sqlLobbyFilter, const JVector<JString>& expectedUsers)
{
    static const wchar_t MISSING_LOBBY[] =
        L"The name of a lobby with a non-default type cannot be an empty string.";
    if (refused(getIsInGameRoom(), L"opJoinRandomOrCreateRoom", L"already in a gameroom") ||
        refused(!options.getLobbyName().length() && options.getLobbyType(), L"opJoinRandomOrCreateRoom",
                MISSING_LOBBY) ||
        refused(!lobbyName.length() && lobbyType, L"opJoinRandomOrCreateRoom", MISSING_LOBBY))
        return false;
    mRoomName = roomName;
    OperationRequest request(OperationCode::JOIN_RANDOM_ROOM);
    if (!mpPeer->opJoinRandomRoomImplementation(request, roomName, optionsForServer(options, false), true,
                                                customRoomProperties, maxPlayers, matchmakingMode, lobbyName,
                                                lobbyType, sqlLobbyFilter, expectedUsers) ||
        !sendRoomEntry(request))
        return false;
    expectRoom(roomName, expectedProperties(options), options, expectedUsers);
    if (mState != PeerStates::Joining)
        mCachedJoinType = JoinType::JOIN_RANDOM_OR_CREATE_ROOM;
    return true;
}

bool Client::opJoinRandomRoom(const Hashtable& customRoomProperties, uint8_t maxPlayers,
                              uint8_t matchmakingMode, const JString& lobbyName, uint8_t lobbyType,
                              const JString& sqlLobbyFilter, const JVector<JString>& expectedUsers)
{
    if (refused(getIsInGameRoom(), L"opJoinRandomRoom", L"already in a gameroom") ||
        refused(!lobbyName.length() && lobbyType, L"opJoinRandomRoom",
                L"The name of a lobby with a non-default type cannot be an empty string."))
        return false;
    if (!mpPeer->opJoinRandomRoom(JString(), RoomOptions(), false, customRoomProperties, maxPlayers,
                                  matchmakingMode, lobbyName, lobbyType, sqlLobbyFilter, expectedUsers))
        return false;
    expectRoom(JString(), Internal::Utils::stripToCustomProperties(customRoomProperties), RoomOptions(),
               expectedUsers);
    if (mState != PeerStates::Joining)
        mCachedJoinType = JoinType::JOIN_RANDOM_ROOM;
    return true;
}

bool Client::opLeaveRoom(bool willComeBack, bool sendAuthCookie)
{
    if (refused(!getIsInGameRoom(), L"opLeaveRoom", L"no gameroom is currently joined"))
        return false;
    if (!mpPeer->opLeaveRoom(willComeBack, sendAuthCookie))
        return false;
    mState = PeerStates::Leaving;
    return true;
}

bool Client::opRaiseEvent(bool reliable, const Object& parameters, uint8_t eventCode,
                          const RaiseEventOptions& options)
{
    if (refused(!getIsInGameRoom(), L"opRaiseEvent", L"no gameroom is currently joined"))
        return false;
    return mpPeer->opRaiseEvent(reliable, parameters, eventCode, options);
}

bool Client::opSetPropertiesOfPlayer(int playerNumber, const Hashtable& properties,
                                     const Hashtable& expectedProperties, WebFlags webFlags)
{
    return getIsInGameRoom() &&
           mpPeer->opSetPropertiesOfPlayer(playerNumber, properties, expectedProperties, webFlags);
}

bool Client::opSetPropertiesOfRoom(const Hashtable& properties, const Hashtable& expectedProperties,
                                   WebFlags webFlags)
{
    return getIsInGameRoom() && mpPeer->opSetPropertiesOfRoom(properties, expectedProperties, webFlags);
}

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

bool Client::opChangeGroups(const JVector<uint8_t>* groupsToRemove, const JVector<uint8_t>* groupsToAdd)
{
    return getIsInGameRoom() && mpPeer->opChangeGroups(groupsToRemove, groupsToAdd);
}

bool Client::opWebRpc(const JString& uriPath)
{
    return mpPeer->opWebRpc(uriPath);
}

bool Client::setMasterClient(const Player& player)
{
    Hashtable properties;
    properties.put(static_cast<uint8_t>(Properties::Room::MASTER_CLIENT_ID), player.getNumber());
    Hashtable expected;
    expected.put(static_cast<uint8_t>(Properties::Room::MASTER_CLIENT_ID), getLocalPlayer().getNumber());
    return opSetPropertiesOfRoom(properties, expected, WebFlags());
}

} // namespace Relay::LoadBalancing
