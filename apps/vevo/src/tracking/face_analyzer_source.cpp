/*
 * Frames enter through FaceAnalyzerWorker::offerFrame() on the emitting thread, and a queued call
 * moves the analysis to the worker's thread; the worker's signals then bring results to the
 * connected FaceAnalyzerSource objects, which adjust and emit them. The sources hold the bundle of
 * thread, worker and input by shared pointers, while the cache keeps weak ones, so the last source
 * to let go ends it. Changes of plug-in or input go through resetThread(), which leaves the old
 * worker, loads the stored adjustment and joins the new one. A lost face first keeps its pose; the
 * timer or endInput() then brings it to rest.
 */
#include "tracking/face_analyzer_source.hpp"

#include "core/profiler.hpp"
#include "interfaces/face_tracking_interface.hpp"
#include "settings/settings.hpp"
#include "tracking/analyzer_threads.hpp"

#include "framework/pipeline/source_parameters_adjuster.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace Tavrin::Selvo
{

Framework::SourceParameters Framework::toSourceParameters(const FaceParameters& parameters)
{
    // The loop index is both the position in the record and the enumeration value, so the
    // enumeration must run from 0 without gaps: an index without a key would be stored under an
    // empty name.
    SourceParameters values;
    const QMetaEnum keys = QMetaEnum::fromType<FaceParameters::Type>();
    for (int i = 0; i < parameters.size(); ++i)
    {
        values.insert(QString::fromLatin1(keys.valueToKey(i)), parameters.value(i));
    }
    return values;
}

namespace Vevo
{

namespace
{

// A face lost for this long counts as gone (its tracker may have ended): what it drove comes to
// rest. Shorter losses, a turn of the head, keep the pose.
constexpr int faceGoneMSecs = 500;

// The inputs of every face worker, in the order first seen; the position is the camera index.
QStringList& faceSourceNames()
{
    static QStringList names;
    return names;
}

// One thread, its worker and the input's frames, shared by every source of one plug-in and input.
struct FaceAnalyzerThread
{
    // QPointers, since thread and worker are not deleted by the bundle: they turn null by
    // themselves once the objects are gone, which is why users of the bundle test the worker too.
    QPointer<QThread> thread;
    QPointer<FaceAnalyzerWorker> worker;
    std::unique_ptr<ImageSource> source;

    ~FaceAnalyzerThread()
    {
        // Null when buildThread() threw before handing the thread over. quit() only asks the event
        // loop to end and does not wait for an analysis that is still running.
        if (thread)
        {
            thread->quit();
        }
        source.reset();
    }
};

using ThreadKey = QPair<QString, QString>; // (plug-in name, source name)

QHash<ThreadKey, std::weak_ptr<FaceAnalyzerThread>>& faceThreads()
{
    // Weak pointers, so that the cache does not keep a camera open after its last source has gone.
    static QHash<ThreadKey, std::weak_ptr<FaceAnalyzerThread>> cache;
    return cache;
}

std::shared_ptr<FaceAnalyzerThread> buildThread(const std::weak_ptr<Plugin::FaceTrackingInterface>& analyzer,
                                                ImageSource::Type type, const QString& name,
                                                const QJsonObject& json)
{
    auto bundle = std::make_shared<FaceAnalyzerThread>();
    auto thread = std::make_unique<QThread>();
    auto worker = std::make_unique<FaceAnalyzerWorker>(analyzer, name, json);
    bundle->source = std::make_unique<ImageSource>(type, name);
    // Checked while the unique pointers still own the thread and the worker: the exception then
    // destroys both, and neither has been started.
    if (!bundle->source->isValid())
    {
        throw std::invalid_argument(
            QStringLiteral("Failed to open camera(or video): %1").arg(name).toStdString());
    }
    bundle->thread = thread.release();
    bundle->worker = worker.release();
    FaceAnalyzerWorker* w = bundle->worker;
    // Called directly, offerFrame() just stores the frame. A queued connection would line up every
    // frame in the worker's event queue, and a slow analysis would fall further and further
    // behind.
    QObject::connect(bundle->source.get(), &ImageSource::updated, w, &FaceAnalyzerWorker::offerFrame,
                     Qt::DirectConnection);
    // Connected once per worker, not per source, so a failure is logged once however many sources
    // share the worker.
    QObject::connect(w, &FaceAnalyzerWorker::calibrationFailed, qApp,
                     [](const QString& msg) { qWarning() << "Face Calibration Failed:" << msg; });
    QObject::connect(w, &FaceAnalyzerWorker::unknownErrorOccurred, qApp,
                     [](const QString& msg)
                     { qWarning() << "Unknown Error Occurred in Face Analysis:" << msg; });
    AnalyzerThreads::start(bundle->thread, w);
    return bundle;
}

std::shared_ptr<FaceAnalyzerThread> getThread(const std::weak_ptr<Plugin::FaceTrackingInterface>& analyzer,
                                              ImageSource::Type type, const QString& name,
                                              const QJsonObject& json)
{
    // Without a plug-in there is no name for the key; the null result leaves the source invalid.
    const std::shared_ptr<Plugin::FaceTrackingInterface> plugin = analyzer.lock();
    if (!plugin)
    {
        return nullptr;
    }
    return AnalyzerThreads::shared(faceThreads(), ThreadKey(plugin->pluginName(), name),
                                   [&] { return buildThread(analyzer, type, name, json); });
}

} // namespace

// ---- worker ----

FaceAnalyzerWorker::FaceAnalyzerWorker(std::weak_ptr<Plugin::FaceTrackingInterface> analyzer,
                                       const QString& name, const QJsonObject& pluginJson)
    : analyzer(std::move(analyzer))
{
    qRegisterMetaType<Framework::FaceParameters>();
    qRegisterMetaType<AnalyzerDisplayInfo>();
    // The index is taken even when the plug-in is already gone. It goes with every plug-in call,
    // so that one plug-in can keep several inputs apart.
    index = AnalyzerThreads::cameraIndex(faceSourceNames(), name);
    if (const auto plugin = this->analyzer.lock())
    {
        plugin->importJson(pluginJson, index);
    }
}

void FaceAnalyzerWorker::offerFrame(const QImage& image)
{
    // Example: three frames arrive during one long analysis. The first posts a call, the other two
    // only replace the stored frame, and that single call then analyses the third.
    if (latest.offer(image))
    {
        QMetaObject::invokeMethod(this, &FaceAnalyzerWorker::processLatest, Qt::QueuedConnection);
    }
}

void FaceAnalyzerWorker::processLatest()
{
    // One call waits for each frame that came while none waited.
    process(latest.take());
}

void FaceAnalyzerWorker::incrementDisplayInfoRefCount()
{
    // The sources reach this through queued calls, so the count changes on the worker's thread
    // between frames and needs no lock. With two sources showing landmarks it is 2, and the
    // plug-in is asked for them until both have left.
    ++displayInfoCount;
}

void FaceAnalyzerWorker::decrementDisplayInfoRefCount()
{
    --displayInfoCount;
}

void FaceAnalyzerWorker::process(const QImage& image)
{
    // Stored before the null check, so calibrate() sees the frame last taken: after a null one it
    // fails with "No Image!!" instead of using an older picture.
    lastImage = image;
    if (image.isNull())
    {
        return;
    }
    // The local shared pointer keeps the plug-in alive until this frame is done, even if its owner
    // drops it meanwhile.
    const std::shared_ptr<Plugin::FaceTrackingInterface> plugin = analyzer.lock();
    if (!plugin)
    {
        return;
    }
    const Framework::AutoProfiler profile(Framework::ProfileQueue::Face);
    // An exception must not escape into Qt's event loop. After one the frame counts neither as
    // lost nor as detected, so the sources keep their values.
    try
    {
        if (!plugin->process(image, index))
        {
            Q_EMIT lost();
            return;
        }
        Q_EMIT detected(plugin->getParameters(index));
        if (displayInfoCount > 0)
        {
            Q_EMIT displayInfoChanged(plugin->getDisplayInfo(index));
        }
        // calibrate() exports nothing itself: data it changed goes out with the next frame in
        // which a face is found.
        if (plugin->isJsonChanged(index))
        {
            Q_EMIT pluginJsonChanged(plugin->exportJson(index));
        }
    }
    catch (const std::exception& e)
    {
        Q_EMIT unknownErrorOccurred(QString::fromUtf8(e.what()));
    }
    catch (...)
    {
        Q_EMIT unknownErrorOccurred();
    }
}

void FaceAnalyzerWorker::calibrate()
{
    const std::shared_ptr<Plugin::FaceTrackingInterface> plugin = analyzer.lock();
    if (!plugin)
    {
        Q_EMIT calibrationFailed(QStringLiteral("No Analyzer!!"));
        return;
    }
    if (lastImage.isNull())
    {
        Q_EMIT calibrationFailed(QStringLiteral("No Image!!"));
        return;
    }
    try
    {
        plugin->calibrate(lastImage, index);
        Q_EMIT calibrated();
    }
    catch (const std::exception& e)
    {
        Q_EMIT calibrationFailed(QStringLiteral("Unknown Error: ") + QString::fromUtf8(e.what()));
    }
    catch (...)
    {
        Q_EMIT calibrationFailed(QStringLiteral("Unknown Error!!"));
    }
}

// ---- source ----

class FaceAnalyzerSource::Private
{
public:
    QString sourceName() const
    {
        switch (sourceType)
        {
        case ImageSource::Camera:
            return cameraDeviceId;
        case ImageSource::Video:
            return videoFile;
        }
        return {};
    }

    QPointer<Settings> settings;
    std::shared_ptr<FaceAnalyzerThread> thread;
    std::weak_ptr<Plugin::FaceTrackingInterface> analyzer;
    // Kept apart from the weak pointer, so the settings key stays known after the plug-in is gone.
    QString analyzerName;
    ImageSource::Type sourceType = ImageSource::Camera;
    QString cameraDeviceId;
    QString videoFile;
    bool displayInfoEnabled = false;
    Framework::FaceParameters rawParameters;
    Framework::SourceParametersAdjuster adjuster;
    // The values of the last face found, until the source rests from them.
    Framework::SourceParameters lastFound;
    QTimer faceGone;
};

FaceAnalyzerSource::FaceAnalyzerSource(Settings* settings, QObject* parent)
    : AbstractTrackingSource(parent), d(std::make_unique<Private>())
{
    d->settings = settings;
    d->faceGone.setSingleShot(true);
    d->faceGone.setInterval(faceGoneMSecs);
    // The exchange empties lastFound, so one loss leads to one rest: setUndetected() does not
    // start the timer again until another face has been found.
    connect(&d->faceGone, &QTimer::timeout, this, [this] { comeToRest(std::exchange(d->lastFound, {})); });
    AnalyzerThreads::followAdjuster(settings, this, &d->adjuster,
                                    [this] { return qMakePair(d->analyzerName, d->sourceName()); });
}

FaceAnalyzerSource::~FaceAnalyzerSource()
{
    // Takes back this source's share of the display count; the worker may live on for other
    // sources.
    setDisplayInfoEnabled(false);
}

AbstractTrackingSource::Type FaceAnalyzerSource::type() const
{
    return d->sourceType == ImageSource::Video ? Video : WebCamera;
}

bool FaceAnalyzerSource::isValid() const
{
    return bool(d->thread);
}

std::weak_ptr<Plugin::FaceTrackingInterface> FaceAnalyzerSource::analyzer() const
{
    return d->analyzer;
}

bool FaceAnalyzerSource::setAnalyzer(std::weak_ptr<Plugin::FaceTrackingInterface> analyzer)
{
    d->analyzer = std::move(analyzer);
    const auto plugin = d->analyzer.lock();
    d->analyzerName = plugin ? plugin->pluginName() : QString();
    resetThread();
    return isValid();
}

QString FaceAnalyzerSource::cameraDeviceId() const
{
    return d->cameraDeviceId;
}

bool FaceAnalyzerSource::setCameraDeviceId(const QString& id)
{
    d->videoFile.clear();
    d->cameraDeviceId = id;
    d->sourceType = ImageSource::Camera;
    resetThread();
    return isValid();
}

QString FaceAnalyzerSource::videoFile() const
{
    return d->videoFile;
}

bool FaceAnalyzerSource::setVideoFile(const QString& path)
{
    d->cameraDeviceId.clear();
    d->videoFile = path;
    d->sourceType = ImageSource::Video;
    resetThread();
    return isValid();
}

void FaceAnalyzerSource::calibrate()
{
    if (!d->thread || !d->thread->worker)
    {
        return;
    }
    qInfo() << "Calibrate face tracking";
    QMetaObject::invokeMethod(d->thread->worker, &FaceAnalyzerWorker::calibrate, Qt::QueuedConnection);
}

Framework::FaceParameters FaceAnalyzerSource::rawParameters() const
{
    return d->rawParameters;
}

Framework::SourceParameters FaceAnalyzerSource::shiftedParameters() const
{
    return d->adjuster.shift(Framework::toSourceParameters(d->rawParameters));
}

Framework::SourceParameters FaceAnalyzerSource::adjustedParameters() const
{
    return d->adjuster.adjust(Framework::toSourceParameters(d->rawParameters));
}

void FaceAnalyzerSource::setDisplayInfoEnabled(bool enabled)
{
    // Each source may count once at the worker, so a repeated call must not send a second
    // increment or decrement.
    if (d->displayInfoEnabled == enabled)
    {
        return;
    }
    d->displayInfoEnabled = enabled;
    if (d->thread && d->thread->worker)
    {
        QMetaObject::invokeMethod(d->thread->worker,
                                  enabled ? &FaceAnalyzerWorker::incrementDisplayInfoRefCount
                                          : &FaceAnalyzerWorker::decrementDisplayInfoRefCount,
                                  Qt::QueuedConnection);
    }
}

void FaceAnalyzerSource::resetThread()
{
    if (d->thread)
    {
        if (d->thread->worker)
        {
            // Leaving the old worker comes first, including the return of the display count,
            // because the pointer to it is replaced below.
            d->thread->worker->disconnect(this);
            if (d->displayInfoEnabled)
            {
                QMetaObject::invokeMethod(d->thread->worker,
                                          &FaceAnalyzerWorker::decrementDisplayInfoRefCount,
                                          Qt::QueuedConnection);
            }
        }
        d->thread->source->disconnect(this);
    }
    d->adjuster.clear();
    const QString name = d->sourceName();
    if (d->analyzer.expired() || (d->cameraDeviceId.isEmpty() && d->videoFile.isEmpty()))
    {
        d->thread.reset();
    }
    else
    {
        const Ini::Adjuster stored =
            d->settings ? d->settings->adjuster(d->analyzerName, name) : Ini::Adjuster();
        // The old bundle is released only after the new one is obtained, so a reset to the same
        // plug-in and input can find the running bundle in the cache.
        d->thread = getThread(d->analyzer, d->sourceType, name, stored.pluginJson);
        AnalyzerThreads::applyAdjuster(d->adjuster, stored);
    }
    // Runs after the new adjustment is in place, as it emits adjusted values. A face found on the
    // previous input keeps its pose until the timer ends or the new input finds one.
    setUndetected();
    if (!d->thread || !d->thread->worker)
    {
        return;
    }
    FaceAnalyzerWorker* worker = d->thread->worker;
    if (d->displayInfoEnabled)
    {
        QMetaObject::invokeMethod(worker, &FaceAnalyzerWorker::incrementDisplayInfoRefCount,
                                  Qt::QueuedConnection);
    }
    connect(worker, &FaceAnalyzerWorker::lost, this, &FaceAnalyzerSource::setUndetected);
    connect(worker, &FaceAnalyzerWorker::detected, this, &FaceAnalyzerSource::setAnalysisResult);
    connect(worker, &FaceAnalyzerWorker::displayInfoChanged, this, &FaceAnalyzerSource::setDisplayInfo);
    connect(worker, &FaceAnalyzerWorker::pluginJsonChanged, this, &FaceAnalyzerSource::setPluginJson);
    ImageSource* source = d->thread->source.get();
    connect(source, &ImageSource::errorOccurred, this, &FaceAnalyzerSource::errorOccurred);
    connect(source, &ImageSource::finished, this, &FaceAnalyzerSource::finished);
    // Done after the connections, so that an error or end reported by the restart reaches this
    // source. The input belongs to the bundle, so other sources of the same video are restarted
    // too.
    if (d->sourceType == ImageSource::Video)
    {
        source->restart();
    }
}

void FaceAnalyzerSource::setAnalysisResult(const Framework::FaceParameters& parameters)
{
    // Disconnecting does not withdraw calls already queued, so a result can still arrive after the
    // thread was dropped.
    if (!d->thread)
    {
        return;
    }
    d->rawParameters = parameters;
    d->faceGone.stop();
    stopResting();
    d->lastFound = adjustedParameters();
    Q_EMIT parametersChanged(d->lastFound);
}

void FaceAnalyzerSource::setDisplayInfo(const AnalyzerDisplayInfo& info)
{
    if (d->thread && d->displayInfoEnabled)
    {
        Q_EMIT displayInfoChanged(info);
    }
}

void FaceAnalyzerSource::setUndetected()
{
    // A running timer is not restarted, or steady losses would postpone it for ever: with losses
    // at 0, 33 and 66 ms it still fires at 500 ms.
    if (!d->lastFound.isEmpty() && !d->faceGone.isActive())
        d->faceGone.start();
    d->rawParameters = Framework::FaceParameters();
    // Only the found flag is sent. The pose values are left out rather than set to 0, which lets
    // receivers hold the pose.
    const Framework::SourceParameters lost{{QStringLiteral("FaceFound"), 0.0f}};
    Q_EMIT parametersChanged(d->adjuster.adjust(lost));
    if (d->displayInfoEnabled)
    {
        Q_EMIT displayInfoChanged(AnalyzerDisplayInfo());
    }
}

void FaceAnalyzerSource::endInput()
{
    d->cameraDeviceId.clear();
    d->videoFile.clear();
    resetThread();
    // resetThread() may just have started the timer through setUndetected(). It is stopped here,
    // because an ended input rests at once.
    d->faceGone.stop();
    comeToRest(std::exchange(d->lastFound, {}));
}

void FaceAnalyzerSource::setPluginJson(const QJsonObject& json)
{
    if (d->thread && d->settings)
    {
        d->settings->setAdjusterPluginJson(d->analyzerName, d->sourceName(), json);
    }
}

} // namespace Vevo
} // namespace Tavrin::Selvo
