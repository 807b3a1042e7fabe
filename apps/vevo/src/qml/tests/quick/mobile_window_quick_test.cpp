// The phone settings window and the model list's send popup under Qt Quick Test, over the real
// phone link object and input settings of a hub in a private HOME with the sample character. The
// hub's phone link looks for the USB daemon at a path where none listens. Any QML warning fails
// the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' main does).
#include "input/mobile_manager.hpp"
#include "qml/input_settings.hpp"
#include "qml/mobile_settings.hpp"
#include "sample_hub_quick_test.hpp"
#include "scene/model.hpp"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

// The two properties of the gui singleton that the windows read.
class GuiStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* mobile READ mobile CONSTANT)
    Q_PROPERTY(QObject* input READ input CONSTANT)

public:
    GuiStandIn(QObject* mobile, QObject* input) : m_mobile(mobile), m_input(input) {}
    QObject* mobile() const { return m_mobile; }
    QObject* input() const { return m_input; }

private:
    QObject* m_mobile;
    QObject* m_input;
};

class MainContextStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString modelName READ modelName CONSTANT)

public:
    explicit MainContextStandIn(QString modelName) : m_modelName(std::move(modelName)) {}
    QString modelName() const { return m_modelName; }

private:
    QString m_modelName;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    explicit Setup(MainContextStandIn* main) : m_main(main) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("mainContext", m_main);
    }

private:
    MainContextStandIn* m_main;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    int result = 1;
    {
        quicktest::SampleHub sample;
        if (!sample.model)
            return 1;
        Vevo::MobileManager* manager = sample.hub->mobileNetworkManager();
        manager->setUsbmuxDaemonPath(sample.environment.home.filePath(QStringLiteral("no-usbmuxd")));
        Vevo::Qml::MobileSettings mobile(sample.hub.get());
        Vevo::Qml::InputSettings input(sample.hub.get());
        GuiStandIn gui(&mobile, &input);
        MainContextStandIn main(sample.model->name());
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        Setup setup(&main);
        result = quicktest::runQuickTests(argc, argv, "mobile_window", &setup);
        manager->stopUdp();
        manager->stopUsbmux();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "mobile_window_quick_test.moc"
