// The sample plug-in, an outside program on Python's websockets, against the hub's plug-in server
// with the sample character: registration, approval in the list, frame events, held parameter
// values, a move, and the stored token after a restart.

#include "hub_fixture.hpp"
#include "pluginapi/api_plugin_manager_p.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"
#include "scene/scene.hpp"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>

#include <chrono>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;
using Role = ApiPluginList::Role;

constexpr int longWait = 60000;

class SamplePluginTest : public HubTest
{
protected:
    SamplePluginTest()
    {
        // The frame ticks that the hub's window would drive.
        QObject::connect(&ticks, &QTimer::timeout,
                         [this]
                         {
                             if (hub)
                             {
                                 hub->update(std::chrono::steady_clock::now());
                             }
                         });
        ticks.start(16);
    }

    // Started as the tour says, the script itself, while the first python3 on the PATH is one
    // without the system's packages (as a pyenv or virtual environment one is): the script must
    // still find the interpreter that has websockets.
    void startPlugin(quint16 port)
    {
        const QString bin = environment.home.filePath(QStringLiteral("other-python"));
        QDir().mkpath(bin);
        QFile python(bin + QStringLiteral("/python3"));
        ASSERT_TRUE(python.open(QIODevice::WriteOnly));
        python.write(QByteArrayLiteral("#!/bin/sh\nexec " VEVO_PYTHON " -S \"$@\"\n"));
        python.close();
        python.setPermissions(python.permissions() | QFileDevice::ExeOwner);
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("PATH"), bin + u':' + variables.value(QStringLiteral("PATH")));
        plugin.setProcessEnvironment(variables);
        plugin.setProgram(QStringLiteral(VEVO_SAMPLE_PLUGIN));
        plugin.setArguments({QStringLiteral("-l"), QStringLiteral("-p"), QString::number(port),
                             QStringLiteral("--token-file"), tokenFile});
        plugin.start();
    }

    // The line that starts with word, once the plug-in printed it; empty when it ended first.
    QString line(const QString& word)
    {
        QString found;
        // The check below says what was missing.
        static_cast<void>(QTest::qWaitFor(
            [&]
            {
                output += QString::fromUtf8(plugin.readAllStandardOutput());
                for (const QString& l : output.split(u'\n', Qt::SkipEmptyParts))
                {
                    if (l == word || l.startsWith(word + u' '))
                    {
                        found = l;
                        return true;
                    }
                }
                return plugin.state() == QProcess::NotRunning;
            },
            longWait));
        EXPECT_FALSE(found.isEmpty()) << word.toStdString() << " not in: " << output.toStdString()
                                      << plugin.readAllStandardError().toStdString();
        return found;
    }

    void finish()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return plugin.state() == QProcess::NotRunning; }, longWait));
        EXPECT_EQ(plugin.exitCode(), 0) << plugin.readAllStandardError().toStdString();
        output.clear();
    }

    ~SamplePluginTest() override
    {
        if (plugin.state() != QProcess::NotRunning)
        {
            plugin.kill();
            plugin.waitForFinished(5000);
        }
    }

    QTimer ticks;
    QProcess plugin;
    QString output;
    QString tokenFile = environment.home.filePath(QStringLiteral("plugin.token"));
};

TEST_F(SamplePluginTest, RegistersIsEnabledFollowsFramesHoldsValuesMovesAndComesBackWithItsToken)
{
    // Whatever is logged on the way, a plug-in's token is never among it.
    vevo::testsupport::LogCapture log;
    Scene* scene = hub->addScene();
    Model* model = scene->addModel(sampleUrl()).value();
    ASSERT_TRUE(model);
    ApiPluginManager* manager = hub->apiPluginManager();
    manager->setPort(0);
    manager->start();
    ASSERT_TRUE(manager->isListening());
    startPlugin(quint16(manager->port()));

    // The token reaches the token file alone, never the plug-in's output.
    EXPECT_EQ(line(QStringLiteral("registered")), QStringLiteral("registered"));
    QFile kept(tokenFile);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QString token = QString::fromUtf8(kept.readAll());
    ASSERT_EQ(token.size(), 64);
    EXPECT_EQ(kept.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    EXPECT_FALSE(output.contains(token));
    line(QStringLiteral("disabled"));
    // The window's first switching on: approve, then enable.
    ApiPluginList* list = manager->pluginList();
    const QModelIndex row = list->index(int(list->indexOf(token)));
    ASSERT_TRUE(list->setData(row, true, int(Role::pluginApproved)));
    ASSERT_TRUE(list->setData(row, true, int(Role::pluginEnabled)));
    line(QStringLiteral("enabled"));
    EXPECT_EQ(line(QStringLiteral("frames")), QStringLiteral("frames 3"));

    const QStringList set = line(QStringLiteral("set")).split(u' ');
    ASSERT_EQ(set.size(), 3);
    ControlParameter* parameter = model->controlParameter(set.at(1), ControlParameter::ModelParameter);
    ASSERT_TRUE(parameter);
    const float held = set.at(2).toFloat();
    ASSERT_NE(parameter->defaultValue(), held);
    // Applied by the next frames, and let go of about half a second after the plug-in stopped
    // sending it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(parameter->value() - held) < 1e-3f; }, longWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(parameter->value() - held) > 1e-3f; }, longWait));
    line(QStringLiteral("moved"));
    EXPECT_NEAR(manager->host().modelInfo(model).positionX, 0.5f, 1e-3f);
    line(QStringLiteral("done"));
    finish();

    // The next run knows the plug-in by the token it kept.
    hub.reset();
    auto store = std::make_unique<MemorySecretStore>();
    store->entries = *secretEntries;
    hub = std::make_unique<VevoCore>(&network, std::move(store));
    Scene* again = hub->addScene();
    ASSERT_TRUE(again->addModel(sampleUrl()).has_value());
    manager = hub->apiPluginManager();
    ASSERT_TRUE(manager->isListening()); // it was listening when the last run ended
    ASSERT_TRUE(manager->list().contains(token));
    startPlugin(quint16(manager->port()));
    line(QStringLiteral("established"));
    EXPECT_EQ(line(QStringLiteral("frames")), QStringLiteral("frames 3"));
    line(QStringLiteral("done"));
    finish();
    hub.reset();
    for (const QString& text : log.all())
    {
        EXPECT_FALSE(text.contains(token)) << text.toStdString();
    }
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
