#pragma once
// Names for the realtime client's bare numbers (its states, the peer's status codes, operation
// codes and the server's error codes), so that log lines and dumps print them by name. The
// states and status codes are the client's own constants.

#include "relay/loadbalancing/ClientStates.h"
#include "relay/peer/StatusCode.h"

#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Beam
{

class BeamCode : public QObject
{
    Q_OBJECT

public:
    enum PeerStates : int
    {
        Uninitialized = Relay::LoadBalancing::PeerStates::Uninitialized,
        PeerCreated = Relay::LoadBalancing::PeerStates::PeerCreated,
        ConnectingToNameserver = Relay::LoadBalancing::PeerStates::ConnectingToNameserver,
        ConnectedToNameserver = Relay::LoadBalancing::PeerStates::ConnectedToNameserver,
        DisconnectingFromNameserver = Relay::LoadBalancing::PeerStates::DisconnectingFromNameserver,
        Connecting = Relay::LoadBalancing::PeerStates::Connecting,
        Connected = Relay::LoadBalancing::PeerStates::Connected,
        WaitingForCustomAuthenticationNextStepCall =
            Relay::LoadBalancing::PeerStates::WaitingForCustomAuthenticationNextStepCall,
        Authenticated = Relay::LoadBalancing::PeerStates::Authenticated,
        JoinedLobby = Relay::LoadBalancing::PeerStates::JoinedLobby,
        DisconnectingFromMasterserver = Relay::LoadBalancing::PeerStates::DisconnectingFromMasterserver,
        ConnectingToGameserver = Relay::LoadBalancing::PeerStates::ConnectingToGameserver,
        ConnectedToGameserver = Relay::LoadBalancing::PeerStates::ConnectedToGameserver,
        AuthenticatedOnGameServer = Relay::LoadBalancing::PeerStates::AuthenticatedOnGameServer,
        Joining = Relay::LoadBalancing::PeerStates::Joining,
        Joined = Relay::LoadBalancing::PeerStates::Joined,
        Leaving = Relay::LoadBalancing::PeerStates::Leaving,
        Left = Relay::LoadBalancing::PeerStates::Left,
        DisconnectingFromGameserver = Relay::LoadBalancing::PeerStates::DisconnectingFromGameserver,
        ConnectingToMasterserver = Relay::LoadBalancing::PeerStates::ConnectingToMasterserver,
        ConnectedComingFromGameserver = Relay::LoadBalancing::PeerStates::ConnectedComingFromGameserver,
        AuthenticatedComingFromGameserver =
            Relay::LoadBalancing::PeerStates::AuthenticatedComingFromGameserver,
        Disconnecting = Relay::LoadBalancing::PeerStates::Disconnecting,
        Disconnected = Relay::LoadBalancing::PeerStates::Disconnected,
    };
    Q_ENUM(PeerStates)

    enum StatusCode : int
    {
        ExceptionOnConnect = Relay::Beam::StatusCode::ExceptionOnConnect,
        Connect = Relay::Beam::StatusCode::Connect,
        Disconnect = Relay::Beam::StatusCode::Disconnect,
        Exception = Relay::Beam::StatusCode::Exception,
        QueueOutgoingReliableWarning = Relay::Beam::StatusCode::QueueOutgoingReliableWarning,
        QueueOutgoingUnreliableWarning = Relay::Beam::StatusCode::QueueOutgoingUnreliableWarning,
        SendError = Relay::Beam::StatusCode::SendError,
        QueueOutgoingAcksWarning = Relay::Beam::StatusCode::QueueOutgoingAcksWarning,
        QueueIncomingReliableWarning = Relay::Beam::StatusCode::QueueIncomingReliableWarning,
        QueueIncomingUnreliableWarning = Relay::Beam::StatusCode::QueueIncomingUnreliableWarning,
        QueueSentWarning = Relay::Beam::StatusCode::QueueSentWarning,
        InternalReceiveException = Relay::Beam::StatusCode::InternalReceiveException,
        TimeoutDisconnect = Relay::Beam::StatusCode::TimeoutDisconnect,
        DisconnectByServer = Relay::Beam::StatusCode::DisconnectByServer,
        DisconnectByServerUserLimit = Relay::Beam::StatusCode::DisconnectByServerUserLimit,
        DisconnectByServerLogic = Relay::Beam::StatusCode::DisconnectByServerLogic,
        EncryptionEstablished = Relay::Beam::StatusCode::EncryptionEstablished,
        EncryptionFailedToEstablish = Relay::Beam::StatusCode::EncryptionFailedToEstablish,
    };
    Q_ENUM(StatusCode)

    enum OperationCode : quint8
    {
        Join = 255,
        Leave = 254,
        RaiseEvent = 253,
        SetProperties = 252,
        GetProperties = 251,
        ChangeGroups = 248,
    };
    Q_ENUM(OperationCode)

    // Each gives "number:name"; a number without a name leaves the name empty.
    static QString toStringStatusCode(int code);
    static QString toStringOperationCode(int code);
    static QString toStringPeerStates(int state);
};

class BeamComplexCode : public QObject
{
    Q_OBJECT

public:
    enum ErrorCode : int
    {
        Ok = 0,
        InvalidAuthentication = 32767,
        GameIdAlreadyExists = 32766,
        GameFull = 32765,
        GameClosed = 32764,
        AlreadyMatched = 32763,
        ServerFull = 32762,
        UserBlocked = 32761,
        NoMatchFound = 32760,
        GameDoesNotExist = 32758,
        MaxCcuReached = 32757,
        InvalidRegion = 32756,
        CustomAuthenticationFailed = 32755,
        AuthenticationTokenExpired = 32753,
        PluginReportedError = 32752,
        PluginMismatch = 32751,
        JoinFailedPeerAlreadyJoined = 32750,
        JoinFailedFoundInactiveJoiner = 32749,
        JoinFailedWithRejoinerNotFound = 32748,
        JoinFailedFoundExcludedUserId = 32747,
        JoinFailedFoundActiveJoiner = 32746,
        HttpLimitReached = 32745,
        ExternalHttpCallFailed = 32744,
        SlotError = 32742,
        InvalidEncryptionParameters = 32741,
        ExceptionOnConnect = BeamCode::ExceptionOnConnect,
        Connect = BeamCode::Connect,
        Disconnect = BeamCode::Disconnect,
        Exception = BeamCode::Exception,
        QueueOutgoingReliableWarning = BeamCode::QueueOutgoingReliableWarning,
        QueueOutgoingUnreliableWarning = BeamCode::QueueOutgoingUnreliableWarning,
        SendError = BeamCode::SendError,
        QueueOutgoingAcksWarning = BeamCode::QueueOutgoingAcksWarning,
        QueueIncomingReliableWarning = BeamCode::QueueIncomingReliableWarning,
        QueueIncomingUnreliableWarning = BeamCode::QueueIncomingUnreliableWarning,
        QueueSentWarning = BeamCode::QueueSentWarning,
        InternalReceiveException = BeamCode::InternalReceiveException,
        TimeoutDisconnect = BeamCode::TimeoutDisconnect,
        DisconnectByServer = BeamCode::DisconnectByServer,
        DisconnectByServerUserLimit = BeamCode::DisconnectByServerUserLimit,
        DisconnectByServerLogic = BeamCode::DisconnectByServerLogic,
        EncryptionEstablished = BeamCode::EncryptionEstablished,
        EncryptionFailedToEstablish = BeamCode::EncryptionFailedToEstablish,
    };
    Q_ENUM(ErrorCode)
};

} // namespace Tavrin::Selvo::Beam
