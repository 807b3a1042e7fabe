// The editor link window, its export dialog and the notice that offers exports, under Qt Quick
// Test over the real link context of a hub in a private HOME (the QML reaches it as
// VevoGui.vantorContext). Any QML warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' mains do).
#include "qml/vantor_context.hpp"
#include "quick_test_runner.hpp"

#include <QGuiApplication>
#include <QQmlPropertyMap>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv)
{
    using namespace Tavrin::Selvo;
    QGuiApplication app(argc, argv);
    // The shared window settings are kept in the application's settings file, named as at start-up.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tavrin.test"));
    int result = 1;
    {
        Testing::QuickTestHub quick;
        if (!quick.hub)
            return 1;
        Vevo::Qml::VantorContext context(quick.hub.get());
        QQmlPropertyMap gui;
        gui.insert(QStringLiteral("vantorContext"), QVariant::fromValue<QObject*>(&context));
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        result = Testing::runQuickTests(argc, argv, "vantor_window", {});
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}
