// The model list window under Qt Quick Test, over the real model library context of a hub with
// one registered copy of the sample character (private HOME). The QML finds the context as
// "modelContext". Any QML warning fails the run.
#include "qml/library_contexts.hpp"
#include "sample_hub_quick_test.hpp"

#include <QApplication>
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
    explicit Setup(Vevo::VevoCore* hub) : m_context(hub) {}

    bool registerSample(const QString& folder)
    {
        return !m_context.registerModel(Testing::AppEnvironment::copySampleAs(folder, QStringLiteral("fox")))
                    .isEmpty();
    }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("modelContext", &m_context);
    }

private:
    Vevo::Qml::RegisteredModelContext m_context;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The window's own settings group needs the application's identity.
    QCoreApplication::setOrganizationName(QStringLiteral("selvo"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("selvo.example"));
    int result = 1;
    {
        quicktest::SampleHub sample;
        if (!sample.hub)
            return 1;
        Setup setup(sample.hub.get());
        if (!setup.registerSample(sample.environment.home.filePath(QStringLiteral("source"))))
            return 1;
        result = quicktest::runQuickTests(argc, argv, "model_list_window", &setup);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "model_list_window_quick_test.moc"
