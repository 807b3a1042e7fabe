#include "develop/media_file_handler.hpp"

#include "develop/audio_buffer_output.hpp"
#include "develop/media_teardown.hpp"
#include "develop/player_source.hpp"

#include <QAudioOutput>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <sys/stat.h>

namespace Tavrin::Selvo::QtEx
{

namespace
{

// The last handler of a player let go of it: its buffer outputs follow it, and the teardown stops
// and destroys it from the event loop (the handler may have gone from inside a signal of the media
// framework, which goes on using the player after the signal returns).
void retire(QMediaPlayer* media)
{
    while (AudioBufferOutput* output = AudioBufferOutput::of(*media))
        output->retire();
    MediaTeardown::retire(std::unique_ptr<QMediaPlayer>(media));
}

// What a file on disk is: a file replaced under the same name is another file.
QString identityOf(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QStringLiteral("%1:%2/%3/%4.%5")
        .arg(status.st_dev)
        .arg(status.st_ino)
        .arg(status.st_size)
        .arg(status.st_mtim.tv_sec)
        .arg(status.st_mtim.tv_nsec);
}

} // namespace

struct MediaFileHandler::Private
{
    explicit Private(const QString& path);

    struct Shared
    {
        std::weak_ptr<QMediaPlayer> player;
        QString identity;
    };

    // Players by the path text they were created for, compared as written, with what the file
    // was when each was made.
    static QHash<QString, Shared>& sharedPlayers()
    {
        static QHash<QString, Shared> table;
        return table;
    }

    std::shared_ptr<QMediaPlayer> player;
    QPointer<AudioBufferOutput> audioBufferOutput;
    QAudioFormat requestedFormat;
};

MediaFileHandler::Private::Private(const QString& path)
{
    auto& players = sharedPlayers();
    const QString identity = identityOf(path);
    const Shared shared = players.value(path);
    player = shared.player.lock();
    // A player that failed, or one of a file since replaced, is not handed out again: the file
    // is opened afresh.
    if (player && player->error() == QMediaPlayer::NoError && !DecodingFailure::hasFailed(*player) &&
        shared.identity == identity)
    {
        return;
    }
    // The sink and the audio output are the player's children, so they outlive its back end,
    // which renders into them.
    player = std::shared_ptr<QMediaPlayer>(new QMediaPlayer, retire);
    // The outputs before the source: the back end builds its pipeline for the outputs it has.
    player->setVideoSink(new QVideoSink(player.get()));
    player->setAudioOutput(new QAudioOutput(player.get()));
    player->setSource(QUrl::fromLocalFile(path));
    // Entries of players that are gone would otherwise pile up for the life of the process.
    players.removeIf([](const auto& entry) { return entry.value().player.expired(); });
    players.insert(path, Shared{player, identity});
}

namespace
{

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
    // What the player reports is handed on by queued calls, once the media framework's own
    // handling has returned: a user may drop the file, and with it the player, on any of them.
    connect(media, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status)
            {
                qDebug() << "mediaStatusChanged" << status;
                if (status == QMediaPlayer::LoadedMedia)
                {
                    logLoadedMedia(*d->player);
                    QMetaObject::invokeMethod(this, &MediaFileHandler::loaded, Qt::QueuedConnection);
                }
                else if (status == QMediaPlayer::EndOfMedia)
                {
                    QMetaObject::invokeMethod(this, &MediaFileHandler::finished, Qt::QueuedConnection);
                }
            });
    // The sink also reports the empty frame that clears it when playback stops; only pictures
    // are handed on.
    connect(media->videoSink(), &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame& frame)
            {
                if (frame.isValid())
                    QMetaObject::invokeMethod(
                        this, [this, frame] { Q_EMIT updated(frame.toImage()); }, Qt::QueuedConnection);
            });
    connect(media, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text)
            {
                qWarning() << "MediaFileHandler: the player failed:" << text;
                QMetaObject::invokeMethod(
                    this, [this, text] { Q_EMIT errorOccurred(text); }, Qt::QueuedConnection);
            });
    // The file's sound that broke beside the player is the file's failure for every handler of it.
    connect(&DecodingFailure::of(*media), &DecodingFailure::occurred, this,
            [this](const QString& text)
            {
                qWarning() << "MediaFileHandler: the file's sound failed:" << text;
                QMetaObject::invokeMethod(
                    this, [this, text] { Q_EMIT errorOccurred(text); }, Qt::QueuedConnection);
            });
    // Nothing waits for the player to find out whether the file plays: a file that does not
    // reports it by errorOccurred, later, from the event loop.
    if (!isValid())
    {
        qWarning() << "MediaFileHandler: failed to load video:" << path;
        qWarning() << media->errorString();
    }
    qDebug() << "MediaFileHandler: constructor called for video:" << path;
}

MediaFileHandler::~MediaFileHandler()
{
    // Only the last handler's player stops, as it goes (retire): the others still play it, and a
    // recording that follows the file would never hear of its end.
    qDebug() << "MediaFileHandler: destructor called";
}

bool MediaFileHandler::isValid() const
{
    return d->player->error() == QMediaPlayer::NoError && !DecodingFailure::hasFailed(*d->player);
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
    setPlayerSource(*d->player, path, "MediaFileHandler::setSource: File does not exist:");
}

} // namespace Tavrin::Selvo::QtEx
