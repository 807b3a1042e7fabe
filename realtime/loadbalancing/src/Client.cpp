/*
 * Drives the connection from name server to master server to game server and back, as a state
 * machine kept in mState. A hop between servers is a disconnect followed by a connect: a handler
 * stores the next address and a state that names the server being left, and onStatusChanged picks
 * the next server from that state once the Disconnect status arrives. After a connect, onArrival
 * sets up encryption where the transport needs it, afterKeyExchange asks for the regions or
 * authenticates, and the operation responses carry the flow on. An error in the flow on the game
 * server is cached and told to the listener only when the client is back on the master server. The
 * limit on the region search is checked from service() and serviceBasic(), so one of them has to
 * be called regularly.
 */
#include "relay/loadbalancing/Client.h"

#include "ClientPrivate.h"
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

using namespace Internal::ClientParts;

namespace Internal::ClientParts
{
// ValueObject reads through a pointer, so the parameter is held in a local until its data has been
// copied out. Callers take an empty string as "the server sent none".
JString stringParameter(const Beam::Internal::ParameterTable& response, uint8_t code)
{
    const Object value = response.getParameterForCode(code);
    return ValueObject<JString>(&value).getDataCopy();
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

// The order is custom properties first, then the null values. A property that was set to null is
// thus absent from the result; code that must see the removal has to work on the unreduced table,
// as the property caching in onEvent does.
Hashtable reduced(const Hashtable& properties)
{
    return Internal::Utils::stripKeysWithNullValues(Internal::Utils::stripToCustomProperties(properties));
}

} // namespace Internal::ClientParts

namespace
{
// The region as the listener is told it: a best-region result drops its "/*".
JString regionCode(const JString& region)
{
    const int slash = region.indexOf(L'/');
    return slash < 0 ? region : region.substring(0, static_cast<unsigned int>(slash));
}

// The range test relies on the numeric order of the Status constants: a status added between the
// two bounds counts as a connection error without any change here.
bool isConnectionError(int status)
{
    return status == Status::ExceptionOnConnect || status == Status::Exception ||
           (status >= Status::InternalReceiveException && status <= Status::DisconnectByServerLogic);
}
} // namespace

// Members are initialised in the order the class declares them, not in the order of this list, so
// mLogger has to be declared ahead of mpPuncherClient, which takes it as an argument. The peer and
// the puncher client also receive *this while the client is still being built, so their
// constructors must not call back into it.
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
    // The room and the local player are released through their factories and not with delete.
    // Either pointer can be null, hence the checks.
    clearRoomList();
    if (mpCurrentlyJoinedRoom)
        mpMutableRoomFactory->destroy(mpCurrentlyJoinedRoom);
    if (mpLocalPlayer)
        mpMutablePlayerFactory->destroy(mpLocalPlayer);
}

Internal::MutablePlayerFactory* Client::getMutablePlayerFactory() const
{
    // One factory serves all clients of the process and lives until the program ends, so a caller
    // must not delete the returned pointer. The room factory below works the same way.
    static Internal::MutablePlayerFactory factory;
    return &factory;
}

Internal::MutableRoomFactory* Client::getMutableRoomFactory() const
{
    static Internal::MutableRoomFactory factory;
    return &factory;
}

bool Client::setDebugOutputLevel(int debugLevel)
{
    // The logger decides whether the level is acceptable. On a refusal the peer keeps its old
    // level too, so the two stay in step.
    if (!mLogger.setDebugOutputLevel(debugLevel))
        return false;
    mpPeer->setDebugOutputLevel(debugLevel);
    return true;
}

void Client::debugReturn(int debugLevel, const JString& text)
{
    mListener.debugReturn(debugLevel, text);
}

// With datagram encryption the name server is reached over WSS while mConnectionProtocol still
// holds the UDP protocol meant for the later servers. The port must then follow the peer's current
// protocol, so connect() has to set that protocol and mUseDatagramEncryption before it calls this.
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
    // Authenticating once needs the name server, which hands out the secret for the later hops.
    // UDP to the name server gives true; UDP straight to a master server, or a WebSocket protocol
    // to any server, gives false.
    const bool authOnce =
        !ConnectionProtocol::getIsWebSocket(mConnectionProtocol) && serverType == ServerType::NAME_SERVER;
    // This implies authOnce, and with it the name server. The flag stays set for the later servers
    // as well, where the UDP traffic uses the key received here.
    const bool datagramEncryption = options.getTryUseDatagramEncryption() && authOnce &&
                                    ConnectionProtocol::getIsUDP(mConnectionProtocol);
    mUseAuthOnce = authOnce;
    mUseDatagramEncryption = datagramEncryption;
    // The key for the UDP encryption arrives in the name server's authentication answer, so that
    // leg runs over WSS. onStatusChanged restores the chosen protocol before the hop to the master
    // server.
    mpPeer->setConnectionProtocol(datagramEncryption && serverType == ServerType::NAME_SERVER
                                      ? ConnectionProtocol::WSS
                                      : mConnectionProtocol);
    const JString address = Internal::ServerAddress::addPort(
        Internal::ServerAddress::withoutScheme(options.getServerAddress()), defaultPort(serverType));
    if (!mpPeer->connect(address, mAppIDWithoutDashes))
        return false;
    // The authentication values are replaced as a whole, the secret included. Only the user ID
    // survives, and only if the new values bring none: with "a" held and an empty ID given, "a"
    // stays; with "b" given, "b" wins.
    const JString keptUserID = mAuthenticationValues.getUserID();
    const AuthenticationValues& given = options.getAuthenticationValues();
    mAuthenticationValues = given;
    if (!given.getUserID().length() && keptUserID.length())
        mAuthenticationValues.setUserID(keptUserID);
    getLocalPlayer().setName(options.getUsername());
    if (serverType == ServerType::MASTER_SERVER)
        mMasterserverAddress = options.getServerAddress();
    // onArrival translates this state into the matching connected state, so it decides whether
    // regions are requested first or authentication starts at once.
    mState =
        serverType == ServerType::NAME_SERVER ? PeerStates::ConnectingToNameserver : PeerStates::Connecting;
    return true;
}

// When authenticating once, the secret travels with the connect itself. afterKeyExchange then
// sends no separate authentication, and the flow goes on with the server's answer to this connect.
bool Client::callPeerConnect(const JString& address)
{
    if (mUseAuthOnce)
        return mpPeer->connect(address, mAppIDWithoutDashes,
                               ValueObject<JString>(mAuthenticationValues.getSecret()));
    return mpPeer->connect(address, mAppIDWithoutDashes);
}

void Client::disconnect()
{
    // Disconnecting is none of the states that onStatusChanged treats as a hop. The Disconnect
    // status therefore ends in PeerCreated and onDisconnected() instead of a connect to the next
    // server.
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
    // The steady clock does not jump when the system time is changed, so the limit measures real
    // waiting time.
    if (!mRegionPings.running() || std::chrono::steady_clock::now() - mRegionSearchStart < REGION_SEARCH_TIME)
        return;
    // A negative index means that not one region has answered. The client is then still on the
    // name server, so handleConnectionFlowError reports the failure through onConnected() at once.
    const int best = mRegionPings.takeBestAnswered();
    if (best < 0)
    {
        handleConnectionFlowError(mState, Status::TimeoutDisconnect, L"No region answered the region pings");
        return;
    }
    chooseBestRegion(best);
}

// The index comes from pings sent to mAvailableRegionServers but is used on mAvailableRegions, so
// both lists must keep the same order. The winner is also remembered in mRegionWithBestPing, which
// lets a later pass through the name server skip the pings.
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
    // Datagram encryption already covers the traffic, so the separate encryption of a single
    // operation is left off while it is in use.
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
    // In SELECT mode handleRegionsResponse stops after handing the region list to the listener.
    // Storing the region and authenticating with it is what sets the flow going again.
    mSelectedRegion = selectedRegion;
    return authenticate();
}

void Client::pingBestRegion(unsigned int pingsPerRegion)
{
    RELAY_COMMON_LOG(mLogger, Level::INFO, SOURCE, L"pingBestRegion", __LINE__, L"%ls",
                     L"pinging the regions");
    // The search is started before the first ping goes out, so an answer finds its region
    // registered. With 3 regions and 5 pings per region, 15 pings are requested.
    mRegionPings.start(mAvailableRegionServers, pingsPerRegion);
    mRegionSearchStart = std::chrono::steady_clock::now();
    for (unsigned int i = 0; i < mAvailableRegionServers.getSize(); ++i)
        mpPeer->pingServer(mAvailableRegionServers[i], pingsPerRegion);
}

void Client::onPingResponse(const JString& address, unsigned int roundTripTime)
{
    // An answer that the search does not accept is dropped here and cannot trigger a second
    // choice.
    if (!mRegionPings.add(address, roundTripTime))
        return;
    // A negative index means that the search has not reached a decision yet;
    // finishOverdueRegionSearch settles it if the missing answers stay away.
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
    // This state makes onArrival report the game server. The rejoin flag is read later, in
    // onArrivalAndAuthentication, where it is passed to opJoinRoom together with the cached player
    // number.
    mState = PeerStates::ConnectingToGameserver;
    mCachedRejoin = true;
    if (!callPeerConnect(mGameserverAddress))
        return false;
    // JOIN_ROOM is the join type whose branch passes the rejoin flag on. The room name is the one
    // left in mRoomName by the earlier join.
    mCachedJoinType = JoinType::JOIN_ROOM;
    return true;
}

bool Client::opCustomAuthenticationSendNextStepData(const AuthenticationValues& authenticationValues)
{
    // The call is valid only as the reply to onCustomAuthenticationIntermediateStep(), which is
    // announced right after this state is set.
    if (mState != PeerStates::WaitingForCustomAuthenticationNextStepCall)
        return false;
    // Going back to the name server state makes the next answer take the name server path in
    // handleAuthenticationResponse, which may ask for yet another step.
    mState = PeerStates::ConnectedToNameserver;
    // The assignment below overwrites the held secret, so it is saved first and put back if the
    // new values carry none.
    const JString secret = mAuthenticationValues.getSecret();
    mAuthenticationValues = authenticationValues;
    if (!authenticationValues.getSecret().length() && secret.length())
        Internal::AuthenticationValuesSecretSetter::setSecret(mAuthenticationValues, secret);
    return authenticate();
}

bool Client::authenticate()
{
    // Lobby statistics are not requested from the name server; the master server is asked for them
    // in its own authentication.
    const bool lobbyStats = mAutoLobbyStats && mState != PeerStates::ConnectedToNameserver;
    // The mode numbers sent here are the ones that come back in the encryption data: 13 leads to
    // initUDPEncryption, 0 to initUserDataEncryption. The two places have to change together.
    if (mUseAuthOnce)
        return mpPeer->opAuthenticateOnce(mAppID, mAppVersion, mConnectionProtocol,
                                          mUseDatagramEncryption ? 13 : 0, mAuthenticationValues, lobbyStats,
                                          mSelectedRegion);
    return mpPeer->opAuthenticate(mAppID, mAppVersion, !mAuthenticationValues.getSecret().length(),
                                  mAuthenticationValues, lobbyStats, mSelectedRegion);
}

void Client::onArrival(int)
{
    // Maps the state a connect was started in to the state and log text of its arrival.
    // ConnectingToMasterserver is left out on purpose of the defaults below: a client returning
    // from a game server becomes ConnectedComingFromGameserver.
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
    // The key exchange belongs to one connection, so the flag is cleared on arrival and set again
    // by the EncryptionEstablished status.
    mKeyExchangeDone = false;
    // An insecure transport needs a key exchange before credentials are sent, unless the secret
    // already went out with the connect. Plain UDP to the master server waits here for
    // EncryptionEstablished, WSS goes straight on, and UDP with a secret from authenticating once
    // goes on without a new key.
    if (!ConnectionProtocol::getIsSecure(mpPeer->getConnectionProtocol()) && !(mUseAuthOnce && secretHeld))
    {
        mpPeer->establishEncryption();
        return;
    }
    afterKeyExchange();
}

void Client::afterKeyExchange()
{
    // On the name server the regions come first, because authentication has to name the selected
    // one. Elsewhere, authenticating once without a key exchange means that callPeerConnect has
    // already sent the secret, so there is nothing left to send.
    if (mState == PeerStates::ConnectedToNameserver)
        mpPeer->opGetRegions(mKeyExchangeDone, mAppID);
    else if (!mUseAuthOnce || mKeyExchangeDone)
        authenticate();
}

void Client::handleConnectionFlowError(int oldState, int errorCode, const JString& errorString)
{
    // A failure on the game server must not strand the client there. The code is cached, the
    // disconnect leads back to the master server, and onConnectToMasterFinished reports the code
    // against the join that was attempted.
    if (oldState == PeerStates::ConnectedToGameserver || oldState == PeerStates::AuthenticatedOnGameServer ||
        oldState == PeerStates::Joining)
    {
        mCachedErrorCode = errorCode;
        mCachedErrorString = errorString;
        mState = PeerStates::DisconnectingFromGameserver;
        mpPeer->disconnect();
        return;
    }
    // In the other states the flow is over: the listener gets the error through onConnected(), and
    // the Disconnect status later brings onDisconnected() as well.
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
        // The answer to a pending friend list request cannot arrive on a closed connection, so the
        // mark is cleared to let a new request through.
        mIsFetchingFriendList = false;
        // Each of these states names the server being left and so fixes the next address. The new
        // state has to be set before the connect, since onArrival depends on it.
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
            // The name server may have been reached over WSS, so the protocol is switched back
            // while the peer is disconnected and before the next connect.
            mpPeer->setConnectionProtocol(mConnectionProtocol);
            // Connecting, not ConnectingToMasterserver: the arrival then counts as a first one and
            // ends in onConnected() instead of onRoomLeft().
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
        // Set before the call, because afterKeyExchange passes the flag to opGetRegions and uses
        // it to decide whether to authenticate.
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
        // A peer that is already down, or on its way down, is not asked to disconnect again; the
        // state is reset directly. Otherwise disconnect() runs and the Disconnect status finishes
        // the job.
        if (mpPeer->getPeerState() == Beam::PeerState::DISCONNECTED ||
            mpPeer->getPeerState() == Beam::PeerState::DISCONNECTING)
            mState = PeerStates::PeerCreated;
        else
            disconnect();
        break;
    }
    mDisconnectedCause = DisconnectCause::forStatus(statusCode, mDisconnectedCause);
}

// Runs ahead of the switch on the operation code, so the secret is stored before a handler starts
// the next hop, whose connect may have to send it. A null pointer tells a missing secret from an
// empty one, and a missing one leaves the held secret untouched.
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
    // Checking the level first avoids building the text of a response that would not be logged.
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
        // Read before mState is overwritten, as it decides between onConnected() and the report of
        // a left room or failed join.
        const bool comingFromGameserver = mState == PeerStates::AuthenticatedComingFromGameserver;
        mState = PeerStates::JoinedLobby;
        // The same operation serves two callers: a lobby joined as the last step of connecting
        // finishes that flow, any other join is reported as a lobby join.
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
        // The room is told while the local player still has its number; only then is the number
        // reset to -1. The state set afterwards sends the client back to the master server, where
        // an empty error cache turns into onRoomLeft(0).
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
    // The two lists are parallel: entry i of the servers belongs to region i.
    mAvailableRegions = listParameter<JString>(response, Code::REGION);
    mAvailableRegionServers = listParameter<JString>(response, ADDRESS);
    if (mRegionSelectionMode == RegionSelectionMode::SELECT)
        mListener.onRegionListReceived(mAvailableRegions, mAvailableRegionServers);
    else if (mRegionSelectionMode == RegionSelectionMode::BEST)
    {
        // A region found by an earlier search is reused, which saves the wait for a new round of
        // pings.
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
        // The remaining mode takes the first region the server lists, or an empty region if the
        // list is empty.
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
    // Only the name server and the master server may change the user ID and nickname; an answer
    // from the game server leaves the local player alone.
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
        // Handled after the user ID, because replaceLocalPlayer would otherwise come after the
        // name was set on the old player.
        const JString nickname = stringParameter(response, NICKNAME);
        if (nickname.length())
        {
            getLocalPlayer().setName(nickname);
            RELAY_COMMON_LOG(mLogger, Level::INFO, SOURCE, L"onOperationResponse", __LINE__, L"%ls%ls",
                             L"Setting nickname sent by server: ", nickname.cstr());
        }
    }
    // On the master and game servers the answer completes the login. The code below is for the
    // name server alone, whose answer carries the address and the keys for what follows.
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
        // Key 0 holds the mode and key 1 the secret. A missing mode becomes 0xFF, which matches
        // neither supported mode and ends in the error log.
        const Object* modeValue = data.getHashtable().getValue(uint8_t(0));
        const Object* secretValue = data.getHashtable().getValue(uint8_t(1));
        const uint8_t mode = modeValue ? ValueObject<uint8_t>(modeValue).getDataCopy() : 0xFF;
        JVector<unsigned char> secret;
        if (secretValue)
        {
            // The copy is an array owned by this block: its bytes go into secret and the array is
            // then released through the library's own allocator, which also knows its element
            // count.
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
    // Custom data means that authentication needs another round. The state is set before the
    // listener is called, so the listener may answer with opCustomAuthenticationSendNextStepData
    // from inside the callback.
    const Object* customData =
        response.getParameters().getHashtable().getValue(static_cast<uint8_t>(Code::DATA));
    if (customData)
    {
        mState = PeerStates::WaitingForCustomAuthenticationNextStepCall;
        mListener.onCustomAuthenticationIntermediateStep(
            ValueObject<Common::Dictionary<JString, Object>>(customData).getDataCopy());
        return;
    }
    // The address must be stored by the time the Disconnect status arrives, because
    // onStatusChanged then connects to mMasterserverAddress.
    mState = PeerStates::DisconnectingFromNameserver;
    mMasterserverAddress = stringParameter(response, ADDRESS);
    if (mUseAlternativePorts)
        mMasterserverAddress = Internal::ServerAddress::toAlternativeMasterPort(mMasterserverAddress);
    mpPeer->disconnect();
}

void Client::onArrivalAndAuthentication()
{
    if (mState == PeerStates::Connected || mState == PeerStates::ConnectedComingFromGameserver)
    {
        // Where the client came from has to survive this step, as it decides how the end of the
        // flow is reported. With automatic lobby joining it is carried on in mState until the
        // JOIN_LOBBY answer.
        const bool comingFromGameserver = mState == PeerStates::ConnectedComingFromGameserver;
        mState =
            comingFromGameserver ? PeerStates::AuthenticatedComingFromGameserver : PeerStates::Authenticated;
        if (!mAutoJoinLobby)
        {
            onConnectToMasterFinished(comingFromGameserver);
            return;
        }
        // The origin is marked only if the request was sent; the JOIN_LOBBY answer then ends the
        // flow in place of the direct call above.
        if (mpPeer->opJoinLobby())
            mLobbyJoinOrigin = LobbyJoinOrigin::CONNECTION_FLOW;
        return;
    }
    if (mState != PeerStates::ConnectedToGameserver)
        return;
    mState = PeerStates::Joining;
    // Starting with an empty cache keeps an old error from being reported when this room is left
    // later.
    mCachedErrorCode = 0;
    mCachedErrorString = JString();
    const JVector<JString> expectedUsers =
        mpCurrentlyJoinedRoom ? mpCurrentlyJoinedRoom->getExpectedUsers() : JVector<JString>();
    switch (mCachedJoinType)
    {
    // The master server has already settled which room it is, so a random join is carried out here
    // by name, as a new player with number 0.
    case JoinType::JOIN_RANDOM_ROOM:
        opJoinRoom(mRoomName, false, 0, expectedUsers);
        break;
    case JoinType::JOIN_ROOM:
        opJoinRoom(mRoomName, mCachedRejoin, mCachedPlayerNumber, expectedUsers);
        break;
    // The room may have to be created on this server, so its options are sent along. The cached
    // player number goes only with JOIN_OR_CREATE_ROOM; the random variant sends 0.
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
    // Coming back without a cached error means that the room was left normally.
    if (!mCachedErrorCode)
    {
        mListener.onRoomLeft(0, JString());
        return;
    }
    // The error is copied and cleared before it is reported, so it is told once, even if the
    // listener starts another join from the callback.
    const int code = mCachedErrorCode;
    const JString text = mCachedErrorString;
    mCachedErrorCode = 0;
    mCachedErrorString = JString();
    // Relies on JOIN_RANDOM_ROOM being the lowest valid JoinType; a lower value means that no join
    // was cached.
    if (mCachedJoinType < JoinType::JOIN_RANDOM_ROOM)
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"onConnectToMasterFinished", __LINE__, L"%ls",
                         L"unexpected cached join type value");
        return;
    }
    reportJoinResult(mCachedJoinType, 0, Hashtable(), Hashtable(), code, text);
}

} // namespace Relay::LoadBalancing
