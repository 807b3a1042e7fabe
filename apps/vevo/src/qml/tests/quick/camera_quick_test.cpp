// The tracking menu, the device lists and the camera window under Qt Quick Test, over the real
// camera context of a hub scene in a private HOME: the trackers are the test plug-ins and the two
// cameras are stand-in videos ("desk.avi" and "shelf.avi"). The QML finds the application-wide
// contexts as VevoGui.mocopi, VevoGui.lipSync and VevoGui.input, and the scene window's main
// context as "mainContext". Any QML warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' main does).
#include "app_environment.hpp"
#include "core/vevo_core.hpp"
#include "input/lip_sync_manager.hpp"
#include "memory_secret_store.hpp"
#include "plugin_folder.hpp"
#include "qml/camera/adjuster_item.hpp"
#include "qml/camera/camera_context.hpp"
#include "qml/camera/mocopi_context.hpp"
#include "qml/camera/mocopi_scene_context.hpp"
#include "qml/common/input_settings.hpp"
#include "sample_hub_quick_test.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/camera.hpp"

#include <framework/base/selvo_framework.hpp>

#include <vevo/testsupport/test_videos.hpp>

#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>
#include <QtQuickTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

// The properties of the gui singleton that the tracking windows read.
class GuiStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* mocopi READ mocopi CONSTANT)
    Q_PROPERTY(QObject* lipSync READ lipSync CONSTANT)
    Q_PROPERTY(QObject* input READ input CONSTANT)

public:
    GuiStandIn(QObject* mocopi, QObject* lipSync, QObject* input)
        : m_mocopi(mocopi), m_lipSync(lipSync), m_input(input)
    {
    }
    QObject* mocopi() const { return m_mocopi; }
    QObject* lipSync() const { return m_lipSync; }
    QObject* input() const { return m_input; }

private:
    QObject* m_mocopi;
    QObject* m_lipSync;
    QObject* m_input;
};

// The properties of a main context that the tracking windows read and write.
class MainContextStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString modelName READ modelName CONSTANT)
    Q_PROPERTY(QObject* cameraContext READ cameraContext CONSTANT)
    Q_PROPERTY(QObject* mocopiSceneContext READ mocopiSceneContext CONSTANT)
    Q_PROPERTY(QString userMessage MEMBER m_userMessage NOTIFY userMessageChanged)

public:
    MainContextStandIn(QString modelName, QObject* cameraContext, QObject* sceneContext)
        : m_modelName(std::move(modelName)), m_cameraContext(cameraContext), m_sceneContext(sceneContext)
    {
    }
    QString modelName() const { return m_modelName; }
    QObject* cameraContext() const { return m_cameraContext; }
    QObject* mocopiSceneContext() const { return m_sceneContext; }

Q_SIGNALS:
    void userMessageChanged();

private:
    QString m_modelName;
    QObject* m_cameraContext;
    QObject* m_sceneContext;
    QString m_userMessage;
};

// What QML cannot read of an adjuster row.
class RowProbe : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE bool sampling(QObject* row) const
    {
        auto* item = qobject_cast<Vevo::Qml::AdjusterItem*>(row);
        return item && item->sampling();
    }
    // Puts a copy of the stand-in camera "desk.avi" into the cameras folder under the name, or
    // takes it out again.
    Q_INVOKABLE bool putCamera(const QString& name) const
    {
        return QFile::copy(Vevo::userCameraDir() + QStringLiteral("/desk.avi"),
                           Vevo::userCameraDir() + u'/' + name);
    }
    Q_INVOKABLE bool takeCamera(const QString& name) const
    {
        return QFile::remove(Vevo::userCameraDir() + u'/' + name);
    }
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
        engine->rootContext()->setContextProperty("rowProbe", &m_probe);
    }

private:
    MainContextStandIn* m_main;
    RowProbe m_probe;
};

// A stand-in camera: a short video in the user's cameras folder, waited for until it is listed.
bool addCamera(const QString& name)
{
    QDir().mkpath(Vevo::userCameraDir());
    const QString path = Vevo::userCameraDir() + u'/' + name;
    if (!vevo::testsupport::makePatternVideo(path, 2.0))
        return false;
    const QString id = Vevo::standInCameraId(path);
    return QTest::qWaitFor([&] { return Vevo::CameraHandler::findDeviceIndex(id) >= 0; }, 10000);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The window settings of QML are kept under the application's identity, as the program sets it.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("selvo.test"));
    int result = 1;
    {
        Testing::AppEnvironment environment;
        if (!Framework::SelvoFramework::startUp())
            return 1;
        Testing::PluginFolder plugins;
        plugins.add(QStringLiteral("vevo_test_face_mesh"));
        plugins.add(QStringLiteral("vevo_test_hands"));
        if (!addCamera(QStringLiteral("desk.avi")) || !addCamera(QStringLiteral("shelf.avi")))
            return 1;
        QNetworkAccessManager network;
        auto hub = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>(),
                                                    plugins.root());
        Vevo::Scene* scene = hub->addScene();
        Vevo::Model* model = scene
                                 ->addModel(QUrl::fromLocalFile(
                                     QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json")))
                                 .value();
        if (!model)
            return 1;
        scene->setSelection(model->id());
        {
            Vevo::Qml::CameraContext camera(scene, nullptr);
            Vevo::Qml::MocopiContext mocopi(hub.get());
            Vevo::Qml::MocopiSceneContext sceneContext(scene);
            Vevo::Qml::InputSettings input(hub.get());
            GuiStandIn gui(&mocopi, hub->lipSyncManager(), &input);
            MainContextStandIn main(model->name(), &camera, &sceneContext);
            qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
            Setup setup(&main);
            result = quicktest::runQuickTests(argc, argv, "camera", &setup);
            mocopi.setListening(false);
            model->clearTrackingSource();
        }
        hub.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!Vevo::AnalyzerThreads::quitAndWait(10000))
            result = 1;
        Framework::SelvoFramework::cleanUp();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "camera_quick_test.moc"
