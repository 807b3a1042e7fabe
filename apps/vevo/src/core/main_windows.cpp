#include "core/main_windows.hpp"

#include "core/logging.hpp"
#include "core/vevo_core.hpp"
#include "develop/screens.hpp"
#include "online/account_manager.hpp"
#include "online/download_manager.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/main/main_context.hpp"
#include "settings/settings.hpp"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QWindow>

#include <xcb/xcb.h>

#include <memory>
#include <utility>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// Tells in the log what closed a scene window once its close went through: the window manager (the
// desktop's close, a key such as Alt+F4 that it turns into one), the window's own close button, or
// the program (its scene's request, the close that follows an answer to the save question). The
// last window's close ends the run, and a run that ends so says why. Qt delivers every close as a
// spontaneous event, so the window manager's is known by its X message (WM_DELETE_WINDOW), and the
// close button's by the window's own word (closingByButton).
class CloseWitness : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit CloseWitness(QWindow* window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
        connect(window, SIGNAL(closed()), this, SLOT(closed()));
    }
    ~CloseWitness() override
    {
        if (auto* application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }
    CloseWitness(const CloseWitness&) = delete;
    CloseWitness& operator=(const CloseWitness&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Close)
        {
            m_by = m_managerAsked                                   ? "the window manager"
                   : m_window->property("closingByButton").toBool() ? "its close button"
                                                                    : "the program";
            m_managerAsked = false;
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !m_window || !m_window->handle())
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->window != xcb_window_t(m_window->winId()) || client->format != 32)
            return false;
        if (!m_deleteWindow)
            m_deleteWindow = QtEx::knownAtom("WM_DELETE_WINDOW");
        if (m_deleteWindow && client->data.data32[0] == m_deleteWindow)
            m_managerAsked = true;
        return false;
    }

private Q_SLOTS:
    void closed()
    {
        qInfo().noquote() << QStringLiteral("The scene window %1 was closed by %2")
                                 .arg(m_window ? m_window->objectName() : QString(), QLatin1String(m_by));
    }

private:
    QPointer<QWindow> m_window;
    xcb_atom_t m_deleteWindow = 0;
    const char* m_by = "the program";
    bool m_managerAsked = false;
};

// Whether the start moved the stored main-window place, which lay on no screen (a monitor since
// removed), onto one: the next main window, which opens there, is fitted whole into that screen's
// available area, as a window brought onto a screen is.
bool placeBroughtOntoScreen = false;

} // namespace

QUrl mainWindowUrl()
{
    return QUrl(QStringLiteral("qrc:/qml/MainWindow.qml"));
}

void checkWindowPosition(Settings& settings)
{
    const auto position = settings.qmlWindowPosition();
    if (QtEx::isContainsScreen(position))
        return;
    qWarning() << "Outside Display!" << position;
    const auto moved = QtEx::validWindowPosition();
    qCDebug(MainProcess) << "new pos" << moved;
    settings.setQmlWindowPosition(moved);
    placeBroughtOntoScreen = true;
}

void loadMainWindow(QQmlApplicationEngine& engine, Qml::MainContext* context, const QUrl& url,
                    bool firstWindow, const Settings& settings)
{
    if (!context)
    {
        qCritical() << "Null Main Context Added";
        QCoreApplication::exit(5);
        return;
    }
    qCDebug(MainProcess) << "New Scene" << context->sceneName();
    QObject::connect(context, &QObject::destroyed,
                     [id = context->contextId()] { qDebug() << QStringLiteral("%1 deleted.").arg(id); });
    engine.setInitialProperties({
        {QStringLiteral("objectName"), QStringLiteral("RootWindow%1").arg(context->id())},
        {QStringLiteral("contextId"), context->contextId()},
        {QStringLiteral("firstWindow"), firstWindow},
    });
    engine.load(url);
    Q_EMIT context->stayOnTopChanged(settings.staysOnTop());
}

void connectWindowHooks(QQmlApplicationEngine& engine, Qml::VevoGui& gui, const Settings& settings,
                        const QUrl& url, const bool& firstWindow, QObject* application)
{
    // The sign-in window, the scene windows and every other window open within the screen; the
    // windows of the pop-ups hold nothing while hidden.
    QtEx::keepShownWindowsOnScreen(application);
    QObject::connect(&gui, &Qml::VevoGui::mainContextAdded, &engine,
                     [&engine, &settings, url, &firstWindow](Qml::MainContext* context)
                     { loadMainWindow(engine, context, url, firstWindow, settings); });
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, application,
                     [](QObject* object, const QUrl& created)
                     {
                         if (!object || created != mainWindowUrl())
                             return;
                         if (auto* window = qobject_cast<QWindow*>(object))
                         {
                             new CloseWitness(window);
                             if (std::exchange(placeBroughtOntoScreen, false))
                                 QtEx::keepOnScreen(window);
                         }
                         QObject::connect(object, SIGNAL(closed()), object, SLOT(deleteLater()));
                         QObject::connect(object, &QObject::destroyed,
                                          [name = object->objectName()] {
                                              qDebug()
                                                  << QStringLiteral("%1(MainWindow.qml) deleted.").arg(name);
                                          });
                     });
}

void connectSignInHooks(AccountManager& account, VevoCore& core, QQmlApplicationEngine& engine,
                        bool& firstWindow)
{
    // A later sign-in restores the scenes only after the sign-in window came back (a log-out
    // closes every scene window): the account check of a silent start can report after the user
    // closed the last window, and a scene restored then would keep the quitting program running.
    auto signedOut = std::make_shared<bool>(false);
    QObject::connect(&account, &AccountManager::loggedOut, [signedOut] { *signedOut = true; });
    QObject::connect(&account, &AccountManager::signedIn, &core,
                     [&core, &firstWindow, signedOut]
                     {
                         if (!firstWindow && !(*signedOut && core.scenes().isEmpty()))
                             return;
                         *signedOut = false;
                         core.restoreScene();
                         if (auto* downloads = core.downloadManager())
                             downloads->downloadInfoJson();
                         firstWindow = false;
                     });
    QObject::connect(&account, &AccountManager::authenticationFailed, &engine,
                     [&engine] { engine.load(QUrl(QStringLiteral("qrc:/qml/AccountReauthDialog.qml"))); });
}

QList<QWindow*> shownMainWindows()
{
    QList<QWindow*> shown;
    for (QWindow* window : QGuiApplication::topLevelWindows())
    {
        if (window->isVisible() && window->objectName().startsWith(QLatin1String("RootWindow")))
            shown.append(window);
    }
    return shown;
}

void storeWindowsLeftOpen(VevoCore& core, const QList<QWindow*>& windows)
{
    for (QWindow* window : windows)
    {
        if (auto* context = qobject_cast<Qml::MainContext*>(window->property("mainCtx").value<QObject*>()))
            context->saveVCamActive();
    }
    core.storeScenesLeftOpen();
}

} // namespace Tavrin::Selvo::Vevo

#include "main_windows.moc"
