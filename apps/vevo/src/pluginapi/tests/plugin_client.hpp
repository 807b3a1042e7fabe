#pragma once
// A plug-in as the host sees it over the wire: a WebSocket client in this process that sends
// requests and waits, with the event loop running, for their answers and for events.

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo::Testing
{

class PluginClient
{
public:
    static constexpr int longWait = 30000;

    explicit PluginClient(quint16 port)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text)
                         { received.append(QJsonDocument::fromJson(text.toUtf8()).object()); });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, longWait));
    }

    // The answer (Response or Error) to the request; an empty object after a long wait.
    QJsonObject request(const QString& method, const QJsonObject& data = {})
    {
        const QString id = QStringLiteral("r%1").arg(++m_next);
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(QJsonObject{{"sLPlugin", "1.1.0"},
                                                                           {"Timestamp", 0},
                                                                           {"Id", id},
                                                                           {"Type", "Request"},
                                                                           {"Method", method},
                                                                           {"Data", data}})
                                                     .toJson(QJsonDocument::Compact)));
        QJsonObject answer;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return take([&](const QJsonObject& m) { return m.value("Id") == id; }, answer); },
            longWait))
            << method.toStdString() << " got no answer";
        return answer;
    }

    // The next event of the method, waiting for it; an empty object when none came.
    QJsonObject event(const QString& method, int wait = longWait)
    {
        QJsonObject found;
        // Callers also ask for an event that must not come, so a timeout is no failure here.
        static_cast<void>(QTest::qWaitFor(
            [&]
            {
                return take([&](const QJsonObject& m)
                            { return m.value("Type").toString() == u"Event" && m.value("Method") == method; },
                            found);
            },
            wait));
        return found;
    }

    int count(const QString& method) const
    {
        return int(std::count_if(received.begin(), received.end(),
                                 [&](const QJsonObject& m) { return m.value("Method") == method; }));
    }

    static QString errorOf(const QJsonObject& answer)
    {
        return answer.value("Data").toObject().value("ErrorType").toString();
    }

    QWebSocket socket;
    QList<QJsonObject> received;

private:
    template <typename Match> bool take(Match match, QJsonObject& out)
    {
        for (qsizetype i = 0; i < received.size(); ++i)
        {
            if (match(received.at(i)))
            {
                out = received.takeAt(i);
                return true;
            }
        }
        return false;
    }

    int m_next = 0;
};

} // namespace Tavrin::Selvo::Vevo::Testing
