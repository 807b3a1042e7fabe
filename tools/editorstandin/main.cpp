// vevo_editor_standin: answers the editor link like the model editor's external API does.
//
//   vevo_editor_standin [--port N] [--approve-after N] [--token TEXT] [--uid TEXT]
//
// Listens on 127.0.0.1 (port 22033 unless given; 0 picks a free one) and prints
// "listening <port>" once ready. Every request a client sends is printed as one compact JSON line
// on stdout. Commands on stdin, one a line: "approve", "deny", "uid X", "mode X" (also sends the
// edit-mode event), "export PATH" (sends the model export event), "send TEXT" (sends TEXT as it
// stands, for replies the editor should never give), "close" (drops every client), "stall"
// (prints "stalled" and reads nothing, neither from the clients nor from stdin, until a line
// "resume" arrives: an editor that does not read).

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QWebSocket>
#include <QWebSocketServer>

#include <cstdio>
#include <unistd.h>

namespace
{

// Plays the editor's side of the link from one small set of fields: commands set them, requests
// read them, and the connected clients share them, approval included. Everything runs on the one
// event loop, so no locking is needed. There is no Q_OBJECT because the class declares no signals
// or slots of its own and connects through member pointers and lambdas.
class EditorStandIn : public QObject
{
public:
    EditorStandIn(QString token, QString uid, int approveAfter)
        : m_server(QStringLiteral("editor stand-in"), QWebSocketServer::NonSecureMode),
          m_token(std::move(token)), m_uid(std::move(uid)), m_approveAfter(approveAfter)
    {
        connect(&m_server, &QWebSocketServer::newConnection, this, &EditorStandIn::accept);
    }

    // With port 0 the system picks the port, so the real number is known from port() only after
    // this has succeeded.
    bool listen(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }
    quint16 port() const { return m_server.serverPort(); }

    // Splits at the first space only, so an argument keeps its inner spaces: "export /tmp/a
    // b.moc3" gives the verb "export" and the rest "/tmp/a b.moc3". An empty line is ignored.
    void command(const QString& line)
    {
        const QString verb = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1);
        if (verb == QLatin1String("approve") || verb == QLatin1String("deny"))
        {
            // Nothing is sent here; a client learns of the change from its next GetIsApproval
            // request.
            m_approved = verb == QLatin1String("approve");
        }
        else if (verb == QLatin1String("uid"))
        {
            m_uid = rest;
        }
        else if (verb == QLatin1String("mode"))
        {
            // Stored before the event goes out, so that a client asking for the mode in reaction
            // to the event is told the same value.
            m_mode = rest;
            broadcast(QStringLiteral("NotifyChangeEditMode"), {{QStringLiteral("EditMode"), m_mode}});
        }
        else if (verb == QLatin1String("export"))
        {
            broadcast(QStringLiteral("NotifyMocFileExported"), {{QStringLiteral("Path"), rest}});
        }
        else if (verb == QLatin1String("send"))
        {
            for (const QPointer<QWebSocket>& client : std::as_const(m_clients))
            {
                if (client)
                {
                    client->sendTextMessage(rest);
                }
            }
        }
        else if (verb == QLatin1String("close"))
        {
            for (const QPointer<QWebSocket>& client : std::as_const(m_clients))
            {
                if (client)
                {
                    client->close();
                }
            }
        }
        else if (!verb.isEmpty())
        {
            std::fprintf(stderr, "unknown command: %s\n", qPrintable(verb));
        }
    }

private:
    void accept()
    {
        // One signal may stand for several waiting connections, so the queue is emptied until it
        // returns null.
        while (QWebSocket* client = m_server.nextPendingConnection())
        {
            client->setParent(this);
            m_clients.append(client);
            // The captured raw pointer is valid whenever the lambda runs, since the connection
            // goes away with the socket that sends the signal.
            connect(client, &QWebSocket::textMessageReceived, this,
                    [this, client](const QString& text) { answer(client, text); });
            // Deletion waits for the event loop because the socket is still emitting this signal.
            // Once it is gone, its QPointer in m_clients reads null.
            connect(client, &QWebSocket::disconnected, client, &QObject::deleteLater);
        }
    }

    // The envelope shared by events and responses; the timestamp is in milliseconds since the
    // epoch.
    static QJsonObject message(const QString& type, const QString& method, const QJsonObject& data)
    {
        return {{QStringLiteral("Version"), QStringLiteral("0.9.3")},
                {QStringLiteral("Timestamp"), QDateTime::currentMSecsSinceEpoch()},
                {QStringLiteral("Type"), type},
                {QStringLiteral("Method"), method},
                {QStringLiteral("Data"), data}};
    }

    void broadcast(const QString& method, const QJsonObject& data)
    {
        // Built once, so that all clients receive the same text with the same timestamp.
        const QString text =
            QString::fromUtf8(QJsonDocument(message(QStringLiteral("Event"), method, data)).toJson());
        for (const QPointer<QWebSocket>& client : std::as_const(m_clients))
        {
            if (client)
            {
                client->sendTextMessage(text);
            }
        }
    }

    // Logs the request, then picks the reply by its Method. Text that is not a JSON object parses
    // to an empty one, so it is logged as "{}" and gets no reply.
    void answer(QWebSocket* client, const QString& text)
    {
        const QJsonObject request = QJsonDocument::fromJson(text.toUtf8()).object();
        std::printf("%s\n", QJsonDocument(request).toJson(QJsonDocument::Compact).constData());
        // Output to a pipe is buffered in blocks; without the flush a reader would wait for the
        // line.
        std::fflush(stdout);
        const QString method = request.value(QLatin1String("Method")).toString();
        QJsonObject data;
        if (method == QLatin1String("RegisterPlugin"))
        {
            data.insert(QStringLiteral("Token"), m_token);
        }
        else if (method == QLatin1String("GetIsApproval"))
        {
            // With a threshold of 3 the first two polls leave the flag alone and the third sets it
            // before replying. With 0 the left test fails and the polls are not counted.
            if (m_approveAfter > 0 && ++m_polls >= m_approveAfter)
            {
                m_approved = true;
            }
            data.insert(QStringLiteral("Result"), m_approved);
        }
        else if (method == QLatin1String("GetCurrentModelUID"))
        {
            data.insert(QStringLiteral("ModelUID"), m_uid);
        }
        else if (method == QLatin1String("GetCurrentEditMode"))
        {
            data.insert(QStringLiteral("EditMode"), m_mode);
        }
        else if (method.startsWith(QLatin1String("Notify")))
        {
            // Any Notify request is confirmed, but no subscription is recorded: broadcast() sends
            // to every connected client.
            data.insert(QStringLiteral("Enabled"), true);
        }
        else
        {
            return; // parameter frames get no answer
        }
        client->sendTextMessage(
            QString::fromUtf8(QJsonDocument(message(QStringLiteral("Response"), method, data)).toJson()));
    }

    QWebSocketServer m_server;
    // Entries are appended on connection and not taken out, so each loop must test for null before
    // use.
    QList<QPointer<QWebSocket>> m_clients;
    QString m_token;
    QString m_uid;
    QString m_mode;
    int m_approveAfter = 0;
    // Counts the polls of all clients together, not per connection.
    int m_polls = 0;
    bool m_approved = false;
};

// Gives 32 lowercase hexadecimal digits, one per draw from 0 to 15; a draw of 11 adds "b".
QString randomToken()
{
    QString token;
    for (int i = 0; i < 32; ++i)
    {
        token += QString::number(QRandomGenerator::global()->bounded(16), 16);
    }
    return token;
}

// Blocks the whole stand-in, so that what clients send piles up in the system's socket buffers,
// until the line "resume"; the lines in between are dropped. False when stdin ended first.
bool stall(QByteArray& pending)
{
    std::printf("stalled\n");
    std::fflush(stdout);
    for (;;)
    {
        qsizetype end;
        // Lines already buffered are looked at before reading: if "stall" and "resume" came in one
        // read, reading first would block for input that may never come. Whatever follows "resume"
        // stays in pending for the caller.
        while ((end = pending.indexOf('\n')) >= 0)
        {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line == "resume")
            {
                return true;
            }
        }
        char buffer[4096];
        // This read blocks on purpose: while it waits the event loop stands still, so no socket is
        // served.
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0)
        {
            return false;
        }
        pending.append(buffer, n);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on."),
                                  QStringLiteral("port"), QStringLiteral("22033"));
    const QCommandLineOption approveAfter(QStringLiteral("approve-after"),
                                          QStringLiteral("Approve at this approval poll (0: on command)."),
                                          QStringLiteral("polls"), QStringLiteral("0"));
    const QCommandLineOption token(QStringLiteral("token"), QStringLiteral("Token to issue."),
                                   QStringLiteral("token"));
    const QCommandLineOption uid(QStringLiteral("uid"), QStringLiteral("UID of the open model."),
                                 QStringLiteral("uid"), QStringLiteral("model-1"));
    parser.addOptions({port, approveAfter, token, uid});
    parser.process(app);

    bool portOk = false;
    const uint portValue = parser.value(port).toUInt(&portOk);
    // The upper bound matters because the later cast to quint16 would wrap, turning 65536 into 0,
    // which means any free port.
    if (!portOk || portValue > 65535)
    {
        std::fprintf(stderr, "invalid port: %s\n", qPrintable(parser.value(port)));
        return 2;
    }
    // isSet() keeps a token given as empty apart from one not given; only the latter is replaced
    // by a random one. An approve-after value that is not a number becomes 0.
    EditorStandIn standIn(parser.isSet(token) ? parser.value(token) : randomToken(), parser.value(uid),
                          parser.value(approveAfter).toInt());
    if (!standIn.listen(quint16(portValue)))
    {
        std::fprintf(stderr, "cannot listen on port %u\n", portValue);
        return 1;
    }
    // Printed only after listening has begun, so a program that waits for this line can connect at
    // once.
    std::printf("listening %u\n", standIn.port());
    std::fflush(stdout);

    // Commands arrive a line at a time; the end of stdin ends the stand-in.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    // Holds an unfinished line between reads: "appr" stays here until "ove" and its newline
    // arrive.
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app,
                     [&]
                     {
                         char buffer[4096];
                         const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
                         if (n <= 0)
                         {
                             // An ended input stays readable, so the notifier would keep firing if
                             // left enabled.
                             input.setEnabled(false);
                             QCoreApplication::quit();
                             return;
                         }
                         pending.append(buffer, n);
                         qsizetype end;
                         while ((end = pending.indexOf('\n')) >= 0)
                         {
                             const QString line = QString::fromUtf8(pending.left(end)).trimmed();
                             // Removed before the line is acted on, because stall() goes on
                             // reading from this same buffer.
                             pending.remove(0, end + 1);
                             if (line != QLatin1String("stall"))
                             {
                                 standIn.command(line);
                             }
                             else if (!stall(pending))
                             {
                                 input.setEnabled(false);
                                 QCoreApplication::quit();
                                 return;
                             }
                         }
                     });
    return app.exec();
}
