#include "pluginapi/api_plugin_manager.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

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
        data.programHash = "hash";
        manager.append(data);
    }
    ASSERT_EQ(manager.list().size(), 2);
    EXPECT_EQ(manager.list().get(0).name, QStringLiteral("b"));
    EXPECT_EQ(manager.list().get(1).token, QStringLiteral("token-a"));
    EXPECT_TRUE(manager.list().get(1).approved);
    EXPECT_FALSE(manager.list().get(1).connected);
}

TEST(ApiPluginManagerTest, WithoutAHubThereIsNoDownloadManagerToFollow)
{
    ApiPluginManager manager;
    manager.setupDownloadConnections(); // only logs
    EXPECT_EQ(manager.list().size(), 0);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
