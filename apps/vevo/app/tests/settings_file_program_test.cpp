// The program's settings files at the edges of a run: a termination signal while the start is still
// on its splash, an exception that escapes the start, and a windows' settings file of random bytes.
#include "program_home.hpp"
#include "x_display.hpp"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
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

// Pixels of the window's top right corner, where the message area shows, drawn in the colour of
// failures.
int failureColouredPixelsTopRight(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < std::min(picture.height(), 140); ++y)
    {
        for (int x = std::max(0, picture.width() - 700); x < picture.width(); ++x)
        {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - 0xff) + std::abs(c.green() - 0x6b) + std::abs(c.blue() - 0x6b) < 40)
                ++count;
        }
    }
    return count;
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

// An exception that escapes the start (here the sign-in service cannot be made) ends it with 2, and
// the next start begins with the defaults; the user's settings are moved aside whole, not deleted.
TEST(SettingsFileProgram, AnExceptionEscapingTheStartKeepsTheSettingsAside)
{
    Home home;
    ASSERT_TRUE(home.prepare());
    {
        QSettings ini(home.appData() + "/settings.ini", QSettings::IniFormat);
        ini.setValue("port", 4711);
        ini.setValue("language", "en");
    }
    const QString earlierCopy = home.appData() + "/settings.ini.reset";
    ASSERT_TRUE(QFile::copy(home.appData() + "/settings.ini", earlierCopy));
    const QByteArray earlier = readAll(earlierCopy).toUtf8();

    QProcess probe;
    probe.setProcessEnvironment(home.environment());
    probe.start(VEVO_THROWING_START_PROBE);
    ASSERT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 2) << probe.readAllStandardError().toStdString();
    EXPECT_TRUE(home.log().contains("the sign-in service could not be made")) << home.log().toStdString();

    EXPECT_FALSE(QFile::exists(home.appData() + "/settings.ini"));
    // Beside the copy of an earlier run, which stays as it was.
    EXPECT_EQ(readAll(earlierCopy).toUtf8(), earlier);
    const QString copy = home.appData() + "/settings.ini.reset.2";
    const QSettings kept(copy, QSettings::IniFormat);
    EXPECT_EQ(kept.value("port").toInt(), 4711) << readAll(copy).toStdString();
    EXPECT_EQ(kept.value("language").toString(), "en");
    EXPECT_FALSE(kept.value("Online/onlineServiceUrl").toString().isEmpty());
    EXPECT_TRUE(home.log().contains("the settings are kept as " + copy)) << home.log().toStdString();
}

// The windows' own settings file replaced by random bytes: the start keeps them aside, the first
// window says so, and the window's place is stored again at the close.
TEST(SettingsFileProgram, AWindowsSettingsFileOfRandomBytesIsKeptAsideToldAndWrittenAgain)
{
    Home home;
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    QByteArray random;
    QRandomGenerator generator(105);
    for (int i = 0; i < 8192; ++i)
        random.append(char(generator.bounded(256)));
    const QString file = home.path("config/Tavrin/selvo VEVO.ini");
    QDir().mkpath(home.path("config/Tavrin"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(random), random.size());
    }

    auto process = home.start();
    const auto window = waitForWindow(display, *process);
    ASSERT_NE(window, 0u) << home.log().toStdString();
    QFile copy(file + ".damaged");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), random);
    // The message of the start stays until it is closed.
    EXPECT_TRUE(waitFor([&] { return failureColouredPixelsTopRight(display.grab(window)) > 50; }, 15000));

    display.requestClose(window);
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitCode(), 0);
    const QSettings stored(file, QSettings::IniFormat);
    EXPECT_EQ(stored.status(), QSettings::NoError);
    EXPECT_TRUE(stored.contains("mainWindow/x")) << readAll(file).toStdString();
    EXPECT_EQ(QDir(home.path("config/Tavrin")).entryList({"selvo VEVO.ini.damaged*"}, QDir::Files).size(), 1);
    stop(*process);
}
