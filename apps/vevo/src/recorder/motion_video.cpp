// The recorder's video source: a media file that drives the model's face tracking (and lip sync,
// from the file's sound) during a live recording, or that is analysed frame by frame through the
// face tracker while the hub's own frame updates are held.
#include "recorder/motion_video.hpp"

#include "develop/dialogs.hpp"
#include "develop/media_file_decoder.hpp"
#include "input/lip_sync_manager.hpp"
#include "interfaces/face_tracking_interface.hpp"
#include "recorder/bezier_fitting.hpp"
#include "recorder/motion_recorder_context_p.hpp"
#include "tracking/face_analyzer_source.hpp"

#include <framework/pipeline/source_parameters_adjuster.hpp>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>

namespace Tavrin::Selvo::Vevo::Qml
{

// The handler takes the stored path and mute state, so both must be up to date before the call.
// The connections have the context as receiver, so Qt drops them when either the handler or the
// context goes.
void MotionRecorderContext::Private::createMediaFileHandler()
{
    mediaFileHandler = std::make_unique<QtEx::MediaFileHandler>(videoPath);
    mediaFileHandler->setMuted(muted);
    QtEx::MediaFileHandler* handler = mediaFileHandler.get();
    MotionRecorderContext* context = self;
    QObject::connect(handler, &QtEx::MediaFileHandler::errorOccurred, context,
                     [context](const QString& text)
                     {
                         // An error ends the recording the same way as reaching the end of the
                         // file does.
                         qWarning() << "Video file error:" << text;
                         context->stop();
                     });
    QObject::connect(handler, &QtEx::MediaFileHandler::finished, context,
                     [this, context]
                     {
                         qDebug() << "Finished video file:" << videoPath;
                         context->stop();
                     });
    // When loading finished inside the constructor, the loaded signal went out before anyone could
    // connect to it, so the audio state is announced here instead. The description is left to
    // setVideoPath, which announces it after this returns.
    if (handler->isLoaded())
    {
        Q_EMIT context->videoHasAudioChanged(context->videoHasAudio());
        return;
    }
    QObject::connect(handler, &QtEx::MediaFileHandler::loaded, context,
                     [context]
                     {
                         Q_EMIT context->videoHasAudioChanged(context->videoHasAudio());
                         Q_EMIT context->videoDescriptionChanged(context->videoDescription());
                     });
}

QString MotionRecorderContext::videoPath() const
{
    return d->videoPath;
}

void MotionRecorderContext::setVideoPath(const QString& path)
{
    // The same file chosen again is opened afresh: it may have been replaced under its name, or
    // have failed.
    const bool same = path == d->videoPath;
    // An empty path set over an empty path is the one case with nothing to reopen and nothing to
    // announce.
    if (same && path.isEmpty())
        return;
    // The recording ends while the old path and handler are still in place, since both are
    // replaced below.
    if (d->recording)
        stop();
    d->videoPath = path;
    // Drops the old handler before the new one is made; assigning alone would build the second
    // while the first still had its file.
    d->mediaFileHandler.reset();
    if (path.isEmpty())
    {
        Q_EMIT videoHasAudioChanged(false);
        Q_EMIT videoPathChanged(QString());
        Q_EMIT videoDescriptionChanged(QString());
        return;
    }
    d->createMediaFileHandler();
    // Reopening the same file leaves the path property as it was, but its length or tracks may
    // differ, so only the description is announced again.
    if (!same)
        Q_EMIT videoPathChanged(path);
    Q_EMIT videoDescriptionChanged(videoDescription());
}

QString MotionRecorderContext::videoDescription() const
{
    if (d->videoPath.isEmpty())
        return {};
    if (!d->mediaFileHandler)
    {
        qWarning() << "MediaFileHandler not initialized for video description.";
        return d->videoPath;
    }
    if (!QFileInfo::exists(d->videoPath))
    {
        qWarning() << "Video file does not exist:" << d->videoPath;
        return {};
    }
    // The duration is in milliseconds: 12500 becomes 12.5 and is printed as 12.50.
    const float seconds = static_cast<float>(d->mediaFileHandler->duration()) / 1000.0f;
    QString kind;
    if (!d->mediaFileHandler->hasVideo())
    {
        if (d->mediaFileHandler->hasAudio())
        {
            kind = MotionRecorderContext::tr("音声のみ");
        }
        else
        {
            qWarning() << "Media file has neither audio nor video:" << d->videoPath;
            kind = QStringLiteral("Invalid Media");
        }
    }
    // The three-argument arg() replaces all markers in one pass, so a file name that itself
    // contains "%2" stays intact. The kind follows the closing bracket directly and is empty for a
    // file with pictures.
    return QStringLiteral("%1 (%2 %3)")
               .arg(QFileInfo(d->videoPath).fileName(), QString::number(seconds, 'f', 2),
                    MotionRecorderContext::tr("秒")) +
           kind;
}

// Without a video there is no handler, which reads as no audio.
bool MotionRecorderContext::videoHasAudio() const
{
    return d->mediaFileHandler && d->mediaFileHandler->hasAudio();
}

bool MotionRecorderContext::muted() const
{
    return d->muted;
}

void MotionRecorderContext::setMuted(bool muted)
{
    if (muted == d->muted)
        return;
    // Kept even when no video is open; createMediaFileHandler passes it on to the next handler.
    d->muted = muted;
    if (d->mediaFileHandler)
        d->mediaFileHandler->setMuted(muted);
    Q_EMIT mutedChanged(muted);
}

void MotionRecorderContext::setVideoUrl(const QUrl& url)
{
    // An empty URL is not a local file either, so it is refused here and does not remove the
    // current video.
    if (!url.isLocalFile())
    {
        qWarning() << "Only local file URLs are supported for video path." << url;
        return;
    }
    setVideoPath(url.toLocalFile());
}

void MotionRecorderContext::selectVideoPath()
{
    QtEx::askForFile({MotionRecorderContext::tr("動画ファイルを選択"), QDir::homePath(),
                      QStringLiteral("Video Files (*.mp4 *.mov);;All Files (*)")},
                     this,
                     [this](const QString& path)
                     {
                         // A cancelled dialog gives an empty path, which setVideoPath would take
                         // as a request to remove the current video.
                         if (path.isEmpty())
                         {
                             qDebug() << "Video selection cancelled";
                             return;
                         }
                         setVideoPath(path);
                     });
}

void MotionRecorderContext::startAsync()
{
    if (d->recording)
        stop();
    Model* model = d->selectedModel();
    if (!d->data || !model)
    {
        qDebug() << "No model selected";
        return;
    }
    // Read before the curves are cleared. The clearing is not announced, so endVideoAnalysis
    // compares against this value: data before and data after sends no signal, while data before
    // and none after sends hasDataChanged(false).
    d->hadDataBeforeAnalysis = hasData();
    // Only the curves go; the parameter table stays, and sampleInto makes one new curve for each
    // of its entries on the first sample.
    d->data->curves.clear();
    d->startTime = d->clock();
    qInfo() << "motion recorder(video) start async:" << d->videoPath;
    // The recording counts as running from here on, while the warning is still open and before any
    // frame is decoded.
    d->recording = true;
    d->recordingElapsedTimeMs = 0;
    Q_EMIT recordingChanged(true);
    Q_EMIT recordingElapsedTimeMsChanged(0);

    // The analysis starts once the user has read the warning; the recording may have been stopped
    // (its model removed, say) by then.
    QtEx::showMessageBox(QMessageBox::Warning, MotionRecorderContext::tr("注意"),
                         MotionRecorderContext::tr("実験的機能のため非常に重い可能性があります"),
                         QMessageBox::Ok, this,
                         [this](int)
                         {
                             // Calling startAsync again before the first warning is answered
                             // leaves two boxes open; the first answer starts the analysis and the
                             // second finds it running.
                             if (d->recording && !d->videoAnalysis)
                                 d->startVideoAnalysis();
                         });
}

void MotionRecorderContext::Private::startVideoAnalysis()
{
    Model* model = selectedModel();
    // Checked again because the event loop ran while the warning was open. Stopping here keeps the
    // recording flag from staying set with no analysis behind it.
    if (!model || !data || !core)
    {
        self->stop();
        return;
    }
    analysisProgress = std::make_unique<QProgressDialog>(MotionRecorderContext::tr("録画中..."),
                                                         MotionRecorderContext::tr("停止"), 0, 100);
    // Holds the hub's frame updates so that the model moves only by the video's frames. Each block
    // needs its release in endVideoAnalysis, which is why even a failed start has to report its
    // end.
    core->blockUpdate(true);
    // The analysis writes its samples straight into the recorder's own data, so that object must
    // stay in place until the analysis has stopped.
    videoAnalysis = new VideoAnalysis(videoPath, *model, core->currentFaceAnalyzer(), *data,
                                      analysisProgress.get(), self);
    QObject::connect(videoAnalysis, &VideoAnalysis::ended, self, [this] { endVideoAnalysis(); });
    videoAnalysis->start();
}

void MotionRecorderContext::Private::endVideoAnalysis()
{
    // An end already queued by the analysis can arrive after this has run; it then finds no
    // analysis and does nothing.
    if (!videoAnalysis)
        return;
    // Also reached from inside the analysis's own frame (a tracker that removes the model).
    videoAnalysis->stop();
    videoAnalysis->deleteLater();
    // Cleared before the signals below, so a handler that leads back here returns at the check
    // above.
    videoAnalysis = nullptr;
    if (core)
        core->blockUpdate(false);
    recording = false;
    Q_EMIT self->recordingChanged(false);
    // Fitted before hasDataChanged, so its listeners find the curves ready. At smoothing 0 no fit
    // is made.
    if (data && smoothing > 0.0f)
        approximateBezierCurves(*data, smoothing);
    if (self->hasData() != hadDataBeforeAnalysis)
        Q_EMIT self->hasDataChanged(self->hasData());
    qDebug() << "Motion recorder(video) stopped.";
    // Also reached from inside a handler of the dialog's own (its stop button's) or of the frame
    // that feeds it: it goes from the event loop.
    if (QProgressDialog* progress = analysisProgress.release())
    {
        progress->hide();
        progress->deleteLater();
    }
}

VideoAnalysis::VideoAnalysis(const QString& path, Model& model,
                             std::weak_ptr<Plugin::FaceTrackingInterface> faceTracker, Data& data,
                             QProgressDialog* progress, QObject* parent)
    : QObject(parent), m_path(path), m_model(&model), m_faceTracker(std::move(faceTracker)), m_data(data),
      m_progress(progress), m_decoder(std::make_unique<QtEx::MediaFileDecoder>())
{
}

// Defined here, where the decoder's full type is known, because the unique_ptr needs it for
// deletion.
VideoAnalysis::~VideoAnalysis() = default;

namespace
{

const char* const trackerExpired = "MotionRecorderContext::analyzeVideo: Face tracking interface is expired.";

} // namespace

void VideoAnalysis::start()
{
    if (m_faceTracker.expired())
    {
        qWarning() << trackerExpired;
        // Marked as ended at once but reported through the event loop, so endVideoAnalysis does
        // not run while startVideoAnalysis is still inside this call.
        m_ended = true;
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT ended(false); }, Qt::QueuedConnection);
        return;
    }
    // The updates to come carry times counted from the video's frames, not real ones, so the
    // model's tracking source and last update time are cleared first; end() clears the time again
    // for the return to live updates.
    m_model->clearTrackingSource();
    m_model->clearLastUpdatedTime();
    m_steadyStart = std::chrono::steady_clock::now();
    m_systemStart = std::chrono::system_clock::now();
    m_clock = std::chrono::milliseconds{0};
    if (m_progress)
    {
        m_progress->setWindowModality(Qt::ApplicationModal);
        // The dialog's own setValue serves the event loop once a modal dialog shows, inside the
        // decoder's signal (and a frame there could end the analysis and its dialog): the bar is
        // fed directly instead, and the dialog shows itself after its minimum duration.
        m_bar = new QProgressBar;
        m_bar->setRange(m_progress->minimum(), m_progress->maximum());
        m_progress->setBar(m_bar);
    }

    QtEx::MediaFileDecoder* decoder = m_decoder.get();
    // All connections are made before the source is set and decoding starts, so no early signal is
    // missed.
    connect(decoder, &QtEx::MediaFileDecoder::videoLoaded, this,
            [this]
            {
                // Replaces the dialog's placeholder range of 0 to 100 with the length in
                // milliseconds.
                if (m_bar)
                    m_bar->setMaximum(static_cast<int>(m_decoder->duration()));
                qDebug() << "Video duration (ms):" << m_decoder->duration();
            });
    const auto showProgress = [this]
    {
        if (m_bar)
            m_bar->setValue(static_cast<int>(m_decoder->videoPosition() + m_decoder->audioPosition()));
    };
    connect(decoder, &QtEx::MediaFileDecoder::videoPositionChanged, this, showProgress);
    connect(decoder, &QtEx::MediaFileDecoder::audioPositionChanged, this, showProgress);
    connect(decoder, &QtEx::MediaFileDecoder::finished, this, &VideoAnalysis::end);
    connect(decoder, &QtEx::MediaFileDecoder::errorOccurred, this,
            [this](const QString& text)
            {
                qWarning() << "MediaFileDecoder error:" << text;
                end();
            });
    connect(decoder, &QtEx::MediaFileDecoder::videoFrameReady, this, &VideoAnalysis::frame);
    decoder->setSource(m_path);
    // A decoder that cannot start (no readable file) never signals again.
    if (!decoder->start())
        end();
}

void VideoAnalysis::frame(const QImage& image)
{
    if (m_ended)
        return;
    // Cancelling is noticed here, when the next frame arrives.
    if (m_progress && m_progress->wasCanceled())
        return end();
    // A script or plug-in may remove the model while the analysis runs.
    if (!m_model)
    {
        qWarning() << "MotionRecorderContext::analyzeVideo: The model was removed.";
        return end();
    }
    // The shared pointer keeps the tracker alive until this frame is done, even if its other
    // owners let go meanwhile.
    const std::shared_ptr<Plugin::FaceTrackingInterface> tracker = m_faceTracker.lock();
    if (!tracker)
    {
        qWarning() << trackerExpired;
        return end();
    }
    // A frame the tracker turns down leaves no trace, not even on the clock.
    if (!tracker->process(image, 0) || !m_model)
        return;
    const Framework::SourceParameters values =
        m_adjuster.adjust(Framework::toSourceParameters(tracker->getParameters(0)));
    Model::TrackingOptions options;
    options.weight = 1.0f;
    m_model->pushTrackingValues(QStringLiteral("DummyDevice"), values, options);
    // Time advances by whole milliseconds per accepted frame, before the update: at 30 frames per
    // second the samples lie at 33, 66 and 99 ms, with none at 0.
    m_clock += std::chrono::milliseconds(static_cast<qint64>(1000.0 / m_decoder->frameRate()));
    // The order matters: the pushed values reach the parameters in this update, and sampleInto
    // then reads the result. Both clocks move by the same offset from their start.
    m_model->update(m_steadyStart + m_clock, m_systemStart + m_clock);
    sampleInto(m_data, m_clock,
               [this](qsizetype i) -> const Framework::Parameter*
               { return m_model->parameter(m_data.parameters[i].id); });
}

void VideoAnalysis::stop()
{
    // Silences the analysis without a signal: later frames are ignored and end() returns early.
    // The caller does the clearing up itself.
    m_ended = true;
}

void VideoAnalysis::end()
{
    // Several causes can follow one another, such as an error and then the finish; only the first
    // is reported.
    if (m_ended)
        return;
    m_ended = true;
    if (m_model)
        m_model->clearLastUpdatedTime();
    // Settled now and captured by value, so a cancel before the queued signal is delivered no
    // longer changes it.
    const bool whole = m_model && !(m_progress && m_progress->wasCanceled());
    // Queued because this is often reached from inside a decoder signal, which should return
    // before the analysis is taken down.
    QMetaObject::invokeMethod(
        this, [this, whole] { Q_EMIT ended(whole); }, Qt::QueuedConnection);
}

} // namespace Tavrin::Selvo::Vevo::Qml
