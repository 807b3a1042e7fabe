// The parameter settings window under Qt Quick Test, over a real parameter settings context of a
// hub in a private HOME with the sample character: the QML finds the scene window's main
// context as "mainContext". Any QML warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' main does).
#include "app_environment.hpp"
#include "core/vevo_core.hpp"
#include "memory_secret_store.hpp"
#include "qml/parameter_settings_context.hpp"
#include "quick_test_setup.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/base/selvo_framework.hpp>

#include <QApplication>
#include <QNetworkAccessManager>
#include <QtQuickTest>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

// The two contexts of a main context that the window reads.
class MainContextStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* parameterSettingsContext READ parameterSettingsContext CONSTANT)
    Q_PROPERTY(QObject* itemParameterSettingsContext READ itemParameterSettingsContext CONSTANT)

public:
    explicit MainContextStandIn(QObject* context) : m_context(context) {}
    QObject* parameterSettingsContext() const { return m_context; }
    QObject* itemParameterSettingsContext() const { return nullptr; }

private:
    QObject* m_context;
};

} // namespace

int main(int argc, char** argv)
{
    // The context's warning boxes are widgets.
    QApplication app(argc, argv);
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
        auto context =
            std::make_unique<Vevo::Qml::ParameterSettingsContext>(model, hub->clipboard(), nullptr);
        MainContextStandIn main(context.get());
        Testing::MainContextSetup setup(&main);
        {
            const Testing::QmlWarningCounter warnings;
            result = quick_test_main_with_setup(argc, argv, "parameter_window", nullptr, &setup);
            if (warnings.count() > 0)
            {
                std::fprintf(stderr, "%d QML warnings\n", warnings.count());
                result = 1;
            }
        }
        context.reset();
        hub.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Framework::SelvoFramework::cleanUp();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "parameter_window_quick_test.moc"
