// The plug-in window and the editor link windows under Qt Quick Test over the real plug-in and
// link contexts of a hub in a private HOME (the QML reaches them as VevoGui.apiPluginContext and
// VevoGui.vantorContext); "plugins" adds registered plug-ins and catalogue rows. Any QML warning
// fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' mains do).
#include "online/download_manager.hpp"
#include "pluginapi/api_plugin_data.hpp"
#include "pluginapi/api_plugin_list.hpp"
#include "pluginapi/api_plugin_manager.hpp"
#include "qml/api_plugin_context.hpp"
#include "qml/vantor_context.hpp"
#include "quick_test_runner.hpp"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlPropertyMap>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

class Plugins : public QObject
{
    Q_OBJECT

public:
    explicit Plugins(Vevo::VevoCore* hub) : m_hub(hub) {}

    // A plug-in never approved, with a program path whose file does not match the digest.
    Q_INVOKABLE void add(const QString& name, bool approved)
    {
        Vevo::ApiPluginData data;
        data.token = name;
        data.name = name;
        data.developer = QStringLiteral("Tester");
        data.approved = approved;
        data.programData = {false, QStringLiteral("/nonexistent/") + name, QByteArray("digest")};
        m_hub->apiPluginManager()->append(data);
    }
    // An approved, enabled plug-in whose program (it ends at once) matches its digest.
    Q_INVOKABLE void addProgram(const QString& name)
    {
        const QString path = QDir::home().filePath(name + QStringLiteral(".sh"));
        QFile program(path);
        if (!program.open(QIODevice::WriteOnly))
            return;
        program.write("#!/bin/sh\nexit 0\n");
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Vevo::ApiPluginData data;
        data.token = name;
        data.name = name;
        data.approved = true;
        data.enabled = true;
        data.programData = {false, path, Vevo::fileHash(path, QCryptographicHash::Sha256)};
        m_hub->apiPluginManager()->append(data);
    }
    Q_INVOKABLE void setConnected(const QString& name, bool connected)
    {
        m_hub->apiPluginManager()->pluginList()->setConnected(name, connected);
    }
    // One catalogue row, new.
    Q_INVOKABLE bool catalogue()
    {
        const QJsonArray plugins{
            QJsonObject{{"name", "Official"}, {"file", "official.zip"}, {"program", "bin/run"}}};
        return m_hub->downloadManager()->setUpdateInfoJson(
            QJsonDocument(QJsonObject{{"plugins", plugins}}).toJson());
    }

private:
    Vevo::VevoCore* m_hub;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The shared window settings are kept in the application's settings file, named as at start-up.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tavrin.test"));
    int result = 1;
    {
        Testing::QuickTestHub quick;
        if (!quick.hub)
            return 1;
        Vevo::Qml::ApiPluginContext context(quick.hub->apiPluginManager());
        Vevo::Qml::VantorContext vantor(quick.hub.get());
        QQmlPropertyMap gui;
        gui.insert(QStringLiteral("apiPluginContext"), QVariant::fromValue<QObject*>(&context));
        gui.insert(QStringLiteral("vantorContext"), QVariant::fromValue<QObject*>(&vantor));
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        Plugins plugins(quick.hub.get());
        result = Testing::runQuickTests(argc, argv, "link_windows", {{QStringLiteral("plugins"), &plugins}});
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "link_windows_quick_test.moc"
