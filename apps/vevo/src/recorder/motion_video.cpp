// The recorder's video source: a media file that drives the model's face tracking (and lip sync,
// from the file's sound) during a live recording, or that is analysed frame by frame through the
// face tracker while the hub's own frame updates are held.
#include "recorder/motion_video.hpp"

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
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>

namespace Tavrin::Selvo::Vevo::Qml
{

void MotionRecorderContext::Private::createMediaFileHandler()
{
    mediaFileHandler = std::make_unique<QtEx::MediaFileHandler>(videoPath);
    mediaFileHandler->setMuted(muted);
    QtEx::MediaFileHandler* handler = mediaFileHandler.get();
    MotionRecorderContext* context = self;
    QObject::connect(handler, &QtEx::MediaFileHandler::errorOccurred, context,
                     [context](const QString& text)
                     {
                         qWarning() << "Video file error:" << text;
                         context->stop();
                     });
    QObject::connect(handler, &QtEx::MediaFileHandler::finished, context,
                     [this, context]
                     {
                         qDebug() << "Finished video file:" << videoPath;
                         context->stop();
                     });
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
    if (same && path.isEmpty())
        return;
    if (d->recording)
        stop();
    d->videoPath = path;
    d->mediaFileHandler.reset();
    if (path.isEmpty())
    {
        Q_EMIT videoHasAudioChanged(false);
        Q_EMIT videoPathChanged(QString());
        Q_EMIT videoDescriptionChanged(QString());
        return;
    }
    d->createMediaFileHandler();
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
    return QStringLiteral("%1 (%2 %3)")
               .arg(QFileInfo(d->videoPath).fileName(), QString::number(seconds, 'f', 2),
                    MotionRecorderContext::tr("秒")) +
           kind;
}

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
    d->muted = muted;
    if (d->mediaFileHandler)
        d->mediaFileHandler->setMuted(muted);
    Q_EMIT mutedChanged(muted);
}

void MotionRecorderContext::setVideoUrl(const QUrl& url)
{
    if (!url.isLocalFile())
    {
        qWarning() << "Only local file URLs are supported for video path." << url;
        return;
    }
    setVideoPath(url.toLocalFile());
}

void MotionRecorderContext::selectVideoPath()
{
    const QString path = QFileDialog::getOpenFileName(
        nullptr, MotionRecorderContext::tr("動画ファイルを選択"), QDir::homePath(),
        QStringLiteral("Video Files (*.mp4 *.mov);;All Files (*)"));
    if (path.isEmpty())
    {
        qDebug() << "Video selection cancelled";
        return;
    }
    setVideoPath(path);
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
    const bool hadData = hasData();
    d->data->curves.clear();
    d->startTime = d->clock();
    qInfo() << "motion recorder(video) start async:" << d->videoPath;
    d->recording = true;
    d->recordingElapsedTimeMs = 0;
    Q_EMIT recordingChanged(true);
    Q_EMIT recordingElapsedTimeMsChanged(0);

    QMessageBox::warning(nullptr, MotionRecorderContext::tr("注意"),
                         MotionRecorderContext::tr("実験的機能のため非常に重い可能性があります"),
                         QMessageBox::Ok);
    QProgressDialog progress(MotionRecorderContext::tr("録画中..."), MotionRecorderContext::tr("停止"), 0,
                             100);
    d->core->blockUpdate(true);
    analyzeVideo(d->videoPath, *model, d->core->currentFaceAnalyzer(), *d->data, &progress);
    d->core->blockUpdate(false);
    d->recording = false;
    Q_EMIT recordingChanged(false);
    if (d->data && d->smoothing > 0.0f)
        approximateBezierCurves(*d->data, d->smoothing);
    if (hasData() != hadData)
        Q_EMIT hasDataChanged(hasData());
    qDebug() << "Motion recorder(video) stopped.";
}

bool analyzeVideo(const QString& path, Model& model,
                  const std::weak_ptr<Plugin::FaceTrackingInterface>& faceTracker, Data& data,
                  QProgressDialog* progress)
{
    static const char* const expired =
        "MotionRecorderContext::analyzeVideo: Face tracking interface is expired.";
    if (faceTracker.expired())
    {
        qWarning() << expired;
        return false;
    }
    // A script or plug-in may remove the model while the loop below runs.
    const QPointer<Model> alive(&model);
    model.clearTrackingSource();
    model.clearLastUpdatedTime();
    const Framework::SourceParametersAdjuster adjuster;
    const auto steadyStart = std::chrono::steady_clock::now();
    const auto systemStart = std::chrono::system_clock::now();
    std::chrono::milliseconds clock{0};
    progress->setWindowModality(Qt::ApplicationModal);

    QEventLoop loop;
    QtEx::MediaFileDecoder decoder;
    // Set by every way the analysis can end, so that an end signalled before the loop runs is
    // not waited for.
    bool ended = false;
    const auto end = [&]
    {
        ended = true;
        loop.quit();
    };
    QObject::connect(&decoder, &QtEx::MediaFileDecoder::videoLoaded, &loop,
                     [&]
                     {
                         progress->setMaximum(static_cast<int>(decoder.duration()));
                         qDebug() << "Video duration (ms):" << decoder.duration();
                     });
    const auto showProgress = [&]
    { progress->setValue(static_cast<int>(decoder.videoPosition() + decoder.audioPosition())); };
    QObject::connect(&decoder, &QtEx::MediaFileDecoder::videoPositionChanged, &loop, showProgress);
    QObject::connect(&decoder, &QtEx::MediaFileDecoder::audioPositionChanged, &loop, showProgress);
    QObject::connect(&decoder, &QtEx::MediaFileDecoder::finished, &loop, end);
    QObject::connect(&decoder, &QtEx::MediaFileDecoder::errorOccurred, &loop,
                     [&](const QString& text)
                     {
                         qWarning() << "MediaFileDecoder error:" << text;
                         end();
                     });
    QObject::connect(&decoder, &QtEx::MediaFileDecoder::videoFrameReady, &loop,
                     [&](const QImage& image)
                     {
                         if (ended)
                             return;
                         if (progress->wasCanceled())
                         {
                             end();
                             return;
                         }
                         if (!alive)
                         {
                             qWarning() << "MotionRecorderContext::analyzeVideo: The model was removed.";
                             end();
                             return;
                         }
                         const std::shared_ptr<Plugin::FaceTrackingInterface> tracker = faceTracker.lock();
                         if (!tracker)
                         {
                             qWarning() << expired;
                             end();
                             return;
                         }
                         // A frame the tracker turns down leaves no trace, not even on the clock.
                         if (!tracker->process(image, 0) || !alive)
                             return;
                         const Framework::SourceParameters values =
                             adjuster.adjust(Framework::toSourceParameters(tracker->getParameters(0)));
                         Model::TrackingOptions options;
                         options.weight = 1.0f;
                         alive->pushTrackingValues(QStringLiteral("DummyDevice"), values, options);
                         clock +=
                             std::chrono::milliseconds(static_cast<qint64>(1000.0 / decoder.frameRate()));
                         alive->update(steadyStart + clock, systemStart + clock);
                         sampleInto(data, clock,
                                    [&](qsizetype i) -> const Framework::Parameter*
                                    { return alive->parameter(data.parameters[i].id); });
                     });

    decoder.setSource(path);
    // A decoder that cannot start (no readable file) never signals again, so nothing is waited for.
    if (!decoder.start())
        ended = true;
    if (!ended)
        loop.exec();
    if (!alive)
        return false;
    alive->clearLastUpdatedTime();
    return !progress->wasCanceled();
}

} // namespace Tavrin::Selvo::Vevo::Qml
