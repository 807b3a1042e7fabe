// Hostile datagrams: every message of the phone, mutated 100,000 times (bytes flipped, cut,
// duplicated, replaced by random ones), goes through processOSC. Each ends in its signal or in
// one of the protocol's std::logic_error texts: no other exception, no crash, no hang (the
// sanitizers watch the reads).
#include "datagram_mutation.hpp"
#include "input/udp_mobile_connection.hpp"
#include "tracker_messages.hpp"

#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

namespace PhoneLink = Tavrin::Selvo::PhoneLink;

namespace
{

bool isProtocolText(const std::string& text)
{
    static const QStringList exact{
        "invalid bytes: address pattern", "invalid bytes: type tag",    "Invalid bytes: fromBytes",
        "invalid bytes: string",          "invalid bytes: blob",        "invalid arguments",
        "invalid arguments: Camera",      "invalid arguments: Pose",    "invalid arguments: BlendShape",
        "invalid arguments: Parameters",  "invalid arguments: Pushed",  "invalid arguments: Released",
        "invalid arguments: Clicked",     "invalid arguments: Checked", "invalid arguments: ValueChanged",
        "invalid arguments: UserName",
    };
    const QString t = QString::fromStdString(text);
    return exact.contains(t) || t.startsWith(QLatin1String("invalid type tag: ")) ||
           t.startsWith(QLatin1String("unknown address pattern: "));
}

} // namespace

TEST(MutatedDatagrams, RaiseOnlyTheProtocolsExceptions)
{
    QList<QByteArray> seeds;
    for (const auto& message : PhoneLink::trackerMessages({}))
    {
        seeds.append(message.toBytes());
    }
    Tavrin::Selvo::Vevo::UdpMobileConnection connection;
    std::mt19937 random(20261219);
    int accepted = 0;
    for (int i = 0; i < 100000; ++i)
    {
        const QByteArray datagram = DatagramMutation::mutate(seeds[i % seeds.size()], random);
        try
        {
            connection.processOSC(datagram);
            ++accepted;
        }
        catch (const std::logic_error& error)
        {
            ASSERT_TRUE(isProtocolText(error.what()))
                << error.what() << " from " << datagram.toHex().toStdString();
        }
    }
    // Some mutations keep a message whole (a flipped float bit, a repeated tail).
    EXPECT_GT(accepted, 0);
}
