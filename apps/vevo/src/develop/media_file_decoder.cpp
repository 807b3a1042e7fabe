#include "develop/media_file_decoder.hpp"

#include "develop/audio_decoding.hpp"
#include "develop/media_teardown.hpp"
#include "develop/player_source.hpp"
#include "develop/video_pipeline.hpp"

#include <QAudioFormat>
#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace Tavrin::Selvo::QtEx
{

struct MediaFileDecoder::Private
{
    QString source;
    // Made by start() for the source, and by the audio pass; both end through the teardown rule.
    QPointer<VideoPipeline> player;
    QPointer<AudioFileDecoder> audioDecoder;
    QByteArray collectedAudio;
    QAudioFormat decodeFormat;
    std::uint16_t frameRate = 10;
    // A seek was issued and its frame is still to come. The paused pipeline also presents a first
    // frame while it loads, before the duration is known; that frame is no step, and taking it
    // for one would end the pass at once (or start a second chain of seeks).
    bool awaitingFrame = false;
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
    d->frameTimeout = new QTimer(this);
    d->frameTimeout->setSingleShot(true);
    d->frameTimeout->setInterval(frameTimeoutMs);
    connect(d->frameTimeout, &QTimer::timeout, this,
            [this]
            {
                d->awaitingFrame = false;
                const QString message =
                    QStringLiteral("No video frame at %1 ms of %2 ms").arg(videoPosition()).arg(duration());
                qWarning() << "MediaFileDecoder:" << message;
                Q_EMIT errorOccurred(message);
            });
}

// The pipeline and the sound's decoder end as every player of the program ends, from the event
// loop (the decoder is often destroyed from inside the handling of one of their reports), cut off
// from this decoder at once.
MediaFileDecoder::~MediaFileDecoder()
{
    d->frameTimeout->stop();
    MediaTeardown::retire(std::unique_ptr<QObject>(d->player.data()));
    MediaTeardown::retire(std::unique_ptr<QObject>(d->audioDecoder.data()));
}

QString MediaFileDecoder::source() const
{
    return d->source;
}

void MediaFileDecoder::setSource(const QString& path)
{
    if (takesSource(path, "MediaFileDecoder::setSource: File does not exist:"))
        d->source = path;
}

bool MediaFileDecoder::start()
{
    if (d->source.isEmpty())
    {
        qWarning() << "MediaFileDecoder::start: Source video is not set.";
        return false;
    }
    if (d->player && d->player->path() == d->source)
        return true;
    MediaTeardown::retire(std::unique_ptr<QObject>(d->player.data()));
    auto* player = new VideoPipeline(d->source, VideoPipeline::Sound::Silent, VideoPipeline::AtTheEnd::Stop);
    d->player = player;
    d->awaitingFrame = false;
    player->setFramesTold(true);
    connect(player, &VideoPipeline::loaded, this,
            [this, player]
            {
                qDebug() << "MediaFileDecoder: Media loaded. Duration (ms):" << player->duration()
                         << " hasAudio:" << player->hasAudio();
                Q_EMIT videoLoaded();
                nextFrame();
            });
    connect(player, &VideoPipeline::endOfMedia, this, &MediaFileDecoder::finished);
    connect(player, &VideoPipeline::errorOccurred, this,
            [this](const QString& text)
            {
                qWarning() << "MediaFileDecoder: MediaPlayer error occurred:" << text;
                d->frameTimeout->stop();
                Q_EMIT errorOccurred(text);
            });
    // Queued: the next seek is issued from the event loop, never from inside the report of the
    // frame.
    connect(
        player, &VideoPipeline::frameShown, this,
        [this, player]
        {
            if (!d->awaitingFrame)
                return;
            // A frame reported before the last seek: the seek's own comes after it.
            const QImage image = player->newest();
            if (image.isNull())
                return;
            d->awaitingFrame = false;
            d->frameTimeout->stop();
            Q_EMIT videoFrameReady(image, QByteArray());
            const qint64 position = videoPosition();
            Q_EMIT videoPositionChanged(position);
            if (position < lastPosition())
                nextFrame();
            else
                Q_EMIT finished();
        },
        Qt::QueuedConnection);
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
    return d->player ? d->player->position() : 0;
}

qint64 MediaFileDecoder::audioPosition() const
{
    return d->audioDecoder ? d->audioDecoder->position() : -1;
}

qint64 MediaFileDecoder::duration() const
{
    return d->player ? d->player->duration() : 0;
}

qint64 MediaFileDecoder::lastPosition() const
{
    return std::max<qint64>(0, duration() - 1);
}

void MediaFileDecoder::nextFrame()
{
    if (d->frameRate == 0)
    {
        qWarning() << "MediaFileDecoder::nextFrame: Invalid frame rate:";
        return;
    }
    if (!d->player)
        return;
    const qint64 step = 1000 / d->frameRate;
    d->awaitingFrame = true;
    d->frameTimeout->start();
    d->player->setPosition(std::min(videoPosition() + step, lastPosition()));
}

void MediaFileDecoder::startDecodeAudio()
{
    if (d->player)
        d->player->pause();
    d->decodeFormat.setSampleRate(48000);
    d->decodeFormat.setChannelCount(1);
    d->decodeFormat.setSampleFormat(QAudioFormat::Int16);
    const auto playOn = [this]
    {
        if (d->player)
            d->player->play();
    };
    MediaTeardown::retire(std::unique_ptr<QObject>(d->audioDecoder.data()));
    if (d->source.isEmpty())
    {
        qWarning() << "MediaFileDecoder: AudioDecoder reports format is not supported.";
        playOn();
        return;
    }
    auto* decoder = new AudioFileDecoder(d->source, d->decodeFormat);
    d->audioDecoder = decoder;
    connect(decoder, &AudioFileDecoder::bufferReady, this,
            [this, decoder](const QByteArray& samples)
            {
                d->collectedAudio.append(samples);
                Q_EMIT audioPositionChanged(decoder->position());
            });
    connect(decoder, &AudioFileDecoder::failed, this,
            [playOn](const QString& text)
            {
                qWarning() << "MediaFileDecoder: AudioDecoder error occurred:" << text;
                playOn();
            });
    connect(decoder, &AudioFileDecoder::noSound, this,
            [playOn]
            {
                qWarning() << "MediaFileDecoder: AudioDecoder error occurred: the file has no sound";
                playOn();
            });
    connect(decoder, &AudioFileDecoder::finished, this,
            [this, playOn]
            {
                qDebug() << "MediaFileDecoder: Audio decoding finished. Total audio data size:"
                         << d->collectedAudio.size();
                playOn();
            });
    decoder->start();
}

} // namespace Tavrin::Selvo::QtEx
