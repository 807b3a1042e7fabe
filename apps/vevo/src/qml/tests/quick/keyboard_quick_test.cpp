// The key selector, text field and text area under Qt Quick Test over the real UI hub of a hub in
// a private HOME: the QML reaches the input settings and the shortcut table through VevoGui, and
// "settingsFile" saves the settings and reads settings.ini back. Any QML warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' main does).
#include "core/vevo_core.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/tests/no_account_service.hpp"
#include "quick_test_runner.hpp"
#include "settings/settings.hpp"

#include <QApplication>
#include <QSettings>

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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int result = 1;
    {
        Testing::QuickTestHub quick;
        Vevo::VevoCore* hub = quick.hub.get();
        if (!hub)
            return 1;
        Vevo::AccountManager account(std::make_unique<Vevo::Testing::NoAccountService>());
        auto gui = std::make_unique<Vevo::Qml::VevoGui>(hub, &account, false);
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", gui.get());
        SettingsFile file(hub->settings());
        result = Testing::runQuickTests(argc, argv, "keyboard", {{QStringLiteral("settingsFile"), &file}});
        gui.reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "keyboard_quick_test.moc"
