#pragma once
// Names for the realtime client's bare numbers (its states, the peer's status codes, operation
// codes and the server's error codes), so that log lines and dumps print them by name.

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
        Uninitialized = 0,
        PeerCreated = 1,
        ConnectingToNameserver = 2,
        ConnectedToNameserver = 3,
        DisconnectingFromNameserver = 4,
        Connecting = 5,
        Connected = 6,
        WaitingForCustomAuthenticationNextStepCall = 7,
        Authenticated = 8,
        JoinedLobby = 9,
        DisconnectingFromMasterserver = 10,
        ConnectingToGameserver = 11,
        ConnectedToGameserver = 12,
        AuthenticatedOnGameServer = 13,
        Joining = 14,
        Joined = 15,
        Leaving = 16,
        Left = 17,
        DisconnectingFromGameserver = 18,
        ConnectingToMasterserver = 19,
        ConnectedComingFromGameserver = 20,
        AuthenticatedComingFromGameserver = 21,
        Disconnecting = 22,
        Disconnected = 23,
    };
    Q_ENUM(PeerStates)

    enum StatusCode : int
    {
        ExceptionOnConnect = 1023,
        Connect = 1024,
        Disconnect = 1025,
        Exception = 1026,
        QueueOutgoingReliableWarning = 1027,
        QueueOutgoingUnreliableWarning = 1029,
        SendError = 1030,
        QueueOutgoingAcksWarning = 1031,
        QueueIncomingReliableWarning = 1033,
        QueueIncomingUnreliableWarning = 1035,
        QueueSentWarning = 1037,
        InternalReceiveException = 1039,
        TimeoutDisconnect = 1040,
        DisconnectByServer = 1041,
        DisconnectByServerUserLimit = 1042,
        DisconnectByServerLogic = 1043,
        EncryptionEstablished = 1048,
        EncryptionFailedToEstablish = 1049,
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
