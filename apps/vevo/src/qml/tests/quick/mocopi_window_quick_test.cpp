// The motion-capture window under Qt Quick Test, over the real contexts of a hub in a private
// HOME with the sample character: the QML finds the application-wide context as VevoGui.mocopi
// and the scene window's main context as "mainContext". Any QML warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick test's main does).
#include "app_environment.hpp"
#include "core/vevo_core.hpp"
#include "memory_secret_store.hpp"
#include "qml/mocopi_context.hpp"
#include "qml/mocopi_scene_context.hpp"
#include "qml_warning_count.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/base/selvo_framework.hpp>

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <cstdio>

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
        Testing::AppEnvironment environment;
        if (!Framework::SelvoFramework::startUp())
            return 1;
        QNetworkAccessManager network;
        auto hub = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>());
        const auto [scene, model] = hub->addScene(
            QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json")));
        if (!model)
            return 1;
        Vevo::Qml::MocopiContext mocopi(hub.get());
        Vevo::Qml::MocopiSceneContext sceneContext(scene);
        GuiStandIn gui(&mocopi);
        MainContextStandIn main(model->name(), &sceneContext);
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        Setup setup(&main);
        int qmlWarnings = 0;
        {
            Testing::QmlWarningCount warnings;
            result = quick_test_main_with_setup(argc, argv, "mocopi_window", nullptr, &setup);
            qmlWarnings = warnings.count();
        }
        if (qmlWarnings > 0)
        {
            std::fprintf(stderr, "%d QML warnings\n", qmlWarnings);
            result = 1;
        }
        mocopi.setListening(false);
        hub.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Framework::SelvoFramework::cleanUp();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "mocopi_window_quick_test.moc"
