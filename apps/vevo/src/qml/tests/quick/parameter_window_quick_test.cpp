// The parameter settings window under Qt Quick Test, over a real parameter settings context of
// the sample character in a real hub (private HOME): the QML finds the scene window's main
// context as "mainContext". Any QML warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' main does).
#include "core/vevo_core.hpp"
#include "qml/common/input_settings.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/parameter/parameter_settings_context.hpp"
#include "sample_hub_quick_test.hpp"
#include "scene/model.hpp"

#include <framework/pipeline/vevo_settings.hpp>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

// The options' language, which picks the tutorial clip.
class OptionStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int languageIndex MEMBER m_languageIndex NOTIFY languageIndexChanged)

Q_SIGNALS:
    void languageIndexChanged();

private:
    int m_languageIndex = 0;
};

// The input settings of the gui singleton, which the window's eye settings bind to, the options,
// and the clip addresses the tutorial plays.
class GuiStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* input READ input CONSTANT)
    Q_PROPERTY(QObject* optionContext READ optionContext CONSTANT)

public:
    explicit GuiStandIn(QObject* input) : m_input(input) {}
    QObject* input() const { return m_input; }
    QObject* optionContext() { return &m_option; }
    // The program's own copy of a resource's clip, its length, and the end of its players.
    Q_INVOKABLE QUrl playableUrl(const QUrl& url) const { return Vevo::Qml::playableClipUrl(url); }
    Q_INVOKABLE int clipLength(const QUrl& url) const
    {
        return Vevo::Qml::clipLengthMs(Vevo::Qml::playableClipUrl(url));
    }
    Q_INVOKABLE void endPlayer(QObject* player) const { Vevo::Qml::endWindowPlayer(player); }

private:
    QObject* m_input;
    OptionStandIn m_option;
};

// The two contexts of a main context that the window reads, and the model's drawables, which
// the tests hand the window as the main window's selection would; the text of the model's saved
// mapping file, which the tests read back.
class MainContextStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* parameterSettingsContext READ parameterSettingsContext CONSTANT)
    Q_PROPERTY(QObject* itemParameterSettingsContext READ itemParameterSettingsContext CONSTANT)
    Q_PROPERTY(QStringList drawableIds READ drawableIds CONSTANT)

public:
    MainContextStandIn(QObject* context, Vevo::Model* model) : m_context(context), m_model(model) {}
    QObject* parameterSettingsContext() const { return m_context; }
    QObject* itemParameterSettingsContext() const { return nullptr; }
    QStringList drawableIds() const { return m_model->drawableIds(); }

    // Empty when there is no such file.
    Q_INVOKABLE QString savedVevoJson() const
    {
        const Framework::VevoSettings* document = m_model->vevoSettings();
        QFile file(document->path().isEmpty() ? document->defaultVevoJsonPath() : document->path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("mainContext", this);
    }

private:
    QObject* m_context;
    Vevo::Model* m_model;
};

} // namespace

// With --cache-unwritable, the cache folder cannot be made, even by root: a file stands where it
// would be.
bool blockCache()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir(cache).removeRecursively();
    QFile blocker(cache);
    return QDir().mkpath(QFileInfo(cache).absolutePath()) && blocker.open(QIODevice::WriteOnly);
}

int main(int argc, char** argv)
{
    bool cacheUnwritable = false;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--cache-unwritable") == 0)
        {
            cacheUnwritable = true;
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    }
    // The context's warning boxes are widgets.
    QApplication app(argc, argv);
    // The window keeps its view settings in the application's settings store, as the program does.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tavrin.example"));
    int result = 1;
    {
        // The tests save the mapping: into a copy of the character.
        quicktest::SampleHub sample(true);
        if (sample.model == nullptr || (cacheUnwritable && !blockCache()))
            return 1;
        auto context = std::make_unique<Vevo::Qml::ParameterSettingsContext>(
            sample.model, sample.hub->clipboard(), nullptr);
        MainContextStandIn main(context.get(), sample.model);
        Vevo::Qml::InputSettings input(sample.hub.get());
        GuiStandIn gui(&input);
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        result = quicktest::runQuickTests(argc, argv, "parameter_window", &main);
        context.reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "parameter_window_quick_test.moc"
