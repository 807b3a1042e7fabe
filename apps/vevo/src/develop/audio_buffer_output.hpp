#pragma once
// The decoded audio of a media player's file, in a chosen PCM format, delivered in playback time.
// Qt 6.4 has no buffer output for a player, so this decodes the player's source a second time
// with QAudioDecoder into the format and hands each buffer on once the player's position has
// passed its start: after a seek back (a restart), from there again. A sound that stops decoding
// here is this decoder's failure, told through failed: the player plays on by itself, and its own
// errors are its own. GUI thread.

#include <QAudioBuffer>
#include <QAudioFormat>
#include <QList>
#include <QObject>
#include <QString>

class QAudioDecoder;
class QMediaPlayer;

namespace Tavrin::Selvo::QtEx
{

class AudioBufferOutput : public QObject
{
    Q_OBJECT

public:
    // Becomes a child of the player and follows its source from then on.
    AudioBufferOutput(const QAudioFormat& format, QMediaPlayer* player);
    ~AudioBufferOutput() override;

    QAudioFormat format() const;
    // Hands on nothing more and goes once control is back in the event loop: it may be replaced
    // from inside one of its own deliveries, or while its decoder reports.
    void retire();
    bool isRetired() const;
    // The player's output that is not retired, if any.
    static AudioBufferOutput* of(const QMediaPlayer& player);

Q_SIGNALS:
    void audioBufferReceived(const QAudioBuffer& buffer);
    // The file's sound, found, stopped decoding: no buffer comes after it. Told once.
    void failed(const QString& message);

private:
    void decodeSource();
    void deliverUpTo(qint64 positionMs);

    QAudioFormat m_format;
    QMediaPlayer* m_player;
    QAudioDecoder* m_decoder;
    QList<QAudioBuffer> m_buffers;
    // The next buffer to hand on, and the position it was judged against.
    qsizetype m_next = 0;
    qint64 m_lastPosition = 0;
    bool m_retired = false;
    bool m_failed = false;
};

} // namespace Tavrin::Selvo::QtEx
