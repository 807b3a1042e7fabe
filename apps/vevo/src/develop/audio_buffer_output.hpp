#pragma once
// The decoded audio of a media player's file, in a chosen PCM format, delivered in playback time.
// Qt 6.4 has no buffer output for a player, so this decodes the player's source a second time
// with QAudioDecoder into the format and hands each buffer on once the player's position has
// passed its start: after a seek back (a restart), from there again. A file whose sound stops
// decoding is told through the player's DecodingFailure, since the player itself plays on. GUI
// thread.

#include <QAudioBuffer>
#include <QAudioFormat>
#include <QList>
#include <QObject>
#include <QString>

class QAudioDecoder;
class QMediaPlayer;

namespace Tavrin::Selvo::QtEx
{

// The failure of a player's file that the player does not report itself: its sound, decoded beside
// the player, broke. Every user of the player hears it, as it hears the player's own errors. One
// per player, its child, made on first use; told once.
class DecodingFailure : public QObject
{
    Q_OBJECT

public:
    static DecodingFailure& of(QMediaPlayer& player);
    // Whether the player's file failed so; false for a player never told.
    static bool hasFailed(const QMediaPlayer& player);
    void tell(const QString& message);

Q_SIGNALS:
    void occurred(const QString& message);

private:
    using QObject::QObject;
    bool m_failed = false;
};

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
};

} // namespace Tavrin::Selvo::QtEx
