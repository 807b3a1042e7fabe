#include "develop/media_file_handler.hpp"

#include <QAudioOutput>
#include <QDeadlineTimer>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace Tavrin::Selvo::QtEx
{

// The sink and the audio output are declared first so that they outlive the player, which
// renders into them.
struct MediaFileHandler::Player
{
    QVideoSink sink;
    QAudioOutput audio;
    QMediaPlayer player;

    ~Player() { player.stop(); }
};

namespace
{

QHash<QString, std::weak_ptr<void>>& players()
{
    static QHash<QString, std::weak_ptr<void>> table;
    return table;
}

// How long a handler waits for the player to find out whether the file plays.
constexpr int loadTimeoutMs = 5000;

} // namespace

MediaFileHandler::MediaFileHandler(const QString& path, QObject* parent) : QObject(parent)
{
    qDebug() << "MediaFileHandler: constructor called for video:" << path;
    const QString key = QFileInfo(path).absoluteFilePath();
    player = std::static_pointer_cast<Player>(players().value(key).lock());
    const bool fresh = !player;
    if (fresh)
    {
        player = std::make_shared<Player>();
        players().insert(key, player);
        player->player.setVideoSink(&player->sink);
        player->player.setAudioOutput(&player->audio);
    }
    QMediaPlayer* media = &player->player;
    connect(&player->sink, &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame& frame)
            {
                if (frame.isValid())
                {
                    Q_EMIT updated(frame.toImage());
                }
            });
    connect(media, &QMediaPlayer::errorOccurred, this,
            [this, path](QMediaPlayer::Error, const QString& text)
            {
                qWarning() << "MediaFileHandler: failed to load video:" << path << text;
                Q_EMIT errorOccurred(text);
            });
    connect(media, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status)
            {
                if (status == QMediaPlayer::EndOfMedia)
                {
                    Q_EMIT finished();
                }
            });
    if (!fresh)
    {
        return;
    }
    media->setSource(QUrl::fromLocalFile(key));
    // The player opens the file in the background; the owner asks isValid() right after
    // construction, so wait (bounded) until the player knows whether the file plays.
    const auto loading = [media]
    {
        const QMediaPlayer::MediaStatus status = media->mediaStatus();
        return media->error() == QMediaPlayer::NoError &&
               (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::NoMedia);
    };
    if (loading())
    {
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(media, &QMediaPlayer::mediaStatusChanged, &loop,
                [&]
                {
                    if (!loading())
                        loop.quit();
                });
        connect(media, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
        timeout.start(loadTimeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

MediaFileHandler::~MediaFileHandler() = default;

bool MediaFileHandler::isValid() const
{
    return player->player.error() == QMediaPlayer::NoError;
}

void MediaFileHandler::restart()
{
    qDebug() << "restart video";
    player->player.setPosition(0);
    player->player.play();
}

} // namespace Tavrin::Selvo::QtEx
