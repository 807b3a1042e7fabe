#include "app_environment.hpp"
#include "folders.hpp"
#include "framework/pipeline/vevo_settings_document.hpp"
#include "memory_secret_store.hpp"
#include "settings.hpp"
#include "test_support.hpp"

#include <vevo/testsupport/file_size_limit.hpp>
#include <vevo/testsupport/log_capture.hpp>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>

#include <QHostAddress>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace std::chrono_literals;
using Testing::readFile;
using Testing::writeFile;

// Serves the event loop until the condition holds; false after 30 s.
bool waitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > 30000)
        {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

// The settings of a run of their own (a process that sets the port and says "changed"), ended
// outright with SIGKILL as a crash, kill -9 or a power cut ends a run.
struct ChangeProbe
{
    explicit ChangeProbe(const QString& port)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(VEVO_SETTINGS_CHANGE_PROBE),
                      {QCoreApplication::organizationName(), QCoreApplication::applicationName(), port});
    }
    // Whether the run has said the text; it is waited for until the run ends.
    bool said(const QByteArray& text)
    {
        waitUntil(
            [&]
            {
                process.waitForReadyRead(100);
                output += process.readAllStandardOutput();
                return output.contains(text) || process.state() == QProcess::NotRunning;
            });
        return output.contains(text);
    }
    bool kill()
    {
        if (process.processId() <= 0) // 0 once it ended: kill(0) would reach the whole group
            return false;
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::CrashExit;
    }

    QProcess process;
    QByteArray output;
};

class SettingsObjectTest : public ::testing::Test
{
protected:
    std::unique_ptr<Settings> make()
    {
        auto store = std::make_unique<Testing::MemorySecretStore>();
        store->entries = keychain;
        secrets = store.get();
        storage = store->storage;
        return std::make_unique<Settings>(nullptr, std::move(store));
    }

    // Shutdown: the settings object saves as it goes.
    static void destroy(std::unique_ptr<Settings>& settings) { settings.reset(); }

    void writeIni(const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(Settings::path()).path());
        writeFile(Settings::path(), text);
    }

    Testing::AppEnvironment env;
    QHash<QString, QString> keychain;
    Testing::MemorySecretStore* secrets = nullptr; // valid while the settings object lives
    std::shared_ptr<QHash<QString, QString>> storage;
};

TEST_F(SettingsObjectTest, FirstStartSeedsTheUserFoldersAndTemplates)
{
    env.shipSamples();
    auto settings = make();
    settings->init();

    const QString sample = userModelDir() + QStringLiteral("/01orvel/orvel_t11.model3.json");
    EXPECT_TRUE(QFileInfo(sample).isFile());
    EXPECT_EQ(defaultModelPath(), sample);
    // The default model record was made before seeding and names the file seeding wrote.
    ASSERT_EQ(settings->sceneDisplayInfo().models.size(), 1);
    EXPECT_EQ(settings->sceneDisplayInfo().models[0].path, sample);
    EXPECT_EQ(settings->modelInfoCount(), 1);
    EXPECT_TRUE(QFileInfo(userBackgroundDir() + QStringLiteral("/01_purple.png")).isFile());
    EXPECT_EQ(defaultBackgroundPath(), userBackgroundDir() + QStringLiteral("/01_purple.png"));
    EXPECT_EQ(settings->backgroundInfoCount(), 1);
    EXPECT_TRUE(QDir(userEffectDir()).exists());
    EXPECT_TRUE(QDir(userItemDir()).exists());
    const QDir templates(userApplicationScriptDir() + QStringLiteral("/template"));
    EXPECT_EQ(templates.entryList(QDir::Files),
              (QStringList{QStringLiteral("edit_tracking_parameter.js"),
                           QStringLiteral("edit_vantor_parameter.js"), QStringLiteral("event.js"),
                           QStringLiteral("hello.js"), QStringLiteral("paint_parameter.js")}));
    EXPECT_FALSE(readFile(templates.filePath(QStringLiteral("hello.js"))).isEmpty());
    EXPECT_TRUE(settings->applicationScriptPaths().isEmpty());

    // A later start keeps the user's template folder as it is and copies no sample over a file
    // that is still there.
    QFile::remove(templates.filePath(QStringLiteral("hello.js")));
    writeFile(sample, "{\"edited\":true}");
    QDir(userModelDir()).mkpath(QStringLiteral("gone"));
    destroy(settings);
    settings = make();
    {
        // Every user content folder is there by now: none of them is reported missing.
        vevo::testsupport::LogCapture log;
        settings->init();
        EXPECT_TRUE(log.warnings().filter(QStringLiteral("dir not found")).isEmpty())
            << log.warnings().join(u'\n').toStdString();
    }
    EXPECT_FALSE(templates.exists(QStringLiteral("hello.js")));
    EXPECT_EQ(readFile(sample), QByteArray("{\"edited\":true}"));
}

TEST_F(SettingsObjectTest, MissingSamplesLeaveEmptyListsAndTheOfficialPrefixWins)
{
    auto settings = make();
    settings->init();
    EXPECT_EQ(settings->modelInfoCount(), 0);
    EXPECT_EQ(settings->backgroundInfoCount(), 0);
    EXPECT_EQ(defaultModelPath(), userModelDir() + QStringLiteral("/01orvel/orvel_t11.model3.json"));

    QDir(userModelDir()).mkpath(QStringLiteral("selvo_official_01orvel"));
    writeFile(userModelDir() + QStringLiteral("/selvo_official_01orvel/orvel_t11.model3.json"), "{}");
    EXPECT_EQ(defaultModelPath(),
              userModelDir() + QStringLiteral("/selvo_official_01orvel/orvel_t11.model3.json"));
}

TEST_F(SettingsObjectTest, ShutdownSavesTheFileAndTheSecretsApart)
{
    auto settings = make();
    settings->init();
    settings->setVantorToken(QStringLiteral("editor-secret"));
    settings->setPort(1234);
    destroy(settings);
    const QHash<QString, QString> after = *storage;
    const QByteArray text = readFile(Settings::path());
    EXPECT_TRUE(text.contains("port=1234"));
    EXPECT_FALSE(text.contains("editor-secret"));
    EXPECT_EQ(after.value(Ini::Settings::vantorTokenSecretName()), QStringLiteral("editor-secret"));

    keychain = after;
    settings = make();
    settings->load();
    EXPECT_EQ(settings->vantorToken(), QStringLiteral("editor-secret"));
    EXPECT_EQ(settings->port(), 1234);
}

// A change reaches settings.ini a moment after it is made, so a run that is killed then (a crash,
// kill -9, a power cut) keeps it: the run here is a process of its own, killed with SIGKILL.
TEST_F(SettingsObjectTest, AChangeReachesTheFileSoonAndOutlivesAKilledRun)
{
    ChangeProbe probe(QStringLiteral("4321"));
    ASSERT_TRUE(probe.said("changed")) << probe.output.toStdString();
    EXPECT_TRUE(waitUntil([] { return readFile(Settings::path()).contains("port=4321"); }));
    ASSERT_TRUE(probe.kill());

    auto settings = make();
    settings->load();
    EXPECT_EQ(settings->port(), 4321);
}

// settings.ini a link into a folder that is gone (a synced or mounted folder): the start says so with
// the path of the link, kept aside as it is, and why; a change made then reaches a regular
// settings.ini and outlives a killed run. A link into a folder that is there is written through.
TEST_F(SettingsObjectTest, ALinkIntoAFolderThatIsGoneIsKeptAsideAndAChangeOutlivesAKilledRun)
{
    const QString file = Settings::path();
    QDir().mkpath(QFileInfo(file).path());
    const QString target = env.home.filePath(QStringLiteral("sync/vevo/settings.ini"));
    ASSERT_TRUE(QFile::link(target, file));
    ChangeProbe probe(QStringLiteral("4321"));
    const QByteArray told =
        "kept aside " + QFile::encodeName(file) +
        ".damaged: the file is a link to a place that does not exist: " + QFile::encodeName(target) + "\n";
    EXPECT_TRUE(probe.said(told)) << probe.output.toStdString();
    EXPECT_TRUE(waitUntil([&] { return readFile(file).contains("port=4321"); }));
    ASSERT_TRUE(probe.kill());
    EXPECT_FALSE(probe.output.contains("failing")) << probe.output.toStdString();
    EXPECT_TRUE(QFileInfo(file).isFile() && !QFileInfo(file).isSymLink());
    EXPECT_EQ(QFileInfo(file + QStringLiteral(".damaged")).symLinkTarget(), target);
    {
        auto settings = make();
        settings->load();
        EXPECT_EQ(settings->port(), 4321);
    }

    QFile::remove(file);
    QFile::remove(file + QStringLiteral(".damaged"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
    ASSERT_TRUE(QFile::link(target, file));
    auto settings = make();
    settings->load();
    EXPECT_TRUE(settings->notices()->take(SettingsFileNotices::Notice::DamagedKeptAside).isEmpty());
    settings->setPort(5151);
    ASSERT_TRUE(settings->save());
    EXPECT_TRUE(QFileInfo(file).isSymLink());
    EXPECT_TRUE(readFile(target).contains("port=5151"));
}

// A disk that takes only part of settings.ini (here a file-size limit, as on a full disk) keeps the
// earlier file as it was; the failure is logged at every try and told to the user once, and the
// file is named as failing until a save goes through again.
TEST_F(SettingsObjectTest, AFailedSaveKeepsTheEarlierFileWholeAndIsToldOnce)
{
    using Notice = SettingsFileNotices::Notice;
    // A short file that the whole record outgrows: QSettings' own write would be cut.
    writeIni("[General]\nport=1111\n");
    const QByteArray earlier = readFile(Settings::path());
    auto settings = make();
    settings->load();
    SettingsFileNotices& notices = *settings->notices();
    QSignalSpy failing(&notices, &SettingsFileNotices::failingFileChanged);
    settings->setPort(2222);
    {
        vevo::testsupport::FileSizeLimit limit(1024);
        vevo::testsupport::LogCapture log;
        EXPECT_FALSE(settings->save());
        settings->setPort(3333);
        EXPECT_FALSE(settings->save());
        EXPECT_EQ(log.warnings().filter(QStringLiteral("Failed to save settings!!")).size(), 2)
            << log.warnings().join(u'\n').toStdString();
    }
    EXPECT_EQ(readFile(Settings::path()), earlier);
    EXPECT_FALSE(notices.take(Notice::SaveFailed).isEmpty());
    EXPECT_TRUE(notices.take(Notice::SaveFailed).isEmpty()) << "told once";
    EXPECT_EQ(notices.failingFile(), Settings::path());
    EXPECT_EQ(failing.count(), 1);

    EXPECT_TRUE(settings->save());
    EXPECT_TRUE(readFile(Settings::path()).contains("port=3333"));
    EXPECT_TRUE(notices.failingFile().isEmpty());
    EXPECT_EQ(failing.count(), 2);
    {
        vevo::testsupport::FileSizeLimit limit(16);
        settings->setPort(4444);
        EXPECT_FALSE(settings->save());
    }
    EXPECT_FALSE(notices.take(Notice::SaveFailed).isEmpty()) << "told again after a success";
    EXPECT_EQ(notices.failingFile(), Settings::path());
    EXPECT_TRUE(readFile(Settings::path()).contains("port=3333"));
    // No draft is left beside the file.
    EXPECT_EQ(QDir(QFileInfo(Settings::path()).path()).entryList(QDir::Files),
              QStringList{QStringLiteral("settings.ini")});
}

// Settings are saved after each change: a keychain that is slow to answer is asked to store only
// the secrets that changed, not every secret at every save, and one entry once at a time: values
// that change while its write is under way are written after it, only the latest.
TEST_F(SettingsObjectTest, ASaveWritesOnlyTheSecretsThatChanged)
{
    auto settings = make();
    settings->load();
    settings->setVantorToken(QStringLiteral("editor-secret"));
    ASSERT_TRUE(settings->save());
    const int written = secrets->writes;
    settings->setPort(1234);
    ASSERT_TRUE(settings->save());
    EXPECT_EQ(secrets->writes, written);
    for (const char* token : {"another", "the latest"})
    {
        settings->setVantorToken(QLatin1String(token));
        ASSERT_TRUE(settings->save());
    }
    EXPECT_EQ(secrets->writes, written); // the first write's answer has not come yet
    EXPECT_TRUE(QTest::qWaitFor([&] { return secrets->writes == written + 1; }));
    EXPECT_EQ(storage->value(Ini::Settings::vantorTokenSecretName()), QStringLiteral("the latest"));
}

TEST_F(SettingsObjectTest, ShutdownWithoutLoadKeepsTheUsersFile)
{
    writeIni("[General]\nport=1234\n");
    {
        auto settings = make();
    }
    EXPECT_TRUE(readFile(Settings::path()).contains("port=1234"));
}

TEST_F(SettingsObjectTest, ClearSecretsLeaveTheFileAtLoad)
{
    const QByteArray ini =
        "[General]\nversion=1.5.0\nemail=a@b.c\npassword=hunter2\nvantorToken=editor-secret\n"
        "ApiPlugin\\1\\name=Tool\nApiPlugin\\1\\token=plugin-secret\nApiPlugin\\size=1\n";
    writeIni(ini);
    auto settings = make();
    settings->load();
    const QByteArray text = readFile(Settings::path());
    for (const char* secret : {"a@b.c", "hunter2", "editor-secret", "plugin-secret"})
    {
        EXPECT_FALSE(text.contains(secret)) << secret;
    }
    EXPECT_TRUE(text.contains("Tool"));
    EXPECT_EQ(settings->email(), QStringLiteral("a@b.c"));
    EXPECT_EQ(secrets->entries.value(Ini::Settings::vantorTokenSecretName()),
              QStringLiteral("editor-secret"));
    EXPECT_EQ(secrets->entries.size(), 2);
}

TEST_F(SettingsObjectTest, ATokenTheKeychainRefusesStaysUntilItCanMove)
{
    writeIni("[General]\nvantorToken=editor-secret\npassword=hunter2\n");
    auto store = std::make_unique<Testing::MemorySecretStore>();
    store->answering = false;
    Settings settings(nullptr, std::move(store));
    settings.load();
    const QByteArray text = readFile(Settings::path());
    EXPECT_TRUE(text.contains("editor-secret"));
    EXPECT_FALSE(text.contains("hunter2"));
    EXPECT_EQ(settings.vantorToken(), QStringLiteral("editor-secret"));
}

TEST_F(SettingsObjectTest, PropertyRules)
{
    writeIni("[General]\nlanguage=JP\nanimationFps=30\n");
    auto settings = make();
    settings->load();

    QSignalSpy fps(settings.get(), &Settings::animationFpsChanged);
    QSignalSpy physics(settings.get(), &Settings::physicsFpsChanged);
    for (int refused : {0, -1, 201, std::numeric_limits<int>::min()})
    {
        settings->setAnimationFps(refused);
        settings->setPhysicsFps(refused);
    }
    EXPECT_EQ(fps.count(), 0);
    EXPECT_EQ(physics.count(), 0);
    EXPECT_EQ(settings->animationFps(), 30);
    EXPECT_EQ(settings->animationFrameTime(), 33ms);
    settings->setAnimationFps(60);
    settings->setPhysicsFps(200);
    EXPECT_EQ(fps.count(), 1);
    EXPECT_EQ(settings->animationFrameTime(), 16ms);
    EXPECT_EQ(settings->physicsFrameTime(), 5ms);
    EXPECT_EQ(settings->trackingFrameTime(), 67ms);
    EXPECT_EQ(settings->collaborationFrameTime(), 33ms);

    QSignalSpy newModel(settings.get(), &Settings::hasNewModelChanged);
    settings->setHasNewModel(true);
    settings->setHasNewModel(true);
    EXPECT_EQ(newModel.count(), 2);
    QSignalSpy quality(settings.get(), &Settings::trackingQualityChanged);
    settings->setTrackingQuality(settings->trackingQuality());
    EXPECT_EQ(quality.count(), 0);

    QSignalSpy savePassword(settings.get(), &Settings::savePasswordEnabledChanged);
    EXPECT_EQ(settings->savePasswordEnabled(), -1);
    settings->setLoginData(QStringLiteral("protected"));
    settings->setSavePasswordEnabled(false);
    settings->setSavePasswordEnabled(false);
    EXPECT_EQ(savePassword.count(), 1);
    EXPECT_EQ(settings->savePasswordEnabled(), 0);
    EXPECT_TRUE(settings->loginData().isEmpty());

    QSignalSpy languageIndex(settings.get(), &Settings::languageIndexChanged);
    QSignalSpy language(settings.get(), &Settings::languageChanged);
    EXPECT_EQ(settings->languageIndex(), 0);
    settings->setLanguageIndex(0);
    EXPECT_EQ(settings->language(), QStringLiteral("JP"));
    settings->setLanguageIndex(4);
    EXPECT_EQ(settings->language(), QStringLiteral("zh-Hant"));
    settings->setLanguageIndex(12);
    EXPECT_EQ(settings->language(), QString());
    EXPECT_EQ(settings->languageIndex(), -1);
    EXPECT_EQ(languageIndex.count(), 2);
    ASSERT_EQ(language.count(), 2);
    EXPECT_EQ(language.at(0).at(0).toString(), QStringLiteral("zh-Hant"));

    QSignalSpy name(settings.get(), &Settings::defaultUserNameChanged);
    settings->setDefaultUserName(QString(17, u'x'));
    settings->setDefaultUserName(QString(16, u'x'));
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(settings->defaultUserName().size(), 16);

    settings->setObsPluginEnabled(true);
    EXPECT_FALSE(settings->obsPluginEnabled());
    settings->setVirtualCameraOnStartUp(true);
    EXPECT_TRUE(settings->virtualCameraOnStartUp());

    QSignalSpy current(settings.get(), &Settings::currentPluginIndexChanged);
    EXPECT_EQ(settings->currentPluginIndex(), -1);
    settings->setPluginNames({QStringLiteral("Other"), QStringLiteral("MediaPipe FaceMesh")});
    EXPECT_EQ(settings->currentPluginIndex(), 1);
    settings->setCurrentPluginIndex(5);
    settings->setCurrentPluginIndex(1);
    settings->setCurrentPluginIndex(0);
    EXPECT_EQ(settings->currentPluginIndex(), 0);
    ASSERT_EQ(current.count(), 2);
    EXPECT_EQ(current.at(0).at(0).toInt(), 1);
    EXPECT_EQ(current.at(1).at(0).toInt(), 0);

    settings->setLastSelectedDir(Settings::path());
    EXPECT_EQ(settings->lastSelectedDir(), QFileInfo(Settings::path()).path());

    QSignalSpy key(settings.get(), &Settings::resetModelKeyChanged);
    EXPECT_EQ(settings->resetModelKey(), QStringLiteral("Esc"));
    settings->setResetModelKey(QStringLiteral("Esc"));
    settings->setResetModelKey(QStringLiteral("F5"));
    EXPECT_EQ(key.count(), 1);
}

TEST_F(SettingsObjectTest, LanguageDefaultFollowsTheSystemLocale)
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan));
    auto settings = make();
    settings->load();
    EXPECT_EQ(settings->language(), QStringLiteral("zh-Hant"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    settings->load();
    EXPECT_EQ(settings->language(), QStringLiteral("en"));
    QLocale::setDefault(QLocale::c());
}

TEST_F(SettingsObjectTest, MainWindowValuesAndTheSceneSnapshot)
{
    auto settings = make();
    EXPECT_EQ(settings->qmlWindowPosition(), QPoint(0, 0));
    EXPECT_EQ(settings->qmlWindowSize(), QSize(0, 0));
    EXPECT_EQ(settings->qmlBackgroundColor(), QColor(0, 0, 0, 0));
    EXPECT_EQ(settings->qmlBackgroundImagePath(), QUrl::fromLocalFile(defaultBackgroundPath()).toString());
    EXPECT_EQ(settings->qmlBackgroundState(), QStringLiteral("image"));
    settings->setQmlWindowPosition(QPoint(40, 50));
    EXPECT_EQ(settings->qmlWindowPosition(), QPoint(40, 50));
    {
        QSettings store;
        store.beginGroup(QStringLiteral("mainWindow"));
        store.setValue(QStringLiteral("imageVisible"), false);
        store.setValue(QStringLiteral("colorVisible"), true);
    }
    EXPECT_EQ(settings->qmlBackgroundState(), QStringLiteral("color"));
    EXPECT_FALSE(readFile(Settings::path()).contains("mainWindow"));

    Settings::SceneDisplayInfo info;
    info.matrix.translate(1, 2, 3);
    info.models.append(Ini::Model{});
    info.effect = QJsonObject{{QStringLiteral("ignored"), true}};
    settings->setLastEffect(QJsonObject{{QStringLiteral("glow"), 1}});
    settings->setSceneDisplayInfo(info);
    const Settings::SceneDisplayInfo back = settings->sceneDisplayInfo();
    EXPECT_EQ(back.matrix, info.matrix);
    EXPECT_EQ(back.models.size(), 1);
    EXPECT_EQ(back.effect.value(QStringLiteral("glow")).toInt(), 1);
}

// A settings.ini edited by hand: the scene restore is handed a real colour or none, and the
// shutdown writes the colour back in its own encoding and drops the one that named no colour.
TEST_F(SettingsObjectTest, ColourTextsReachTheSceneRestoreAsColoursOrNotAtAll)
{
    const QString model = env.home.filePath(QStringLiteral("a.model3.json"));
    writeFile(model, "{}");
    writeIni("[General]\nversion=2.5.1\n[Model_0]\npath=" + model.toUtf8() +
             "\nDrawable_Red\\multiplyColor=red\nDrawable_Odd\\screenColor=not-a-colour\n");
    auto settings = make();
    settings->load();
    const Settings::SceneDisplayInfo info = settings->sceneDisplayInfo();
    ASSERT_EQ(info.models.size(), 1);
    QHash<QString, Ini::Model::Drawable> byId;
    for (const Ini::Model::Drawable& drawable : info.models[0].drawables)
    {
        byId.insert(drawable.id, drawable);
    }
    EXPECT_EQ(byId.value(QStringLiteral("Red")).multiplyColor, std::optional<QColor>(QColor(Qt::red)));
    EXPECT_FALSE(byId.value(QStringLiteral("Odd")).screenColor.has_value());
    EXPECT_FALSE(byId.value(QStringLiteral("Odd")).hasValue());

    destroy(settings);
    const QByteArray text = readFile(Settings::path());
    EXPECT_FALSE(text.contains("Drawable_Odd")) << text.toStdString();
    QSettings saved(Settings::path(), QSettings::IniFormat);
    const QVariant colour = saved.value(QStringLiteral("Model_0/Drawable_Red/multiplyColor"));
    EXPECT_EQ(colour.metaType(), QMetaType::fromType<QColor>()) << text.toStdString();
    EXPECT_EQ(colour.value<QColor>(), QColor(Qt::red));
}

TEST_F(SettingsObjectTest, AddressListTakesPrivateIpv4Only)
{
    auto settings = make();
    const QStringList withLoopback = settings->ipAddressList(true);
    const QStringList without = settings->ipAddressList(false);
    EXPECT_FALSE(without.contains(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(withLoopback.size(),
              without.size() + (withLoopback.contains(QStringLiteral("127.0.0.1")) ? 1 : 0));
    for (const QString& text : without)
    {
        const QHostAddress address(text);
        EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol) << text.toStdString();
        EXPECT_TRUE(address.isInSubnet(QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8"))) ||
                    address.isInSubnet(QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12"))) ||
                    address.isInSubnet(QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16"))))
            << text.toStdString();
    }
}

// After a run that ended with an error the next start begins with the defaults, yet the user's
// settings are not lost: settings.ini is moved aside byte for byte, never over an earlier copy, and
// the next load names the newest copy.
TEST_F(SettingsObjectTest, ResetKeepsTheSettingsAsideAndTheNextLoadNamesTheCopy)
{
    using Notice = SettingsFileNotices::Notice;
    Settings::reset(); // nothing there: only logged
    const QString copy = Settings::path() + QStringLiteral(".reset");
    for (const QByteArray& bytes :
         {QByteArray("[General]\nport=1111\n"), QByteArray("[General]\nport=2222\n")})
    {
        writeIni(bytes);
        {
            vevo::testsupport::LogCapture log;
            Settings::reset();
        }
        EXPECT_FALSE(QFileInfo::exists(Settings::path()));
        auto settings = make();
        settings->load();
        EXPECT_EQ(settings->port(), 54321) << "the defaults";
        const QString newest = bytes.contains("1111") ? copy : copy + QStringLiteral(".2");
        EXPECT_EQ(readFile(newest), bytes);
        EXPECT_EQ(settings->notices()->take(Notice::KeptAfterAFailedRun), newest);
        destroy(settings);
        QFile::remove(Settings::path());
    }
    EXPECT_EQ(readFile(copy), "[General]\nport=1111\n");

    // Once settings.ini is there again, nothing is told.
    writeIni("[General]\nport=3333\n");
    {
        auto settings = make();
        settings->load();
        EXPECT_TRUE(settings->notices()->take(Notice::KeptAfterAFailedRun).isEmpty());
    }

    // The copies are numbered in the order of the runs, also where an earlier copy is gone.
    QFile::remove(copy);
    {
        vevo::testsupport::LogCapture log;
        Settings::reset();
    }
    const QString third = copy + QStringLiteral(".3");
    EXPECT_EQ(QSettings(third, QSettings::IniFormat).value("port").toInt(), 3333);
    EXPECT_FALSE(QFileInfo::exists(copy));

    // A second failed start in a row, begun on the defaults, leaves no copy of those defaults: the
    // next start still names the copy that holds the user's settings. One whose defaults were
    // changed before it failed keeps them as the next copy, which is then named.
    for (const bool changed : {false, true})
    {
        SCOPED_TRACE(changed ? "changed" : "defaults");
        {
            auto settings = make();
            settings->load();
            EXPECT_EQ(settings->notices()->take(Notice::KeptAfterAFailedRun), third);
            if (changed)
            {
                settings->setPort(4242);
            }
            destroy(settings);
        }
        ASSERT_TRUE(QFileInfo::exists(Settings::path()));
        {
            vevo::testsupport::LogCapture log;
            Settings::reset();
        }
        EXPECT_FALSE(QFileInfo::exists(Settings::path()));
        EXPECT_EQ(QFileInfo::exists(copy + QStringLiteral(".4")), changed);
    }
    auto settings = make();
    settings->load();
    EXPECT_EQ(settings->notices()->take(Notice::KeptAfterAFailedRun), copy + QStringLiteral(".4"));
    EXPECT_EQ(settings->port(), 54321);
    EXPECT_EQ(QSettings(copy + QStringLiteral(".4"), QSettings::IniFormat).value("port").toInt(), 4242);
}

TEST_F(SettingsObjectTest, TheTemporaryFolderIsPrivateAndNeverFollowsALink)
{
    const QString folder = temporaryDir();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.startsWith(env.home.path()));
    struct stat info
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    writeFile(folder + QStringLiteral("/part"), "x");
    {
        auto settings = make();
    }
    EXPECT_FALSE(QFileInfo::exists(folder));

    // Something planted at the folder's path is neither used nor emptied.
    const QString elsewhere = env.home.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    writeFile(elsewhere + QStringLiteral("/precious"), "x");
    ASSERT_TRUE(QFile::link(elsewhere, folder));
    EXPECT_TRUE(temporaryDir().isEmpty());
    removeTemporaryDir();
    EXPECT_TRUE(QFileInfo::exists(elsewhere + QStringLiteral("/precious")));
    EXPECT_TRUE(QFileInfo(folder).isSymLink());
}

// Whatever changes in what settings.ini holds reaches the file a moment later without an orderly
// save, the setters without a change signal and the scene snapshot among them; an equal value asks
// for no write.
TEST_F(SettingsObjectTest, EveryChangeOfTheStoredValuesReachesTheFileWithoutASave)
{
    auto settings = make();
    settings->load();
    ASSERT_TRUE(settings->save());
    struct Row
    {
        const char* change;
        std::function<void(Settings&)> make;
        QString key;
        QString value; // as the file reads back
    };
    Settings::SceneDisplayInfo scene;
    scene.models.append(Ini::Model{});
    scene.models[0].path = QStringLiteral("/models/a.model3.json");
    scene.models[0].cameraId = QStringLiteral("camera-2");
    const QList<Row> rows = {
        {"an option with a signal", [](Settings& s) { s.setPort(4711); }, "port", "4711"},
        {"the virtual camera at start", [](Settings& s) { s.setVirtualCameraOnStartUp(true); },
         "virtualCameraOnStartUp", "true"},
        {"the scripts' switch", [](Settings& s) { s.setScriptEnabled(true); }, "scriptEnabled", "true"},
        {"a script switched on", [](Settings& s) { s.setEnabledScriptPaths({QStringLiteral("/s/a.js")}); },
         "enabledScriptPaths", "/s/a.js"},
        {"a model's tracking device", [&scene](Settings& s) { s.setSceneDisplayInfo(scene); },
         "Model_0/cameraId", "camera-2"},
        {"the language", [](Settings& s) { s.setLanguageIndex(3); }, "language", "ko"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.change);
        row.make(*settings);
        EXPECT_TRUE(waitUntil(
            [&] {
                return QSettings(Settings::path(), QSettings::IniFormat).value(row.key).toString() ==
                       row.value;
            }))
            << readFile(Settings::path()).toStdString();
    }
    const QJsonObject snow{{QStringLiteral("snow"), 1}};
    settings->setLastEffect(snow);
    EXPECT_TRUE(waitUntil(
        [&] {
            return QSettings(Settings::path(), QSettings::IniFormat).value("lastEffect").toJsonObject() ==
                   snow;
        }))
        << readFile(Settings::path()).toStdString();

    // Handing in what the record holds already writes nothing.
    const QDateTime written = QFileInfo(Settings::path()).lastModified();
    QThread::msleep(20);
    settings->setSceneDisplayInfo(settings->sceneDisplayInfo());
    settings->setLastEffect(settings->lastEffect());
    settings->setScriptEnabled(true);
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 1500)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(QFileInfo(Settings::path()).lastModified(), written);
}

// A settings.ini that QSettings cannot parse: the start takes what could be read, the damaged bytes
// are kept beside it byte for byte (never over an earlier kept copy), the user is told once, and
// the file is written afresh so that the next change reaches a file that parses.
TEST_F(SettingsObjectTest, AnUnreadableFileIsKeptAsideAndWrittenAfresh)
{
    QByteArray binary;
    QRandomGenerator random(99);
    for (int i = 0; i < 4096; ++i)
    {
        binary.append(char(random.bounded(256)));
    }
    struct Row
    {
        const char* kind;
        QByteArray bytes;
        int port; // what the start reads from it
    };
    const QList<Row> rows = {
        {"garbage", "This is not a settings file.\n{\"port\": 1234}\n\x01\x02 nothing to read\n", 0},
        {"binary", binary, 0},
        // Cut inside a group name: what stands before the cut is read.
        {"cut", "[General]\nport=1234\nlanguage=en\n[Model_0]\npath=/models/a.model3.json\n[Mod", 1234},
    };
    const QString folder = QFileInfo(Settings::path()).path();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.kind);
        QDir(folder).removeRecursively();
        ASSERT_FALSE(Ini::Settings::parses(row.bytes));
        writeIni(row.bytes);
        auto settings = make();
        {
            vevo::testsupport::LogCapture log;
            settings->load();
        }
        if (row.port != 0)
        {
            EXPECT_EQ(settings->port(), row.port);
        }
        const QString copy = Settings::path() + QStringLiteral(".damaged");
        EXPECT_EQ(readFile(copy), row.bytes);
        EXPECT_TRUE(Ini::Settings::parses(readFile(Settings::path())));
        SettingsFileNotices& notices = *settings->notices();
        EXPECT_EQ(notices.take(SettingsFileNotices::Notice::DamagedKeptAside), copy);
        EXPECT_TRUE(notices.take(SettingsFileNotices::Notice::DamagedKeptAside).isEmpty()) << "told once";

        settings->setPort(4321);
        EXPECT_TRUE(waitUntil([] { return readFile(Settings::path()).contains("port=4321"); }));
        EXPECT_TRUE(Ini::Settings::parses(readFile(Settings::path())));

        // Damaged again while the program runs: a second copy beside the first, which stays.
        writeIni(row.bytes + "\n[again");
        QSignalSpy posted(&notices, &SettingsFileNotices::posted);
        settings->setPort(5555);
        {
            vevo::testsupport::LogCapture log;
            EXPECT_TRUE(settings->save());
        }
        EXPECT_EQ(readFile(copy), row.bytes);
        EXPECT_EQ(readFile(copy + QStringLiteral(".2")), row.bytes + "\n[again");
        EXPECT_EQ(posted.count(), 1);
        EXPECT_EQ(notices.take(SettingsFileNotices::Notice::DamagedKeptAside), copy + QStringLiteral(".2"));
        EXPECT_TRUE(readFile(Settings::path()).contains("port=5555"));
        EXPECT_TRUE(Ini::Settings::parses(readFile(Settings::path())));
    }
}

// A settings.ini that cannot be opened is damaged too: a folder in its place is moved aside whole and
// the file written afresh. One that begins with a UTF-8 byte-order mark reads whole (Qt 6.4 reports
// a format error for it all the same): it is no damage, and a save keeps the keys it holds.
TEST_F(SettingsObjectTest, AFolderInPlaceOfTheFileIsMovedAsideAndAByteOrderMarkIsNoDamage)
{
    using Notice = SettingsFileNotices::Notice;
    QDir().mkpath(Settings::path());
    writeFile(Settings::path() + QStringLiteral("/kept.txt"), "mine");
    auto settings = make();
    {
        vevo::testsupport::LogCapture log;
        settings->load();
    }
    const QString copy = Settings::path() + QStringLiteral(".damaged");
    EXPECT_EQ(readFile(copy + QStringLiteral("/kept.txt")), "mine");
    EXPECT_TRUE(QFileInfo(Settings::path()).isFile());
    EXPECT_EQ(settings->notices()->take(Notice::DamagedKeptAside), copy);
    settings->setPort(4321);
    EXPECT_TRUE(waitUntil([] { return readFile(Settings::path()).contains("port=4321"); }));
    destroy(settings);

    QDir(QFileInfo(Settings::path()).path()).removeRecursively();
    const QByteArray marked =
        "\xef\xbb\xbf[General]\nport=1234\n[Online]\nonlineServiceUrl=http://service.example\n";
    EXPECT_TRUE(Ini::Settings::parses(marked));
    writeIni(marked);
    settings = make();
    {
        vevo::testsupport::LogCapture log;
        settings->load();
        EXPECT_TRUE(log.warnings().filter(QStringLiteral("settings.ini")).isEmpty())
            << log.warnings().join(u'\n').toStdString();
    }
    EXPECT_EQ(settings->port(), 1234);
    EXPECT_FALSE(QFileInfo::exists(copy));
    settings->setPort(4321);
    ASSERT_TRUE(settings->save());
    const QSettings saved(Settings::path(), QSettings::IniFormat);
    EXPECT_EQ(saved.value(QStringLiteral("port")).toInt(), 4321);
    EXPECT_EQ(saved.value(QStringLiteral("Online/onlineServiceUrl")).toString(), "http://service.example");
    EXPECT_TRUE(settings->notices()->failingFile().isEmpty());
}

// A settings.ini without read permission, started by a user other than root (root reads it all the
// same: the probe then runs as "nobody"). Where the data folder allows it, the file is moved aside
// as it is and written afresh; where it does not, nothing is written over it, every save fails, and
// each start names the file as not kept aside and failing.
TEST_F(SettingsObjectTest, AFileWithoutReadPermissionIsMovedAsideOrNamedAtEveryStart)
{
    const QString file = Settings::path();
    const QString folder = QFileInfo(file).path();
    const QByteArray bytes = "[General]\nport=1111\n";
    const auto setMode = [](const QString& path, mode_t mode)
    { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; };
    // Everything the probe reaches belongs to the user it runs as.
    const auto handOver = [this]
    {
        if (::geteuid() != 0)
        {
            return true;
        }
        return QProcess::execute(QStringLiteral("chown"),
                                 {QStringLiteral("-R"), QStringLiteral("65534:65534"), env.home.path()}) == 0;
    };
    const auto start = [](QProcess& probe)
    {
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.setChildProcessModifier(
            []
            {
                if (::geteuid() == 0 &&
                    (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                {
                    ::_exit(99);
                }
            });
        probe.start(QStringLiteral(VEVO_SETTINGS_CHANGE_PROBE),
                    {QCoreApplication::organizationName(), QCoreApplication::applicationName(),
                     QStringLiteral("4321")});
        return probe.waitForStarted(30000);
    };
    const auto waitToHear = [](QProcess& probe, QByteArray& said, const QByteArray& line)
    {
        return waitUntil(
                   [&]
                   {
                       probe.waitForReadyRead(100);
                       said += probe.readAllStandardOutput();
                       return said.contains(line) || probe.state() == QProcess::NotRunning;
                   }) &&
               said.contains(line);
    };
    const auto end = [](QProcess& probe)
    {
        probe.kill();
        probe.waitForFinished(30000);
    };

    writeIni(bytes);
    ASSERT_TRUE(setMode(file, 0));
    ASSERT_TRUE(handOver());
    {
        QProcess probe;
        ASSERT_TRUE(start(probe));
        QByteArray said;
        EXPECT_TRUE(waitToHear(probe, said,
                               "kept aside " + QFile::encodeName(file) +
                                   ".damaged: no permission to read the file\n"))
            << said.toStdString();
        EXPECT_TRUE(waitUntil([&] { return readFile(file).contains("port=4321"); }));
        end(probe);
        EXPECT_FALSE(said.contains("failing")) << said.toStdString();
    }
    ASSERT_TRUE(setMode(file + QStringLiteral(".damaged"), 0600));
    EXPECT_EQ(readFile(file + QStringLiteral(".damaged")), bytes);

    // The folder keeps its files as they are.
    QFile::remove(file + QStringLiteral(".damaged"));
    writeIni(bytes);
    ASSERT_TRUE(setMode(file, 0));
    ASSERT_TRUE(handOver());
    ASSERT_TRUE(setMode(folder, 0500));
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        QProcess probe;
        ASSERT_TRUE(start(probe));
        QByteArray said;
        // The mark says why, as the notice does.
        const QByteArray why = ": no permission to read the file\n";
        EXPECT_TRUE(waitToHear(probe, said, "not kept aside " + QFile::encodeName(file) + why))
            << said.toStdString();
        EXPECT_TRUE(waitToHear(probe, said, "failing " + QFile::encodeName(file) + why))
            << said.toStdString();
        end(probe);
    }
    ASSERT_TRUE(setMode(folder, 0700));
    ASSERT_TRUE(setMode(file, 0600));
    EXPECT_EQ(readFile(file), bytes);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("settings.ini")});
}

TEST_F(SettingsObjectTest, ScriptFolderChangesAreReported)
{
    auto settings = make();
    settings->init();
    QSignalSpy appended(settings.get(), &Settings::scriptPathAppended);
    QSignalSpy removed(settings.get(), &Settings::scriptPathRemoved);
    const QDir scripts(userApplicationScriptDir());
    writeFile(scripts.filePath(QStringLiteral("a.js")), "");
    writeFile(scripts.filePath(QStringLiteral("b.js")), "");
    writeFile(scripts.filePath(QStringLiteral("c.txt")), "");
    EXPECT_TRUE(appended.wait(3000) || appended.count() > 0);
    while (appended.count() < 2 && appended.wait(1000))
    {
    }
    EXPECT_EQ(settings->applicationScriptPaths(),
              (QStringList{scripts.absoluteFilePath(QStringLiteral("a.js")),
                           scripts.absoluteFilePath(QStringLiteral("b.js"))}));
    QFile::remove(scripts.filePath(QStringLiteral("a.js")));
    QFile::remove(scripts.filePath(QStringLiteral("b.js")));
    while (removed.count() < 2 && removed.wait(3000))
    {
    }
    EXPECT_EQ(removed.count(), 2);
    EXPECT_TRUE(settings->applicationScriptPaths().isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
