/*
 * Plays one local video file for QML by driving a VideoPipeline and handing its newest picture to
 * a video sink. A change of source or loop count goes through load(), which retires the old
 * pipeline, builds another and connects its signals to show(), tellState() and the player's own
 * signals. The state last asked for is kept apart from the pipeline, so it outlives a reload. The
 * state shown to QML is read from the pipeline, and tellState() passes on only real changes.
 */
#include "develop/file_player.hpp"

#include "develop/media_teardown.hpp"
#include "develop/video_pipeline.hpp"
#include "qml/main/video_frame_input.hpp"

#include <QDebug>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtQml/qqml.h>

namespace Tavrin::Selvo::QtEx
{

namespace
{

constexpr int resourceError = 1;

} // namespace

void FilePlayer::registerType()
{
    qmlRegisterType<FilePlayer>("SLContext", 1, 0, "FilePlayer");
}

FilePlayer::FilePlayer(QObject* parent) : QObject(parent) {}

FilePlayer::~FilePlayer()
{
    // It may go from inside a report of its pipeline.
    MediaTeardown::retire(std::unique_ptr<QObject>(m_pipeline.release()));
}

QUrl FilePlayer::source() const
{
    return m_source;
}

void FilePlayer::setSource(const QUrl& source)
{
    // Setting the same address again neither restarts the clip nor retries a file that failed.
    if (source == m_source)
        return;
    m_source = source;
    // Told before load(), so a handler reads the new source while position and state still come
    // from the old pipeline.
    Q_EMIT sourceChanged();
    load();
}

QObject* FilePlayer::videoOutput() const
{
    return m_output;
}

void FilePlayer::setVideoOutput(QObject* output)
{
    if (output == m_output)
        return;
    m_output = output;
    Q_EMIT videoOutputChanged();
    // Fills the new output at once; a paused clip may show no further frame that would do it.
    show();
}

FilePlayer::PlaybackState FilePlayer::playbackState() const
{
    // A failed pipeline stays in place until the next load() but reads as stopped.
    if (!m_pipeline || m_pipeline->hasFailed())
        return StoppedState;
    if (m_pipeline->isPlaying())
        return PlayingState;
    return m_pipeline->isStopped() ? StoppedState : PausedState;
}

qint64 FilePlayer::position() const
{
    return m_pipeline ? m_pipeline->position() : 0;
}

qint64 FilePlayer::duration() const
{
    return m_pipeline ? m_pipeline->duration() : 0;
}

int FilePlayer::loops() const
{
    return m_loops;
}

void FilePlayer::setLoops(int loops)
{
    if (loops == m_loops)
        return;
    m_loops = loops;
    Q_EMIT loopsChanged();
    // The behaviour at the end is fixed when the pipeline is made, so a new count needs a new
    // pipeline, even from 1 to 2, which both stop at the end.
    load();
}

void FilePlayer::play()
{
    // Remembered even without a pipeline: play() before setSource() makes load() start the file.
    m_wanted = PlayingState;
    if (m_pipeline)
        m_pipeline->play();
    tellState();
}

void FilePlayer::pause()
{
    m_wanted = PausedState;
    if (m_pipeline)
        m_pipeline->pause();
    tellState();
}

void FilePlayer::stop()
{
    m_wanted = StoppedState;
    if (m_pipeline)
        m_pipeline->stop();
    // A paused pipeline stops without a change of its playing.
    tellState();
}

// Null when the output is unset, already destroyed (m_output is a QPointer) or has no videoSink
// property; show() then draws nothing.
QVideoSink* FilePlayer::sink() const
{
    if (auto* sink = qobject_cast<QVideoSink*>(m_output.data()))
        return sink;
    // Qt's video output item hands out its sink.
    return m_output ? m_output->property("videoSink").value<QVideoSink*>() : nullptr;
}

void FilePlayer::load()
{
    // The state told before stays until the new pipeline's is known: a pipeline that plays on in
    // its place is no change, one that is gone (no source, or none that plays) is.
    MediaTeardown::retire(std::unique_ptr<QObject>(m_pipeline.release()));
    if (m_source.isEmpty())
    {
        // Without a pipeline both values read 0, and none is left to report that. m_wanted is
        // untouched, so a source set later starts by itself if playing was last asked for.
        Q_EMIT durationChanged();
        Q_EMIT positionChanged();
        tellState();
        return;
    }
    if (!m_source.isLocalFile())
    {
        qWarning() << "FilePlayer: only a local file plays:" << m_source;
        const QString text = QStringLiteral("Not a local file: %1").arg(m_source.toString());
        // Queued, so the error arrives after setSource() has returned; with this as context, the
        // call is dropped if the player is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, text] { Q_EMIT errorOccurred(resourceError, text); }, Qt::QueuedConnection);
        tellState();
        return;
    }
    m_pipeline = std::make_unique<VideoPipeline>(m_source.toLocalFile(), VideoPipeline::Sound::Silent,
                                                 m_loops == Infinite ? VideoPipeline::AtTheEnd::PlayAgain
                                                                     : VideoPipeline::AtTheEnd::Stop);
    VideoPipeline* pipeline = m_pipeline.get();
    pipeline->setFramesTold(true);
    connect(pipeline, &VideoPipeline::frameShown, this, &FilePlayer::show);
    connect(pipeline, &VideoPipeline::durationChanged, this, &FilePlayer::durationChanged);
    connect(pipeline, &VideoPipeline::positionChanged, this, &FilePlayer::positionChanged);
    connect(pipeline, &VideoPipeline::playingChanged, this, &FilePlayer::tellState);
    connect(pipeline, &VideoPipeline::endOfMedia, this,
            [this]
            {
                // Without this, a source set after the clip has ended would start by itself in
                // load().
                m_wanted = StoppedState;
                tellState();
            });
    connect(pipeline, &VideoPipeline::errorOccurred, this,
            [this](const QString& text)
            {
                qWarning() << "FilePlayer: the file does not play:" << m_source << text;
                // The state goes out before the error, so a handler of errorOccurred that loads
                // another source does not have its state told ahead of this one.
                tellState();
                Q_EMIT errorOccurred(resourceError, text);
            });
    if (m_wanted == PlayingState)
        pipeline->play();
    tellState();
}

void FilePlayer::tellState()
{
    const PlaybackState now = playbackState();
    if (now == m_told)
        return;
    // Stored before the signal: a handler that calls play() or stop() comes back in here and must
    // compare with the state just told.
    m_told = now;
    Q_EMIT playbackStateChanged();
}

// The newest picture into the output's sink.
void FilePlayer::show()
{
    QVideoSink* target = sink();
    if (!target || !m_pipeline)
        return;
    // An invalid frame for no picture yet (or one that cannot be mapped): the sink keeps its own.
    const QVideoFrame frame = Vevo::Media::videoFrameFromImage(m_pipeline->newest());
    if (frame.isValid())
        target->setVideoFrame(frame);
}

} // namespace Tavrin::Selvo::QtEx
