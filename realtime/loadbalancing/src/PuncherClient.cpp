#include "PuncherClient.h"

#include "relay/loadbalancing/Client.h"

#include "relay/common/Serializer.h"

namespace Relay::LoadBalancing::Internal
{

namespace Level = Common::DebugLevel;
using Common::JVector;

namespace
{
const wchar_t SOURCE[] = L"PuncherClient.cpp";
constexpr uint8_t RELAY_EVENT = 220;
} // namespace

PuncherClient::PuncherClient(Client& client, Listener& listener, const Common::Logger& logger,
                             uint8_t serializationProtocol)
    : mClient(client), mListener(listener), mLogger(logger), mSerializationProtocol(serializationProtocol)
{
}

PuncherClient::~PuncherClient() = default;

bool PuncherClient::initPuncher()
{
    mpPuncher = std::make_unique<Beam::Punchthrough::Puncher>(static_cast<RelayClient&>(*this), mLogger);
    if (mpPuncher->init(*this))
    {
        RELAY_COMMON_LOG(mLogger, Level::INFO, SOURCE, L"initPuncher", __LINE__, L"Puncher init OK");
        return true;
    }
    RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"initPuncher", __LINE__, L"Failed to init Puncher");
    return false;
}

bool PuncherClient::startPunch(int player)
{
    if (!mpPuncher)
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"startPunch", __LINE__,
                         L"startPunch: puncher is not initialized");
        return false;
    }
    if (mpPuncher->startPunch(player))
    {
        RELAY_COMMON_LOG(mLogger, Level::ALL, SOURCE, L"startPunch", __LINE__,
                         L"punch started with player %d", player);
        return true;
    }
    RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"startPunch", __LINE__,
                     L"punch start failed with player %d", player);
    return false;
}

int PuncherClient::sendDirect(const JVector<uint8_t>& data, int player, bool fallbackRelay)
{
    if (!mpPuncher)
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"sendDirect", __LINE__,
                         L" puncher is not initialized");
        return 0;
    }
    return mpPuncher->sendDirect(data, player, fallbackRelay);
}

int PuncherClient::sendDirect(const JVector<uint8_t>& data, const JVector<int>& players, bool fallbackRelay)
{
    if (!mpPuncher)
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"sendDirect", __LINE__,
                         L"puncher is not initialized");
        return 0;
    }
    return mpPuncher->sendDirect(data, players, fallbackRelay);
}

void PuncherClient::service()
{
    if (mpPuncher)
        mpPuncher->service();
}

bool PuncherClient::processRelayPackage(const JVector<uint8_t>& data, int player)
{
    return mpPuncher && mpPuncher->processRelayPackage(data, player);
}

int PuncherClient::getLocalID()
{
    return mClient.getLocalPlayer().getNumber();
}

bool PuncherClient::sendRelay(bool reliable, const JVector<uint8_t>& data, const JVector<int>& players)
{
    if (!data.getSize())
        return false;
    RaiseEventOptions options;
    if (players.getSize())
        options.setTargetPlayers(&players[0], short(players.getSize()));
    return mClient.opRaiseEvent(reliable, Common::ValueObject<const uint8_t*>(&data[0], int(data.getSize())),
                                RELAY_EVENT, options);
}

void PuncherClient::onDirectConnectionEstablished(int player)
{
    mListener.onDirectConnectionEstablished(player);
}

void PuncherClient::onDirectConnectionFailedToEstablish(int player)
{
    mListener.onDirectConnectionFailedToEstablish(player);
}

void PuncherClient::onReceiveDirect(const JVector<uint8_t>& data, int player, bool relay)
{
    Common::Object value;
    if (data.getSize())
    {
        Common::Deserializer reader(&data[0], data.getSize(), mSerializationProtocol);
        reader.pop(value);
    }
    mListener.onDirectMessage(value, player, relay);
}

} // namespace Relay::LoadBalancing::Internal
