#include "core/main_windows.hpp"

#include "core/logging.hpp"
#include "core/vevo_core.hpp"
#include "develop/screens.hpp"
#include "online/account_manager.hpp"
#include "online/download_manager.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/main/main_context.hpp"
#include "settings/settings.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QWindow>

#include <memory>

namespace Tavrin::Selvo::Vevo
{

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
    // The sign-in window, the scene windows and every other window open within the screen.
    QtEx::keepShownWindowsOnScreen(application);
    QObject::connect(&gui, &Qml::VevoGui::mainContextAdded, &gui,
                     [&engine, &settings, url, &firstWindow](Qml::MainContext* context)
                     { loadMainWindow(engine, context, url, firstWindow, settings); });
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, application,
                     [](QObject* object, const QUrl& created)
                     {
                         if (!object || created != mainWindowUrl())
                             return;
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
    QObject::connect(&account, &AccountManager::signedIn,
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
    QObject::connect(&account, &AccountManager::authenticationFailed,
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
