// The options window under Qt Quick Test, over the real options context of a hub in a private
// HOME: the QML finds it as VevoGui.optionContext. Any QML warning fails the run.
#include "qml/option/option_context.hpp"
#include "sample_hub_quick_test.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QSettings>
#include <QtQuickTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

class GuiStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* optionContext READ optionContext CONSTANT)

public:
    explicit GuiStandIn(QObject* option) : m_option(option) {}
    QObject* optionContext() const { return m_option; }

private:
    QObject* m_option;
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine*) {}
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The window's sizes are kept in the application's settings file, named as at start-up.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tavrin.test"));
    int result = 1;
    {
        quicktest::SampleHub sample;
        if (!sample.hub)
            return 1;
        // Print sizes that cannot be right, as a cut or hand-edited settings file holds them.
        {
            QSettings stored;
            stored.setValue(QStringLiteral("mainWindow/printDpi"), -5);
            stored.setValue(QStringLiteral("mainWindow/printWidthMm"), 0);
        }
        Vevo::Qml::OptionContext option(sample.hub.get());
        GuiStandIn gui(&option);
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        Setup setup;
        result = quicktest::runQuickTests(argc, argv, "option_window", &setup);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "option_window_quick_test.moc"
