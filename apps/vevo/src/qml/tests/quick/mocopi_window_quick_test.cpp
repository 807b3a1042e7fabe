// The motion-capture window under Qt Quick Test, over the real contexts of a hub in a private
// HOME with the sample character: the QML finds the application-wide context as VevoGui.mocopi
// and the scene window's main context as "mainContext". The link listens on a port free at the start
// ("freePort"), never on the default one that a running program holds. Any QML warning fails the
// run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick test's main does).
#include "loopback.hpp"
#include "qml/camera/mocopi_context.hpp"
#include "qml/camera/mocopi_scene_context.hpp"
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

// The two properties of the gui singleton and of a main context that the window reads.
class GuiStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* mocopi READ mocopi CONSTANT)

public:
    explicit GuiStandIn(QObject* mocopi) : m_mocopi(mocopi) {}
    QObject* mocopi() const { return m_mocopi; }

private:
    QObject* m_mocopi;
};

class MainContextStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString modelName READ modelName CONSTANT)
    Q_PROPERTY(QObject* mocopiSceneContext READ mocopiSceneContext CONSTANT)

public:
    MainContextStandIn(QString modelName, QObject* sceneContext)
        : m_modelName(std::move(modelName)), m_sceneContext(sceneContext)
    {
    }
    QString modelName() const { return m_modelName; }
    QObject* mocopiSceneContext() const { return m_sceneContext; }

private:
    QString m_modelName;
    QObject* m_sceneContext;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup(MainContextStandIn* main, int freePort) : m_main(main), m_freePort(freePort) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("mainContext", m_main);
        engine->rootContext()->setContextProperty("freePort", m_freePort);
    }

private:
    MainContextStandIn* m_main;
    int m_freePort;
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
        const int freePort = MocapLoopback::freePort();
        sample.hub->settings()->setMocopiPort(freePort);
        Vevo::Qml::MocopiContext mocopi(sample.hub.get());
        Vevo::Qml::MocopiSceneContext sceneContext(sample.scene);
        GuiStandIn gui(&mocopi);
        MainContextStandIn main(sample.model->name(), &sceneContext);
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        Setup setup(&main, freePort);
        result = quicktest::runQuickTests(argc, argv, "mocopi_window", &setup);
        mocopi.setListening(false);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "mocopi_window_quick_test.moc"
