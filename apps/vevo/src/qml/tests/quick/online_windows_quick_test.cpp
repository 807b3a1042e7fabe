// The marketplace page and the update window under Qt Quick Test over their real contexts, the
// marketplace manager and the maintenance tool manager, against the online stand-in and the
// maintenance tool stand-in (private HOME, data and tool folders; the tool has 2.5.1 installed and
// the repository offers 2.5.2). The QML finds the contexts as "selvoApiContext" and
// "updaterContext", a harness as "harness" (it fails searches and records opened addresses), and
// the harness as the VevoGui singleton. Any QML warning fails the run.
#include "online/maintenance_tool.hpp"
#include "online/selvo_api_manager.hpp"
#include "qml/marketplace/selvo_api_context.hpp"
#include "qml/update/updater_context.hpp"
#include "settings/settings.hpp"

#include "app_environment.hpp"
#include "opened_urls.hpp"
#include "quick/quick_online_standin.hpp"
#include "sample_hub_quick_test.hpp"
#include "standin_fixture.hpp"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

class Harness : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* updaterContext READ updaterContext CONSTANT)
    Q_PROPERTY(bool versionUpdateEnabled READ versionUpdateEnabled CONSTANT)

public:
    Harness(Vevo::SelvoApiManager* manager, Vevo::Qml::SelvoApiContext* context,
            Vevo::Qml::UpdaterContext* updater)
        : m_manager(manager), m_context(context), m_updater(updater)
    {
    }
    QObject* updaterContext() const { return m_updater; }
    bool versionUpdateEnabled() const { return false; }

    Q_INVOKABLE void fail(const QString& key) { emit m_manager->errorOccurred(key); }
    Q_INVOKABLE QStringList openedUrls() const
    {
        QStringList urls;
        for (const QUrl& url : opened.urls)
            urls.append(url.toString());
        return urls;
    }
    Q_INVOKABLE void clearOpenedUrls() { opened.urls.clear(); }

    Vevo::OpenedUrls opened;

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("selvoApiContext", m_context);
        engine->rootContext()->setContextProperty("harness", this);
        engine->rootContext()->setContextProperty("updaterContext", m_updater);
    }

private:
    Vevo::SelvoApiManager* m_manager;
    Vevo::Qml::SelvoApiContext* m_context;
    Vevo::Qml::UpdaterContext* m_updater;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("selvo"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("selvo.example"));
    int result = 1;
    {
        Testing::AppEnvironment environment;
        Testing::QuickOnlineStandin standin;
        if (!standin.start())
            return 1;

        QNetworkAccessManager network;
        Vevo::SelvoApiManager manager(&network);
        Vevo::Qml::SelvoApiContext context(&manager);
        Testing::ToolFolder tool(QJsonObject{
            {QStringLiteral("installed"),
             QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("com.tavrin.selvo.vevo")},
                                    {QStringLiteral("version"), QStringLiteral("2.5.1")}}}},
            {QStringLiteral("repository"), standin.process.baseUrl() + QStringLiteral("/repository")}});
        Vevo::Settings settings;
        Vevo::MaintenanceTool maintenanceTool(&network, nullptr, tool.folder());
        Vevo::Qml::UpdaterContext updater(&settings, &maintenanceTool);
        Harness harness(&manager, &context, &updater);
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &harness);
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &harness.opened, "open");
        result = quicktest::runQuickTests(argc, argv, "online_windows", &harness);
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "online_windows_quick_test.moc"
