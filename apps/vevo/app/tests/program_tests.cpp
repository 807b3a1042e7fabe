// The program as its users start it: under a display, with a home of its own.
#include "program_home.hpp"
#include "x_display.hpp"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMatrix4x4>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QVector2D>
#include <QVector3D>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include <unistd.h>

namespace
{

using namespace programtest;

constexpr const char* version = "2.5.1-for Vantor 5.3 beta3_1";

} // namespace

TEST(Program, VersionHelpAndUnknownOptionsEndBeforeAnythingIsWritten)
{
    Home home;
    QString out;
    EXPECT_EQ(home.run({"--version"}, &out), 0);
    EXPECT_TRUE(out.contains(version)) << out.toStdString();
    EXPECT_EQ(home.run({"--help"}, &out), 0);
    EXPECT_TRUE(out.contains("--screenshot")) << out.toStdString();
    EXPECT_EQ(home.run({"--bogus"}), 1);
    EXPECT_FALSE(QFile::exists(home.appData() + "/log/log.txt"));
    EXPECT_FALSE(QFile::exists(home.lockFile()));
}

TEST(Program, TheFirstStartSignsInThroughTheSignInWindowAndLeavesNoSecretOutsideTheKeyring)
{
    // The demo account was typed into the sign-in window of the run's first start; every other
    // start in this file is silent, from a copy of that keyring and web profile.
    const auto& fixture = signedIn();
    ASSERT_TRUE(fixture.error.isEmpty()) << fixture.error.toStdString();
    EXPECT_TRUE(fixture.home.log().contains("Close Application: 0"));
    ASSERT_TRUE(QDir(fixture.home.keyrings()).exists());
    QProcess grep;
    grep.start("grep", {"-rl", "-e", demoPassword, "-e", "access_token", "-e", "refresh_token", "-e",
                        "id_token", fixture.home.appData(), fixture.home.path("config")});
    ASSERT_TRUE(grep.waitForFinished(60000));
    EXPECT_EQ(grep.readAllStandardOutput(), QByteArray());
    EXPECT_TRUE(QFile::exists(fixture.home.appData() + "/settings.ini"));
}

TEST(Program, TheFirstStartShowsTheLivingCharacterASecondStartEndsWith4AndClosingTheWindowWith0)
{
    Home home;
    for (const char* stale : {"qmlcache-2.4.0", "qmlcachex", "QMLcache-old", "qmlcache-2.5.1"})
        ASSERT_TRUE(QDir().mkpath(home.cache() + "/" + stale));
    XDisplay display;
    ASSERT_TRUE(display.isOpen());

    auto first = home.start();
    const auto window = waitForWindow(display, *first);
    ASSERT_NE(window, 0u) << home.log().toStdString();
    EXPECT_TRUE(QFile::exists(home.lockFile()));
    EXPECT_FALSE(QDir(home.cache() + "/qmlcache-2.4.0").exists());
    EXPECT_FALSE(QDir(home.cache() + "/qmlcachex").exists());
    EXPECT_TRUE(QDir(home.cache() + "/QMLcache-old").exists());
    EXPECT_TRUE(QDir(home.cache() + "/qmlcache-2.5.1").exists());

    {
        // The second start says why it ends: in a box for someone who started it from a launcher,
        // on its error output and in the log; it is the same data folder whatever temporary folder
        // the second start has. Closed with Return, the box ends the start.
        QDir().mkpath(home.path("tmp2"));
        auto second = home.start({}, home.path("tmp2"));
        xcb_window_t box = 0;
        ASSERT_TRUE(waitFor(
            [&]
            {
                const auto windows = display.windowsOf(second->processId());
                box = windows.isEmpty() ? 0 : windows.first();
                return box != 0 || second->state() == QProcess::NotRunning;
            },
            30000));
        ASSERT_NE(box, 0u) << "no box; exit code " << second->exitCode();
        EXPECT_EQ(display.title(box), QStringLiteral("selvo VEVO"));
        EXPECT_TRUE(second->state() == QProcess::Running);
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", QString::number(box)}));
        ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "Return"}));
        ASSERT_TRUE(second->waitForFinished(windowPatienceMs));
        EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second->exitCode(), 4);
        const QString error = QString::fromUtf8(second->readAllStandardError());
        EXPECT_TRUE(error.contains(QRegularExpression("\\[warning\\].* already running!")))
            << error.toStdString();
        EXPECT_TRUE(home.log().contains(QRegularExpression("\\[warning\\].* already running!")))
            << home.log().toStdString();
    }
    EXPECT_TRUE(QFile::exists(home.lockFile()));

    // The idle motion moves the character between two frames.
    QImage before;
    QImage after;
    ASSERT_TRUE(waitFor(
        [&]
        {
            before = display.grab(window);
            return characterPixels(before) > 500;
        },
        windowPatienceMs))
        << characterPixels(before);
    // A grab between an expose and the next frame sees the bare window: only a picture with the
    // character in it counts as the next frame.
    waitFor(
        [&]
        {
            after = display.grab(window);
            return characterPixels(after) > 500 && changedPixels(before, after) > 50;
        },
        5000);
    EXPECT_GT(characterPixels(after), 500);
    EXPECT_GT(changedPixels(before, after), 50);

    display.requestClose(window);
    ASSERT_TRUE(first->waitForFinished(20000));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(home.lockFile()));
    const auto log = home.log();
    EXPECT_TRUE(log.contains("Close Application: 0")) << log.toStdString();
    const auto ini = home.settingsIni();
    EXPECT_TRUE(ini.contains("port=54321")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("resetModelKey=Esc"));
    EXPECT_TRUE(ini.contains("[Model_0]") || ini.contains("Model_0\\")) << ini.toStdString();
    EXPECT_FALSE(ini.contains(
        QRegularExpression("(?i)^(password|loginData|token)=.+$", QRegularExpression::MultilineOption)))
        << ini.toStdString();
    stop(*first);
}

TEST(Program, AKilledRunLeavesItsLockAndTheNextStartStillComesUp)
{
    Home home;
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    auto first = home.start();
    ASSERT_NE(waitForWindow(display, *first), 0u);
    ASSERT_GT(first->processId(), 0); // 0 once it ended: kill(0) would reach the whole group
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    first->waitForFinished();
    EXPECT_TRUE(QFile::exists(home.lockFile()));

    auto second = home.start();
    const auto window = waitForWindow(display, *second);
    ASSERT_NE(window, 0u) << home.log().toStdString();
    display.requestClose(window);
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(home.lockFile()));
    stop(*second);
}

TEST(Program, TheScriptFriendlyRunWritesAPictureOfTheFirstWindowAndEndsWith0)
{
    Home home;
    const auto picture = home.path("first.png");
    EXPECT_EQ(home.run({"--screenshot", picture, "--quit-after", "3000"}, nullptr, 40000), 0)
        << home.log().toStdString();
    QImage image(picture);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(characterPixels(image.convertToFormat(QImage::Format_RGB32)), 500);
    EXPECT_FALSE(QFile::exists(home.lockFile()));
}

// The first frame comes before the window's device is ready and the first start makes the user
// folders: neither is a failure to report, and a later start finds every folder in place.
TEST(Program, ANormalStartReportsNoFailedDrawAndALaterOneNoMissingFolder)
{
    Home home;
    const QStringList arguments{"--screenshot", home.path("shot.png"), "--quit-after", "2000"};
    ASSERT_EQ(home.run(arguments, nullptr, 40000), 0) << home.log().toStdString();
    const QString first = home.log();
    ASSERT_EQ(home.run(arguments, nullptr, 40000), 0) << home.log().toStdString();
    const QString later = home.log().mid(first.size());
    EXPECT_TRUE(later.contains("Close Application: 0")) << later.toStdString();
    for (const QString& run : {first, later})
        EXPECT_FALSE(run.contains("draw failed")) << run.toStdString();
    EXPECT_FALSE(later.contains("dir not found")) << later.toStdString();
}

// On a software rasteriser every window draws from the GUI thread: the program chooses Qt Quick's
// basic loop, says so once, and no render thread comes; a loop the user set wins.
TEST(Program, OnASoftwareRasteriserNoRenderThreadDrawsUnlessTheUserChoseTheThreadedLoop)
{
    const QByteArray userSetting = qgetenv("QSG_RENDER_LOOP");
    const auto renderThreads = [](qint64 pid)
    {
        int count = 0;
        for (const QString& task :
             QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            count += readAll(QStringLiteral("/proc/%1/task/%2/comm").arg(pid).arg(task))
                         .startsWith("QSGRenderThread");
        return count;
    };
    for (const char* userLoop : {"threaded", ""})
    {
        SCOPED_TRACE(userLoop);
        Home home;
        if (*userLoop)
            qputenv("QSG_RENDER_LOOP", userLoop);
        else
            qunsetenv("QSG_RENDER_LOOP");
        auto process = home.start({"--screenshot", home.path("shot.png"), "--quit-after", "3000"});
        int seen = 0;
        QElapsedTimer clock;
        clock.start();
        while (!process->waitForFinished(200) && clock.elapsed() < 60000)
            seen = std::max(seen, renderThreads(process->processId()));
        if (userSetting.isNull())
            qunsetenv("QSG_RENDER_LOOP");
        else
            qputenv("QSG_RENDER_LOOP", userSetting);
        ASSERT_EQ(process->state(), QProcess::NotRunning);
        EXPECT_EQ(process->exitCode(), 0);
        const QString log = home.log();
        EXPECT_EQ(log.count(QStringLiteral("Qt Quick render loop:")), 1) << log.toStdString();
        if (*userLoop)
        {
            EXPECT_TRUE(
                log.contains(QStringLiteral("Qt Quick render loop: threaded (set in QSG_RENDER_LOOP)")))
                << log.toStdString();
            EXPECT_GT(seen, 0);
            continue;
        }
        if (!log.contains(QStringLiteral("is a software rasteriser")))
            GTEST_SKIP() << "the display's OpenGL renderer is no software rasteriser";
        EXPECT_TRUE(log.contains(QStringLiteral("Qt Quick render loop: basic (the OpenGL renderer \"")))
            << log.toStdString();
        EXPECT_EQ(seen, 0);
    }
}

TEST(Program, AnExceptionEscapingAnEventHandlerEndsTheProcessWithAFatalMessageThatReachesTheLog)
{
    QTemporaryDir folder;
    QProcess probe;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    probe.setProcessEnvironment(env);
    probe.start(VEVO_FATAL_PROBE, {folder.path()});
    ASSERT_TRUE(probe.waitForFinished(20000));
    EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit);
    const QString expected = "Error boom sending event St13runtime_error to object probe timer (";
    EXPECT_TRUE(QString::fromUtf8(probe.readAllStandardError()).contains(expected));
    EXPECT_TRUE(readAll(folder.filePath("log/log.txt")).contains(expected))
        << readAll(folder.filePath("log/log.txt")).toStdString();
}

// A key stored for the sample character's "Smile" in its live settings switches the expression
// from the keyboard while the window has focus: press and release leave it on (the toggle is on
// by default), and the scene snapshot written at the close names it active.
TEST(Program, AStoredKeySwitchesTheSmileExpressionFromTheKeyboard)
{
    Home home;
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    // The first run seeds the user's sample folder and writes the character's live settings.
    {
        auto first = home.start();
        const auto window = waitForWindow(display, *first);
        ASSERT_NE(window, 0u) << home.log().toStdString();
        display.requestClose(window);
        ASSERT_TRUE(first->waitForFinished(20000));
    }
    QString documentPath;
    QDirIterator files(home.path("data"), {"*.vevo.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext() && documentPath.isEmpty())
        documentPath = files.next();
    ASSERT_FALSE(documentPath.isEmpty());
    QFile document(documentPath);
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(document.readAll()).object();
    document.close();
    ASSERT_FALSE(root.isEmpty());
    root.insert("expressions", QJsonArray{QJsonObject{{"fileKey", "expressions/Smile.exp3.json"},
                                                      {"name", "Smile"},
                                                      {"shortcut", "F9"},
                                                      {"backgroundEnabled", true},
                                                      {"shortcutToggle", true}}});
    ASSERT_TRUE(document.open(QIODevice::WriteOnly | QIODevice::Truncate));
    document.write(QJsonDocument(root).toJson());
    document.close();

    auto second = home.start();
    const auto window = waitForWindow(display, *second);
    ASSERT_NE(window, 0u) << home.log().toStdString();
    QImage shown;
    ASSERT_TRUE(waitFor(
        [&]
        {
            shown = display.grab(window);
            return characterPixels(shown) > 500;
        },
        windowPatienceMs));
    const QString id = QString::number(window);
    ASSERT_EQ(QProcess::execute("xdotool", {"windowfocus", "--sync", id}), 0);
    ASSERT_EQ(QProcess::execute("xdotool", {"key", "--window", "0", "F9"}), 0);
    // The cheek blush of the smile shows.
    waitFor(
        [&]
        {
            const QImage now = display.grab(window);
            return changedPixels(shown, now) > 50;
        },
        5000);
    display.requestClose(window);
    ASSERT_TRUE(second->waitForFinished(20000));
    QSettings ini(home.appData() + "/settings.ini", QSettings::IniFormat);
    const QStringList keys = ini.allKeys().filter("actExpIndices");
    QStringList active;
    for (const QString& key : keys)
    {
        if (key.endsWith("expIndex"))
            active << ini.value(key).toString();
    }
    EXPECT_EQ(active, QStringList{"0"}) << keys.join(", ").toStdString() << home.settingsIni().toStdString();
    stop(*second);
}

TEST(Program, AnEffectOfThreeTargetsStoredAtShutdownComesBackAtTheNextStartUnchanged)
{
    Home home;
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    const auto runToTheWindowAndClose = [&]
    {
        auto process = home.start();
        const auto window = waitForWindow(display, *process);
        ASSERT_NE(window, 0u) << home.log().toStdString();
        display.requestClose(window);
        ASSERT_TRUE(process->waitForFinished(20000));
        EXPECT_EQ(process->exitCode(), 0);
    };
    runToTheWindowAndClose();

    const auto values = [](std::initializer_list<std::pair<const char*, QJsonValue>> list)
    {
        QJsonObject object;
        for (const auto& [key, value] : list)
            object.insert(key, value);
        return object;
    };
    const QJsonObject colorize{{"id", "Colorize"},
                               {"value", values({{"blendMode", "Colorize"}, {"color", "#80ff0000"}})}};
    const QJsonObject blendColor{{"id", "BlendColor"},
                                 {"value", values({{"blendMode", "Mix"}, {"opacity", 0.5}})}};
    const QJsonObject brightness{{"id", "Brightness"},
                                 {"value", values({{"brightness", 0.25}, {"contrast", 0}})}};
    const QJsonObject saturation{{"id", "Saturation"}, {"value", values({{"saturation", 1.5}})}};
    // A layer saved switched off must come back off.
    const QJsonObject mosaic{{"enabled", false}, {"id", "Mosaic"}, {"value", values({{"divide", 12}})}};
    const QJsonObject binary{{"enabled", true}, {"id", "Binary"}, {"value", values({{"threshold", 0.25}})}};
    const QJsonObject effect{
        {"major", 2},
        {"minor", 1},
        {"type", "selvo VEVO Effect"},
        {"background", QJsonObject{{"colorCorrection", QJsonArray{colorize, brightness, saturation}}}},
        {"model", QJsonObject{{"shaderEffect", QJsonArray{mosaic, binary}}}},
        {"overall", QJsonObject{{"colorCorrection", QJsonArray{blendColor, brightness, saturation}},
                                {"shaderEffect", QJsonArray{binary}}}}};
    {
        QSettings ini(home.appData() + "/settings.ini", QSettings::IniFormat);
        ASSERT_TRUE(ini.contains("lastEffect")) << home.settingsIni().toStdString();
        ini.setValue("lastEffect", effect);
    }

    runToTheWindowAndClose();
    QSettings ini(home.appData() + "/settings.ini", QSettings::IniFormat);
    const QJsonObject stored = ini.value("lastEffect").toJsonObject();
    EXPECT_EQ(stored, effect) << QJsonDocument(stored).toJson().toStdString() << home.log().toStdString();
}

// The scene of two characters, a picture attached to the second one's cheek, a colour background
// and an effect is stored when the program ends and shown again at the next start. A scene file of
// the user's scene folder binds its key from the start: the key applies that file to the current
// scene (the log names it), and the quit stores the applied scene.
TEST(Program, TheStoredSceneComesBackAfterAQuitAndAStartAndASceneFilesKeyAppliesIt)
{
    Home home;
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    const auto runToTheWindow = [&](const std::function<void(xcb_window_t)>& whileShown)
    { runToTheWindowAndClose(home, display, whileShown); };
    // The first run seeds the user folders and stores the sample character's scene.
    runToTheWindow([](xcb_window_t) {});

    const QString picture = home.path("pin.png");
    QImage pin(16, 16, QImage::Format_ARGB32);
    pin.fill(Qt::red);
    ASSERT_TRUE(pin.save(picture));
    const QColor background(40, 160, 90);
    const QJsonObject colorize{{"id", "Colorize"},
                               {"value", QJsonObject{{"blendMode", "Colorize"}, {"color", "#80ff0000"}}}};
    const QJsonObject brightness{{"id", "Brightness"},
                                 {"value", QJsonObject{{"brightness", 0.25}, {"contrast", 0}}}};
    const QJsonObject saturation{{"id", "Saturation"}, {"value", QJsonObject{{"saturation", 1.5}}}};
    const QJsonObject effect{
        {"major", 2},
        {"minor", 1},
        {"type", "selvo VEVO Effect"},
        {"background", QJsonObject{{"colorCorrection", QJsonArray{colorize, brightness, saturation}}}}};
    {
        QSettings ini(home.appData() + "/settings.ini", QSettings::IniFormat);
        const QStringList first = ini.allKeys().filter(QRegularExpression("^Model_0/"));
        ASSERT_FALSE(first.isEmpty()) << home.settingsIni().toStdString();
        for (const QString& key : first)
            ini.setValue(QString(key).replace(0, 7, "Model_1"), ini.value(key));
        ini.setValue("Model_1/order", 1);
        ini.setValue("Item_0/path", picture);
        ini.setValue("Item_0/matrix", QMatrix4x4());
        ini.setValue("Item_0/order", 2);
        // Both characters are the one file: the picture goes to the last character of that file.
        ini.setValue("Item_0/modelIndex", 1);
        ini.setValue("Item_0/drawableId", "Cheek");
        ini.setValue("Item_0/index0", 0);
        ini.setValue("Item_0/index1", 1);
        ini.setValue("Item_0/index2", 2);
        ini.setValue("Item_0/weight", QVector3D(0.2f, 0.3f, 0.5f));
        ini.setValue("Item_0/controlWeight", QVector3D(0.2f, 0.3f, 0.5f));
        ini.setValue("Item_0/attachPosition", QVector2D());
        ini.setValue("Item_0/visible", true);
        ini.setValue("lastEffect", effect);
    }
    {
        QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
        windows.setValue("mainWindow/backgroundState", "color");
        windows.setValue("mainWindow/imageVisible", false);
        windows.setValue("mainWindow/colorVisible", true);
        windows.setValue("mainWindow/color", background);
        // The first window's tips would dim the scene.
        windows.setValue("mainWindow/tipsInvisible", true);
    }

    // The stored scene is restored and stored again at the quit.
    runToTheWindow(
        [&](xcb_window_t window) {
            EXPECT_TRUE(
                waitFor([&] { return characterPixels(display.grab(window)) > 500; }, windowPatienceMs));
        });
    const QString second = home.log();
    for (const char* failure : {"Failed to load!", "Failed to attach model!!", "Invalid drawable ID!!"})
        EXPECT_FALSE(second.contains(failure)) << second.toStdString();

    // What the quit stored comes back at the next start: the window shows the characters over the
    // colour, drawn through the background's restored colour correction, so no longer the colour as
    // it is.
    runToTheWindow(
        [&](xcb_window_t window)
        {
            const auto near = [](QColor a, QColor b)
            {
                return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                           std::abs(a.blue() - b.blue()) <=
                       6;
            };
            // Right of the characters, below the title bar.
            const auto canvas = [](const QImage& image)
            { return image.pixelColor(image.width() * 7 / 8, image.height() / 2); };
            QImage shown;
            const auto charactersOverTheColour = [&]
            {
                const QColor corrected = canvas(shown);
                if (near(corrected, background) || near(corrected, Qt::black) ||
                    !near(shown.pixelColor(shown.width() * 7 / 8, shown.height() / 4), corrected))
                    return false;
                int drawn = 0;
                for (int y = shown.height() / 3; y < 2 * shown.height() / 3; ++y)
                    for (int x = shown.width() / 3; x < 2 * shown.width() / 3; ++x)
                        drawn += near(shown.pixelColor(x, y), corrected) ? 0 : 1;
                return drawn > 500;
            };
            EXPECT_TRUE(waitFor(
                [&]
                {
                    shown = display.grab(window);
                    return !shown.isNull() && charactersOverTheColour();
                },
                windowPatienceMs))
                << (shown.isNull() ? "no picture" : canvas(shown).name().toStdString());
        });
    const QString third = home.log().mid(second.size());
    for (const char* failure : {"Failed to load!", "Failed to attach model!!", "Invalid drawable ID!!"})
        EXPECT_FALSE(third.contains(failure)) << third.toStdString();
    QSettings ini(home.appData() + "/settings.ini", QSettings::IniFormat);
    EXPECT_EQ(ini.childGroups().filter(QRegularExpression("^Model_\\d+$")).size(), 2)
        << home.settingsIni().toStdString();
    EXPECT_EQ(ini.value("Model_1/path"), ini.value("Model_0/path"));
    EXPECT_EQ(ini.value("Item_0/path").toString(), picture);
    EXPECT_EQ(ini.value("Item_0/modelIndex").toInt(), 1);
    EXPECT_EQ(ini.value("Item_0/drawableId").toString(), "Cheek");
    EXPECT_EQ(ini.value("lastEffect").toJsonObject(), effect);
    QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
    EXPECT_EQ(windows.value("mainWindow/backgroundState").toString(), "color");
    EXPECT_EQ(windows.value("mainWindow/color").value<QColor>(), background);

    // A saved scene's key applies its file over the restored scene: one character, no picture.
    const QString sceneFile = home.appData() + "/scenes/Stage.scene.json";
    ASSERT_TRUE(QDir().mkpath(home.appData() + "/scenes"));
    QFile scene(sceneFile);
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    const QJsonObject character{{"path", ini.value("Model_0/path").toString()}, {"order", 0}};
    scene.write(QJsonDocument(QJsonObject{{"type", "selvo VEVO Scene"},
                                          {"major", 1},
                                          {"minor", 1},
                                          {"models", QJsonArray{character}},
                                          {"items", QJsonArray{}},
                                          {"property", QJsonObject{{"name", "Stage"},
                                                                   {"shortcut", "Ctrl+Shift+F9"},
                                                                   {"backgroundEnabled", false}}}})
                    .toJson());
    scene.close();
    const qsizetype beforeKey = home.log().size();
    runToTheWindow(
        [&](xcb_window_t window)
        {
            EXPECT_TRUE(
                waitFor([&] { return characterPixels(display.grab(window)) > 500; }, windowPatienceMs));
            const QString id = QString::number(window);
            ASSERT_EQ(QProcess::execute("xdotool", {"windowfocus", "--sync", id}), 0);
            ASSERT_EQ(QProcess::execute("xdotool", {"key", "--window", "0", "ctrl+shift+F9"}), 0);
            EXPECT_TRUE(waitFor([&] { return home.log().contains("SceneAction Triggered: " + sceneFile); },
                                windowPatienceMs))
                << home.log().toStdString();
        });
    const QString fourth = home.log().mid(beforeKey);
    for (const char* failure : {"Failed to load!", "Failed to add model!!", "No model data!!"})
        EXPECT_FALSE(fourth.contains(failure)) << fourth.toStdString();
    QSettings applied(home.appData() + "/settings.ini", QSettings::IniFormat);
    EXPECT_EQ(applied.childGroups().filter(QRegularExpression("^Model_\\d+$")).size(), 1)
        << home.settingsIni().toStdString();
    EXPECT_FALSE(applied.childGroups().contains("Item_0")) << home.settingsIni().toStdString();
}

// The home's settings name the stand-in as the online service, while the install tree names its
// own fixed address: the maintenance tool beside the program asks the repository of the stand-in.
TEST(Program, TheUpdateCheckAsksTheRepositoryOfTheServiceTheSettingsName)
{
    Home home;
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    ASSERT_TRUE(home.prepare());
    const QString accessLog = signedIn().data.path() + "/access.log";
    const auto repositoryRequests = [&] { return readAll(accessLog).count("\"path\":\"/repository\""); };
    const qsizetype before = repositoryRequests();

    auto process = home.start();
    const auto window = waitForWindow(display, *process);
    ASSERT_NE(window, 0u) << home.log().toStdString();
    // The repository search and the update check.
    EXPECT_TRUE(waitFor([&] { return repositoryRequests() - before >= 2; }, 90000))
        << readAll(accessLog).toStdString();
    display.requestClose(window);
    ASSERT_TRUE(process->waitForFinished(20000)) << home.log().toStdString();
    EXPECT_EQ(process->exitCode(), 0);
    EXPECT_EQ(repositoryRequests() - before, 2);
    EXPECT_FALSE(home.log().contains("Update available:")) << home.log().toStdString();
    stop(*process);
}

namespace
{

// A second run of `home` (the first one seeds the user folders and stores the character where it
// stands) whose character is dragged aside with the mouse, as a person does once the window has
// the focus: the run goes on in `process`, and `stored` is where the character stood before.
void startAndDragTheCharacterAside(Home& home, XDisplay& display, std::unique_ptr<QProcess>& process,
                                   QMatrix4x4& stored)
{
    runToTheWindowAndClose(home, display);
    stored = storedCharacterMatrix(home);
    {
        QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
        // The first window's tips would take the drag.
        windows.setValue("mainWindow/tipsInvisible", true);
    }

    process = home.start();
    const auto window = waitForWindow(display, *process);
    ASSERT_NE(window, 0u) << home.log().toStdString();
    QImage shown;
    ASSERT_TRUE(waitFor(
        [&]
        {
            shown = display.grab(window);
            return characterPixels(shown) > 500;
        },
        windowPatienceMs));
    // A drag from the middle of the character to the right, as a person makes it once the window
    // has the focus; a loaded machine may miss the first press of a window that has just come up.
    const double before = characterMiddle(shown);
    const QPoint from = display.position(window) + QPoint(shown.width() / 2, shown.height() / 2);
    const auto at = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
    bool dragged = false;
    for (int attempt = 0; attempt < 3 && !dragged; ++attempt)
    {
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", QString::number(window)}));
        ASSERT_TRUE(xdotool(QStringList{"mousemove"} + at(from)));
        ASSERT_TRUE(xdotool({"mousedown", "1"}));
        for (int step = 1; step <= 5; ++step)
            ASSERT_TRUE(xdotool(QStringList{"mousemove"} + at(from + QPoint(30 * step, 0))));
        ASSERT_TRUE(xdotool({"mouseup", "1"}));
        dragged = waitFor([&] { return characterMiddle(display.grab(window)) > before + 40; }, 10000);
    }
    EXPECT_TRUE(dragged) << "the character moved";
}

// A run whose character was dragged aside, as startAndDragTheCharacterAside leaves it; the run is
// stopped when the case ends.
class DraggedCharacterRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.isOpen());
        startAndDragTheCharacterAside(home, display, process, stored);
    }
    void TearDown() override
    {
        if (process)
            stop(*process);
    }

    Home home;
    XDisplay display;
    std::unique_ptr<QProcess> process;
    // Where the character stood before the drag.
    QMatrix4x4 stored;
};

} // namespace

// A desktop logging out sends SIGTERM: the run ends as the window's close button ends it. The
// character dragged aside with the mouse is stored, the crash marker goes and the exit is 0.
TEST_F(DraggedCharacterRun, SigtermEndsTheRunAsTheCloseButtonDoesAndStoresWhatChanged)
{
    ASSERT_GT(process->processId(), 0); // 0 once it ended: kill(0) would reach the whole group
    ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(home.lockFile()));
    const QString log = home.log();
    EXPECT_TRUE(log.contains("Close Application: 0")) << log.toStdString();
    const QMatrix4x4 moved = storedCharacterMatrix(home);
    EXPECT_GT(moved(0, 3), stored(0, 3) + 0.01f) << home.settingsIni().toStdString();
}

// A run killed outright (a crash, `kill -9`, the power going) keeps where the user put the
// character a few seconds before.
TEST_F(DraggedCharacterRun, AKilledRunKeepsWhereTheCharacterWasDragged)
{
    EXPECT_TRUE(waitFor([&] { return storedCharacterMatrix(home)(0, 3) > stored(0, 3) + 0.01f; }, 20000))
        << home.settingsIni().toStdString();
    ASSERT_GT(process->processId(), 0); // 0 once it ended: kill(0) would reach the whole group
    ::kill(static_cast<pid_t>(process->processId()), SIGKILL);
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_GT(storedCharacterMatrix(home)(0, 3), stored(0, 3) + 0.01f) << home.settingsIni().toStdString();
}

// The first start signs in through the sign-in window before the scene window comes. The update
// window chosen from the extra menu then opens as a window of its own on the screen (not inside
// the scene window), draws itself, and its own close button closes it; the program goes on
// taking clicks.
TEST(Program, AfterTheFirstSignInTheUpdateWindowIsAWindowOfItsOwnThatItsCloseButtonCloses)
{
    NewerVersionHome newer;
    ASSERT_FALSE(::testing::Test::HasFailure());
    Home& home = newer.home;
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    ASSERT_TRUE(home.prepare());
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(home.environment());
    process->start(VEVO_PROGRAM, {});
    ASSERT_TRUE(process->waitForStarted());
    QString error;
    const auto scene = signInAsDemo(display, *process, error);
    ASSERT_NE(scene, 0u) << error.toStdString() << home.log().toStdString();
    QImage shown;
    ASSERT_TRUE(waitFor(
        [&]
        {
            shown = display.grab(scene);
            return characterPixels(shown) > 500;
        },
        30000));
    const auto click = [](xcb_window_t window, QPoint p)
    {
        return xdotool({"mousemove", "--window", QString::number(window), QString::number(p.x()),
                        QString::number(p.y())}) &&
               xdotool({"click", "1"});
    };
    const auto updateWindow = [&]
    {
        for (auto window : display.windowsOf(process->processId()))
        {
            const QString title = display.title(window);
            if (title == "Update Information" || title == QString::fromUtf8("アップデート情報"))
                return window;
        }
        return xcb_window_t(0);
    };
    // The extra menu's button at the foot of the side menu, then the menu's first entry, "Update".
    const auto chooseUpdate = [&]
    {
        const QPoint entry(177, shown.height() - 281);
        const QRgb before = display.shown(scene).pixel(entry);
        return click(scene, QPoint(27, shown.height() - 27)) &&
               waitFor(
                   [&]
                   {
                       const QImage now = display.shown(scene);
                       return !now.isNull() && now.pixel(entry) != before;
                   },
                   10000) &&
               click(scene, entry);
    };
    // The update window, found and closed by its own button. Only a top-level window of the
    // screen that is shown is among the root's viewable children.
    const auto seeAndClose = [&](const char* when)
    {
        xcb_window_t update = 0;
        if (!waitFor([&] { return (update = updateWindow()) != 0; }, 30000))
        {
            QProcess windows;
            windows.start("xwininfo", {"-root", "-tree"});
            windows.waitForFinished();
            ADD_FAILURE() << when << ": no update window on the screen\n"
                          << windows.readAllStandardOutput().toStdString();
            return false;
        }
        QImage picture;
        EXPECT_TRUE(waitFor(
            [&]
            {
                picture = display.grab(update);
                return !picture.isNull() &&
                       picture.pixel(picture.width() / 2, 8) != picture.pixel(picture.width() - 22, 22);
            },
            windowPatienceMs))
            << when << ": the close button is drawn";
        EXPECT_TRUE(QRect(display.position(scene), shown.size())
                        .intersects(QRect(display.position(update), picture.size())))
            << when << ": over the scene window, not beside it";
        EXPECT_TRUE(click(update, QPoint(picture.width() - 22, 22)));
        EXPECT_TRUE(waitFor([&] { return updateWindow() == 0; }, windowPatienceMs))
            << when << ": closed by its button";
        return true;
    };
    // The newer version is offered by itself.
    ASSERT_TRUE(seeAndClose("offered"));

    // The first sign-in asks whether to fill the sign-in in next time: a dialog over the dimmed
    // scene, answered "No" (its right button). Clicks reach the scene window again. The empty
    // canvas of a new home is see-through, the dimmed one is not.
    const QPoint canvas(shown.width() - 120, 60);
    const auto dimmed = [&]
    {
        const QImage now = display.grab(scene);
        return !now.isNull() && qAlpha(now.pixel(canvas)) > 16;
    };
    ASSERT_TRUE(waitFor(dimmed, 30000)) << "the auto-fill question";
    const QPoint middle(shown.width() / 2, 29 + (shown.height() - 30) / 2);
    ASSERT_TRUE(click(scene, middle + QPoint(109, 42)));
    ASSERT_TRUE(waitFor([&] { return !dimmed(); }, 30000)) << "answered";

    // Chosen from the extra menu.
    ASSERT_TRUE(chooseUpdate());
    EXPECT_TRUE(seeAndClose("chosen"));

    display.requestClose(scene);
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitCode(), 0);
    stop(*process);
}
