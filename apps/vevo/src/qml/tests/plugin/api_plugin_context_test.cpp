// The plug-in window's context over a hub's plug-in manager: writes equal to the current value
// call nothing, the server switch and port, and a launch that tells a connected plug-in instead of
// starting it again.

#include "hub_fixture.hpp"
#include "pluginapi/api_plugin_data.hpp"
#include "pluginapi/api_plugin_list.hpp"
#include "pluginapi/api_plugin_manager.hpp"
#include "qml/plugin/api_plugin_context.hpp"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;
using Qml::ApiPluginContext;

class ApiPluginContextTest : public HubTest
{
protected:
    ApiPluginManager* manager = hub->apiPluginManager();
    ApiPluginContext context{manager};
};

TEST_F(ApiPluginContextTest, WritesAreComparedBeforeTheyReachTheServer)
{
    QSignalSpy port(&context, &ApiPluginContext::portChanged);
    QSignalSpy listening(&context, &ApiPluginContext::listeningChanged);
    context.setPort(context.port());
    context.setListening(false);
    EXPECT_EQ(port.count(), 0);
    EXPECT_EQ(listening.count(), 0);

    // A free port of the machine, so that the start stays on it.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const int free = probe.serverPort();
    probe.close();
    context.setPort(free);
    ASSERT_EQ(port.count(), 1);
    EXPECT_EQ(context.port(), free);

    context.setListening(true);
    ASSERT_TRUE(context.listening());
    ASSERT_EQ(listening.count(), 1);
    context.setListening(true);
    EXPECT_EQ(listening.count(), 1);
    // The port stays while the server listens.
    context.setPort(free == 65535 ? free - 1 : free + 1);
    EXPECT_EQ(context.port(), manager->port());
    EXPECT_TRUE(manager->isListening());

    context.setListening(false);
    EXPECT_FALSE(context.listening());
    ASSERT_EQ(listening.count(), 2);
    EXPECT_FALSE(listening.last().first().toBool());
    EXPECT_EQ(context.list(), manager->pluginList());
    EXPECT_TRUE(context.downloadList());
}

TEST_F(ApiPluginContextTest, ALaunchStartsOnlyAPluginThatIsNotConnected)
{
    // A program that adds one line per run to the file beside it.
    const QString program = environment.home.filePath(QStringLiteral("tool.sh"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho run >> \"$0.runs\"\n");
    script.close();
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ApiPluginData data;
    data.token = QStringLiteral("t");
    data.name = QStringLiteral("tool");
    data.enabled = true;
    data.approved = true;
    data.programData = {false, program, fileHash(program, QCryptographicHash::Sha256)};
    manager->append(data);

    // Connected: told of its button, not started a second time.
    manager->pluginList()->setConnected(data.token, true);
    context.launchPlugin(0);
    manager->pluginList()->setConnected(data.token, false);
    context.launchPlugin(0);
    QFile runs(program + QStringLiteral(".runs"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs.exists() && runs.size() > 0; }, 30000));
    ASSERT_TRUE(runs.open(QIODevice::ReadOnly));
    EXPECT_EQ(runs.readAll(), QByteArray("run\n"));
    context.launchPlugin(5); // no such row: nothing
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
