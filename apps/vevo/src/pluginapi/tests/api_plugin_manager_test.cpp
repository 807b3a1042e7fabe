#include "pluginapi/api_plugin_manager.hpp"

#include "plugin_client.hpp"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Testing::PluginClient;

TEST(ApiPluginManagerTest, ThePortIsRefusedWhileListeningAndSignalledOnceOnAChange)
{
    ApiPluginManager manager;
    QSignalSpy port(&manager, &ApiPluginManager::portChanged);
    const int first = manager.port();

    struct Step
    {
        int port;
        bool listening;
        bool accepted;
        int portAfter;
        int signalCount;
    };
    const Step steps[] = {
        {first, false, true, first, 0},         {first + 1, false, true, first + 1, 1},
        {first + 1, false, true, first + 1, 1}, {first + 2, true, false, first + 1, 1},
        {first + 1, true, true, first + 1, 1},  {first + 2, false, true, first + 2, 2},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.port);
        if (s.listening)
        {
            manager.start();
        }
        else
        {
            manager.stop();
        }
        EXPECT_EQ(manager.setPort(s.port), s.accepted);
        EXPECT_EQ(manager.port(), s.portAfter);
        EXPECT_EQ(port.count(), s.signalCount);
    }
}

TEST(ApiPluginManagerTest, StartAndStopSignalOnlyChangesOfListening)
{
    ApiPluginManager manager;
    QSignalSpy spy(&manager, &ApiPluginManager::listeningChanged);
    manager.stop();
    EXPECT_EQ(spy.count(), 0);
    manager.start();
    manager.start();
    EXPECT_TRUE(manager.isListening());
    manager.stop();
    manager.stop();
    EXPECT_FALSE(manager.isListening());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

TEST(ApiPluginManagerTest, RegisteredPluginsKeepTheirOrderAndData)
{
    ApiPluginManager manager;
    EXPECT_EQ(manager.list().size(), 0);
    for (const char* name : {"b", "a"})
    {
        ApiPluginData data;
        data.name = QLatin1String(name);
        data.token = QStringLiteral("token-") + QLatin1String(name);
        data.approved = true;
        data.programData.hash = "hash";
        manager.append(data);
    }
    ASSERT_EQ(manager.list().size(), 2);
    EXPECT_EQ(manager.list().get(qsizetype(0)).name, QStringLiteral("b"));
    EXPECT_EQ(manager.list().get(1).token, QStringLiteral("token-a"));
    EXPECT_TRUE(manager.list().get(1).approved);
    EXPECT_FALSE(manager.list().get(1).connected);
}

// The shared generator is a Mersenne twister: 624 of its outputs give away its state, and with it
// every later output. Undoes the output tempering of one draw.
quint32 untempered(quint32 y)
{
    y ^= y >> 18;
    y ^= (y << 15) & 0xefc60000u;
    quint32 x = y;
    for (int i = 0; i < 5; ++i)
    {
        x = y ^ ((x << 7) & 0x9d2c5680u);
    }
    y = x;
    for (int i = 0; i < 3; ++i)
    {
        x = y ^ (x >> 11);
    }
    return x;
}

TEST(ApiPluginManagerTest, ATokenCannotBeForetoldFromTheSharedGeneratorsOutputs)
{
    // What any code of the process (room names, upload boundaries) may have drawn and shown.
    std::stringstream state;
    for (int i = 0; i < 624; ++i)
    {
        state << untempered(QRandomGenerator::global()->generate()) << ' ';
    }
    state << 624;
    std::mt19937 twin;
    state >> twin;
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    // A 64-bit draw per letter, its six low bits taken unless they reach past the alphabet.
    QString foretold;
    while (foretold.size() < 64)
    {
        const quint32 low = twin();
        twin();
        if ((low & 63u) < 62u)
        {
            foretold.append(alphabet.at(int(low & 63u)));
        }
    }
    const QString token = ApiPluginManager::generateToken();
    EXPECT_NE(token.toStdString(), foretold.toStdString());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{64}$")).match(token).hasMatch())
        << token.toStdString();
}

TEST(ApiPluginManagerTest, WithoutAHubThereIsNoDownloadManagerToFollow)
{
    ApiPluginManager manager;
    manager.setupDownloadConnections(); // only logs
    EXPECT_EQ(manager.list().size(), 0);
}

class RegistrationTest : public ::testing::Test
{
protected:
    RegistrationTest()
    {
        manager.setPort(0);
        manager.start();
        EXPECT_TRUE(manager.isListening());
    }

    PluginClient client() { return PluginClient(quint16(manager.port())); }

    // Registers over client and returns the token.
    static QString registered(PluginClient& client, const QString& name = QStringLiteral("Lights"))
    {
        const QJsonObject answer =
            client.request("RegisterPlugin", {{"Name", name}, {"Developer", "Stage"}, {"Version", "1.0"}});
        EXPECT_EQ(answer.value("Type").toString(), QStringLiteral("Response"));
        return answer.value("Data").toObject().value("Token").toString();
    }

    void enable(const QString& token)
    {
        ApiPluginList* list = manager.pluginList();
        const QModelIndex row = list->index(int(list->indexOf(token)));
        // As the window does: approve first, then switch on.
        ASSERT_TRUE(list->setData(row, true, int(ApiPluginList::Role::pluginApproved)));
        ASSERT_TRUE(list->setData(row, true, int(ApiPluginList::Role::pluginEnabled)));
    }

    ApiPluginManager manager;
};

TEST_F(RegistrationTest, ARegisteredPluginIsServedOnlyOnceEnabledAndHearsOfItAtOnce)
{
    PluginClient plugin = client();
    EXPECT_EQ(PluginClient::errorOf(plugin.request("RegisterPlugin", {{"Name", ""}})), "InvalidPluginName");
    EXPECT_EQ(manager.list().size(), 0);
    const QJsonObject fresh = plugin.request("GetConnectionStatus");
    EXPECT_FALSE(fresh.value("Data").toObject().value("Established").toBool());
    EXPECT_EQ(PluginClient::errorOf(plugin.request("GetScenes")), "InvalidToken");

    const QString token = registered(plugin);
    ASSERT_EQ(token.size(), 64);
    EXPECT_TRUE(std::all_of(
        token.begin(), token.end(),
        [](QChar c) { return c.isDigit() || (c.toLatin1() >= 'A' && c.toLatin1() <= 'z' && c.isLetter()); }));
    ASSERT_EQ(manager.list().size(), 1);
    const ApiPluginData row = manager.list().get(qsizetype(0));
    EXPECT_EQ(row.developer, QStringLiteral("Stage"));
    EXPECT_EQ(row.apiVersion, QStringLiteral("1.1.0"));
    EXPECT_TRUE(row.connected);
    EXPECT_FALSE(row.approved || row.enabled);
    EXPECT_EQ(PluginClient::errorOf(plugin.request("GetScenes")), "PluginDisabled");
    const QJsonObject status = plugin.request("GetConnectionStatus").value("Data").toObject();
    EXPECT_TRUE(status.value("Established").toBool());
    EXPECT_FALSE(status.value("Enabled").toBool());

    enable(token);
    EXPECT_TRUE(plugin.event("NotifyEnabledChanged").value("Data").toObject().value("Enabled").toBool());
    EXPECT_EQ(plugin.request("GetScenes").value("Type").toString(), QStringLiteral("Response"));

    // Registering again on the same connection replaces the row under a new token.
    const QString again = registered(plugin);
    EXPECT_NE(again, token);
    ASSERT_EQ(manager.list().size(), 1);
    EXPECT_EQ(manager.list().token(0), again);
}

TEST_F(RegistrationTest, EstablishingAConnectionNeedsTheWholeTokenAndTheRegisteredName)
{
    QString token;
    {
        PluginClient first = client();
        token = registered(first);
        first.socket.close();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !manager.list().get(token).connected; }, PluginClient::longWait));
    }
    enable(token);
    PluginClient later = client();
    struct Case
    {
        QString token;
        QString name;
        QString error;
    };
    const Case cases[] = {
        {token.left(63), QStringLiteral("Lights"), QStringLiteral("InvalidToken")},
        {token, QStringLiteral("Other"), QStringLiteral("InvalidToken")},
        {QString(64, u'x'), QStringLiteral("Lights"), QStringLiteral("InvalidToken")},
        {token, QString(), QStringLiteral("InvalidPluginName")},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(PluginClient::errorOf(
                      later.request("EstablishConnection", {{"Token", c.token}, {"Name", c.name}})),
                  c.error);
    }
    const QJsonObject answer = later.request("EstablishConnection", {{"Token", token}, {"Name", "Lights"}});
    EXPECT_TRUE(answer.value("Data").toObject().value("Enabled").toBool());
    EXPECT_EQ(manager.list().get(token).version, QStringLiteral("1.0")); // an empty version keeps it
    EXPECT_TRUE(manager.list().get(token).connected);
    EXPECT_EQ(later.request("GetScenes").value("Type").toString(), QStringLiteral("Response"));
}

TEST_F(RegistrationTest, UnapprovedRegistrationsAreBoundedAndIconsKeptSmall)
{
    PluginClient plugin = client();
    QImage big(1024, 512, QImage::Format_ARGB32);
    big.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    big.save(&buffer, "PNG");
    ApiPluginData approved;
    approved.token = QString(64, u'k');
    approved.name = QStringLiteral("Kept");
    approved.approved = true;
    manager.append(approved);
    for (int i = 0; i < ApiPluginManager::maxUnapprovedPlugins; ++i)
    {
        ApiPluginData stale;
        stale.token = QString(63, u'a') + QChar(u'a' + i);
        stale.name = QStringLiteral("Stale");
        manager.append(stale);
    }
    // A registration of another connection makes room by dropping the oldest unapproved row.
    PluginClient other = client();
    const QString token =
        other.request("RegisterPlugin", {{"Name", "Icon"}, {"Icon", QString::fromLatin1(png.toBase64())}})
            .value("Data")
            .toObject()
            .value("Token")
            .toString();
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(manager.list().size(), 1 + ApiPluginManager::maxUnapprovedPlugins);
    EXPECT_TRUE(manager.list().contains(approved.token));
    EXPECT_FALSE(manager.list().contains(QString(64, u'a')));
    const ApiPluginData row = manager.list().get(token);
    EXPECT_EQ(row.icon.size(), QSize(256, 128));
    EXPECT_TRUE(row.iconId.startsWith(QStringLiteral("api_plugin/icon/")));
}

TEST_F(RegistrationTest, ProgramPathsMustBeRealProgramsAndAChangeIsToldBeforeTheAnswer)
{
    PluginClient plugin = client();
    const QString token = registered(plugin);
    enable(token);
    ASSERT_FALSE(plugin.event("NotifyEnabledChanged").isEmpty());
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("run.sh"));
    const QString plain = dir.filePath(QStringLiteral("notes.txt"));
    for (const QString& path : {program, plain})
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString& bad : {QStringLiteral("run.sh"), plain, dir.filePath(QStringLiteral("missing"))})
    {
        EXPECT_EQ(PluginClient::errorOf(plugin.request("RegisterPluginPath", {{"PluginPath", bad}})),
                  "InvalidPluginPathError")
            << bad.toStdString();
    }
    EXPECT_TRUE(manager.list().get(token).programData.path.isEmpty());

    plugin.received.clear();
    const QJsonObject answer = plugin.request("RegisterPluginPath", {{"PluginPath", program}});
    EXPECT_EQ(answer.value("Type").toString(), QStringLiteral("Response"));
    // The enabled-state event went out first, so it came in first.
    ASSERT_EQ(plugin.count("NotifyEnabledChanged"), 1);
    EXPECT_EQ(manager.list().get(token).programData.hash, fileHash(program, QCryptographicHash::Sha256));
    EXPECT_FALSE(manager.list().get(token).programData.autoStart);
}

TEST_F(RegistrationTest, SubscriptionsOutliveAConnectionAndARemovedRowAnswersInvalidToken)
{
    QString token;
    {
        PluginClient first = client();
        token = registered(first);
        enable(token);
        EXPECT_EQ(first.request("NotifyFrameUpdated", {{"Enabled", true}}).value("Type").toString(),
                  QStringLiteral("Response"));
        first.socket.close();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !manager.list().get(token).connected; }, PluginClient::longWait));
    }
    EXPECT_TRUE(manager.list().eventFlags(token).frameUpdated);
    PluginClient later = client();
    ASSERT_FALSE(later.request("EstablishConnection", {{"Token", token}, {"Name", "Lights"}}).isEmpty());
    manager.notifyFrameUpdated();
    EXPECT_FALSE(later.event("NotifyFrameUpdated").isEmpty());

    // The window removes the row: the plug-in is told nothing and is a stranger from then on.
    ASSERT_TRUE(manager.pluginList()->removeRows(0, 1));
    EXPECT_EQ(PluginClient::errorOf(later.request("GetScenes")), "InvalidToken");
    manager.notifyFrameUpdated();
    EXPECT_TRUE(later.event("NotifyFrameUpdated", 200).isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
