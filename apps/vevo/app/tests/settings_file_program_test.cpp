// The program's settings files at the edges of a run: a termination signal while the start is still
// on its splash.
#include "program_home.hpp"
#include "x_display.hpp"

#include <QFile>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <csignal>

using namespace programtest;

namespace
{

// Appends a group of many keys to the home's settings.ini, so that reading it takes the start a
// while, as a large settings file on a slow disk does.
bool makeTheSettingsLarge(const Home& home)
{
    QFile file(home.appData() + "/settings.ini");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray padding = "\n[Padding]\n";
    for (int i = 0; i < 200000; ++i)
        padding += "key" + QByteArray::number(i) + "=" + QByteArray(80, 'x') + "\n";
    return file.write(padding) == padding.size();
}

} // namespace

// A desktop logging out while the start still reads its settings behind the splash: the run ends as
// a quit does, with 0, no crash marker and every setting kept.
TEST(SettingsFileProgram, SigtermWhileTheStartIsOnItsSplashEndsTheRunInOrder)
{
    Home home;
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    ASSERT_TRUE(home.prepare());
    {
        QSettings ini(home.appData() + "/settings.ini", QSettings::IniFormat);
        ini.setValue("port", 4711);
    }
    ASSERT_TRUE(makeTheSettingsLarge(home));
    auto process = home.start();
    ASSERT_TRUE(waitFor(
        [&] {
            return !display.windowsOf(process->processId()).isEmpty() ||
                   process->state() == QProcess::NotRunning;
        },
        60000));
    ASSERT_EQ(process->state(), QProcess::Running) << home.log().toStdString();
    for (auto window : display.windowsOf(process->processId()))
        ASSERT_FALSE(isSceneTitle(display.title(window))) << "the start was over before the signal";
    ASSERT_GT(process->processId(), 0); // 0 once it ended: kill(0) would reach the whole group
    ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
    ASSERT_TRUE(process->waitForFinished(60000));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0) << home.log().toStdString();
    EXPECT_FALSE(QFile::exists(home.lockFile()));
    EXPECT_TRUE(home.log().contains("Close Application: 0")) << home.log().toStdString();
    const QSettings kept(home.appData() + "/settings.ini", QSettings::IniFormat);
    EXPECT_EQ(kept.value("port").toInt(), 4711);
    EXPECT_EQ(kept.value("Padding/key199999").toString(), QString(80, u'x'));
    stop(*process);
}
