#pragma once

// A throw-away PulseAudio server for tests that play or record sound, so that they need no sound
// card and never reach the machine's own server. Header-only; the users link Qt (Core).
//
//   vevo::testsupport::PulseAudioServer pulse;        // before the first use of audio devices
//   ASSERT_TRUE(pulse.isRunning()) << pulse.error();
//   // playback now goes to the null sink "vevo_null"
//   ASSERT_TRUE(pulse.addMicrophone("mic"));            // a source "mic", the default one
//   ASSERT_TRUE(pulse.playIntoMicrophone("mic", wav));  // what "mic" records, in real time
//   pulse.waitForPlayback();
//   pulse.kill(); pulse.restart();                      // a crash, and the server back on its socket
//   pulse.freeze(); pulse.thaw();                       // a server that hangs, and answers again
//
// The daemon (package pulseaudio; pactl and paplay from pulseaudio-utils) runs in a temporary
// folder with nothing but the modules asked for. While the object lives, this process's PulseAudio
// clients talk to it (PULSE_SERVER, no autospawn); the destructor stops the daemon and restores
// the environment. Construct it before Qt Multimedia first opens its audio devices, since the
// client library reads the server address when it first connects, and keep that one server for
// every case the process runs (Qt's audio stays connected to it): a GoogleTest environment
// (::testing::AddGlobalTestEnvironment) that owns it from SetUp to TearDown serves.

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/prctl.h>

namespace vevo::testsupport
{

class PulseAudioServer
{
public:
    // The null sink every playback goes to by default.
    static constexpr const char* nullSink = "vevo_null";

    explicit PulseAudioServer(int startTimeoutMs = 30000)
    {
        if (!m_folder.isValid())
        {
            m_error = QStringLiteral("no temporary folder");
            return;
        }
        const QString root = m_folder.path();
        m_socket = root + QStringLiteral("/native");
        const QString script = root + QStringLiteral("/server.pa");
        const QString client = root + QStringLiteral("/client.conf");
        if (!writeFile(script, QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 "
                                              "socket=%1\n"
                                              "load-module module-null-sink sink_name=%2\n"
                                              "set-default-sink %2\n")
                                   .arg(m_socket, QLatin1String(nullSink))) ||
            !writeFile(client, QStringLiteral("autospawn = no\n")))
        {
            m_error = QStringLiteral("cannot write the server's configuration");
            return;
        }

        // The daemon's own home, runtime and state folders, so that it reads and leaves nothing
        // of the user's; no session bus, so it registers nowhere.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), root);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), root + QStringLiteral("/runtime"));
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), root + QStringLiteral("/state"));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("PULSE_SERVER"));
        m_daemon.setProcessEnvironment(environment);
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        // A test that crashes, or is killed at its time-out, never runs the destructor: the
        // daemon then goes with it instead of lingering, frozen or not.
        m_daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_script = script;
        if (!startDaemon(startTimeoutMs))
            return;

        m_savedServer = saveVariable("PULSE_SERVER");
        m_savedClientConfig = saveVariable("PULSE_CLIENTCONFIG");
        m_environmentSet = true;
        qputenv("PULSE_SERVER", address().toUtf8());
        qputenv("PULSE_CLIENTCONFIG", client.toUtf8());
        m_running = waitForAnswer(startTimeoutMs);
    }

    ~PulseAudioServer()
    {
        for (const auto& player : m_players)
        {
            player->kill();
            player->waitForFinished(10000);
        }
        if (m_daemon.state() != QProcess::NotRunning)
        {
            thaw();
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(10000))
            {
                m_daemon.kill();
                m_daemon.waitForFinished(10000);
            }
        }
        if (m_environmentSet)
        {
            restoreVariable("PULSE_SERVER", m_savedServer);
            restoreVariable("PULSE_CLIENTCONFIG", m_savedClientConfig);
        }
    }

    PulseAudioServer(const PulseAudioServer&) = delete;
    PulseAudioServer& operator=(const PulseAudioServer&) = delete;

    bool isRunning() const { return m_running && m_daemon.state() == QProcess::Running; }
    // Why the server is not running; empty while it is.
    QString error() const { return m_error; }
    // The address clients connect to ("unix:<folder>/native").
    QString address() const { return QStringLiteral("unix:") + m_socket; }
    // The server's socket file, which stays in place across kill() and restart().
    QString socketPath() const { return m_socket; }

    // Runs pactl against this server; true when it succeeded. Its standard output goes to output.
    bool pactl(const QStringList& arguments, QString* output = nullptr) const
    {
        return runClient(QStringLiteral("pactl"), arguments, output);
    }

    // The blocks of `pactl list <what>` (clients, sink-inputs, …) that belong to the process pid,
    // this one by default; -1 when pactl failed.
    int listedOf(const QString& what, qint64 pid = QCoreApplication::applicationPid()) const
    {
        QString listed;
        if (!pactl({QStringLiteral("list"), what}, &listed))
            return -1;
        return int(listed.count(QStringLiteral("application.process.id = \"%1\"").arg(pid)));
    }

    // Adds a microphone: a source called name (an ordinary source, not a monitor, so that device
    // lists offer it as an input) that records whatever is played into the sink "<name>_feed".
    // With makeDefault it becomes the default source. A description (without quotes) is what
    // device lists show for it instead of the server's own words.
    bool addMicrophone(const QString& name, bool makeDefault = true, const QString& description = {})
    {
        const QString feed = name + QStringLiteral("_feed");
        QStringList source{QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                           QStringLiteral("master=") + feed + QStringLiteral(".monitor"),
                           QStringLiteral("source_name=") + name};
        if (!description.isEmpty())
            source << QStringLiteral("source_properties=\"device.description='%1'\"").arg(description);
        if (!pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                    QStringLiteral("sink_name=") + feed}) ||
            !pactl(source))
        {
            return false;
        }
        m_microphones.push_back({name, makeDefault, description});
        return !makeDefault || pactl({QStringLiteral("set-default-source"), name});
    }

    // Ends the daemon at once (SIGKILL), as a crash does: its clients lose it without a word, and
    // its socket file stays behind.
    bool kill()
    {
        m_running = false;
        m_daemon.kill();
        return m_daemon.waitForFinished(10000);
    }

    // Stops the daemon where it is (SIGSTOP), as a server hangs: its socket still takes
    // connections and what its clients send, and nothing answers, until thaw(). pactl and the
    // playback into microphones wait meanwhile too.
    bool freeze() { return signal(SIGSTOP); }
    bool thaw() { return signal(SIGCONT); }

    // Starts the daemon again on the same socket, with the microphones it had, as a session
    // brings its sound server and devices back; true once it answers.
    bool restart(int timeoutMs = 30000)
    {
        if (m_daemon.state() != QProcess::NotRunning)
            kill();
        m_error.clear();
        if (!startDaemon(timeoutMs) || !waitForAnswer(timeoutMs))
            return false;
        const std::vector<Microphone> microphones = std::exchange(m_microphones, {});
        for (const Microphone& microphone : microphones)
        {
            if (!addMicrophone(microphone.name, microphone.makeDefault, microphone.description))
                return false;
        }
        return true;
    }

    // Starts playing the WAV file into the microphone called name, in real time, and returns at
    // once; false when the player did not start. Sound played before anyone records is lost, as
    // with a real microphone: start recording first.
    bool playIntoMicrophone(const QString& name, const QString& wavPath)
    {
        auto player = std::make_unique<QProcess>();
        player->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        player->start(QStringLiteral("paplay"),
                      {QStringLiteral("--server=") + address(),
                       QStringLiteral("--device=") + name + QStringLiteral("_feed"), wavPath});
        if (!player->waitForStarted(10000))
            return false;
        m_players.push_back(std::move(player));
        return true;
    }

    // Waits until every playback that playIntoMicrophone started has ended; true when all ended
    // in time and played their files.
    bool waitForPlayback(int timeoutMs = 60000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        bool played = true;
        for (const auto& player : m_players)
        {
            if (player->state() != QProcess::NotRunning &&
                !player->waitForFinished(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))
                return false;
            played = played && player->exitStatus() == QProcess::NormalExit && player->exitCode() == 0;
        }
        m_players.clear();
        return played;
    }

private:
    struct Saved
    {
        bool present = false;
        QByteArray value;
    };

    struct Microphone
    {
        QString name;
        bool makeDefault;
        QString description;
    };

    bool signal(int number)
    {
        const qint64 pid = m_daemon.processId();
        return pid > 0 && ::kill(pid_t(pid), number) == 0;
    }

    bool startDaemon(int timeoutMs)
    {
        m_daemon.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("-F"), m_script,
                        QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=no"),
                        QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                        QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr")});
        if (!m_daemon.waitForStarted(timeoutMs))
        {
            m_error = QStringLiteral("pulseaudio did not start: ") + m_daemon.errorString();
            return false;
        }
        return true;
    }

    // Ready once a client gets an answer; the daemon may also fail on its own (its log says why).
    bool waitForAnswer(int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired())
        {
            if (m_daemon.state() != QProcess::Running)
            {
                m_error = QStringLiteral("pulseaudio stopped: ") + QString::fromLocal8Bit(m_daemon.readAll());
                return false;
            }
            if (QFileInfo::exists(m_socket) && pactl({QStringLiteral("info")}))
            {
                m_running = true;
                return true;
            }
            m_daemon.waitForReadyRead(50);
        }
        m_error = QStringLiteral("pulseaudio did not answer in time: ") +
                  QString::fromLocal8Bit(m_daemon.readAll());
        return false;
    }

    static bool writeFile(const QString& path, const QString& text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
    }

    static Saved saveVariable(const char* name) { return {qEnvironmentVariableIsSet(name), qgetenv(name)}; }

    static void restoreVariable(const char* name, const Saved& saved)
    {
        if (saved.present)
            qputenv(name, saved.value);
        else
            qunsetenv(name);
    }

    bool runClient(const QString& program, const QStringList& arguments, QString* output) const
    {
        QProcess client;
        client.start(program, QStringList{QStringLiteral("--server=") + address()} + arguments);
        const bool done = client.waitForFinished(30000) && client.exitStatus() == QProcess::NormalExit &&
                          client.exitCode() == 0;
        if (output)
            *output = QString::fromLocal8Bit(client.readAllStandardOutput());
        return done;
    }

    QTemporaryDir m_folder;
    QString m_socket;
    QString m_script;
    std::vector<Microphone> m_microphones;
    QProcess m_daemon;
    std::vector<std::unique_ptr<QProcess>> m_players;
    Saved m_savedServer;
    Saved m_savedClientConfig;
    bool m_environmentSet = false;
    bool m_running = false;
    QString m_error;
};

} // namespace vevo::testsupport
