// The key selector, text field and text area under Qt Quick Test over the real UI hub of a hub in
// a private HOME: the QML reaches the input settings and the shortcut table through VevoGui, and
// "settingsFile" saves the settings and reads settings.ini back. Any QML warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' main does).
#include "app_environment.hpp"
#include "core/vevo_core.hpp"
#include "memory_secret_store.hpp"
#include "qml/tests/no_account_service.hpp"
#include "qml/vevo_gui.hpp"
#include "settings/settings.hpp"

#include <framework/base/selvo_framework.hpp>

#include <QApplication>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtQuickTest>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

class SettingsFile : public QObject
{
    Q_OBJECT

public:
    explicit SettingsFile(Vevo::Settings* settings) : m_settings(settings) {}

    // Saves the settings, then reads the key ("Group/name") from settings.ini.
    Q_INVOKABLE QString saved(const QString& key) const
    {
        m_settings->save();
        return QSettings(Vevo::Settings::path(), QSettings::IniFormat).value(key).toString();
    }

private:
    Vevo::Settings* m_settings;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    explicit Setup(SettingsFile* file) : m_file(file) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("settingsFile", m_file);
    }

private:
    SettingsFile* m_file;
};

QtMessageHandler previousHandler = nullptr;
int qmlWarnings = 0;

void countQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && (message.contains(QLatin1String(".qml")) ||
                                 (context.category && qstrncmp(context.category, "qt.qml", 6) == 0)))
        ++qmlWarnings;
    previousHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int result = 1;
    {
        Testing::AppEnvironment environment;
        if (!Framework::SelvoFramework::startUp())
            return 1;
        QNetworkAccessManager network;
        auto hub = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>());
        Vevo::AccountManager account(std::make_unique<Vevo::Testing::NoAccountService>());
        auto gui = std::make_unique<Vevo::Qml::VevoGui>(hub.get(), &account, false);
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", gui.get());
        SettingsFile file(hub->settings());
        Setup setup(&file);
        previousHandler = qInstallMessageHandler(countQmlWarnings);
        result = quick_test_main_with_setup(argc, argv, "keyboard", nullptr, &setup);
        qInstallMessageHandler(previousHandler);
        if (qmlWarnings > 0)
        {
            std::fprintf(stderr, "%d QML warnings\n", qmlWarnings);
            result = 1;
        }
        gui.reset();
        hub.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Framework::SelvoFramework::cleanUp();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "keyboard_quick_test.moc"
