#include "core/startup.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/application.hpp"
#include "core/frame_timer.hpp"
#include "core/image_provider.hpp"
#include "core/logging.hpp"
#include "core/lost_display.hpp"
#include "core/main_windows.hpp"
#include "core/message_box_manager.hpp"
#include "core/profiler.hpp"
#include "core/render_loop.hpp"
#include "core/session_bus.hpp"
#include "core/termination.hpp"
#include "core/translator.hpp"
#include "core/vevo_core.hpp"
#include "develop/dev_tools.hpp"
#include "develop/file_logger.hpp"
#include "develop/splash.hpp"
#include "online/account_manager.hpp"
#include "online/deployment.hpp"
#include "online/development_environment.hpp"
#include "online/update_checker.hpp"
#include "online/upload_manager.hpp"
#include "qml/common/vevo_gui.hpp"
#include "scene/scene_manager.hpp"
#include "script/script_delegate.hpp"
#include "script/script_manager.hpp"
#include "settings/settings.hpp"
#include "settings/settings_file_notices.hpp"
#include "settings/window_settings_file.hpp"
#include "tracking/analyzer_display_info.hpp"

#include <framework/base/file_writing.hpp>
#include <framework/base/selvo_framework.hpp>

#include <QBuffer>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <clocale>
#include <exception>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Tavrin::Selvo::Vevo
{

namespace
{

constexpr int versionMajor = 2;
constexpr int versionMinor = 5;
constexpr int versionPatch = 1;
constexpr const char* buildTag = "for Vantor 5.3 beta3_1";
// The reverse-domain identifier that also prefixes the plug-in interface ids.
constexpr const char* organisationDomain = "com.tavrin.selvo";
// How long the end of a run in a room waits for the file service to remove the share's files.
constexpr std::chrono::milliseconds roomTransfersWait{3000};

QString qmlCacheName()
{
    return QStringLiteral("qmlcache-%1.%2.%3").arg(versionMajor).arg(versionMinor).arg(versionPatch);
}

// The script-friendly mode: screenshots of the first main window, then the end of the run.
struct ScriptedRun
{
    QStringList screenshots;
    int quitAfterMs = -1;
};

ScriptedRun commandLine(QApplication& application)
{
    QCommandLineParser parser;
    parser.addVersionOption();
    parser.addHelpOption();
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Writes a picture of the first main window when the run ends (repeat it for "
                       "pictures half a second apart)."),
        QStringLiteral("file"));
    const QCommandLineOption quitAfter(
        QStringLiteral("quit-after"),
        QStringLiteral("Ends the run this many milliseconds after the sign-in."), QStringLiteral("ms"));
    parser.addOption(screenshot);
    parser.addOption(quitAfter);
    parser.process(application);
    ScriptedRun run;
    run.screenshots = parser.values(screenshot);
    if (parser.isSet(quitAfter))
    {
        bool ok = false;
        run.quitAfterMs = parser.value(quitAfter).toInt(&ok);
        if (!ok || run.quitAfterMs < 0)
        {
            fprintf(stderr, "%s\n", "--quit-after needs a number of milliseconds");
            ::exit(1);
        }
    }
    else if (!run.screenshots.isEmpty())
    {
        run.quitAfterMs = 5000;
    }
    return run;
}

QQuickWindow* firstMainWindow()
{
    const QList<QWindow*> shown = shownMainWindows();
    return shown.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(shown.constFirst());
}

// Takes the pictures half a second apart, then ends the event loop: with 0 when every picture was
// written, with 1 when there was no main window to take it of.
void takeScreenshots(QStringList files)
{
    if (files.isEmpty())
    {
        QCoreApplication::exit(0);
        return;
    }
    auto* window = firstMainWindow();
    if (!window)
    {
        qCritical() << "No main window for the screenshot!!";
        QCoreApplication::exit(1);
        return;
    }
    const auto file = files.takeFirst();
    QByteArray encoded;
    QBuffer buffer(&encoded);
    const QByteArray format = QFileInfo(file).suffix().toLatin1();
    const Framework::FileWriteResult written =
        buffer.open(QIODevice::WriteOnly) && window->grabWindow().save(&buffer, format.constData())
            ? Framework::writeFileWhole(file, encoded)
            : Framework::FileWriteResult{false, QStringLiteral("the picture could not be encoded")};
    if (!written)
    {
        qCritical() << "Failed to write the screenshot!!" << file << written.reason;
        QCoreApplication::exit(1);
        return;
    }
    qInfo() << "Screenshot:" << file;
    QTimer::singleShot(500, qApp, [files] { takeScreenshots(files); });
}

void splashDone(QtEx::Splash& splash)
{
    if (!splash.isVisible())
        return;
    qCDebug(MainProcess) << "スプラッシュ画面終了";
    splash.finish(nullptr);
}

int runApplication(CustomApplication& application, const SignInService& signIn);

// The log's line format, for the run and for a second start.
void setMessagePattern()
{
    qSetMessagePattern(
        QStringLiteral("[%{time MM-dd h:mm:ss}] [%{type}]%{if-category} [%{category}]%{endif} %{message}"));
}

// A second start ends at once: it says why on the error output and in the log of the instance
// that runs, where a user who wonders why no window came looks. The line is appended to that
// log as the running instance writes its own; a log that cannot be opened leaves the error
// output.
void reportAnotherInstance()
{
    setMessagePattern();
    const QString message = QStringLiteral("already running!");
    qWarning().noquote() << message;
    QFile log(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                  .filePath(QStringLiteral("log/log.txt")));
    if (log.exists() && log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(qFormatLogMessage(QtWarningMsg, QMessageLogContext(), message).toUtf8() + '\n');
}

// Started from a launcher, a second start has no terminal for that line: a short box in the saved
// language says why no window comes. The start ends when it is closed.
void showAnotherInstance()
{
    Translator translator;
    translator.setLanguage(Settings::savedLanguage());
    QMessageBox box(
        QMessageBox::Information, QStringLiteral("selvo VEVO"),
        QCoreApplication::translate("Tavrin::Selvo::Vevo::Startup", "selvo VEVO はすでに起動しています。"),
        QMessageBox::Ok);
    box.setObjectName(QStringLiteral("anotherInstanceBox"));
    box.exec();
}

int runGuarded(int argc, char** argv, bool& anotherInstance, const SignInService& signIn)
{
    ExposeEventInterceptor interceptor;
    CustomApplication application(argc, argv);
    // The install tree's services, found beside the executable once the application object
    // knows where that is; the user's settings may name another online service.
    Online::Deployment::load(Settings::path());
    CollaborationManager::useRelayService(Online::Deployment::current());

    auto checker = std::make_unique<MultiProcessChecker>();
    if (!DevTools::enabled() && checker->isMultiProcess())
    {
        reportAnotherInstance();
        showAnotherInstance();
        anotherInstance = true;
        return 4;
    }

    const int code = runApplication(application, signIn);
#if defined(__SANITIZE_ADDRESS__)
    // While the application object keeps the OpenGL driver loaded: once it is unloaded, the
    // driver's own allocations would read as leaks from addresses that name no library.
    __lsan_do_leak_check();
#endif
    return code;
}

// The parts a room share stored on the file service go before the hub does, as do those still
// going up once stored. Their requests are answered from the event loop, which runs on here, at
// the top of the run, where no handler waits underneath, for a few seconds at most.
void finishRoomTransfers(VevoCore& core)
{
    CollaborationManager* collaboration = core.collaborationManager();
    if (!collaboration)
        return;
    collaboration->removeStoredParts();
    const QDeadlineTimer deadline(roomTransfersWait);
    while (collaboration->transfersUnderWay() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (collaboration->transfersUnderWay())
        qWarning() << "The file service did not answer every removal of the room's files in time!!";
}

// The run between the single-instance guard and the end of the application object.
int runApplication(CustomApplication& application, const SignInService& signIn)
{
    qCDebug(MainProcess) << "--- args ---";
    for (const auto& argument : QCoreApplication::arguments())
        qCDebug(MainProcess) << argument;
    const auto scripted = commandLine(application);

    // A desktop logging out ends the run as the windows' close buttons do, whenever it comes: the
    // scenes and settings are stored and the crash marker goes. A window that waits for an answer
    // about unsaved edits gets none: its scene is stored all the same, and the edits that are lost
    // are logged. The signal is served by the event loop: one that comes during the start ends the
    // run as soon as the loop runs (a wait inside the start may serve it earlier, before a quit
    // could end anything), and one that comes during the shutdown lets the shutdown go on.
    VevoCore* running = nullptr;
    bool endAsked = false;
    const auto endRun = [&running]
    {
        closeAllWindowsAndQuit([&running](const QList<QWindow*>& open)
                               { storeWindowsLeftOpen(*running, open); });
    };
    TerminationSignals terminationSignals(
        [&running, &endAsked, &endRun](int)
        {
            if (running)
                endRun();
            else
                endAsked = true;
        });

    // The options that end the run in the parser (help, version, an unknown one) come before the
    // crash marker, which such an end would otherwise leave behind as a crash.
    QString lockPath;
    bool crashed = false;
    if (ensureAppDataLocation())
    {
        lockPath = lockFilePath();
        crashed = QFile::exists(lockPath);
        QFile lock(lockPath);
        if (!lock.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qWarning() << "Failed to create lock file:" << lockPath;
        lock.close();
        QObject::connect(&application, &QCoreApplication::aboutToQuit,
                         [lockPath] { QFile::remove(lockPath); });
    }

    try
    {
        setMessagePattern();
        logger = new Log::FileLogger;
        defaultMessageHandler = qInstallMessageHandler(messageHandler);
    }
    catch (const std::exception&)
    {
        MessageBoxManager::logSetupError();
    }

    // The display going away (a logout, an X server that dies) ends the run at once with its own
    // status, as a logout's signal would end it but without the windows, which are gone: the
    // scenes left open and the settings are stored, the crash marker goes and the log is closed.
    // The hub's windows are stored from the end of its construction to the start of its
    // destruction, and the settings until they are destroyed, in the hub's destruction (a slow
    // end, as with many plug-ins to close). After this function only the crash marker and the log
    // are left to close.
    VevoCore* hubToKeep = nullptr;
    QPointer<Settings> settingsToKeep;
    const LostDisplay lostDisplay(
        [&hubToKeep, &settingsToKeep]
        {
            if (hubToKeep)
                storeWindowsLeftOpen(*hubToKeep, shownMainWindows());
            if (settingsToKeep)
            {
                settingsToKeep->close();
                settingsToKeep->removeTempFiles();
            }
        },
        [lockPath]
        {
            if (!lockPath.isEmpty())
                QFile::remove(lockPath);
            qInfo().noquote() << QStringLiteral("Close Application: %1").arg(LostDisplay::exitCode);
            if (auto* file = logger.load())
                file->close();
        });
    // Before the keychain is first asked (the settings' secrets, the sign-in): a session bus that
    // goes away ends nothing.
    const SessionBusGuard sessionBus(
        [&settingsToKeep]
        {
            qWarning().noquote() << "The keychain cannot be reached: the session bus went away!! The run "
                                    "goes on, and the sign-in the keychain holds stays for the next start";
            if (settingsToKeep)
                settingsToKeep->notices()->post(SettingsFileNotices::Notice::KeychainUnreachable,
                                                QStringLiteral("session bus"));
        });
    dumpInfo();
    // Before the first Qt Quick window (the sign-in's) makes the scene graph choose its loop.
    RenderLoop::chooseForThisRun();

    qCDebug(MainProcess) << "スプラッシュ画面表示開始";
    QtEx::Splash splash(QCoreApplication::applicationVersion());
    splash.setPixmap(QPixmap(QStringLiteral(":/widget/splash.png")));
    splash.show();

    QNetworkAccessManager network;
    useWindowSettingsFormat();
    qRegisterMetaType<AnalyzerDisplayInfo>();

    // The SDK keeps a pointer to the option record until clean-up, after this function.
    static Framework::SelvoFramework::Option option;
    option.LogFunction = vantorMessageHandler;
    option.LoggingLevel = Framework::SelvoFramework::Option::LogLevel_Debug;
    Framework::SelvoFramework::startUp(nullptr, &option);

    VevoCore core(&network);
    hubToKeep = &core;
    const auto forgetHub = qScopeGuard([&hubToKeep] { hubToKeep = nullptr; });
    Framework::PerformanceOption::enabled = true;
    auto* settings = core.settings();
    settingsToKeep = settings;

    // Every start goes through the web sign-in: silent when the keychain holds a valid one, the
    // 560 × 840 sign-in window otherwise.
    AccountManager account{signIn.create()};
    if (auto* uploads = core.uploadManager())
        uploads->setAccountManager(&account);
    const int savePassword = settings->savePasswordEnabled();
    account.setSavePasswordEnabled(savePassword != 0);
    if (savePassword == -1)
        account.setSavePasswordUndecided();
    if (savePassword != 0)
    {
        account.setLoginData(settings->loginData());
        if (!settings->email().isEmpty())
            account.setEmailAndPassword(settings->email(), settings->password());
    }
    QObject::connect(&account, &AccountManager::signedIn, &core,
                     [settings, &account]
                     {
                         if (settings->savePasswordEnabled() != 0 && !account.loginData().isEmpty())
                             settings->setLoginData(account.loginData());
                     });
    QObject::connect(settings, &Settings::savePasswordEnabledChanged, &account,
                     &AccountManager::setSavePasswordEnabled);

    Qml::VevoGui gui(&core, &account, crashed);
    qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
    QJSEngine::setObjectOwnership(&gui, QJSEngine::CppOwnership);

    checkWindowPosition(*settings);
    // The scene files of the user's scene folder answer their keys from the start, before any
    // scene list is shown.
    if (auto* sceneActions = core.sceneManager())
        sceneActions->fetchSceneActions();

    VersionChecker::UpdateChecker updateChecker;
    QObject::connect(&updateChecker, &VersionChecker::UpdateChecker::infoReceived, &gui,
                     [&splash, &gui](VersionChecker::UpdateChecker::Status status, const QString& message,
                                     const QDateTime& releaseDate)
                     {
                         if (status == VersionChecker::UpdateChecker::Stable ||
                             status == VersionChecker::UpdateChecker::Expired)
                             splashDone(splash);
                         gui.updateCheckMessage(status, message, releaseDate);
                     });
    QObject::connect(&account, &AccountManager::accountInfoLoaded, &updateChecker,
                     [&updateChecker, &network] { updateChecker.check(network); });

    QTimer frameTimer;
    FrameClock frameClock(std::chrono::steady_clock::now());
    qCDebug(MainProcess) << "Start main update timer. frame time:" << settings->animationFrameTime().count();
    startFrameTimer(
        frameTimer, frameClock, &core, [settings] { return frameTimeOf(settings->animationFps()); },
        [&core](FrameClock::TimePoint now) { core.update(now); });

    QQmlApplicationEngine engine;
    if (auto* provider = core.imageProvider())
        engine.addImageProvider(QString::fromLatin1(ImageProvider::providerName), provider);
    Translator translator;
    followLanguage(translator, *settings, engine);

    const QUrl url = mainWindowUrl();
    bool firstWindow = true;
    connectWindowHooks(engine, gui, *settings, url, firstWindow, &application);

    if (auto* scripts = core.scriptManager())
    {
        scripts->setDelegate(createScriptDelegate(&core, &gui, scripts));
        core.reloadScript();
        QObject::connect(settings, &Settings::scriptPathAppended, &core, &VevoCore::loadApplicationScript);
        QObject::connect(settings, &Settings::scriptPathRemoved, &core,
                         [&core](const QString& path)
                         {
                             qDebug() << "script auto remove";
                             core.scriptManager()->remove(path);
                         });
    }

    QObject::connect(&account, &AccountManager::uiReady, &splash, [&splash] { splashDone(splash); });
    connectSignInHooks(account, core, engine, firstWindow);

    qCDebug(MainProcess) << "バックグラウンドでWebEngineを起動し、前回の認証情報をチェック開始(非同期)";
    account.start();

    // The main window comes only after the sign-in, however long the web pages take on a busy
    // machine: the scripted run counts from there.
    if (scripted.quitAfterMs >= 0)
    {
        QObject::connect(
            &account, &AccountManager::signedIn, &application,
            [&application, scripted]
            {
                QTimer::singleShot(scripted.quitAfterMs, &application,
                                   [files = scripted.screenshots] { takeScreenshots(files); });
            },
            Qt::SingleShotConnection);
    }

    // The run ends with its last window, asked for here: with the sign-in's web engine loaded, the
    // automatic quit was dropped when the window closed while a sign-in page still loaded (no
    // window left, the event loop idle for ever).
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application,
                     []
                     {
                         qInfo() << "The last window closed: the run ends";
                         QCoreApplication::quit();
                     });
    // The first pass of the event loop: from here a termination signal ends the run at once.
    QTimer::singleShot(0, &application,
                       [&running, &core, &endAsked, &endRun]
                       {
                           running = &core;
                           if (endAsked)
                               endRun();
                       });

    const int code = QApplication::exec();
    running = nullptr;
    finishRoomTransfers(core);
    qInfo().noquote() << QStringLiteral("Close Application: %1").arg(code);
    return code;
}

} // namespace

QString applicationVersion()
{
    auto version = QStringLiteral("%1.%2.%3").arg(versionMajor).arg(versionMinor).arg(versionPatch);
    if (qstrlen(buildTag) > 0)
        version += QLatin1Char('-') + QString::fromUtf8(buildTag);
    return version;
}

void removeOldQmlCaches(const QString& cacheFolder, const QString& current)
{
    const QDir folder(cacheFolder);
    const auto names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const auto& name : names)
    {
        if (name.startsWith(QLatin1String("qmlcache")) && name != current)
            QDir(folder.filePath(name)).removeRecursively();
    }
}

void setupGlobal()
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\njs=true"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(organisationDomain));
    QCoreApplication::setApplicationName(QStringLiteral("selvo VEVO"));
    QCoreApplication::setApplicationVersion(applicationVersion());
    QImageReader::setAllocationLimit(1024);

    const auto cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    qputenv("QML_DISK_CACHE_PATH", QDir(cacheFolder).filePath(qmlCacheName()).toUtf8());
    removeOldQmlCaches(cacheFolder, qmlCacheName());

    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    Online::DevelopmentEnvironment::setAll(false);
    std::setlocale(LC_ALL, "");
}

QString MultiProcessChecker::lockPath()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) +
           QStringLiteral("/instance.lock");
}

MultiProcessChecker::MultiProcessChecker() = default;

MultiProcessChecker::~MultiProcessChecker()
{
    if (m_fd != -1)
        ::close(m_fd);
}

bool MultiProcessChecker::isMultiProcess()
{
    if (m_fd != -1)
        return false;
    const QString path = lockPath();
    if (!ensureAppDataLocation())
        return false;
    // Close-on-exec: a program this run starts must not hold the lock after the run ends.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd == -1)
    {
        qWarning().noquote() << "Failed to open the instance lock!!" << path << qt_error_string(errno);
        return false;
    }
    int locked = -1;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked == -1 && errno == EINTR);
    if (locked == -1)
    {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return true;
        qWarning().noquote() << "Failed to take the instance lock!!" << path << qt_error_string(error);
        return false;
    }
    m_fd = fd;
    return false;
}

bool ensureAppDataLocation()
{
    const auto path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (QDir(path).exists())
        return true;
    if (QDir().mkpath(path))
        return true;
    qWarning() << "Failed to create AppDataLocation:" << path;
    return false;
}

QString lockFilePath()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) +
           QDir::separator() + QStringLiteral("running.lock");
}

int mainImpl(int argc, char** argv, const SignInService& signIn)
{
    setupGlobal();
    if (signIn.prepare)
        signIn.prepare();
    int code = 0;
    bool anotherInstance = false;
    try
    {
        code = runGuarded(argc, argv, anotherInstance, signIn);
    }
    catch (const std::exception& error)
    {
        qCritical() << "Clash!";
        qCritical() << error.what();
        code = 2;
    }
    catch (...)
    {
        qCritical() << "Clash!";
        code = 3;
    }
    if (anotherInstance)
        return code;

    Framework::SelvoFramework::cleanUp();
    if (code == 2 || code == 3)
        Settings::reset();
    qDebug() << "End Log";
    // Cleared before it is freed, so that no later message reaches a deleted logger.
    delete logger.exchange(nullptr);
    qInstallMessageHandler(nullptr);
    return code;
}

} // namespace Tavrin::Selvo::Vevo
