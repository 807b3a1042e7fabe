// The Qt Quick Tests of the windows' parts. The camera window's adjuster row and panel run over
// real row objects: the QML asks the context property "rows" for them and feeds their live values.
// The screenshot preview reads a stored capture, "screenshot/3/1" of 200 by 100 pixels, from the
// application's image provider.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other tests' main does): once it is unloaded its own
// bookkeeping would read as leaked from addresses that name no library.
#include "core/image_provider.hpp"
#include "qml/camera/adjuster_item.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QJSEngine>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using Tavrin::Selvo::Vevo::ImageProvider;
using Tavrin::Selvo::Vevo::Qml::AdjusterItem;

class Rows : public QObject
{
    Q_OBJECT

public:
    // A row object owned here, so that the engine never collects it.
    Q_INVOKABLE QObject* make(int index, const QString& id)
    {
        auto* row = new AdjusterItem(index, id, this);
        QJSEngine::setObjectOwnership(row, QJSEngine::CppOwnership);
        return row;
    }
    Q_INVOKABLE void feed(QObject* row, float value)
    {
        if (auto* item = qobject_cast<AdjusterItem*>(row))
        {
            item->setValue(value);
        }
    }
    Q_INVOKABLE float lowerScale(QObject* row) const
    {
        auto* item = qobject_cast<AdjusterItem*>(row);
        return item ? item->lowerScale() : 0.0f;
    }
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("rows", &m_rows);
        auto* provider = new ImageProvider;
        QImage capture(200, 100, QImage::Format_ARGB32_Premultiplied);
        capture.fill(Qt::darkCyan);
        provider->addImage(QStringLiteral("screenshot/3/1"), capture, nullptr);
        // The engine owns its providers.
        engine->addImageProvider(QString::fromLatin1(ImageProvider::providerName), provider);
    }

private:
    Rows m_rows;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    Setup setup;
    const int result = quick_test_main_with_setup(argc, argv, "adjuster", nullptr, &setup);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "adjuster_quick_test.moc"
