#pragma once
// The decoded sound of a player's file in a chosen PCM format, delivered in playback time: the
// file's sound is decoded a second time, beside the player (develop/audio_decoding.hpp), and each
// buffer is handed on once the player's position has passed its start; after a seek back (a
// restart), from there again. A sound that stops decoding here is this output's failure, told
// through failed: the player plays on by itself, and its own errors are its own. GUI thread.

#include <QAudioFormat>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::QtEx
{

class AudioFileDecoder;
class VideoPipeline;

class AudioBufferOutput : public QObject
{
    Q_OBJECT

public:
    // Becomes a child of the player and decodes its file at once.
    AudioBufferOutput(const QAudioFormat& format, VideoPipeline* player);
    ~AudioBufferOutput() override;

    QAudioFormat format() const;
    // Hands on nothing more and goes once control is back in the event loop: it may be replaced
    // from inside one of its own deliveries, or while its decoder reports.
    void retire();

Q_SIGNALS:
    void audioBufferReceived(const QByteArray& samples);
    // The file's sound, found, stopped decoding: no buffer comes after it. Told once.
    void failed(const QString& message);

private:
    void deliverUpTo(qint64 positionMs);

    struct Buffer
    {
        QByteArray samples;
        qint64 startMs;
    };

    QAudioFormat m_format;
    VideoPipeline* m_player;
    AudioFileDecoder* m_decoder;
    QList<Buffer> m_buffers;
    // The next buffer to hand on, and the position it was judged against.
    qsizetype m_next = 0;
    qint64 m_lastPosition = 0;
    bool m_retired = false;
    bool m_failed = false;
};

} // namespace Tavrin::Selvo::QtEx
