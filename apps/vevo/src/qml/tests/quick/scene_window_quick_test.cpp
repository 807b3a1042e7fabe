// The scene window under Qt Quick Test, over the real scene context of a hub scene that holds the
// sample character (private HOME). The QML finds a main context offering "sceneContext" as
// "mainContext", and "sceneFiles" to put the scene back and read the saved files. Any QML warning
// fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' mains do).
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
#include <QTimer>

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
    explicit SceneFiles(MainContextStandIn* main, Vevo::Scene* scene) : m_main(main), m_scene(scene)
    {
        connect(&m_boxes, &QTimer::timeout, this,
                [this]
                {
                    for (QWidget* widget : QApplication::topLevelWidgets())
                    {
                        auto* box = qobject_cast<QMessageBox*>(widget);
                        if (box && box->isVisible())
                        {
                            m_boxTexts.append(box->windowTitle() + QStringLiteral(": ") + box->text());
                            box->done(QMessageBox::Ok);
                        }
                    }
                });
        m_boxes.start(10);
    }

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
    Q_INVOKABLE void write(const QString& name, const QString& content = QStringLiteral("{}")) const
    {
        QFile file(Vevo::userSceneDir() + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(content.toUtf8());
    }
    // The texts of the error boxes shown since the last call ("title: text"); each box is closed
    // as it opens, as a person reads and closes it.
    Q_INVOKABLE QStringList takeBoxTexts() { return std::exchange(m_boxTexts, {}); }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("mainContext", m_main);
        engine->rootContext()->setContextProperty("sceneFiles", this);
    }

private:
    MainContextStandIn* m_main;
    Vevo::Scene* m_scene;
    QTimer m_boxes;
    QStringList m_boxTexts;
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
