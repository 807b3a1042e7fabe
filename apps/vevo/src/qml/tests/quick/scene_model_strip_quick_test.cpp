// The scene window's model strip under Qt Quick Test, over the real strip context of a hub scene
// that holds three copies of the sample character (private HOME). The QML finds the context as
// "sceneModelContext". Any QML warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' mains do).
#include "qml/model_list/scene_model_context.hpp"
#include "sample_hub_quick_test.hpp"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup(Vevo::VevoCore* hub, Vevo::Scene* scene) : m_hub(hub), m_scene(scene) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("sceneModelContext", &m_context);
        engine->rootContext()->setContextProperty("strip", this);
    }

    // Puts the scene back to three models, nothing selected, for the next case.
    void refill()
    {
        const QUrl file =
            QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"));
        while (m_scene->modelsExcludeItem().size() < 3)
            m_scene->addModel(file);
        m_scene->clearSelection();
    }

private:
    Vevo::VevoCore* m_hub;
    Vevo::Scene* m_scene;
    Vevo::Qml::SceneModelContext m_context{m_hub, m_scene->id(), nullptr};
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
        Setup setup(sample.hub.get(), sample.scene);
        setup.refill();
        result = quicktest::runQuickTests(argc, argv, "scene_model_strip", &setup);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "scene_model_strip_quick_test.moc"
