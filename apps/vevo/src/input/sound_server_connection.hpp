#pragma once
// The program's connection to the sound server through the server's own client library (the
// PulseAudio protocol, which PipeWire serves too), on the library's threaded main loop. It keeps
// the list of microphones current from the server's events, connects again by itself, once a
// second, whenever the server is gone, and records a microphone into a device of the GUI thread.
// The object and its recordings live on the GUI thread; the library's callbacks run on its own
// thread and reach them only through queued calls.

#include <QAudioFormat>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QIODevice;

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

// A record stream of one source. It writes what it records into its target, on the GUI thread,
// until it is destroyed or it ends.
class SoundRecording : public QObject
{
    Q_OBJECT

public:
    ~SoundRecording() override;

Q_SIGNALS:
    // The stream ended without being closed: the server or the source went, or the server ended it.
    void ended(const QString& reason);

private:
    friend class SoundServerConnection;
    struct Stream;
    explicit SoundRecording(std::shared_ptr<SoundServerLoop> loop);
    void deliver();

    std::shared_ptr<SoundServerLoop> m_loop;
    std::unique_ptr<Stream> m_stream;
    QIODevice* m_target = nullptr;
};

class SoundServerConnection : public QObject
{
    Q_OBJECT

public:
    // Connects, and waits a moment for the server's first answer (its list of microphones, or
    // that it is not there), so that the list is known when the constructor returns.
    explicit SoundServerConnection(QObject* parent = nullptr);
    ~SoundServerConnection() override;

    // In the server's order.
    QList<SoundSource> sources() const;
    // The null source when the server names none, or none of its microphones.
    SoundSource defaultSource() const;
    // The null source when none of that id is listed.
    SoundSource source(const QByteArray& id) const;

    // A record stream of the source in the format (float, 32- or 16-bit integer or unsigned 8-bit
    // samples, any rate and channel count the server takes), handed out in fragments of
    // fragmentBytes, written into target as they come. Nothing when the server refuses it or
    // does not answer in time; why goes into error.
    std::unique_ptr<SoundRecording> record(const QByteArray& sourceId, const QAudioFormat& format,
                                           qsizetype fragmentBytes, QIODevice* target, QString* error);

    // What a recording takes: a format of these sample formats, rates and channel counts.
    static bool takes(const QAudioFormat& format);
    static constexpr int maximumSampleRate = 384000;
    static constexpr int maximumChannelCount = 32;

Q_SIGNALS:
    void sourcesChanged();

private:
    friend struct SoundServerLoop;
    void takeServerState();

    std::shared_ptr<SoundServerLoop> m_loop;
    bool m_connected = false;
    QList<SoundSource> m_sources;
    QByteArray m_defaultId;
};

} // namespace Tavrin::Selvo::Vevo
