// The program's settings files at the edges of a run: a termination signal while the start is still
// on its splash, an exception that escapes the start, and a windows' settings file of random bytes or
// a folder in its place.
#include "program_home.hpp"
#include "x_display.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>

#include <gtest/gtest.h>

#include <csignal>

using namespace programtest;

namespace
{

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

// A desktop logging out while the start still waits behind its splash: here for the keychain,
// which the start asks for the settings' secrets and the saved sign-in, and whose daemon holds its
// answers until the run has ended. The run ends as a quit does, with 0, no crash marker and every
// setting kept.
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
    home.session->holdKeyring(true);
    auto process = home.start();
    ASSERT_TRUE(waitFor(
        [&] {
            return !display.windowsOf(process->processId()).isEmpty() ||
                   process->state() == QProcess::NotRunning;
        },
        60000));
    ASSERT_EQ(process->state(), QProcess::Running) << home.log().toStdString();
    for (auto window : display.windowsOf(process->processId()))
    {
        const QString title = display.title(window);
        ASSERT_FALSE(isSceneTitle(title) || title == "Sign in") << "the start was over before the signal";
    }
    ASSERT_GT(process->processId(), 0); // 0 once it ended: kill(0) would reach the whole group
    ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
    ASSERT_TRUE(process->waitForFinished(60000));
    home.session->holdKeyring(false);
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0) << home.log().toStdString();
    EXPECT_FALSE(QFile::exists(home.lockFile()));
    EXPECT_TRUE(home.log().contains("Close Application: 0")) << home.log().toStdString();
    const QSettings kept(home.appData() + "/settings.ini", QSettings::IniFormat);
    EXPECT_EQ(kept.value("port").toInt(), 4711);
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

    // A second failed start in a row begins on the defaults and names the copy of the user's
    // settings; it fails before anything changed them, so it leaves no copy of those defaults, and
    // the copy that the next start names is still the user's.
    QProcess again;
    again.setProcessEnvironment(home.environment());
    again.start(VEVO_THROWING_START_PROBE);
    ASSERT_TRUE(again.waitForFinished(60000));
    EXPECT_EQ(again.exitCode(), 2) << again.readAllStandardError().toStdString();
    EXPECT_TRUE(home.log().contains("the settings of a run that ended with an error are kept as " + copy))
        << home.log().toStdString();
    EXPECT_TRUE(home.log().contains("it held only the defaults of this run")) << home.log().toStdString();
    EXPECT_FALSE(QFile::exists(home.appData() + "/settings.ini"));
    EXPECT_EQ(QDir(home.appData()).entryList({"settings.ini*"}, QDir::Files),
              (QStringList{"settings.ini.reset", "settings.ini.reset.2"}));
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
    EXPECT_TRUE(waitFor([&] { return failureColouredPixelsTopRight(display.shown(window)) > 50; }, 15000));

    display.requestClose(window);
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitCode(), 0);
    const QSettings stored(file, QSettings::IniFormat);
    EXPECT_EQ(stored.status(), QSettings::NoError);
    EXPECT_TRUE(stored.contains("mainWindow/x")) << readAll(file).toStdString();
    // Only the windows' own groups are written afresh, none that QSettings made of the random bytes.
    for (const QString& group : stored.childGroups())
        EXPECT_TRUE(group.endsWith("Window") || group == "lipSync" || group == "parameterWindowPopup")
            << group.toStdString();
    EXPECT_FALSE(home.log().contains("Empty key passed")) << home.log().toStdString();
    EXPECT_EQ(QDir(home.path("config/Tavrin")).entryList({"selvo VEVO.ini.damaged*"}, QDir::Files).size(), 1);
    stop(*process);
}

// The windows' own settings file a folder (as a sync tool or a mistyped command leaves it): the start
// moves it aside as it is and says so, and a window dragged to another place then is stored in a
// file made afresh, which outlives a run killed outright.
TEST(SettingsFileProgram, AWindowsSettingsFolderIsMovedAsideAndADraggedWindowOutlivesAKill)
{
    Home home;
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    const QString file = home.path("config/Tavrin/selvo VEVO.ini");
    ASSERT_TRUE(QDir().mkpath(file));
    {
        QFile kept(file + "/kept.txt");
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        ASSERT_EQ(kept.write("mine"), 4);
    }

    auto process = home.start();
    const auto window = waitForWindow(display, *process);
    ASSERT_NE(window, 0u) << home.log().toStdString();
    EXPECT_EQ(readAll(file + ".damaged/kept.txt"), "mine");
    EXPECT_TRUE(home.log().contains("The damaged windows' settings are kept as " + file + ".damaged"))
        << home.log().toStdString();
    EXPECT_TRUE(waitFor([&] { return failureColouredPixelsTopRight(display.shown(window)) > 50; }, 15000));

    ASSERT_TRUE(xdotool({"windowmove", QString::number(window), "210", "150"}));
    const auto stored = [&]
    {
        const QSettings windows(file, QSettings::IniFormat);
        return QFileInfo(file).isFile() && windows.value("mainWindow/x").toInt() == 210 &&
               windows.value("mainWindow/y").toInt() == 150;
    };
    EXPECT_TRUE(waitFor(stored, windowPatienceMs)) << readAll(file).toStdString();
    ASSERT_GT(process->processId(), 0); // 0 once it ended: kill(0) would reach the whole group
    ::kill(static_cast<pid_t>(process->processId()), SIGKILL);
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_TRUE(stored()) << readAll(file).toStdString();
    stop(*process);
}
