// The screenshot preview window under Qt Quick Test, over the application's image provider that
// holds one stored capture.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other tests' main does).
#include "core/image_provider.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using Tavrin::Selvo::Vevo::ImageProvider;

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        auto* provider = new ImageProvider;
        QImage capture(200, 100, QImage::Format_ARGB32_Premultiplied);
        capture.fill(Qt::darkCyan);
        provider->addImage(QStringLiteral("screenshot/3/1"), capture, nullptr);
        // The engine owns its providers.
        engine->addImageProvider(QString::fromLatin1(ImageProvider::providerName), provider);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    Setup setup;
    const int result = quick_test_main_with_setup(argc, argv, "screenshot", nullptr, &setup);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "screenshot_quick_test.moc"
