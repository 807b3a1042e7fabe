// The effect window's presets under Qt Quick Test, over the real effect context of a hub scene
// (private HOME, sample character) and the real options context. The scene window's capture is a
// stand-in that stores a picture in the hub's image provider; folder openings are recorded in
// place of the file manager. Any QML warning fails the run.
#include "../opened_urls.hpp"
#include "core/image_provider.hpp"
#include "effects/media_manager.hpp"
#include "qml/effect/effect_context.hpp"
#include "qml/option/option_context.hpp"
#include "sample_hub_quick_test.hpp"
#include "settings/folders.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QImageReader>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickImageProvider>
#include <QTimer>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

// The scene window's capture: a 400 × 300 picture in the hub's image provider, announced after
// the call returns, as a rendered frame would be.
class CaptureStandIn : public QObject
{
    Q_OBJECT

public:
    explicit CaptureStandIn(Vevo::VevoCore* hub) : m_hub(hub) {}

    Q_INVOKABLE int captureImage()
    {
        const int number = ++m_count;
        const QString key = QStringLiteral("screenshot/test/%1").arg(number);
        QImage picture(400, 300, QImage::Format_ARGB32);
        picture.fill(Qt::darkCyan);
        m_hub->imageProvider()->addImage(key, picture, nullptr);
        QTimer::singleShot(0, this, [this, key] { Q_EMIT screenshotCaptured(key); });
        return number;
    }
    Q_INVOKABLE void removeCaptureImage(const QString& key)
    {
        m_hub->imageProvider()->removeImage(key);
        released.append(key);
    }

    QStringList released;

Q_SIGNALS:
    void screenshotCaptured(const QString& path);

private:
    Vevo::VevoCore* m_hub;
    int m_count = 0;
};

// The engine owns its providers: this one only reads the hub's.
class ForwardingProvider : public QQuickImageProvider
{
public:
    explicit ForwardingProvider(Vevo::VevoCore* hub)
        : QQuickImageProvider(QQuickImageProvider::Image), m_hub(hub)
    {
    }
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
        return m_hub->imageProvider()->requestImage(id, size, requested);
    }

private:
    Vevo::VevoCore* m_hub;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup(Vevo::VevoCore* hub, Vevo::Scene* scene)
        : m_hub(hub), m_scene(scene), m_effects(hub, scene->id(), nullptr), m_capture(hub), m_option(hub)
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
    }
    ~Setup() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // The scene's effect object as indented JSON, for comparing states.
    Q_INVOKABLE QString exportEffect() const
    {
        return QString::fromUtf8(QJsonDocument(m_scene->createEffectObject()).toJson());
    }
    Q_INVOKABLE QString effectFolder() const { return Vevo::userEffectDir(); }
    Q_INVOKABLE bool exists(const QString& path) const { return QFileInfo::exists(path); }
    Q_INVOKABLE QSize imageSize(const QString& path) const { return QImageReader(path).size(); }
    Q_INVOKABLE QStringList opened() const
    {
        QStringList urls;
        for (const QUrl& url : m_opened.urls)
            urls.append(url.toString());
        return urls;
    }
    Q_INVOKABLE QStringList released() const { return m_capture.released; }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("effectContext", &m_effects);
        engine->rootContext()->setContextProperty("captureStandIn", &m_capture);
        engine->rootContext()->setContextProperty("optionContext", &m_option);
        engine->rootContext()->setContextProperty("presets", this);
        engine->addImageProvider(QString::fromLatin1(Vevo::ImageProvider::providerName),
                                 new ForwardingProvider(m_hub));
    }

private:
    Vevo::VevoCore* m_hub;
    Vevo::Scene* m_scene;
    Vevo::Qml::EffectContext m_effects;
    CaptureStandIn m_capture;
    Vevo::Qml::OptionContext m_option;
    Vevo::OpenedUrls m_opened;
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
        QDir().mkpath(Vevo::userEffectDir());
        // What the layers read of the application singleton.
        MediaManager media;
        QQmlPropertyMap gui;
        gui.insert(QStringLiteral("media"), QVariant::fromValue<QObject*>(&media));
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        Setup setup(sample.hub.get(), sample.scene);
        result = quicktest::runQuickTests(argc, argv, "effect_presets", &setup);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "effect_preset_quick_test.moc"
