/*
 * Ties a QML developer window to the running application: it loads that window on demand, lays a
 * counter window over each root window while it shows, mirrors a few settings and runs scripts on
 * the shared engine. The parent object leads to the hub, and the hub to settings and
 * collaboration; each step may be null and is tested at use. Windows come back through the
 * engine's objectCreated signal, so the connections must stand before a load. A visibility change
 * then creates or clears the counters. Log lines go from a static handler into a pool, which is
 * emptied on the GUI thread.
 */
#include "develop/dev_tools.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/vevo_core.hpp"
#include "develop/dialogs.hpp"
#include "develop/gui_message_handler.hpp"
#include "develop/log_list_model.hpp"
#include "develop/message_pool.hpp"
#include "develop/model_structure_tree_model.hpp"
#include "develop/performance_list.hpp"
#include "input/mobile_manager.hpp"
#include "online/split_uploader.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/main/main_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <framework/base/file_writing.hpp>

#include <QBuffer>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <atomic>

namespace Tavrin::Selvo::Vevo
{

namespace
{

const QString developerWindowUrl = QStringLiteral("qrc:/qml/develop/DevTools.qml");
const QString fpsCounterUrl = QStringLiteral("qrc:/qml/develop/FpsCounter.qml");
const QString developerWindowName = QStringLiteral("DevTools");

// The controller made last, or null. It is atomic because messageHandler reads it from whichever
// thread logs, while the constructor and destructor write it.
std::atomic<DevTools*> currentInstance{nullptr};

// The developer window's URL: the resource, or in a build that names its QML source folder
// (VEVO_DEVELOP_QML_SOURCE_DIR, the folder that holds "qml/develop"), the file there when the
// resource is missing. Empty when neither exists.
QUrl developerWindowSource()
{
    // A copy, because replace() changes the string in place. QFileInfo knows resources by the ":/"
    // prefix and not by the "qrc:" scheme, so the first four characters give way to one colon:
    // "qrc:/qml/develop/DevTools.qml" becomes ":/qml/develop/DevTools.qml".
    QString resource = developerWindowUrl;
    if (QFileInfo::exists(resource.replace(0, 4, QStringLiteral(":"))))
        return QUrl(developerWindowUrl);
#ifdef VEVO_DEVELOP_QML_SOURCE_DIR
    QString local = developerWindowUrl;
    // The same four characters give way to the folder here: with "/src" the path becomes
    // "/src/qml/develop/DevTools.qml". The folder must therefore come without a trailing slash of
    // its own.
    local.replace(0, 4, QStringLiteral(VEVO_DEVELOP_QML_SOURCE_DIR));
    const QUrl url = QUrl::fromLocalFile(local);
    qDebug() << "Local QML Mode";
    qDebug() << url;
    return url;
#else
    return {};
#endif
}

} // namespace

// State behind the controller. The QPointer members own nothing and turn null when their object is
// destroyed, so each use tests them first. The message pool is shared with the message handler
// that start() gives it to.
struct DevTools::Impl
{
    QPointer<Qml::VevoGui> gui;
    QPointer<VevoCore> hub;
    QPointer<QtEx::GuiMessageHandler> messageHandler;
    std::shared_ptr<QtEx::MessagePool> messagePool = std::make_shared<QtEx::MessagePool>();
    QPointer<QQmlApplicationEngine> engine;
    QPointer<QQuickWindow> window;
    QTimer samplingTimer;
    QList<QPointer<QWindow>> fpsCounters;
    bool detailLog = false;
    // The developer window's registration is connected once, on the first showing.
    bool windowRequested = false;

    // Looked up through the hub on each call and not kept, so that a hub that has gone yields null
    // instead of a stale pointer.
    Settings* settings() const { return hub ? hub->settings() : nullptr; }
    CollaborationManager* collaboration() const { return hub ? hub->collaborationManager() : nullptr; }
    void clearFpsCounters();
};

// Closing hides each counter at once, while its deletion waits for the event loop, as this can run
// inside a window's own signal. Entries whose window has already gone are null and are skipped.
void DevTools::Impl::clearFpsCounters()
{
    for (const QPointer<QWindow>& counter : std::as_const(fpsCounters))
    {
        if (counter)
        {
            counter->close();
            counter->deleteLater();
        }
    }
    fpsCounters.clear();
}

// The pool exists as soon as Impl does, so the instance can be published before the message
// handler starts: lines logged in between simply gather in the pool. A parent of another type
// leaves both gui and hub null, and the connections that need the hub are then not made.
DevTools::DevTools(QObject* parent, QQmlApplicationEngine* engine)
    : QObject(parent), d(std::make_unique<Impl>()), m_performanceList(new PerformanceList(this)),
      m_modelStructureTree(new ModelStructureTreeModel(this))
{
    d->gui = qobject_cast<Qml::VevoGui*>(parent);
    d->hub = d->gui ? d->gui->app() : nullptr;
    currentInstance.store(this);
    d->engine = engine;
    auto* logList = new LogListModel(this);
    d->messageHandler = new QtEx::GuiMessageHandler(this);
    connect(d->messageHandler, &QtEx::GuiMessageHandler::viewportLog, logList, &LogListModel::setLog);
    // Parented to the application, so that it goes with it rather than stay behind as a leak.
    QCoreApplication::instance()->installEventFilter(new GlobalKeyFilter(this));
    d->messageHandler->start(d->messagePool);
    connect(&d->samplingTimer, &QTimer::timeout, this, &DevTools::sampleCpuUsage);
    d->samplingTimer.start(1000);
    // The counters follow the developer window. registerWindow also raises this signal by hand for
    // the first showing, so both the first and later showings pass through here.
    connect(this, &DevTools::visibleChanged, this,
            [this](bool visible)
            {
                if (visible)
                    createFpsCounters();
                else
                    d->clearFpsCounters();
            });
    if (d->hub)
        connect(d->hub, &VevoCore::sceneAdded, this, &DevTools::createFpsCounters);
    // A direct connection, unlike the one for the developer window: a counter is entered in the
    // list during its own load, which lets the next createFpsCounters see it.
    if (engine)
        connect(engine, &QQmlApplicationEngine::objectCreated, this, &DevTools::registerFpsCounter);
    if (Settings* settings = d->settings())
    {
        connect(settings, &Settings::animationFpsChanged, this, &DevTools::animationFpsChanged);
        connect(settings, &Settings::physicsFpsChanged, this, &DevTools::physicsFpsChanged);
        // Width and height are two halves of one stored size, so a single change of it announces
        // both properties.
        connect(settings, &Settings::maskTextureSizeChanged, this, &DevTools::maskWidthChanged);
        connect(settings, &Settings::maskTextureSizeChanged, this, &DevTools::maskHeightChanged);
    }
    if (d->hub)
        connect(d->hub, &VevoCore::currentModelChanged, this, &DevTools::currentModelChanged);
}

DevTools::~DevTools()
{
    // The exchange needs a variable it can overwrite, hence the copy of this. The pointer is
    // cleared only if it still names this controller; if a newer one has taken its place, that one
    // stays published.
    DevTools* self = this;
    currentInstance.compare_exchange_strong(self, nullptr);
    // The counters are root objects of the engine and not children of the controller, so they
    // would stay on screen without this.
    d->clearFpsCounters();
}

bool DevTools::enabled()
{
    return false;
}

DevTools* DevTools::instance()
{
    return currentInstance.load();
}

void DevTools::messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The pool is taken while the controller exists; the pool's own lock makes the push safe.
    if (DevTools* tools = currentInstance.load())
        tools->d->messagePool->push(type, context, message);
}

QObject* DevTools::vevoApp() const
{
    return d->hub;
}

QObject* DevTools::vevoGui() const
{
    return d->gui;
}

QQmlApplicationEngine* DevTools::qmlEngine() const
{
    return d->engine;
}

QList<QObject*> DevTools::qmlRootObjects() const
{
    return d->engine ? d->engine->rootObjects() : QList<QObject*>();
}

bool DevTools::detailLog() const
{
    return d->detailLog;
}

void DevTools::setDetailLog(bool detail)
{
    if (detail == d->detailLog)
        return;
    d->detailLog = detail;
    qSetMessagePattern(detail
                           ? QStringLiteral("%{if-category}%{category}: %{endif}%{message} %{file}:%{line}")
                           : QStringLiteral("%{if-category}%{category}: %{endif}%{message}"));
    Q_EMIT detailLogChanged(detail);
}

QObject* DevTools::beamLib() const
{
    CollaborationManager* collaboration = d->collaboration();
    return collaboration ? collaboration->beamLibForDeveloper() : nullptr;
}

QObject* DevTools::mobileNetworkManager() const
{
    return d->hub ? d->hub->mobileNetworkManager() : nullptr;
}

bool DevTools::isVisible() const
{
    return d->window && d->window->isVisible();
}

// There are two paths. A window already registered is only shown or closed; otherwise a request to
// show starts a load, and visibleChanged follows later from registerWindow. A request to hide has
// nothing to do before a window exists.
void DevTools::setVisible(bool visible)
{
    if (visible == isVisible())
        return;
    if (d->window)
    {
        if (visible)
            d->window->show();
        else
            d->window->close();
        return;
    }
    if (!visible || !d->engine)
        return;
    // The flag outlives a failed load, so a second attempt does not connect again and register the
    // window twice.
    if (!d->windowRequested)
    {
        d->windowRequested = true;
        // Queued, as the window is registered once its load has returned; the object is guarded,
        // since it may be gone by then.
        connect(d->engine, &QQmlApplicationEngine::objectCreated, this,
                [this](QObject* object, const QUrl&)
                {
                    QMetaObject::invokeMethod(
                        this,
                        [this, guarded = QPointer<QObject>(object), created = object != nullptr]
                        {
                            // A null pointer can mean two things by now: the load failed, or the
                            // object was made and has since been destroyed. Only the failure goes
                            // on to registerWindow, which warns about it.
                            if (created && !guarded)
                                return;
                            registerWindow(guarded);
                        },
                        Qt::QueuedConnection);
                });
    }
    const QUrl url = developerWindowSource();
    if (url.isEmpty())
    {
        qWarning() << "Failed to load DevTools";
        return;
    }
    d->engine->setInitialProperties({});
    d->engine->load(url);
}

// Runs for each object the engine creates after the first request, counters and evaluated QML
// included, so the object name picks out the developer window. Null stands for a failed load.
void DevTools::registerWindow(QObject* object)
{
    if (!object)
    {
        qWarning() << "Failed to load DevTools";
        return;
    }
    if (object->objectName() != developerWindowName)
        return;
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window)
    {
        qWarning() << "Failed to cast DevTools to QQuickWindow*";
        return;
    }
    // Must be set before the signal below: createFpsCounters, which it triggers, asks isVisible(),
    // and that reads this pointer. The signal is raised by hand because the window may have become
    // visible before the connection was made.
    d->window = window;
    connect(window, &QWindow::visibleChanged, this, &DevTools::visibleChanged);
    Q_EMIT visibleChanged(true);
    window->raise();
}

// Can be called repeatedly: a root window that already has a counter is passed over, so a new
// scene adds counters only where they are missing. allWindows() returns its own list, which the
// windows loaded inside the loop do not disturb.
void DevTools::createFpsCounters()
{
    if (!isVisible() || !d->engine)
        return;
    for (QWindow* window : QGuiApplication::allWindows())
    {
        if (!window->objectName().startsWith(QLatin1String("RootWindow")))
            continue;
        bool counted = false;
        for (const QPointer<QWindow>& counter : std::as_const(d->fpsCounters))
            counted = counted || (counter && counter->property("target").value<QObject*>() == window);
        if (counted)
            continue;
        // The target is passed as an initial property, so it is already set when
        // registerFpsCounter reads it from the finished object.
        d->engine->setInitialProperties({{QStringLiteral("target"), QVariant::fromValue<QObject*>(window)}});
        d->engine->load(QUrl(fpsCounterUrl));
    }
    // Later loads (the developer's own QML among them) take no target.
    d->engine->setInitialProperties({});
}

// Hears every load of the engine and takes only those of the counter's URL. A null object, from a
// failed load, is ignored.
void DevTools::registerFpsCounter(QObject* object, const QUrl& url)
{
    if (!object || url != QUrl(fpsCounterUrl))
        return;
    auto* counter = qobject_cast<QWindow*>(object);
    if (!counter)
        return;
    d->fpsCounters.append(counter);
    if (auto* target = counter->property("target").value<QObject*>())
    {
        // The tools hear it: the counter window may have gone first (its entry is null by then).
        connect(target, &QObject::destroyed, this,
                [this, counter = QPointer<QWindow>(counter)]
                {
                    // Comparing by guarded pointer removes this counter's entry. If the counter
                    // has gone, the pointer is null and the call sweeps out the null entries
                    // instead.
                    d->fpsCounters.removeAll(counter);
                    if (!counter)
                        return;
                    counter->close();
                    counter->deleteLater();
                });
    }
}

QObject* DevTools::logModel() const
{
    // The list is kept in no field: it is found by type among the direct children, so it must stay
    // parented to the controller and be the only one of its type there.
    return findChild<LogListModel*>(QString(), Qt::FindDirectChildrenOnly);
}

// The first root object that is a QQuickWindow, or null when there is none or the GUI object is
// gone.
QQuickWindow* DevTools::currentMainWindow() const
{
    if (!d->gui)
        return nullptr;
    for (QObject* object : qmlRootObjects())
    {
        if (auto* window = qobject_cast<QQuickWindow*>(object))
            return window;
    }
    return nullptr;
}

QObject* DevTools::currentModel() const
{
    return d->hub ? d->hub->currentModel() : nullptr;
}

QAbstractListModel* DevTools::performanceList() const
{
    return m_performanceList;
}

QAbstractItemModel* DevTools::modelStructureTree() const
{
    return m_modelStructureTree;
}

QString DevTools::cpuUsage() const
{
    return m_cpuUsage;
}

void DevTools::setCpuUsage(const QString& usage)
{
    if (usage == m_cpuUsage)
        return;
    m_cpuUsage = usage;
    Q_EMIT cpuUsageChanged(m_cpuUsage);
}

void DevTools::sampleCpuUsage()
{
    // This platform offers no usage text: an empty sample changes nothing.
    const QString sample;
    if (!sample.isEmpty())
        setCpuUsage(sample);
}

QString DevTools::processSchedulingPriority() const
{
    return QStringLiteral("Windows Only");
}

// Without the hub the mirrors read 0 and write nothing, rather than reach for settings that are
// not there.
int DevTools::animationFps() const
{
    const Settings* settings = d->settings();
    return settings ? settings->animationFps() : 0;
}

// Writes through and emits nothing itself; the notification comes from the settings, by way of the
// connections made in the constructor. The other setting mirrors work the same way.
void DevTools::setAnimationFps(int fps)
{
    if (Settings* settings = d->settings())
        settings->setAnimationFps(fps);
}

int DevTools::physicsFps() const
{
    const Settings* settings = d->settings();
    return settings ? settings->physicsFps() : 0;
}

void DevTools::setPhysicsFps(int fps)
{
    if (Settings* settings = d->settings())
        settings->setPhysicsFps(fps);
}

int DevTools::maskWidth() const
{
    const Settings* settings = d->settings();
    return settings ? settings->maskTextureSize().width() : 0;
}

// The settings take only a whole size, so the other half is read back first: with 1024 × 1024
// stored, a width of 2048 writes 2048 × 1024.
void DevTools::setMaskWidth(int width)
{
    if (Settings* settings = d->settings())
        settings->setMaskTextureSize(QSize(width, maskHeight()));
}

int DevTools::maskHeight() const
{
    const Settings* settings = d->settings();
    return settings ? settings->maskTextureSize().height() : 0;
}

void DevTools::setMaskHeight(int height)
{
    if (Settings* settings = d->settings())
        settings->setMaskTextureSize(QSize(maskWidth(), height));
}

void DevTools::update()
{
    d->messageHandler->update();
}

void DevTools::openTree(QObject* root)
{
    Q_UNUSED(root);
    qWarning() << "No dev tools";
}

void DevTools::saveSettings()
{
    if (Settings* settings = d->settings())
        settings->save();
}

void DevTools::capture()
{
    qDebug() << "capture";
    // Into the application data folder: the folder the process runs in may be anything.
    const QString folder = appDataDir();
    const QString path = folder + QStringLiteral("/capture.png");
    for (QObject* object : qmlRootObjects())
    {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (!window)
            continue;
        const QImage image = window->grabWindow();
        qDebug() << image;
        const QPixmap pixmap = QPixmap::fromImage(image);
        QDir().mkpath(folder);
        QByteArray png;
        QBuffer buffer(&png);
        // The picture is encoded in memory first, so a failed encoding never touches the file. A
        // failure to encode and a failure to write both end in the one warning below, each with
        // its reason.
        const Framework::FileWriteResult written =
            buffer.open(QIODevice::WriteOnly) && pixmap.save(&buffer, "PNG")
                ? Framework::writeFileWhole(path, png)
                : Framework::FileWriteResult{false, QStringLiteral("the picture could not be encoded")};
        if (written)
        {
            qDebug() << path;
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        }
        else
        {
            qWarning() << "Failed to save png." << written.reason;
        }
    }
}

void DevTools::openFocusChecker()
{
    qWarning() << "No dev tools.";
}

void DevTools::openHighlighter()
{
    qWarning() << "No dev tools.";
}

void DevTools::openInputEventPopup()
{
    qWarning() << "No dev tools.";
}

void DevTools::closeInputEventPopup()
{
    qWarning() << "No dev tools.";
}

void DevTools::openTextEditor()
{
    qWarning() << "No dev tools.";
}

void DevTools::openQtInfo()
{
    qWarning() << "No dev tools.";
}

void DevTools::openDefaultIni()
{
    const QSettings settings;
    qDebug() << settings.fileName();
    QDesktopServices::openUrl(QUrl::fromLocalFile(settings.fileName()));
}

void DevTools::hello()
{
    qDebug() << "hellooo";
}

// The 1 is the line number given to the first line of the program. Without an engine the result is
// undefined; a script that throws returns its error object as the value.
QJSValue DevTools::evaluate(const QString& program)
{
    return d->engine ? d->engine->evaluate(program, QString(), 1) : QJSValue();
}

QJSValue DevTools::evaluateJs(const QUrl& url)
{
    qDebug() << "evaluateJs" << url;
    // A URL that is not a local file gives an empty path, so the open fails and the result is
    // undefined. The path is also passed to evaluate(), so that script errors name the file.
    QFile file(url.toLocalFile());
    if (!d->engine || !file.open(QIODevice::ReadOnly))
    {
        qWarning() << "Failed to open" << url;
        return QJSValue();
    }
    return d->engine->evaluate(QString::fromUtf8(file.readAll()), url.toLocalFile(), 1);
}

// The result is always undefined: what the load creates becomes a root object of the engine, and
// objectCreated reports it to the registration handlers as well.
QJSValue DevTools::evaluateQml(const QUrl& url)
{
    qDebug() << "evaluateQml" << url;
    if (d->engine)
    {
        // An edited file is read again.
        d->engine->clearComponentCache();
        d->engine->load(url);
    }
    return QJSValue();
}

void DevTools::open()
{
    if (!d->gui)
        return;
    QtEx::askForFile({QStringLiteral("open")}, this,
                     [this](const QString& path)
                     {
                         // Tested again because the GUI object may have gone while the question
                         // was open. An empty path is passed on as an empty URL and not dropped.
                         if (d->gui)
                             d->gui->openUrl(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
                     });
}

QString DevTools::appDataDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Ends the process on purpose: qFatal logs the message and does not return.
void DevTools::abort()
{
    qFatal("テスター向けの意図的なクラッシュです (Crash button clicked)");
}

void DevTools::forceDisconnect()
{
    if (!d->gui)
        return;
    // Each main context gets the message before the connection is cut, and gets it even when there
    // is no collaboration manager.
    for (Qml::MainContext* context : d->gui->mainContexts())
        context->setUserMessage(QStringLiteral("コラボから強制切断されました【開発用】"), QString());
    if (CollaborationManager* collaboration = d->collaboration())
        collaboration->forceDisconnectServer();
}

void DevTools::dumpBeam()
{
    if (CollaborationManager* collaboration = d->collaboration())
        collaboration->dumpBeam();
}

void DevTools::dumpUploader()
{
    CollaborationManager* collaboration = d->collaboration();
    if (!collaboration)
        return;
    if (QObject* uploader = collaboration->modelUploaderForDeveloper())
        qDebug() << uploader;
}

void DevTools::dumpCollaboration()
{
    if (CollaborationManager* collaboration = d->collaboration())
        collaboration->dump();
}

bool DevTools::increaseProcessSchedulingPriority()
{
    return false;
}

bool DevTools::decreaseProcessSchedulingPriority()
{
    return false;
}

void DevTools::reloadProcessSchedulingPriority()
{
    Q_EMIT processSchedulingPriorityChanged();
}

// The cast succeeds although the controller is still being built, because its constructor's body
// has been reached and the object already has its own type.
GlobalKeyFilter::GlobalKeyFilter(QObject* tools)
    : QObject(QCoreApplication::instance()), devTools(qobject_cast<DevTools*>(tools))
{
}

// Sees the events of all the application's GUI-thread objects, so the cheap type test comes first.
// Holding F12 toggles once: the repeated presses are not consumed and go on to their receiver.
bool GlobalKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched);
    if (!devTools || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = dynamic_cast<QKeyEvent*>(event);
    if (!key || key->key() != Qt::Key_F12 || key->isAutoRepeat())
        return false;
    qDebug() << "DevTools Shortcut";
    devTools->setVisible(!devTools->isVisible());
    return true;
}

CheckWindow::CheckWindow()
{
    setWindowTitle(QStringLiteral("Check Tool"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(central));
    auto* button = new QPushButton(QStringLiteral("next"), central);
    layout->addWidget(button);
    // The flag is only ever set, so nextPressed() stays true from the first click on.
    connect(button, &QPushButton::clicked, this, [this] { next = true; });
    setCentralWidget(central);
}

bool CheckWindow::nextPressed() const
{
    return next;
}

} // namespace Tavrin::Selvo::Vevo
