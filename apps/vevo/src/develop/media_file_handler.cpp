#include "develop/media_file_handler.hpp"

#include "develop/audio_buffer_output.hpp"

#include <QAudioOutput>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace Tavrin::Selvo::QtEx
{

struct MediaFileHandler::Private
{
    explicit Private(const QString& path);

    // Players by the path text they were created for, compared as written.
    static QHash<QString, std::weak_ptr<QMediaPlayer>>& sharedPlayers()
    {
        static QHash<QString, std::weak_ptr<QMediaPlayer>> table;
        return table;
    }

    std::shared_ptr<QMediaPlayer> player;
    QPointer<AudioBufferOutput> audioBufferOutput;
    QAudioFormat requestedFormat;
    bool fresh = false;
};

MediaFileHandler::Private::Private(const QString& path)
{
    auto& players = sharedPlayers();
    player = players.value(path).lock();
    if (player)
    {
        return;
    }
    fresh = true;
    // The sink and the audio output are the player's children, so they outlive its back end,
    // which renders into them.
    player = std::shared_ptr<QMediaPlayer>(new QMediaPlayer,
                                           [](QMediaPlayer* media)
                                           {
                                               media->stop();
                                               delete media;
                                           });
    // The outputs before the source: the back end builds its pipeline for the outputs it has.
    player->setVideoSink(new QVideoSink(player.get()));
    player->setAudioOutput(new QAudioOutput(player.get()));
    player->setSource(QUrl::fromLocalFile(path));
    // Entries of players that are gone would otherwise pile up for the life of the process.
    players.removeIf([](const auto& entry) { return entry.value().expired(); });
    players.insert(path, player);
}

namespace
{

// How long a new player may take to find out whether its file plays.
constexpr int loadTimeoutMs = 5000;

// Waits (bounded) until the player knows whether the file plays: the owner asks isValid() right
// after construction.
void waitForLoading(QMediaPlayer* media)
{
    const auto loading = [media]
    {
        const QMediaPlayer::MediaStatus status = media->mediaStatus();
        return media->error() == QMediaPlayer::NoError &&
               (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::NoMedia);
    };
    if (!loading())
    {
        return;
    }
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(media, &QMediaPlayer::mediaStatusChanged, &loop,
                     [&]
                     {
                         if (!loading())
                             loop.quit();
                     });
    QObject::connect(media, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    timeout.start(loadTimeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void logLoadedMedia(const QMediaPlayer& media)
{
    qDebug() << "LoadedMedia!";
    qDebug() << "mediaStatus" << media.mediaStatus();
    qDebug() << "isSeekable" << media.isSeekable();
    qDebug() << "position" << media.position();
    qDebug() << "duration" << media.duration();
    qDebug() << "activeAudioTrack" << media.activeAudioTrack();
    qDebug() << "hasAudio" << media.hasAudio();
    qDebug() << "audioOutput" << media.audioOutput();
    qDebug() << "audioBufferOutput" << AudioBufferOutput::of(media);
    const QList<QMediaMetaData> tracks = media.audioTracks();
    qDebug() << "audioTracks.length()" << tracks.size();
    for (const QMediaMetaData& track : tracks)
    {
        for (const QMediaMetaData::Key key : track.keys())
            qDebug() << "audio track metaData" << key << track.value(key);
    }
}

} // namespace

MediaFileHandler::MediaFileHandler(const QString& path, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>(path))
{
    QMediaPlayer* media = d->player.get();
    connect(media, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status)
            {
                qDebug() << "mediaStatusChanged" << status;
                if (status == QMediaPlayer::LoadedMedia)
                {
                    logLoadedMedia(*d->player);
                    Q_EMIT loaded();
                }
                else if (status == QMediaPlayer::EndOfMedia)
                {
                    Q_EMIT finished();
                }
            });
    // The sink also reports the empty frame that clears it when playback stops; only pictures
    // are handed on.
    connect(media->videoSink(), &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame& frame)
            {
                if (frame.isValid())
                    Q_EMIT updated(frame.toImage());
            });
    connect(media, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) { Q_EMIT errorOccurred(text); });
    if (d->fresh)
    {
        waitForLoading(media);
    }
    if (!isValid())
    {
        qWarning() << "MediaFileHandler: failed to load video:" << path;
        qWarning() << media->errorString();
    }
    qDebug() << "MediaFileHandler: constructor called for video:" << path;
}

MediaFileHandler::~MediaFileHandler()
{
    qDebug() << "MediaFileHandler: destructor called";
    d->player->stop();
}

bool MediaFileHandler::isValid() const
{
    return d->player->error() == QMediaPlayer::NoError;
}

bool MediaFileHandler::isLoaded() const
{
    return d->player->mediaStatus() == QMediaPlayer::LoadedMedia;
}

void MediaFileHandler::play()
{
    qDebug() << "play video";
    d->player->play();
}

void MediaFileHandler::pause()
{
    qDebug() << "pause video";
    d->player->pause();
}

void MediaFileHandler::stop()
{
    qDebug() << "stop video";
    d->player->stop();
}

void MediaFileHandler::restart()
{
    qDebug() << "restart video";
    d->player->setPosition(0);
    d->player->play();
}

qint64 MediaFileHandler::duration() const
{
    return d->player->duration();
}

bool MediaFileHandler::hasAudio() const
{
    return d->player->hasAudio();
}

bool MediaFileHandler::hasVideo() const
{
    return d->player->hasVideo();
}

void MediaFileHandler::setMuted(bool muted)
{
    d->player->audioOutput()->setMuted(muted);
}

bool MediaFileHandler::isMuted() const
{
    return d->player->audioOutput()->isMuted();
}

void MediaFileHandler::setAudioFormat(const QAudioFormat& format)
{
    d->requestedFormat = format;
    if (auto* old = AudioBufferOutput::of(*d->player))
    {
        qDebug() << "remove old audioBufferOutput" << format;
        old->retire();
    }
    d->audioBufferOutput = new AudioBufferOutput(format, d->player.get());
    connect(d->audioBufferOutput, &AudioBufferOutput::audioBufferReceived, this,
            [this](const QAudioBuffer& buffer)
            {
                if (buffer.byteCount() > 0)
                    Q_EMIT audioBufferReceived(QByteArray(buffer.constData<char>(), buffer.byteCount()));
            });
}

QAudioFormat MediaFileHandler::audioFormat() const
{
    return d->requestedFormat;
}

QString MediaFileHandler::source() const
{
    return d->player->source().toLocalFile();
}

void MediaFileHandler::setSource(const QString& path)
{
    if (path.isEmpty())
    {
        d->player->setSource(QUrl());
    }
    else if (QFileInfo::exists(path))
    {
        d->player->setSource(QUrl::fromLocalFile(path));
    }
    else
    {
        qWarning() << "MediaFileHandler::setSource: File does not exist:" << path;
    }
}

} // namespace Tavrin::Selvo::QtEx
