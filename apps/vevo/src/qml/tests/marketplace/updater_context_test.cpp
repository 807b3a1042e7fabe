#include "online/maintenance_tool.hpp"
#include "qml/update/updater_context.hpp"
#include "settings/settings.hpp"

#include "app_environment.hpp"
#include "standin_fixture.hpp"

#include <QCoreApplication>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace Tavrin::Selvo
{
namespace
{

using Testing::OnlineStandin;
using Testing::ToolFolder;
using Testing::waitUntil;
using Vevo::Qml::UpdaterContext;

TEST(UpdaterContextTest, HistoryPagesAndTheirCurrentPart)
{
    EXPECT_EQ(UpdaterContext::historyUrl(QStringLiteral("http://d/docs/"), QStringLiteral("ja")),
              QStringLiteral("http://d/docs/manual/history/"));
    EXPECT_EQ(UpdaterContext::historyUrl(QStringLiteral("http://d/docs/"), QStringLiteral("en")),
              QStringLiteral("http://d/docs/en/manual/history/"));
    // Korean gets the English page: of the three languages tried, Japanese alone has no folder of
    // its own in the path.
    EXPECT_EQ(UpdaterContext::historyUrl(QStringLiteral("http://d/docs/"), QStringLiteral("ko")),
              QStringLiteral("http://d/docs/en/manual/history/"));

    // The part wanted runs from just after the first macOS heading up to the "<p>Click" that
    // follows, line breaks included. The second heading and its "Click" show that the older entry
    // stays out.
    const QString english =
        QStringLiteral("<h2>Windows</h2><ul><li>w</li></ul><h2>macOS</h2>\n<ul><li>m</li></ul>\n"
                       "<p>Click here</p><h2>macOS</h2><p>old</p><p>Click</p>");
    // A page without the heading or the closing text of the language gives an empty string, not
    // the rest of the page: the English body read as "ja" has a macOS heading but no Japanese
    // closing line.
    const struct
    {
        const char* name;
        QString body;
        const char* language;
        QString fragment;
    } cases[] = {
        {"english page", english, "en", QStringLiteral("\n<ul><li>m</li></ul>\n")},
        {"english page read as Japanese", english, "ja", QString()},
        {"Japanese page", QStringLiteral("<h2>macOS</h2><ul><li>安定</li></ul><p>過去の更新情報は</p>"), "ja",
         QStringLiteral("<ul><li>安定</li></ul>")},
        {"no heading", QStringLiteral("<p>Click</p>"), "en", QString()},
        {"empty body", QString(), "en", QString()},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(UpdaterContext::historyFragment(c.body, QLatin1String(c.language)), c.fragment) << c.name;
    }
}

TEST(UpdaterContextTest, FollowsTheToolAndTheLanguageThroughTheStandins)
{
    Testing::AppEnvironment environment;
    const QJsonObject faults{
        {"faults", QJsonArray{QJsonObject{{"path", "/docs/manual/history/"}, {"status", 500}}}}};
    OnlineStandin standin(faults);
    ASSERT_TRUE(standin.started());
    ToolFolder tool(Testing::toolConfig(standin, QStringLiteral("2.5.1")));
    QNetworkAccessManager network;
    Vevo::Settings settings;
    settings.setLanguageIndex(1); // English
    Vevo::MaintenanceTool manager(&network, nullptr, tool.folder());
    UpdaterContext context(&settings, &manager);
    // Network replies come in only once waitUntil runs the event loop, so spies attached after the
    // constructor still catch the first signals.
    QSignalSpy history(&context, &UpdaterContext::latestChangeHistoryChanged);
    QSignalSpy available(&context, &UpdaterContext::latestVersionAvailableChanged);
    ASSERT_TRUE(waitUntil([&] { return history.count() == 1 && available.count() == 1; }));
    EXPECT_TRUE(context.latestVersionAvailable());
    EXPECT_EQ(context.latestVersion(), QStringLiteral("2.5.2"));
    EXPECT_TRUE(context.latestChangeHistory().contains(QStringLiteral("Stability improvements")));
    // The Windows entry is gone, so what is kept is the cut part and not the whole page.
    EXPECT_FALSE(context.latestChangeHistory().contains(QStringLiteral("Windows fixes")));

    // Japanese asks the other page; its failure empties the history and still tells.
    settings.setLanguageIndex(0);
    ASSERT_TRUE(waitUntil([&] { return history.count() == 2; }));
    EXPECT_TRUE(context.latestChangeHistory().isEmpty());
    QStringList paths;
    for (const QJsonObject& line : standin.accessLog())
    {
        paths.append(line.value(QStringLiteral("path")).toString());
    }
    EXPECT_TRUE(paths.contains(QStringLiteral("/docs/en/manual/history/")));
    EXPECT_TRUE(paths.contains(QStringLiteral("/docs/manual/history/")));
}

// A context that goes while its page is on the way takes the request with it: nothing is left to
// answer into the context's memory later, as the end of a run or a closed window would leave it.
TEST(UpdaterContextTest, AContextThatGoesAbortsTheHistoryRequestUnderWay)
{
    Testing::AppEnvironment environment;
    // The English page is asked for but its answer does not finish, which keeps the request open
    // until the context goes.
    const QJsonObject faults{
        {"faults", QJsonArray{QJsonObject{{"path", "/docs/en/manual/history/"}, {"hang", true}}}}};
    OnlineStandin standin(faults);
    ASSERT_TRUE(standin.started());
    ToolFolder tool(Testing::toolConfig(standin, QStringLiteral("2.5.1")));
    QNetworkAccessManager network;
    Vevo::Settings settings;
    settings.setLanguageIndex(1); // English
    Vevo::MaintenanceTool manager(&network, nullptr, tool.folder());
    const auto asked = [&]
    {
        const QList<QJsonObject> log = standin.accessLog();
        return std::any_of(
            log.begin(), log.end(),
            [](const QJsonObject& line)
            { return line.value(QStringLiteral("path")).toString() == u"/docs/en/manual/history/"; });
    };
    // Qt makes a reply a child of its access manager, so replies not yet deleted are found here.
    // The access manager outlives the context.
    const auto underWay = [&] { return network.findChildren<QNetworkReply*>(); };
    {
        UpdaterContext context(&settings, &manager);
        ASSERT_TRUE(waitUntil(asked));
        ASSERT_FALSE(underWay().isEmpty());
    }
    // A deleteLater only posts an event, and with no event loop running the reply would still be
    // listed. DeferredDelete has to be named, or such events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(underWay().isEmpty());
}

TEST(UpdaterContextTest, WithoutANetworkNothingIsAsked)
{
    // With both pointers null the getters answer with empty values. The cast gives the first null
    // its pointer type.
    UpdaterContext context(static_cast<Vevo::Settings*>(nullptr), nullptr);
    EXPECT_TRUE(context.latestVersion().isEmpty());
    EXPECT_FALSE(context.latestVersionAvailable());
    EXPECT_TRUE(context.latestChangeHistory().isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo
