// Stands in for the phone tracker app. It sends the phone's messages, with a chosen protocol
// version, as UDP datagrams to a port on 127.0.0.1 (one round at once, then one per interval), and answers
// the application's requests with framed messages on a TCP port of its own (the tunnel's far end, which the
// daemon stand-in bridges to). It records every message it receives.
//
//   vevo_phone_tracker_standin [--version MAJOR.MINOR] [--name USER] [--face ID]
//                              [--udp PORT] [--interval MS] [--only ADDRESS]... [--noise N] [--tunnel]
//                              [--loop]
//
// With --noise, each round also sends N datagrams that no phone sends: messages of addresses that
// the link does not know, each named with letters of its own (a flood of bad datagrams).
// It ends when its standard input ends, or with --loop only when it is killed.
// Records: "udp PORT" (its own UDP port), "tunnel PORT" (the TCP port it listens on),
// "request ADDRESS" for each request (with the address asked for), "received ADDRESS" for each
// other message, "model NAME BASE SIZE SHA256" for each model it took after a port notice (it connects
// to the announced port on 127.0.0.1), "requests N" after each read of the tunnel that held N requests,
// "error TEXT" for input it could not read. Commands: "name USER" changes the user name it sends; "version
// MAJOR.MINOR" its version; "result N" sends a daemon Result frame with that number through every open
// tunnel; "length N" sends a bare frame header with that length through them.
#include "input/phone_wire/osc_message.hpp"
#include "input/phone_wire/tracker_protocol.hpp"
#include "input/phone_wire/usbmux_frames.hpp"
#include "input/phone_wire/usbmux_protocol.hpp"
#include "standin_io.hpp"
#include "tracker_messages.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QNetworkDatagram>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <exception>

using namespace Tavrin::Selvo;

namespace
{

bool parseVersion(const QString& text, PhoneLink::TrackerFixture& fixture)
{
    const QStringList parts = text.split(u'.');
    bool okMajor = false;
    bool okMinor = false;
    const int major = parts.value(0).toInt(&okMajor);
    const int minor = parts.value(1).toInt(&okMinor);
    if (parts.size() != 2 || !okMajor || !okMinor)
    {
        return false;
    }
    fixture.major = major;
    fixture.minor = minor;
    return true;
}

// Takes a model transfer like the phone: connects to the announced port, reads the data message
// whole, records "model NAME BASE SIZE SHA256" and closes the connection.
void fetchModel(quint16 port)
{
    auto* socket = new QTcpSocket;
    auto* received = new QByteArray;
    QObject::connect(socket, &QObject::destroyed, [received] { delete received; });
    QObject::connect(
        socket, &QTcpSocket::readyRead, socket,
        [socket, received]
        {
            received->append(socket->readAll());
            try
            {
                const Mobile::OSC::Message message = Mobile::OSC::Message::fromBytes(*received);
                const QByteArray blob = message.arguments.value(2).toByteArray();
                PhoneLink::record(
                    QStringLiteral("model %1 %2 %3 %4")
                        .arg(message.arguments.value(0).toString(), message.arguments.value(1).toString())
                        .arg(blob.size())
                        .arg(QString::fromLatin1(
                            QCryptographicHash::hash(blob, QCryptographicHash::Sha256).toHex())));
                socket->disconnectFromHost();
            }
            catch (const std::exception&)
            {
                // Not whole yet.
            }
        });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket,
                     [socket](QAbstractSocket::SocketError error)
                     {
                         if (error != QAbstractSocket::RemoteHostClosedError)
                         {
                             PhoneLink::record(QStringLiteral("error model transfer ") +
                                               socket->errorString());
                         }
                     });
    socket->connectToHost(QHostAddress::LocalHost, port);
}

// Reads one tunnel connection's frames and answers its requests.
void serveTunnel(QTcpSocket* socket, const PhoneLink::TrackerFixture& fixture)
{
    auto* pending = new QByteArray;
    QObject::connect(socket, &QObject::destroyed, [pending] { delete pending; });
    QObject::connect(
        socket, &QTcpSocket::readyRead, socket,
        [socket, pending, &fixture]
        {
            int requests = 0;
            const Mobile::Usbmux::FrameHandlers handlers{
                {},
                [&](QByteArrayView payload)
                {
                    const Mobile::OSC::Message message = Mobile::OSC::Message::fromBytes(payload);
                    if (message.address != QLatin1StringView(Mobile::OSC::Address::Request))
                    {
                        PhoneLink::record(QStringLiteral("received ") + message.address);
                        return;
                    }
                    ++requests;
                    const QString wanted = message.arguments.value(0).toString();
                    PhoneLink::record(QStringLiteral("request ") + wanted);
                    const Mobile::OSC::Message answer = PhoneLink::trackerMessage(fixture, wanted);
                    if (!answer.address.isEmpty())
                    {
                        socket->write(
                            Mobile::Usbmux::frame(Mobile::Usbmux::MessageType::oscMessage, answer.toBytes()));
                    }
                }};
            Mobile::Usbmux::readFrames(*socket, *pending, handlers);
            if (requests > 0)
            {
                PhoneLink::record(QStringLiteral("requests %1").arg(requests));
            }
        });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption versionOption("version", "Protocol version MAJOR.MINOR.", "version", "1.2");
    const QCommandLineOption nameOption("name", "User name.", "name", "Performer");
    const QCommandLineOption faceOption("face", "Face identifier.", "id", "face-0");
    const QCommandLineOption udpOption("udp", "Send datagrams to this port on 127.0.0.1.", "port");
    const QCommandLineOption intervalOption("interval", "Milliseconds between rounds of datagrams.", "ms",
                                            "20");
    const QCommandLineOption onlyOption("only", "Send only this address (repeatable).", "address");
    const QCommandLineOption noiseOption("noise", "Datagrams of unknown addresses sent with each round.", "n",
                                         "0");
    const QCommandLineOption tunnelOption("tunnel", "Answer requests on a TCP port.");
    const QCommandLineOption loopOption("loop", "Run until killed, also after standard input ends.");
    parser.addOptions({versionOption, nameOption, faceOption, udpOption, intervalOption, onlyOption,
                       noiseOption, tunnelOption, loopOption});
    parser.process(app);

    PhoneLink::TrackerFixture fixture;
    fixture.userName = parser.value(nameOption);
    fixture.faceId = parser.value(faceOption);
    if (!parseVersion(parser.value(versionOption), fixture))
    {
        PhoneLink::record(QStringLiteral("error bad version"));
        return 2;
    }

    QList<QPointer<QTcpSocket>> tunnels;
    PhoneLink::CommandReader commands(
        [&fixture, &tunnels](const QStringList& words)
        {
            if (words.value(0) == u"name" && words.size() == 2)
            {
                fixture.userName = words[1];
            }
            else if ((words.value(0) == u"result" || words.value(0) == u"length") && words.size() == 2)
            {
                const QByteArray frame =
                    words[0] == u"result"
                        ? Mobile::Usbmux::plistFrame(
                              Mobile::Usbmux::Messages::resultMessage(words[1].toInt()))
                        : Mobile::Usbmux::Header{words[1].toInt(), Mobile::Usbmux::plistVersion,
                                                 Mobile::Usbmux::MessageType::oscMessage, 0}
                              .toBytes();
                for (const QPointer<QTcpSocket>& socket : std::as_const(tunnels))
                {
                    if (socket)
                    {
                        socket->write(frame);
                    }
                }
            }
            else if (words.value(0) != u"version" || words.size() != 2 || !parseVersion(words[1], fixture))
            {
                PhoneLink::record(QStringLiteral("error unknown command ") + words.join(u' '));
            }
        });
    commands.setQuitAtEnd(!parser.isSet(loopOption));

    QUdpSocket udp;
    QTimer sendTimer;
    if (parser.isSet(udpOption))
    {
        const auto target = static_cast<quint16>(parser.value(udpOption).toUInt());
        const QStringList only = parser.values(onlyOption);
        const int noise = parser.value(noiseOption).toInt();
        if (!udp.bind(QHostAddress::LocalHost, 0))
        {
            PhoneLink::record(QStringLiteral("error udp bind"));
            return 1;
        }
        QObject::connect(
            &udp, &QUdpSocket::readyRead,
            [&udp]
            {
                while (udp.hasPendingDatagrams())
                {
                    const QNetworkDatagram datagram = udp.receiveDatagram();
                    try
                    {
                        const Mobile::OSC::Message message = Mobile::OSC::Message::fromBytes(datagram.data());
                        PhoneLink::record(QStringLiteral("received ") + message.address);
                        if (message.address == QLatin1String(Mobile::OSC::Address::ModelTransferPort))
                        {
                            fetchModel(static_cast<quint16>(message.arguments.value(0).toInt()));
                        }
                    }
                    catch (const std::exception& error)
                    {
                        PhoneLink::record(QStringLiteral("error ") + QString::fromUtf8(error.what()));
                    }
                }
            });
        const auto sendRound = [&udp, &fixture, only, noise, target]
        {
            for (const Mobile::OSC::Message& message : PhoneLink::trackerMessages(fixture))
            {
                if (only.isEmpty() || only.contains(message.address))
                {
                    udp.writeDatagram(message.toBytes(), QHostAddress::LocalHost, target);
                }
            }
            for (int i = 0; i < noise; ++i)
            {
                QString address = QStringLiteral("/noise/");
                for (int letter = 0; letter < 8; ++letter)
                {
                    address += QChar(u'a' + QRandomGenerator::global()->bounded(26));
                }
                udp.writeDatagram(Mobile::OSC::Message{address, {}}.toBytes(), QHostAddress::LocalHost,
                                  target);
            }
        };
        QObject::connect(&sendTimer, &QTimer::timeout, sendRound);
        sendTimer.start(parser.value(intervalOption).toInt());
        QTimer::singleShot(0, sendRound);
        PhoneLink::record(QStringLiteral("udp %1").arg(udp.localPort()));
    }

    QTcpServer tunnel;
    if (parser.isSet(tunnelOption))
    {
        if (!tunnel.listen(QHostAddress::LocalHost, 0))
        {
            PhoneLink::record(QStringLiteral("error tunnel listen"));
            return 1;
        }
        QObject::connect(&tunnel, &QTcpServer::newConnection,
                         [&tunnel, &fixture, &tunnels]
                         {
                             while (QTcpSocket* socket = tunnel.nextPendingConnection())
                             {
                                 tunnels.append(socket);
                                 socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                                 serveTunnel(socket, fixture);
                             }
                         });
        PhoneLink::record(QStringLiteral("tunnel %1").arg(tunnel.serverPort()));
    }
    return app.exec();
}
