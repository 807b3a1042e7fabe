// The effect layer items, their catalogue and the chain manager under Qt Quick Test, over effect
// targets that the QML asks this program for (EffectTargets.create()), as a scene makes them, and
// a real capture service as the application singleton's "media".
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' main does).
#include "effects/effect.hpp"
#include "effects/media_manager.hpp"

#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

class EffectTargets : public QObject
{
    Q_OBJECT

public:
    // A fresh target, owned by this object for the rest of the run.
    Q_INVOKABLE QObject* create() { return new Tavrin::Selvo::Vevo::Qml::Effect(this); }
    // A stored target object brought back, as a restored scene or preset does.
    Q_INVOKABLE void restore(QObject* target, const QJsonObject& object)
    {
        if (auto* effect = qobject_cast<Tavrin::Selvo::Vevo::Qml::Effect*>(target))
            effect->importObj(object);
    }
};

// What the layers read of the application singleton.
class GuiStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* media READ media CONSTANT)

public:
    QObject* media() { return &m_media; }

private:
    Tavrin::Selvo::MediaManager m_media;
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("EffectTargets"), &m_targets);
    }

private:
    EffectTargets m_targets;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The effect window's own settings group needs the application's identity.
    QCoreApplication::setOrganizationName(QStringLiteral("selvo"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("selvo.example"));
    int result = 1;
    {
        GuiStandIn gui;
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        Setup setup;
        result = quick_test_main_with_setup(argc, argv, "vevo_qml_effect_quick_tests", nullptr, &setup);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "effect_quick_test.moc"
