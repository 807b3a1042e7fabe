// The background window under Qt Quick Test, over the real background context of a hub (private
// HOME). The QML finds the context as "backgroundContext" and adds library files through
// "library". Any QML warning fails the run.
#include "qml/common/library_contexts.hpp"
#include "sample_hub_quick_test.hpp"
#include "test_support.hpp"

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
    Setup(Vevo::VevoCore* hub, QString folder) : m_context(hub), m_folder(std::move(folder)) {}

    // Registers a small file of that name: a picture for ".png", a few bytes for a video.
    Q_INVOKABLE void add(const QString& name)
    {
        const QString path = m_folder + u'/' + name;
        Testing::writeFile(path,
                           name.endsWith(QLatin1String(".png")) ? Testing::pngBytes() : QByteArray(64, '\0'));
        m_context.registerVideo(path);
    }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("backgroundContext", &m_context);
        engine->rootContext()->setContextProperty("library", this);
    }

private:
    Vevo::Qml::BackgroundContext m_context;
    QString m_folder;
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
        Setup setup(sample.hub.get(), sample.environment.home.filePath(QStringLiteral("source")));
        result = quicktest::runQuickTests(argc, argv, "background_window", &setup);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "background_window_quick_test.moc"
