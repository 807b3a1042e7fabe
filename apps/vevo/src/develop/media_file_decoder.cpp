#include "develop/media_file_decoder.hpp"

#include "develop/audio_decoding.hpp"
#include "develop/media_teardown.hpp"
#include "develop/player_source.hpp"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioFormat>
#include <QDebug>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace Tavrin::Selvo::QtEx
{

// The player, the sink and the audio decoder are children of the decoder, so that they go with
// it whatever its parent.
struct MediaFileDecoder::Private
{
    QPointer<QMediaPlayer> player;
    QPointer<QVideoSink> videoSink;
    QPointer<QAudioDecoder> audioDecoder;
    QByteArray collectedAudio;
    QAudioFormat decodeFormat;
    std::uint16_t frameRate = 10;
    // A seek was issued and its frame is still to come. The paused player also presents a
    // first frame while it loads, before the duration is known; that frame is no step, and
    // taking it for one would end the pass at once (or start a second chain of seeks).
    bool awaitingFrame = false;
    // The media has loaded before the player can seek; the first step waits for that.
    bool stepWhenSeekable = false;
    bool audioConnected = false;
    // A seek that presents no frame (a clip cut short of the duration its header gives) would
    // leave the pass, and its user's event loop, waiting for ever.
    QTimer* frameTimeout = nullptr;
};

namespace
{

constexpr int frameTimeoutMs = 10000;

} // namespace

MediaFileDecoder::MediaFileDecoder(QObject* parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->player = new QMediaPlayer(this);
    d->videoSink = new QVideoSink(this);
    d->audioDecoder = new QAudioDecoder(this);
    d->player->setVideoOutput(nullptr);
    d->player->setVideoSink(d->videoSink);
    d->frameTimeout = new QTimer(this);
    d->frameTimeout->setSingleShot(true);
    d->frameTimeout->setInterval(frameTimeoutMs);
    connect(
        d->frameTimeout, &QTimer::timeout, this,
        [this]
        {
            d->awaitingFrame = false;
            const QString message =
                QStringLiteral("No video frame at %1 ms of %2 ms").arg(d->player->position()).arg(duration());
            qWarning() << "MediaFileDecoder:" << message;
            Q_EMIT errorOccurred(message);
        });

    connect(d->player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status)
            {
                qDebug() << "MediaFileDecoder: Media status changed:" << status;
                if (status == QMediaPlayer::LoadedMedia)
                {
                    qDebug() << "MediaFileDecoder: Media loaded. Duration (ms):" << d->player->duration()
                             << " hasAudio:" << d->player->hasAudio();
                    Q_EMIT videoLoaded();
                    if (d->player->isSeekable())
                    {
                        nextFrame();
                    }
                    else
                    {
                        d->stepWhenSeekable = true;
                    }
                }
                else if (status == QMediaPlayer::EndOfMedia)
                {
                    Q_EMIT finished();
                }
            });
    connect(
        d->player, &QMediaPlayer::seekableChanged, this,
        [this](bool seekable)
        {
            if (seekable && d->stepWhenSeekable)
            {
                // From the event loop: a seek issued while the player reports this is lost.
                d->stepWhenSeekable = false;
                QMetaObject::invokeMethod(this, &MediaFileDecoder::nextFrame, Qt::QueuedConnection);
            }
        },
        Qt::QueuedConnection);
    connect(d->player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& text)
            {
                qWarning() << "MediaFileDecoder: MediaPlayer error occurred:" << error << text;
                Q_EMIT errorOccurred(text);
            });
    // Queued: the next seek is issued from the event loop, never from inside the sink's
    // notification.
    connect(
        d->videoSink, &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame)
        {
            if (!d->awaitingFrame)
            {
                return;
            }
            if (!frame.size().isValid())
            {
                qWarning() << "MediaFileDecoder: Received invalid video frame size.";
                return;
            }
            d->awaitingFrame = false;
            d->frameTimeout->stop();
            Q_EMIT videoFrameReady(frame.toImage(), QByteArray());
            const qint64 position = d->player->position();
            Q_EMIT videoPositionChanged(position);
            if (position < lastPosition())
            {
                nextFrame();
            }
            else
            {
                Q_EMIT finished();
            }
        },
        Qt::QueuedConnection);
}

// The player, its sink and the sound's decoder end as every player of the program ends, from the
// event loop (the decoder is often destroyed from inside the handling of one of their errors),
// cut off from this decoder at once. The sink goes with the player, after the player's back end
// that renders into it.
MediaFileDecoder::~MediaFileDecoder()
{
    d->frameTimeout->stop();
    if (QMediaPlayer* player = d->player)
    {
        if (QVideoSink* sink = d->videoSink)
        {
            disconnect(sink, nullptr, this, nullptr);
            sink->setParent(player);
        }
        MediaTeardown::retire(std::unique_ptr<QMediaPlayer>(player));
    }
    if (QAudioDecoder* decoder = d->audioDecoder)
    {
        decoder->stop();
        MediaTeardown::retire(std::unique_ptr<QObject>(decoder));
    }
}

QString MediaFileDecoder::source() const
{
    const QUrl url = d->player->source();
    if (url.isEmpty())
    {
        return {};
    }
    if (!url.isLocalFile())
    {
        qWarning() << "MediaFileDecoder::source: Source URL is not a local file:" << url;
        return {};
    }
    return url.toLocalFile();
}

void MediaFileDecoder::setSource(const QString& path)
{
    setPlayerSource(*d->player, path, "MediaFileDecoder::setSource: File does not exist:");
}

bool MediaFileDecoder::start()
{
    if (d->player->source().isEmpty())
    {
        qWarning() << "MediaFileDecoder::start: Source video is not set.";
        return false;
    }
    d->player->pause();
    return true;
}

void MediaFileDecoder::setFrameRate(std::uint16_t framesPerSecond)
{
    d->frameRate = framesPerSecond;
}

std::uint16_t MediaFileDecoder::frameRate() const
{
    return d->frameRate;
}

qint64 MediaFileDecoder::videoPosition() const
{
    return d->player->position();
}

qint64 MediaFileDecoder::audioPosition() const
{
    return d->audioDecoder->position();
}

qint64 MediaFileDecoder::duration() const
{
    return d->player->duration();
}

qint64 MediaFileDecoder::lastPosition() const
{
    return std::max<qint64>(0, d->player->duration() - 1);
}

void MediaFileDecoder::nextFrame()
{
    if (d->frameRate == 0)
    {
        qWarning() << "MediaFileDecoder::nextFrame: Invalid frame rate:";
        return;
    }
    const qint64 step = 1000 / d->frameRate;
    d->awaitingFrame = true;
    d->frameTimeout->start();
    d->player->setPosition(std::min(d->player->position() + step, lastPosition()));
}

void MediaFileDecoder::startDecodeAudio()
{
    d->player->pause();
    d->decodeFormat.setSampleRate(48000);
    d->decodeFormat.setChannelCount(1);
    d->decodeFormat.setSampleFormat(QAudioFormat::Int16);
    d->audioDecoder->setSource(d->player->source());
    d->audioDecoder->setAudioFormat(d->decodeFormat);
    // Once: connected again on every pass, each buffer would be read and counted again.
    if (!d->audioConnected)
    {
        d->audioConnected = true;
        connect(d->audioDecoder, &QAudioDecoder::bufferReady, this,
                [this]
                {
                    const QAudioBuffer buffer = d->audioDecoder->read();
                    if (!buffer.isValid())
                    {
                        qWarning() << "MediaFileDecoder: Invalid audio buffer.";
                        return;
                    }
                    d->collectedAudio.append(buffer.constData<char>(), buffer.byteCount());
                    Q_EMIT audioPositionChanged(d->audioDecoder->position());
                });
        connect(d->audioDecoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
                [this](QAudioDecoder::Error error)
                {
                    qWarning() << "MediaFileDecoder: AudioDecoder error occurred:" << error;
                    d->player->play();
                });
        connect(d->audioDecoder, &QAudioDecoder::finished, this,
                [this]
                {
                    qDebug() << "MediaFileDecoder: Audio decoding finished. Total audio data size:"
                             << d->collectedAudio.size();
                    d->player->play();
                });
    }
    if (d->audioDecoder->isSupported())
    {
        startAudioDecoder(*d->audioDecoder);
    }
    else
    {
        qWarning() << "MediaFileDecoder: AudioDecoder reports format is not supported.";
        d->player->play();
    }
}

} // namespace Tavrin::Selvo::QtEx
