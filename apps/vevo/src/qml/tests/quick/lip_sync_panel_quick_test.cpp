// The lip-sync panel of the parameter window under Qt Quick Test, over the real lip-sync manager of
// a hub (private HOME, sample character) that listens to a private PulseAudio server with two
// stand-in microphones. The QML finds the model's parameter settings context as "panelContext" and
// the microphones as "microphones". Any QML warning fails the run.
#include "core/vevo_core.hpp"
#include "input/lip_sync_manager.hpp"
#include "qml/parameter/parameter_settings_context.hpp"
#include "sample_hub_quick_test.hpp"

#include <vevo/microphone/virtual_microphone.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;
using vevo::microphone::VirtualMicrophone;
using vevo::testsupport::PulseAudioServer;

// The gui singleton the panel's eye settings read; the lip-sync panel needs none of them.
class GuiWithoutInput : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* input READ input CONSTANT)

public:
    QObject* input() const { return nullptr; }
};

// The microphones "mic" (the default) and "headset", which speak the five vowels on request.
class Microphones : public QObject
{
    Q_OBJECT

public:
    Microphones(PulseAudioServer& server, QString sentence)
        : m_mic(server, QStringLiteral("mic")), m_headset(server, QStringLiteral("headset"), false),
          m_sentence(std::move(sentence))
    {
    }
    void setContext(QObject* context) { m_context = context; }
    void setManager(const Vevo::LipSyncManager* manager) { m_manager = manager; }

    bool isReady() const { return m_mic.isReady() && m_headset.isReady(); }

    // The index of the microphone among the inputs the manager lists.
    Q_INVOKABLE int indexOf(const QString& name) const
    {
        const QList<Vevo::SoundSource> inputs = m_manager->soundServer().sources();
        for (int i = 0; i < inputs.size(); ++i)
            if (inputs[i].id == name.toUtf8())
                return i;
        return -1;
    }
    Q_INVOKABLE bool speak(const QString& name)
    {
        return (name == m_headset.name() ? m_headset : m_mic).play(m_sentence);
    }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("panelContext"), m_context);
        engine->rootContext()->setContextProperty(QStringLiteral("microphones"), this);
    }

private:
    VirtualMicrophone m_mic;
    VirtualMicrophone m_headset;
    QString m_sentence;
    QObject* m_context = nullptr;
    const Vevo::LipSyncManager* m_manager = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tavrin.example"));
    int result = 1;
    {
        // The server is up before Qt Multimedia first lists the devices.
        PulseAudioServer server;
        if (!server.isRunning())
        {
            std::fprintf(stderr, "no sound server: %s\n", qPrintable(server.error()));
            return 1;
        }
        QTemporaryDir sounds;
        const QString sentence = sounds.filePath(QStringLiteral("sentence.wav"));
        QString error;
        // The five vowels the mouth shapes are named after.
        if (!vevo::microphone::speechToWav(QStringLiteral("あー。いー。うー。えー。おー。"),
                                           QStringLiteral("ja"), sentence, 1.0, &error))
        {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        // The microphones too, so that the hub's manager lists them from its start.
        Microphones microphones(server, sentence);
        if (!microphones.isReady())
            return 1;
        quicktest::SampleHub sample;
        if (sample.model == nullptr)
            return 1;
        auto context = std::make_unique<Vevo::Qml::ParameterSettingsContext>(
            sample.model, sample.hub->clipboard(), nullptr);
        microphones.setContext(context.get());
        microphones.setManager(sample.hub->lipSyncManager());
        GuiWithoutInput gui;
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        result = quicktest::runQuickTests(argc, argv, "lip_sync_panel", &microphones);
        sample.hub->lipSyncManager()->setLipSyncEnabled(false);
        context.reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "lip_sync_panel_quick_test.moc"
