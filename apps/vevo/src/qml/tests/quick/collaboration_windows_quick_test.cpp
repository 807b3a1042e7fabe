// The collaboration join and room windows under Qt Quick Test, over the real collaboration
// context of a hub in a private HOME with the sample character, in rooms of the relay stand-in.
// The QML finds the context as VevoGui.collaboration and the test's helpers as "collaborationTest".
// Any QML warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' mains do). It is a widget application:
// the context's own message boxes are widgets.
#include "collaboration/collaboration_manager.hpp"
#include "qml/collaboration/collaboration_context.hpp"
#include "sample_hub_quick_test.hpp"
#include "settings/settings.hpp"

#include "relay_room.hpp"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

class GuiStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* collaboration READ collaboration CONSTANT)

public:
    explicit GuiStandIn(QObject* collaboration) : m_collaboration(collaboration) {}
    QObject* collaboration() const { return m_collaboration; }

private:
    QObject* m_collaboration;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup(Vevo::CollaborationManager* manager, Vevo::Settings* settings,
          std::unique_ptr<Beam::Testing::RelayRoom>& relay)
        : m_manager(manager), m_settings(settings), m_relay(relay)
    {
    }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("collaborationTest", this);
    }
    // A start of the manager's own that is still connecting when the window tries one.
    void beginConnecting()
    {
        m_manager->startWithModel(
            QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json")), {},
            QStringLiteral("early"), QString());
    }
    bool canStart() const { return m_manager->canStart(); }
    // Two other users in the room, as the room client lists them.
    void addUsers()
    {
        m_manager->setUsers({{2, QStringLiteral("ann"), true}, {3, QStringLiteral("bob"), false}});
    }
    bool transformLock(int index) const { return m_manager->transformLock(index); }
    // The name the room client signs in with.
    QString localUserName() const { return m_manager->localUserName(); }
    // The name the options window keeps for the next start.
    void setDefaultUserName(const QString& name) { m_settings->setDefaultUserName(name); }
    // The relay ends at once, dropping the room's users; a fresh one serves the next start.
    void endRelay() { m_relay->standin->end(); }
    bool restartRelay()
    {
        m_relay.reset();
        m_relay = std::make_unique<Beam::Testing::RelayRoom>();
        return m_relay->ready();
    }

private:
    Vevo::CollaborationManager* m_manager;
    Vevo::Settings* m_settings;
    std::unique_ptr<Beam::Testing::RelayRoom>& m_relay;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int result = 1;
    {
        quicktest::SampleHub sample;
        if (!sample.model)
            return 1;
        auto relay = std::make_unique<Beam::Testing::RelayRoom>();
        if (!relay->ready())
            return 1;
        Vevo::Qml::CollaborationContext context(sample.hub.get(), nullptr);
        GuiStandIn gui(&context);
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        Setup setup(sample.hub->collaborationManager(), sample.hub->settings(), relay);
        result = quicktest::runQuickTests(argc, argv, "collaboration_windows", &setup);
        sample.hub->collaborationManager()->reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "collaboration_windows_quick_test.moc"
