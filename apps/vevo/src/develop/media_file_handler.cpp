#include "develop/media_file_handler.hpp"

#include "develop/audio_buffer_output.hpp"
#include "develop/media_devices.hpp"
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

// The sound of one player, its child: its audio output, made once the gate lets one be made, and
// the mute flag, which holds from the start whether the output is there yet or not.
class PlayerSound : public QObject
{
public:
    static PlayerSound& of(QMediaPlayer& player)
    {
        for (QObject* child : player.children())
        {
            if (auto* sound = dynamic_cast<PlayerSound*>(child))
                return *sound;
        }
        return *new PlayerSound(player);
    }

    bool isMuted() const { return m_muted; }
    void setMuted(bool muted)
    {
        m_muted = muted;
        if (QAudioOutput* output = m_player.audioOutput())
            output->setMuted(muted);
    }

    // Gives the player its audio output once the gate lets one be made. Qt 6.4's player links an
    // output only as it loads its file, so the file is loaded again with it: at once when it stands
    // stopped or has no pictures (which then have not moved), else, for a video that plays or stands
    // paused, at its next start from the beginning (restarting), so that it is not taken back.
    void giveOutput(bool restarting = false)
    {
        const QMediaPlayer::PlaybackState state = m_player.playbackState();
        if (m_player.audioOutput() || !SoundOutputGate::instance().isOpen() ||
            (!restarting && state != QMediaPlayer::StoppedState && m_player.hasVideo()))
            return;
        SoundOutputGate::instance().outputMade();
        auto* output = new QAudioOutput(&m_player);
        output->setMuted(m_muted);
        m_player.setAudioOutput(output);
        const QUrl source = m_player.source();
        if (source.isEmpty())
            return;
        m_player.setSource(QUrl());
        m_player.setSource(source);
        if (state == QMediaPlayer::PlayingState)
            m_player.play();
        else if (state == QMediaPlayer::PausedState)
            m_player.pause();
    }

private:
    explicit PlayerSound(QMediaPlayer& player) : QObject(&player), m_player(player)
    {
        SoundOutputGate& gate = SoundOutputGate::instance();
        if (gate.isOpen())
            giveOutput();
        else
            connect(&gate, &SoundOutputGate::opened, this, [this] { giveOutput(); });
    }

    QMediaPlayer& m_player;
    bool m_muted = false;
};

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
    if (player && player->error() == QMediaPlayer::NoError && shared.identity == identity)
    {
        return;
    }
    leaveSoundDevicesToOwnConnection();
    // The sink and the audio output are the player's children, so they outlive its back end,
    // which renders into them.
    player = std::shared_ptr<QMediaPlayer>(new QMediaPlayer, retire);
    // The outputs before the source: the back end builds its pipeline for the outputs it has.
    player->setVideoSink(new QVideoSink(player.get()));
    PlayerSound::of(*player);
    if (!player->audioOutput())
        qWarning() << "MediaFileHandler: the sound server has not answered yet; until it does, the file "
                      "plays without sound, and a file without pictures does not play:"
                   << path;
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
    return d->player->error() == QMediaPlayer::NoError;
}

bool MediaFileHandler::isLoaded() const
{
    return d->player->mediaStatus() == QMediaPlayer::LoadedMedia;
}

void MediaFileHandler::play()
{
    qDebug() << "play video";
    PlayerSound::of(*d->player).giveOutput();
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
    PlayerSound::of(*d->player).giveOutput(true);
    d->player->setPosition(0);
    d->player->play();
}

bool MediaFileHandler::isPlaying() const
{
    return d->player->playbackState() == QMediaPlayer::PlayingState;
}

qint64 MediaFileHandler::position() const
{
    return d->player->position();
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
    PlayerSound::of(*d->player).setMuted(muted);
}

bool MediaFileHandler::isMuted() const
{
    return PlayerSound::of(*d->player).isMuted();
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
    connect(d->audioBufferOutput, &AudioBufferOutput::failed, this,
            [this](const QString& text)
            {
                qWarning() << "MediaFileHandler: the file's sound could not be decoded for its listener:"
                           << text;
                QMetaObject::invokeMethod(
                    this, [this, text] { Q_EMIT audioDecodingFailed(text); }, Qt::QueuedConnection);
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
