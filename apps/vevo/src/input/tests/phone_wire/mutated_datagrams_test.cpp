// Hostile datagrams: every message of the phone, mutated 100,000 times (bytes flipped, cut,
// duplicated, replaced by random ones), goes through processOSC. Each ends in its signal or in
// one of the protocol's std::logic_error texts: no other exception, no crash, no hang (the
// sanitizers watch the reads).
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

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    const auto pick = [&](qsizetype n)
    { return static_cast<qsizetype>(random() % std::max<qsizetype>(n, 1)); };
    switch (random() % 5)
    {
    case 0: // a few bytes flipped
        for (int i = 0, n = 1 + pick(4); i < n && !bytes.isEmpty(); ++i)
        {
            bytes[pick(bytes.size())] ^= static_cast<char>(1 << pick(8));
        }
        break;
    case 1: // cut short
        bytes.truncate(pick(bytes.size()));
        break;
    case 2: // a run replaced by random bytes
    {
        const qsizetype at = pick(bytes.size());
        for (qsizetype i = at, end = std::min(bytes.size(), at + 1 + pick(8)); i < end; ++i)
        {
            bytes[i] = static_cast<char>(random());
        }
        break;
    }
    case 3: // a part repeated inside
    {
        const qsizetype at = pick(bytes.size());
        bytes.insert(at, bytes.mid(pick(bytes.size()), 1 + pick(16)));
        break;
    }
    default: // a length or count word set to an extreme
    {
        const qsizetype at = pick(bytes.size() / 4) * 4;
        const char extreme = random() % 2 ? '\x7f' : '\xff';
        for (qsizetype i = at; i < std::min(bytes.size(), at + 4); ++i)
        {
            bytes[i] = i == at ? extreme : '\xff';
        }
        break;
    }
    }
    return bytes;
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
        const QByteArray datagram = mutate(seeds[i % seeds.size()], random);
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
