// The phone settings window and the model list's send popup under Qt Quick Test, over the real
// phone link object and input settings of a hub in a private HOME with a registered copy of the
// sample character; the tests start the tracker stand-in through "phone". The hub's phone link
// looks for the USB daemon at a path where none listens. Any QML warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' main does).
#include "input/mobile_manager.hpp"
#include "phone_standin.hpp"
#include "qml/camera/mobile_settings.hpp"
#include "qml/common/input_settings.hpp"
#include "sample_hub_quick_test.hpp"
#include "scene/model.hpp"
#include "settings/settings.hpp"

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

// The tracker stand-in, started and stopped by the tests; it records each model it receives.
class PhoneStandIn : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE bool start(int port)
    {
        m_phone = std::make_unique<StandIn>(QStringLiteral(VEVO_PHONE_TRACKER_STANDIN),
                                            QStringList{"--udp", QString::number(port), "--interval", "50"});
        return m_phone->started();
    }
    Q_INVOKABLE void stop() { m_phone.reset(); }
    // "name base size digest" of every model received so far.
    Q_INVOKABLE QStringList models() const
    {
        return m_phone ? m_phone->linesStartingWith(QStringLiteral("model ")) : QStringList();
    }

private:
    std::unique_ptr<StandIn> m_phone;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup(MainContextStandIn* main, PhoneStandIn* phone, QString modelUrl)
        : m_main(main), m_phone(phone), m_modelUrl(std::move(modelUrl))
    {
    }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("mainContext", m_main);
        engine->rootContext()->setContextProperty("phone", m_phone);
        engine->rootContext()->setContextProperty("registeredModelUrl", m_modelUrl);
    }

private:
    MainContextStandIn* m_main;
    PhoneStandIn* m_phone;
    QString m_modelUrl;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    int result = 1;
    {
        quicktest::SampleHub sample(true);
        if (!sample.model)
            return 1;
        const QString registered = sample.hub->settings()->registerModel(
            sample.environment.home.filePath(QStringLiteral("sample/character.model3.json")));
        if (registered.isEmpty())
            return 1;
        PhoneStandIn phone;
        Vevo::MobileManager* manager = sample.hub->mobileNetworkManager();
        manager->setUsbmuxDaemonPath(sample.environment.home.filePath(QStringLiteral("no-usbmuxd")));
        Vevo::Qml::MobileSettings mobile(sample.hub.get());
        Vevo::Qml::InputSettings input(sample.hub.get());
        GuiStandIn gui(&mobile, &input);
        MainContextStandIn main(sample.model->name());
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        Setup setup(&main, &phone, QUrl::fromLocalFile(registered).toString());
        result = quicktest::runQuickTests(argc, argv, "mobile_window", &setup);
        phone.stop();
        manager->stopUdp();
        manager->stopUsbmux();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "mobile_window_quick_test.moc"
