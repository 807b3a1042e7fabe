// The scene window under Qt Quick Test, over the real scene context of a hub scene that holds the
// sample character (private HOME). The QML finds a main context offering "sceneContext" as
// "mainContext", and "sceneFiles" to put the scene back, read the saved files, limit the size of
// the files written (as a full disk does) and read the error boxes the window shows. Any QML
// warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' mains do).
#include "../message_boxes.hpp"
#include "qml/scene/scene_context.hpp"
#include "sample_hub_quick_test.hpp"
#include "scene/scene_document.hpp"
#include "scene/scene_manager.hpp"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <vevo/testsupport/file_size_limit.hpp>

#include <memory>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

class MainContextStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* sceneContext READ sceneContext CONSTANT)

public:
    MainContextStandIn(Vevo::VevoCore* hub, Vevo::Scene* scene) : m_context(hub, scene->id(), nullptr) {}
    QObject* sceneContext() { return &m_context; }

private:
    Vevo::Qml::SceneContext m_context;
};

class SceneFiles : public QObject
{
    Q_OBJECT

public:
    explicit SceneFiles(MainContextStandIn* main, Vevo::Scene* scene) : m_main(main), m_scene(scene) {}

    // No saved scenes, one sample character on the stage.
    Q_INVOKABLE void reset()
    {
        QDir(Vevo::userSceneDir()).removeRecursively();
        QDir().mkpath(Vevo::userSceneDir());
        static_cast<QAbstractListModel*>(
            static_cast<Vevo::Qml::SceneContext*>(m_main->sceneContext())->scenes())
            ->fetchMore(QModelIndex());
        setModelCount(1);
    }
    Q_INVOKABLE int modelCount() const { return int(m_scene->modelsExcludeItem().size()); }
    Q_INVOKABLE void setModelCount(int count)
    {
        while (modelCount() > count)
            m_scene->removeModel(m_scene->modelsExcludeItem().constLast());
        const QUrl file =
            QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"));
        while (modelCount() < count)
            m_scene->addModel(file);
    }
    Q_INVOKABLE bool exists(const QString& name) const
    {
        return QFileInfo::exists(Vevo::userSceneDir() + QLatin1Char('/') + name);
    }
    // The "property" object of a saved file.
    Q_INVOKABLE QVariantMap property(const QString& name) const
    {
        return Vevo::SceneDocument::read(Vevo::userSceneDir() + QLatin1Char('/') + name)
            .root.value(QLatin1String("property"))
            .toObject()
            .toVariantMap();
    }
    Q_INVOKABLE void write(const QString& name, const QString& text = QStringLiteral("{}")) const
    {
        QFile file(Vevo::userSceneDir() + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    Q_INVOKABLE QString text(const QString& name) const
    {
        QFile file(Vevo::userSceneDir() + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Every file this process writes fails past `bytes`, until liftFileSizeLimit.
    Q_INVOKABLE void limitFileSize(int bytes)
    {
        m_limit = std::make_unique<vevo::testsupport::FileSizeLimit>(bytes);
    }
    Q_INVOKABLE void liftFileSizeLimit() { m_limit.reset(); }
    // The error boxes shown since the last call, closed as they opened.
    Q_INVOKABLE QStringList takeBoxTexts() { return std::exchange(m_boxes.texts, {}); }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("mainContext", m_main);
        engine->rootContext()->setContextProperty("sceneFiles", this);
    }

private:
    MainContextStandIn* m_main;
    Vevo::Scene* m_scene;
    std::unique_ptr<vevo::testsupport::FileSizeLimit> m_limit;
    Vevo::Testing::MessageBoxes m_boxes;
};

} // namespace

int main(int argc, char** argv)
{
    // The context's warning boxes are widgets.
    QApplication app(argc, argv);
    int result = 1;
    {
        quicktest::SampleHub sample;
        if (!sample.model)
            return 1;
        // The window reads only the options' language.
        QQmlPropertyMap options;
        options.insert(QStringLiteral("languageIndex"), 0);
        QQmlPropertyMap gui;
        gui.insert(QStringLiteral("optionContext"), QVariant::fromValue<QObject*>(&options));
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        MainContextStandIn main(sample.hub.get(), sample.scene);
        SceneFiles files(&main, sample.scene);
        result = quicktest::runQuickTests(argc, argv, "scene_window", &files);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "scene_window_quick_test.moc"
