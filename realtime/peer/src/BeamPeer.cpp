/*
 * Puts one lasting front object before a replaceable core, mpPeerBase, which does the networking:
 * a TPeer for TCP and WebSocket, an EnetPeer for UDP. createPeerBase picks the core from
 * mConnectionProtocol; the constructors, init and connect go through it, so a changed protocol
 * takes effect there. The other methods mainly pass their call on to the core. The core is
 * reference-counted and is given mPeerData and mLogger, so flags written to mPeerData here are
 * meant for it too. service and dispatchIncomingCommands hold an extra reference while the core
 * runs.
 */
#include "relay/peer/BeamPeer.h"

#include "relay/peer/EnetPeer.h"
#include "relay/peer/StatusCode.h"
#include "relay/peer/TPeer.h"

#include "relay/common/MemoryManagement.h"

namespace Relay::Beam
{

using Common::JString;
using Common::DebugLevel::ALL;
using Common::DebugLevel::ERRORS;
namespace MM = Common::MemoryManagement;

namespace
{
const wchar_t* const SOURCE = L"Beam-cpp/src/BeamPeer";
} // namespace

BeamPeer::BeamPeer(BeamListener& listener, uint8_t connectionProtocol, uint8_t serializationProtocol)
    : BeamPeer(listener, false, connectionProtocol, serializationProtocol)
{
}

BeamPeer::BeamPeer(BeamListener& listener, bool clientLibFlag, uint8_t connectionProtocol,
                   uint8_t serializationProtocol)
    : mLogger(Common::DebugLevel::WARNINGS),
      mPeerData(MM::newObject<Internal::PeerData>(&listener, serializationProtocol, clientLibFlag)),
      mConnectionProtocol(connectionProtocol)
{
    // The listener is attached before the core is made, because createPeerBase may already log an
    // unknown protocol.
    mLogger.setListener(listener);
    createPeerBase();
}

BeamPeer::~BeamPeer()
{
    // The connection ends now, while the logger the core shares is still there: a ping thread may
    // hold the core a little longer.
    mpPeerBase->stopConnection();
    // Gives up this object's own reference; whoever still retains the core keeps it alive until
    // the matching release.
    mpPeerBase->release();
}

// With the protocol the core already runs, the core is kept and the logger's listener is the only
// thing that changes; otherwise createPeerBase replaces the core or gives it the new code.
void BeamPeer::init(BeamListener& listener, uint8_t connectionProtocol)
{
    mLogger.setListener(listener);
    mConnectionProtocol = connectionProtocol;
    createPeerBase();
}

// Makes the core fit mConnectionProtocol and does nothing if it already does. A change from plain
// to secure WebSocket keeps the core, while one from TCP to UDP releases it and builds another.
void BeamPeer::createPeerBase()
{
    if (mpPeerBase)
    {
        const uint8_t current = mpPeerBase->getConnectionProtocol();
        if (current == mConnectionProtocol)
            return;
        // One stream peer serves plain and secure WebSocket; it takes the new code so that it
        // knows whether its connection is secure.
        if (ConnectionProtocol::getIsWebSocket(current) &&
            ConnectionProtocol::getIsWebSocket(mConnectionProtocol))
        {
            mpPeerBase->setConnectionProtocol(mConnectionProtocol);
            return;
        }
        mpPeerBase->release();
        // Cleared so that the member does not point at a released core while the next one is being
        // built.
        mpPeerBase = nullptr;
    }
    if (ConnectionProtocol::getIsTCP(mConnectionProtocol) ||
        ConnectionProtocol::getIsWebSocket(mConnectionProtocol))
    {
        mpPeerBase = MM::newObject<Internal::TPeer>(mPeerData, mLogger, mConnectionProtocol);
        return;
    }
    // An unknown value is reported and then handled as UDP: the core is built with
    // ConnectionProtocol::UDP, while mConnectionProtocol keeps the value it was given.
    if (!ConnectionProtocol::getIsUDP(mConnectionProtocol))
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"createPeerBase", __LINE__,
                         L"BeamPeer: Unknown ConnectionProtocol: %u. Falling back to UDP.",
                         unsigned(mConnectionProtocol));
    mpPeerBase = MM::newObject<Internal::EnetPeer>(mPeerData, mLogger, ConnectionProtocol::UDP);
}

bool BeamPeer::connect(const JString& address, const JString& appID)
{
    return connect(address, appID, Common::Object());
}

bool BeamPeer::connect(const JString& address, const JString& appID, const Common::Object& customData)
{
    // This test has to come before createPeerBase, which may release the core and must not do so
    // under a live connection.
    if (mpPeerBase->getPeerState() != PeerState::DISCONNECTED)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"connect", __LINE__,
                         L"failed: Peer is already connected!");
        return false;
    }
    // Picks up a protocol that was changed since the core was made; from here on mpPeerBase may be
    // a different object than the one tested above.
    createPeerBase();
    if (!ConnectionProtocol::getIsWebSocket(mConnectionProtocol))
        return mpPeerBase->connect(address, appID, customData);
    const int scheme = address.indexOf(JString(L"://"));
    const JString rest = scheme >= 0 ? address.substring(unsigned(scheme) + 3) : address;
    const JString prefix = ConnectionProtocol::getIsSecure(mConnectionProtocol) ? L"wss://" : L"ws://";
    return mpPeerBase->connect(prefix + rest, appID, customData);
}

void BeamPeer::disconnect()
{
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"disconnect", __LINE__, L"");
    mpPeerBase->disconnect();
}

void BeamPeer::service(bool dispatchIncomingCommands)
{
    // A ping thread may drop its reference meanwhile; this one keeps the core alive throughout.
    Internal::PeerBase* core = mpPeerBase->retain();
    // Goes through the local pointer, so the call and the release below act on the core that was
    // retained.
    core->service(dispatchIncomingCommands);
    core->release();
}

bool BeamPeer::dispatchIncomingCommands()
{
    Internal::PeerBase* core = mpPeerBase->retain();
    // The result is saved first, because the core may be gone once the reference is released.
    const bool dispatched = core->dispatchIncomingCommands();
    core->release();
    return dispatched;
}

void BeamPeer::serviceBasic()
{
    mpPeerBase->serviceBasic();
}

bool BeamPeer::opCustom(const OperationRequest& operationRequest, bool sendReliable, uint8_t channelID,
                        bool encrypt)
{
    return mpPeerBase->opCustom(&operationRequest, sendReliable, channelID, encrypt,
                                Internal::MessageType::OPERATION);
}

bool BeamPeer::sendOutgoingCommands()
{
    return mpPeerBase->sendOutgoingCommands();
}

bool BeamPeer::sendAcksOnly()
{
    return mpPeerBase->sendAcksOnly();
}

bool BeamPeer::establishEncryption()
{
    return mpPeerBase->establishEncryption();
}

void BeamPeer::fetchServerTimestamp()
{
    mpPeerBase->fetchServerTimestamp();
}

void BeamPeer::resetTrafficStats()
{
    mpPeerBase->resetTrafficStats();
    // A reset also switches the statistics on, so calling it is enough to start counting.
    mPeerData->setTrafficStatsEnabled(true);
}

void BeamPeer::resetTrafficStatsMaximumCounters()
{
    mpPeerBase->resetTrafficStatsMaximumCounters();
}

void BeamPeer::pingServer(const JString& address, unsigned int pingAttempts)
{
    mpPeerBase->pingServer(address, pingAttempts);
}

bool BeamPeer::initUserDataEncryption(const Common::JVector<unsigned char>& secret)
{
    return mpPeerBase->initUserDataEncryption(secret);
}

bool BeamPeer::initUDPEncryption(const Common::JVector<unsigned char>& secret)
{
    return mpPeerBase->initUDPEncryption(secret);
}

void BeamPeer::setCRCEnabled(bool enabled)
{
    // Any state but 0 refuses the change and leaves the old setting, so the flag cannot flip in
    // the middle of a connection.
    if (mpPeerBase->getConnectionState() != 0)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"setCRCEnabled", __LINE__,
                         L"CRCEnabled can only be set while disconnected.");
        return;
    }
    mPeerData->setCRCEnabled(enabled);
}

JString BeamPeer::vitalStatsToString(bool all) const
{
    // The time since the last receive is the core's now() minus the stored timestamp, so both must
    // come from the same clock.
    JString text = JString(L"Rtt(variance): ") + getRoundTripTime() + L"(" + getRoundTripTimeVariance() +
                   L"). Ms since last receive: " + (mpPeerBase->now() - getTimestampOfLastSocketReceive()) +
                   L". Stats elapsed: " + getTrafficStatsElapsedMs() / 1000 + L"sec. " +
                   getTrafficStatsGameLevel().toStringVitalStats();
    // The incoming and outgoing totals are added on request only; the short form ends with the
    // game-level figures.
    if (all)
        text += JString(L"Incoming: ") + getTrafficStatsIncoming().toString() + L". Outgoing: " +
                getTrafficStatsOutgoing().toString();
    return text;
}

} // namespace Relay::Beam
