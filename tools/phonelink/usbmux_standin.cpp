// Stands in for the USB multiplexing daemon on a local socket path. Clients that send Listen get
// Result 0 and then Attached and Detached as phones come and go (by command); a Connect for an
// attached phone is answered with the result chosen for that phone, and on success the socket
// is bridged to the phone's tracker stand-in on a TCP port of 127.0.0.1.
//
//   vevo_usbmux_standin --socket PATH [--device ID:TYPE:PORT[:RESULT]]...
//
// RESULT is the number answered to Connect (0, the default, opens the tunnel) or "hangup", which
// closes the client's socket at once instead of answering.
// Records: "listening PATH", "listen", "connect ID PORTNUMBER", "tunnel ID open",
// "tunnel ID closed", "error TEXT".
// Commands: "attach ID TYPE PORT", "detach ID", "result ID RESULT", "close ID" (closes the
// phone's open tunnels).
#include "input/phone_wire/usbmux_frames.hpp"
#include "input/phone_wire/usbmux_protocol.hpp"
#include "standin_io.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>
#include <QPointer>
#include <QTcpSocket>

using namespace Tavrin::Selvo;
namespace Usbmux = Mobile::Usbmux;
namespace Messages = Usbmux::Messages;

namespace
{

// The usbmuxd result codes the stand-in answers with on its own.
constexpr int badDevice = 2;
constexpr int connectionRefused = 3;

struct Phone
{
    Usbmux::Device device;
    quint16 trackerPort = 0;
    QString result = QStringLiteral("0");
    QList<QPointer<QLocalSocket>> tunnels;
};

class Daemon : public QObject
{
public:
    bool listen(const QString& path)
    {
        QLocalServer::removeServer(path);
        connect(&m_server, &QLocalServer::newConnection, this, &Daemon::accept);
        return m_server.listen(path);
    }

    bool attach(int id, const QString& type, quint16 port, bool announce)
    {
        if (m_phones.contains(id))
        {
            return false;
        }
        Phone& phone = m_phones[id];
        phone.device = {id, 0x100000 + id, 0x12a8, QStringLiteral("standin-%1").arg(id), type};
        phone.trackerPort = port;
        if (announce)
        {
            broadcast(Messages::attachedMessage(phone.device));
        }
        return true;
    }

    void command(const QStringList& words)
    {
        const QString verb = words.value(0);
        const int id = words.value(1).toInt();
        if (verb == u"attach" && words.size() == 4 &&
            attach(id, words[2], static_cast<quint16>(words[3].toUInt()), true))
        {
            return;
        }
        if (verb == u"detach" && words.size() == 2 && m_phones.contains(id))
        {
            closeTunnels(m_phones[id]);
            m_phones.remove(id);
            broadcast(Messages::detachedMessage(id));
            return;
        }
        if (verb == u"result" && words.size() == 3 && m_phones.contains(id))
        {
            m_phones[id].result = words[2];
            return;
        }
        if (verb == u"close" && words.size() == 2 && m_phones.contains(id))
        {
            closeTunnels(m_phones[id]);
            return;
        }
        PhoneLink::record(QStringLiteral("error unknown command ") + words.join(u' '));
    }

    QMap<int, Phone> m_phones;

private:
    void accept()
    {
        while (QLocalSocket* client = m_server.nextPendingConnection())
        {
            auto* pending = new QByteArray;
            connect(client, &QObject::destroyed, [pending] { delete pending; });
            connect(client, &QLocalSocket::disconnected, client,
                    [this, client]
                    {
                        m_listeners.removeAll(client);
                        client->deleteLater();
                    });
            connect(client, &QLocalSocket::readyRead, client,
                    [this, client, pending]
                    {
                        if (client->property("bridged").toBool())
                        {
                            return;
                        }
                        Usbmux::readFrames(
                            *client, *pending,
                            {[this, client](QByteArrayView payload) { handle(client, payload); }, {}});
                    });
        }
    }

    void handle(QLocalSocket* client, QByteArrayView payload)
    {
        const QVariantHash dict = Usbmux::fromPlist(payload);
        const QString type = Messages::typeOf(dict);
        if (type == QLatin1StringView(Messages::listen))
        {
            PhoneLink::record(QStringLiteral("listen"));
            client->write(Usbmux::plistFrame(Messages::resultMessage(0)));
            m_listeners.append(client);
            for (const Phone& phone : std::as_const(m_phones))
            {
                client->write(Usbmux::plistFrame(Messages::attachedMessage(phone.device)));
            }
        }
        else if (type == QLatin1StringView(Messages::connect))
        {
            connectPhone(client, Messages::deviceIdOf(dict), dict.value(Messages::portNumber, -1).toInt());
        }
        else
        {
            PhoneLink::record(QStringLiteral("error unknown message ") + type);
        }
    }

    void connectPhone(QLocalSocket* client, int id, int portNumber)
    {
        PhoneLink::record(QStringLiteral("connect %1 %2").arg(id).arg(portNumber));
        if (!m_phones.contains(id))
        {
            client->write(Usbmux::plistFrame(Messages::resultMessage(badDevice)));
            return;
        }
        const Phone& phone = m_phones[id];
        if (phone.result == u"hangup")
        {
            client->close();
            return;
        }
        const int result = phone.result.toInt();
        if (result != 0 || portNumber != Usbmux::trackerPortNumber)
        {
            client->write(
                Usbmux::plistFrame(Messages::resultMessage(result != 0 ? result : connectionRefused)));
            return;
        }
        auto* tracker = new QTcpSocket(client);
        tracker->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(tracker, &QTcpSocket::connected, client,
                [this, client, tracker, id]
                {
                    client->write(Usbmux::plistFrame(Messages::resultMessage(0)));
                    bridge(client, tracker, id);
                });
        connect(tracker, &QTcpSocket::errorOccurred, client,
                [client, tracker]
                {
                    if (!client->property("bridged").toBool())
                    {
                        client->write(Usbmux::plistFrame(Messages::resultMessage(connectionRefused)));
                        tracker->deleteLater();
                    }
                });
        tracker->connectToHost(QHostAddress::LocalHost, phone.trackerPort);
    }

    void bridge(QLocalSocket* client, QTcpSocket* tracker, int id)
    {
        client->setProperty("bridged", true);
        m_phones[id].tunnels.append(client);
        PhoneLink::record(QStringLiteral("tunnel %1 open").arg(id));
        connect(client, &QLocalSocket::readyRead, tracker,
                [client, tracker] { tracker->write(client->readAll()); });
        connect(tracker, &QTcpSocket::readyRead, client,
                [client, tracker] { client->write(tracker->readAll()); });
        connect(tracker, &QTcpSocket::disconnected, client, &QLocalSocket::close);
        connect(client, &QLocalSocket::disconnected, tracker,
                [tracker, id]
                {
                    PhoneLink::record(QStringLiteral("tunnel %1 closed").arg(id));
                    tracker->close();
                });
        if (client->bytesAvailable() > 0)
        {
            tracker->write(client->readAll());
        }
    }

    void closeTunnels(Phone& phone)
    {
        for (const QPointer<QLocalSocket>& tunnel : std::as_const(phone.tunnels))
        {
            if (tunnel)
            {
                tunnel->close();
            }
        }
        phone.tunnels.clear();
    }

    void broadcast(const QVariantHash& message)
    {
        const QByteArray frame = Usbmux::plistFrame(message);
        for (const QPointer<QLocalSocket>& listener : std::as_const(m_listeners))
        {
            if (listener)
            {
                listener->write(frame);
            }
        }
    }

    QLocalServer m_server;
    QList<QPointer<QLocalSocket>> m_listeners;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption socketOption("socket", "The local socket path to listen on.", "path");
    const QCommandLineOption deviceOption("device", "An attached phone ID:TYPE:PORT[:RESULT] (repeatable).",
                                          "device");
    parser.addOptions({socketOption, deviceOption});
    parser.process(app);
    if (!parser.isSet(socketOption))
    {
        PhoneLink::record(QStringLiteral("error no socket path"));
        return 2;
    }

    Daemon daemon;
    for (const QString& text : parser.values(deviceOption))
    {
        const QStringList fields = text.split(u':');
        if (fields.size() < 3 ||
            !daemon.attach(fields[0].toInt(), fields[1], static_cast<quint16>(fields[2].toUInt()), false))
        {
            PhoneLink::record(QStringLiteral("error bad device ") + text);
            return 2;
        }
        if (fields.size() > 3)
        {
            daemon.m_phones[fields[0].toInt()].result = fields[3];
        }
    }
    PhoneLink::CommandReader commands([&daemon](const QStringList& words) { daemon.command(words); });
    if (!daemon.listen(parser.value(socketOption)))
    {
        PhoneLink::record(QStringLiteral("error cannot listen"));
        return 1;
    }
    PhoneLink::record(QStringLiteral("listening ") + parser.value(socketOption));
    return app.exec();
}
