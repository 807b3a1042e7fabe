#include "develop/media_file_handler.hpp"

#include "develop/audio_buffer_output.hpp"
#include "develop/media_teardown.hpp"
#include "develop/player_source.hpp"
#include "develop/video_pipeline.hpp"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QPointer>

#include <sys/stat.h>

namespace Tavrin::Selvo::QtEx
{

namespace
{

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

// The player all handlers of one path share: the pipeline of its source (none once the source is
// cleared), the mute flag, and the one handler that hears its sound in a chosen format. Each
// pipeline ends through the teardown rule.
class SharedPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SharedPlayer(const QString& path) { setSource(path); }
    ~SharedPlayer() override { endPipeline(); }

    VideoPipeline* pipeline() const { return m_pipeline; }
    bool isMuted() const { return m_muted; }
    void setMuted(bool muted)
    {
        m_muted = muted;
        if (m_pipeline)
            m_pipeline->setMuted(muted);
    }
    const MediaFileHandler* listener() const { return m_listener; }

    // The handler hears the sound in the format from now on, in place of any earlier one.
    void listen(const QAudioFormat& format, const MediaFileHandler* handler)
    {
        m_format = format;
        m_listener = handler;
        if (m_output)
        {
            qDebug() << "remove old audioBufferOutput" << format;
            m_output->retire();
        }
        makeOutput();
    }

    void setSource(const QString& path)
    {
        endPipeline();
        if (path.isEmpty())
            return;
        m_pipeline = new VideoPipeline(path, VideoPipeline::Sound::Played, VideoPipeline::AtTheEnd::Stop);
        m_pipeline->setMuted(m_muted);
        m_pipeline->setFramesTold(true);
        VideoPipeline* pipeline = m_pipeline;
        connect(pipeline, &VideoPipeline::loaded, this,
                [this, pipeline]
                {
                    qDebug() << "LoadedMedia!" << pipeline->path() << "duration" << pipeline->duration()
                             << "hasAudio" << pipeline->hasAudio() << "hasVideo" << pipeline->hasVideo()
                             << "isSeekable" << pipeline->isSeekable();
                    Q_EMIT loaded();
                });
        // The first frame the paused file shows as it loads, and the one it shows when stopped, are
        // not played: the handlers hand on what plays.
        connect(pipeline, &VideoPipeline::frameShown, this,
                [this, pipeline]
                {
                    const QImage newest = pipeline->newest();
                    if (pipeline->isPlaying() && !newest.isNull())
                        Q_EMIT frame(newest);
                });
        connect(pipeline, &VideoPipeline::endOfMedia, this, &SharedPlayer::finished);
        connect(pipeline, &VideoPipeline::errorOccurred, this,
                [this](const QString& text)
                {
                    qWarning() << "MediaFileHandler: the player failed:" << text;
                    Q_EMIT failed(text);
                });
        if (m_listener)
            makeOutput();
    }

Q_SIGNALS:
    void loaded();
    void frame(const QImage& image);
    void finished();
    void failed(const QString& message);
    void audio(const QByteArray& samples);
    void audioFailed(const QString& message);

private:
    void makeOutput()
    {
        m_output = nullptr;
        if (!m_pipeline)
            return;
        m_output = new AudioBufferOutput(m_format, m_pipeline);
        connect(m_output, &AudioBufferOutput::audioBufferReceived, this, &SharedPlayer::audio);
        connect(m_output, &AudioBufferOutput::failed, this, &SharedPlayer::audioFailed);
    }

    // The last handler of a pipeline let go of it: its buffer output follows it (the ones it had
    // before are retired already), and the teardown stops and destroys it from the event loop.
    void endPipeline()
    {
        VideoPipeline* pipeline = std::exchange(m_pipeline, nullptr);
        if (!pipeline)
            return;
        if (AudioBufferOutput* output = std::exchange(m_output, nullptr))
            output->retire();
        MediaTeardown::retire(std::unique_ptr<QObject>(pipeline));
    }

    VideoPipeline* m_pipeline = nullptr;
    bool m_muted = false;
    QAudioFormat m_format;
    QPointer<const MediaFileHandler> m_listener;
    QPointer<AudioBufferOutput> m_output;
};

struct MediaFileHandler::Private
{
    explicit Private(const QString& path);

    struct Shared
    {
        std::weak_ptr<SharedPlayer> player;
        QString identity;
    };

    // Players by the path text they were created for, compared as written, with what the file
    // was when each was made.
    static QHash<QString, Shared>& sharedPlayers()
    {
        static QHash<QString, Shared> table;
        return table;
    }

    std::shared_ptr<SharedPlayer> player;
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
    if (player && !(player->pipeline() && player->pipeline()->hasFailed()) && shared.identity == identity)
        return;
    // The pipeline ends from the event loop: the last handler may go from inside its report.
    player = std::shared_ptr<SharedPlayer>(new SharedPlayer(path), [](SharedPlayer* gone)
                                           { MediaTeardown::retire(std::unique_ptr<QObject>(gone)); });
    // Entries of players that are gone would otherwise pile up for the life of the process.
    players.removeIf([](const auto& entry) { return entry.value().player.expired(); });
    players.insert(path, Shared{player, identity});
}

MediaFileHandler::MediaFileHandler(const QString& path, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>(path))
{
    SharedPlayer* player = d->player.get();
    // What the player reports is handed on by queued calls, once its own handling has returned:
    // a user may drop the file, and with it the player, on any of them.
    connect(player, &SharedPlayer::loaded, this, &MediaFileHandler::loaded, Qt::QueuedConnection);
    connect(player, &SharedPlayer::finished, this, &MediaFileHandler::finished, Qt::QueuedConnection);
    connect(player, &SharedPlayer::frame, this, &MediaFileHandler::updated, Qt::QueuedConnection);
    connect(player, &SharedPlayer::failed, this, &MediaFileHandler::errorOccurred, Qt::QueuedConnection);
    connect(
        player, &SharedPlayer::audio, this,
        [this](const QByteArray& samples)
        {
            if (d->player->listener() == this && !samples.isEmpty())
                Q_EMIT audioBufferReceived(samples);
        },
        Qt::QueuedConnection);
    connect(
        player, &SharedPlayer::audioFailed, this,
        [this](const QString& text)
        {
            if (d->player->listener() != this)
                return;
            qWarning() << "MediaFileHandler: the file's sound could not be decoded for its listener:" << text;
            Q_EMIT audioDecodingFailed(text);
        },
        Qt::QueuedConnection);
    // Nothing waits for the player to find out whether the file plays: a file that does not
    // reports it by errorOccurred, later, from the event loop.
    if (!isValid())
        qWarning() << "MediaFileHandler: failed to load video:" << path;
    qDebug() << "MediaFileHandler: constructor called for video:" << path;
}

MediaFileHandler::~MediaFileHandler()
{
    // Only the last handler's player stops, as it goes: the others still play it, and a recording
    // that follows the file would never hear of its end.
    qDebug() << "MediaFileHandler: destructor called";
}

bool MediaFileHandler::isValid() const
{
    const VideoPipeline* pipeline = d->player->pipeline();
    return !pipeline || !pipeline->hasFailed();
}

bool MediaFileHandler::isLoaded() const
{
    const VideoPipeline* pipeline = d->player->pipeline();
    return pipeline && pipeline->isLoaded();
}

void MediaFileHandler::play()
{
    qDebug() << "play video";
    if (VideoPipeline* pipeline = d->player->pipeline())
        pipeline->play();
}

void MediaFileHandler::pause()
{
    qDebug() << "pause video";
    if (VideoPipeline* pipeline = d->player->pipeline())
        pipeline->pause();
}

void MediaFileHandler::stop()
{
    qDebug() << "stop video";
    if (VideoPipeline* pipeline = d->player->pipeline())
        pipeline->stop();
}

void MediaFileHandler::restart()
{
    qDebug() << "restart video";
    if (VideoPipeline* pipeline = d->player->pipeline())
    {
        pipeline->setPosition(0);
        pipeline->play();
    }
}

bool MediaFileHandler::isPlaying() const
{
    const VideoPipeline* pipeline = d->player->pipeline();
    return pipeline && pipeline->isPlaying();
}

qint64 MediaFileHandler::position() const
{
    const VideoPipeline* pipeline = d->player->pipeline();
    return pipeline ? pipeline->position() : 0;
}

qint64 MediaFileHandler::duration() const
{
    const VideoPipeline* pipeline = d->player->pipeline();
    return pipeline ? pipeline->duration() : 0;
}

bool MediaFileHandler::hasAudio() const
{
    const VideoPipeline* pipeline = d->player->pipeline();
    return pipeline && pipeline->hasAudio();
}

bool MediaFileHandler::hasVideo() const
{
    const VideoPipeline* pipeline = d->player->pipeline();
    return pipeline && pipeline->hasVideo();
}

void MediaFileHandler::setMuted(bool muted)
{
    d->player->setMuted(muted);
}

bool MediaFileHandler::isMuted() const
{
    return d->player->isMuted();
}

void MediaFileHandler::setAudioFormat(const QAudioFormat& format)
{
    d->requestedFormat = format;
    d->player->listen(format, this);
}

QAudioFormat MediaFileHandler::audioFormat() const
{
    return d->requestedFormat;
}

QString MediaFileHandler::source() const
{
    const VideoPipeline* pipeline = d->player->pipeline();
    return pipeline ? pipeline->path() : QString();
}

void MediaFileHandler::setSource(const QString& path)
{
    if (takesSource(path, "MediaFileHandler::setSource: File does not exist:"))
        d->player->setSource(path);
}

} // namespace Tavrin::Selvo::QtEx

#include "media_file_handler.moc"
