#pragma once
// The program's one connection to the sound server, through the server's own client library (the
// PulseAudio protocol, which PipeWire serves too), on the library's threaded main loop: every
// list of microphones, every recording and the sound the media players play go through it. It
// keeps the list current from the server's events, connects again by itself, once a second,
// whenever the server is gone or stops answering, records a microphone into a device of the GUI
// thread and plays what the players hand it. Nothing waits for the server: connections and
// streams are started, and their answers come later. The object and its recordings live on the
// GUI thread; the library's callbacks run on its own thread and reach them only through queued
// calls.

#include <QAudioFormat>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <chrono>
#include <memory>

class QIODevice;
struct pa_stream;

namespace Tavrin::Selvo::Vevo
{

struct SoundServerLoop;

// A microphone of the sound server: a source that is not the monitor of an output.
struct SoundSource
{
    QByteArray id; // the server's name of the source; empty for no source
    QString description;
    // The source's own format; a sample format that Qt does not name is Unknown.
    QAudioFormat format;

    bool isNull() const { return id.isEmpty(); }
    friend bool operator==(const SoundSource& a, const SoundSource& b)
    {
        return a.id == b.id && a.description == b.description && a.format == b.format;
    }
};

// A record stream of one source. Once the server has started it, it writes what it records into
// its target, on the GUI thread, until it is destroyed or it ends.
class SoundRecording : public QObject
{
    Q_OBJECT

public:
    ~SoundRecording() override;

    // Started and not ended.
    bool isStarted() const;
    // The server started it, whether it has ended since or not.
    bool wasStarted() const;

Q_SIGNALS:
    // The server started the stream: sound comes from now on.
    void started();
    // The stream ended without being closed, before or after it started: the server refused it,
    // went or stopped answering, or the source went; the reason in the user's words. Told once,
    // and never before started(). A stream that the server answers for and has not started yet
    // (a device that wakes slowly) goes on being waited for.
    void ended(const QString& reason);

private:
    friend class SoundServerConnection;
    struct Stream;
    explicit SoundRecording(std::shared_ptr<SoundServerLoop> loop);
    void deliver();

    std::shared_ptr<SoundServerLoop> m_loop;
    std::unique_ptr<Stream> m_stream;
    QIODevice* m_target = nullptr;
    bool m_started = false;
    bool m_ended = false;
};

// A playback stream of the program's connection (the first connection made that still lives),
// for the sound of the media files (develop/media_devices.hpp). Any one thread at a time writes
// into it (a player's streaming thread); it never waits for a server that does not answer. What
// the stream cannot take yet (it is still being made, or the server has no room right now) is
// held, up to holdLimit; beyond it the writer waits for room, and the server is asked whether it
// still answers: one that does not is let go, and while the program has no answering connection
// what comes is dropped. The stream is made again on the server's next connection.
class SoundPlayback
{
public:
    // Null when the program has no connection, or the server takes no such format.
    static std::unique_ptr<SoundPlayback> ofProgram(const QAudioFormat& format);
    ~SoundPlayback();
    SoundPlayback(const SoundPlayback&) = delete;
    SoundPlayback& operator=(const SoundPlayback&) = delete;

    // Returns once the samples are handed on or held, dropped, or interrupted.
    void write(const char* data, qsizetype size);
    // What is held, and what the server holds of the stream, goes (the player sought elsewhere).
    void flush();
    // A write that waits for room returns at once, dropping what it still has, and writes wait for
    // nothing until resume(). Any thread.
    void interrupt();
    void resume();

    // How long the server holds what it is handed before it is heard.
    static constexpr std::chrono::milliseconds latency{100};
    // How much is held beyond what the server takes, and how long a write waits for room at most.
    static constexpr std::chrono::milliseconds holdLimit{500};
    static constexpr std::chrono::milliseconds roomWait{1000};

private:
    SoundPlayback(std::shared_ptr<SoundServerLoop> loop, const QAudioFormat& format);
    // With the main loop's lock held.
    void makeStream();
    void dropStream();
    void handOn();
    void wake();
    static void requested(pa_stream* stream, size_t bytes, void* userdata);
    static void changed(pa_stream* stream, void* userdata);

    std::shared_ptr<SoundServerLoop> m_loop;
    QAudioFormat m_format;
    qsizetype m_frameBytes = 0;
    qsizetype m_holdBytes = 0;
    // Guarded by the main loop's lock.
    pa_stream* m_stream = nullptr;
    // The connection the stream was made on.
    unsigned m_connection = 0;
    QByteArray m_held;
    // A writer waits on it for the server's request for more, or the stream's end.
    QMutex m_roomMutex;
    QWaitCondition m_room;
    unsigned m_wakes = 0;
    std::atomic<bool> m_interrupted{false};
};

class SoundServerConnection : public QObject
{
    Q_OBJECT

public:
    // Starts connecting; the list is empty until the server answers. The reasons it gives (of a
    // refused record stream, of a recording that ended) are translated by its tr().
    explicit SoundServerConnection(QObject* parent = nullptr);
    ~SoundServerConnection() override;

    // The server has answered and listed its microphones.
    bool isConnected() const;

    // In the server's order.
    QList<SoundSource> sources() const;
    // The descriptions of the server's outputs, in its order.
    QStringList speakers() const;
    // The null source when the server names none, or none of its microphones.
    SoundSource defaultSource() const;
    // The null source when none of that id is listed.
    SoundSource source(const QByteArray& id) const;
    // What a person calls the source: its description when it was listed in this run, else its id.
    QString nameOf(const QByteArray& id) const;

    // A record stream of the source in the format (float, 32- or 16-bit integer or unsigned 8-bit
    // samples, any rate and channel count the server takes), handed out in fragments of
    // fragmentBytes, written into target as they come once it has started. Nothing when it is
    // refused at once (no connection, a format the server takes not); why goes into error. A
    // refusal of the server comes later, as the recording's ended.
    std::unique_ptr<SoundRecording> record(const QByteArray& sourceId, const QAudioFormat& format,
                                           qsizetype fragmentBytes, QIODevice* target, QString* error);

    // What a recording takes: a format of these sample formats, rates and channel counts.
    static bool takes(const QAudioFormat& format);
    static constexpr int maximumSampleRate = 384000;
    static constexpr int maximumChannelCount = 32;

Q_SIGNALS:
    void sourcesChanged();
    void connectedChanged(bool connected);

private:
    friend struct SoundServerLoop;
    void takeServerState();
    // The first connection made that still lives: the players' sound goes through it.
    bool isProgramConnection() const;

    std::shared_ptr<SoundServerLoop> m_loop;
    bool m_connected = false;
    QList<SoundSource> m_sources;
    QByteArray m_defaultId;
    QHash<QByteArray, QString> m_seenNames;
    QStringList m_speakers;
};

} // namespace Tavrin::Selvo::Vevo
