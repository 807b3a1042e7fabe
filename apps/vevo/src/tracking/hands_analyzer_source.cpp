/*
 * Camera frames are analysed on a worker thread, one per plug-in and camera, and come back to each
 * connected HandsAnalyzerSource as a set of named values. The worker builds that set in
 * resultSet(), which swaps the hands and, depending on each hand's state, takes new values,
 * repeats earlier ones or sends just a cleared found flag. The source completes the set with
 * defaults for lost hands in fillLost(), keeps it as its raw values and emits them adjusted.
 * reset() handles every change of plug-in or camera: it leaves the old worker, loads the
 * adjustment, reports no hands and then connects to the new worker.
 */
#include "tracking/hands_analyzer_source.hpp"

#include "core/profiler.hpp"
#include "interfaces/hands_tracking_interface.hpp"
#include "settings/settings.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/camera.hpp"

#include "framework/pipeline/source_attributes.hpp"
#include "framework/pipeline/source_parameters_adjuster.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{

namespace
{

using Framework::HandsParameters;
using Framework::SourceParameters;

// The right hand's ids must follow the left hand's directly and in the same order: left id i and
// right id i + 13 mean the same thing, which the swap in resultSet() relies on.
constexpr int handSize = HandsParameters::HandRightFound - HandsParameters::HandLeftFound; // 13 ids a hand

QString handId(int index)
{
    return HandsParameters::toString(HandsParameters::Type(index));
}

QStringList& handsSourceNames()
{
    static QStringList names;
    return names;
}

struct HandsAnalyzerThread
{
    explicit HandsAnalyzerThread(const QString& id) : camera(id) {}
    ~HandsAnalyzerThread()
    {
        // Runs before the camera member is destroyed. The pointer is null if buildThread() threw
        // because the camera did not open.
        if (thread)
        {
            thread->quit();
        }
    }

    QPointer<QThread> thread;
    QPointer<HandsAnalyzerWorker> worker;
    CameraHandler camera;
};

using ThreadKey = QPair<QString, QString>; // (plug-in name, camera device id)

QHash<ThreadKey, std::weak_ptr<HandsAnalyzerThread>>& handsThreads()
{
    // Holds no bundle alive: when the last source drops its shared pointer, the camera closes and
    // the thread is told to quit.
    static QHash<ThreadKey, std::weak_ptr<HandsAnalyzerThread>> cache;
    return cache;
}

std::shared_ptr<HandsAnalyzerThread>
buildThread(const std::weak_ptr<Plugin::HandsTrackingInterface>& analyzer, const QString& id)
{
    auto thread = std::make_unique<QThread>();
    auto worker = std::make_unique<HandsAnalyzerWorker>(analyzer, id);
    auto bundle = std::make_shared<HandsAnalyzerThread>(id);
    // Thread and worker still belong to the unique pointers here, so the exception cleans up
    // everything built so far.
    if (!bundle->camera.isValid())
    {
        throw std::invalid_argument(QStringLiteral("Failed to open camera: %1").arg(id).toStdString());
    }
    bundle->thread = thread.release();
    bundle->worker = worker.release();
    HandsAnalyzerWorker* w = bundle->worker;
    // Runs offerFrame() on the thread that emits the frame, so it can replace a waiting frame at
    // once, even while the worker is busy.
    QObject::connect(&bundle->camera, &CameraHandler::updated, w, &HandsAnalyzerWorker::offerFrame,
                     Qt::DirectConnection);
    QObject::connect(w, &HandsAnalyzerWorker::unknownErrorOccurred, qApp,
                     [](const QString& msg)
                     { qWarning() << "Unknown Error Occurred in Hands Analysis:" << msg; });
    AnalyzerThreads::start(bundle->thread, w);
    return bundle;
}

// The registered defaults of the hand's ids after the found flag (or of the hand distance),
// unshifted so that the adjustment leaves them at their defaults.
void fillLost(SourceParameters& values, const Framework::SourceParametersAdjuster& adjuster)
{
    const auto fill = [&](int first, int last)
    {
        SourceParameters defaults;
        for (int i = first; i <= last; ++i)
        {
            defaults.insert(handId(i), Framework::SourceAttributes::attribute(handId(i)).base);
        }
        values.insert(adjuster.unshift(defaults));
    };
    // A missing flag does not count as lost, so a hand that resultSet() left out is not
    // overwritten with defaults. The exact comparison works because a loss is written as the
    // literal 0.
    const auto isLost = [&](HandsParameters::Type found)
    { return values.contains(handId(found)) && values.value(handId(found)) == 0.0f; };
    if (isLost(HandsParameters::HandLeftFound))
    {
        // Starts one past the found flag, which must stay 0, and covers the 12 other ids of the
        // hand.
        fill(HandsParameters::HandLeftFound + 1, HandsParameters::HandLeftFingerPinky);
    }
    if (isLost(HandsParameters::HandRightFound))
    {
        fill(HandsParameters::HandRightFound + 1, HandsParameters::HandRightFingerPinky);
    }
    if (isLost(HandsParameters::HandBothFound))
    {
        // The distance has a flag of its own, as it is unknown as soon as one of the two hands is
        // lost.
        fill(HandsParameters::HandDistance, HandsParameters::HandDistance);
    }
}

} // namespace

// ---- worker ----

HandsAnalyzerWorker::HandsAnalyzerWorker(std::weak_ptr<Plugin::HandsTrackingInterface> analyzer,
                                         const QString& cameraDeviceId)
    : analyzer(std::move(analyzer))
{
    qRegisterMetaType<SourceParameters>();
    qRegisterMetaType<AnalyzerDisplayInfo>();
    // The list is separate from that of the face workers, so the same camera may have different
    // indexes for face and hands.
    index = AnalyzerThreads::cameraIndex(handsSourceNames(), cameraDeviceId);
}

void HandsAnalyzerWorker::offerFrame(const QImage& frame)
{
    // True only when no call is waiting yet; later frames replace the stored one and are served by
    // the call already posted.
    if (latest.offer(frame))
    {
        QMetaObject::invokeMethod(this, &HandsAnalyzerWorker::processLatest, Qt::QueuedConnection);
    }
}

void HandsAnalyzerWorker::processLatest()
{
    // One call waits for each frame that came while none waited.
    process(latest.take());
}

void HandsAnalyzerWorker::incrementDisplayInfoRefCount()
{
    // Changed on the worker's thread through queued calls, in step with the frames, so process()
    // can read it without a lock.
    ++displayInfoCount;
}

void HandsAnalyzerWorker::decrementDisplayInfoRefCount()
{
    --displayInfoCount;
}

void HandsAnalyzerWorker::process(const QImage& frame)
{
    lastFrame = frame;
    if (frame.isNull())
    {
        return;
    }
    const std::shared_ptr<Plugin::HandsTrackingInterface> plugin = analyzer.lock();
    if (!plugin)
    {
        return;
    }
    const Framework::AutoProfiler profile(Framework::ProfileQueue::Hands);
    try
    {
        if (!plugin->process(frame, index))
        {
            Q_EMIT lost();
            return;
        }
        // resultSet() still reads the old set while it builds the new one; the assignment comes
        // after. A frame that reports lost() returns earlier and leaves the set as it was.
        previous = resultSet(*plugin);
        Q_EMIT detected(previous);
        if (displayInfoCount > 0)
        {
            // The values were swapped between the hands in resultSet(), but these infos are passed
            // on under the plug-in's own sides.
            Q_EMIT displayInfoChanged(plugin->getLeftDisplayInfo(index), plugin->getRightDisplayInfo(index));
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

SourceParameters HandsAnalyzerWorker::resultSet(const Plugin::HandsTrackingInterface& plugin) const
{
    HandsParameters raw = plugin.getParameters(index);
    // Exchanges positions 0 to 12 with 13 to 25, so the left hand's block must start at 0. The
    // both-hands flag and the distance lie behind the two blocks and stay in place.
    std::swap_ranges(raw.values.begin(), raw.values.begin() + handSize, raw.values.begin() + handSize);
    const int right = plugin.getRightState(index); // shown as the left hand
    const int left = plugin.getLeftState(index);
    SourceParameters set;
    // The state passed in must be that of the plug-in's opposite hand, since the values have
    // already been swapped.
    const auto block = [&](int first, int state)
    {
        switch (state)
        {
        case 0:
            // Only the flag goes out; the source adds the defaults, because they depend on its own
            // adjustment, which the shared worker does not know.
            set.insert(handId(first), 0.0f);
            break;
        case 1:
            for (int i = first; i < first + handSize; ++i)
            {
                // State 1 repeats the hand's values from the last set sent, found flag included,
                // so the hand stands still instead of jumping.
                set.insert(handId(i), previous.value(handId(i)));
            }
            break;
        case 2:
            for (int i = first; i < first + handSize; ++i)
            {
                set.insert(handId(i), raw.value(i));
            }
            break;
        default:
            break;
        }
    };
    block(HandsParameters::HandLeftFound, right);
    block(HandsParameters::HandRightFound, left);
    const QString both = handId(HandsParameters::HandBothFound);
    const QString distance = handId(HandsParameters::HandDistance);
    // The weaker hand decides. Example: with right 2 and left 1, the left block is new and the
    // right block repeated, and flag and distance are repeated too, as a distance to a hand
    // standing still would not fit either frame.
    if (right == 0 || left == 0)
    {
        set.insert(both, 0.0f);
    }
    else if (right == 1 || left == 1)
    {
        set.insert(both, previous.value(both));
        set.insert(distance, previous.value(distance));
    }
    else
    {
        set.insert(both, raw.value(HandsParameters::HandBothFound));
        set.insert(distance, raw.value(HandsParameters::HandDistance));
    }
    return set;
}

// ---- source ----

class HandsAnalyzerSource::Private
{
public:
    QPointer<Settings> settings;
    std::shared_ptr<HandsAnalyzerThread> thread;
    std::weak_ptr<Plugin::HandsTrackingInterface> analyzer;
    QString analyzerName;
    QString cameraDeviceId;
    bool displayInfoEnabled = false;
    // Already completed by fillLost(), so the getters can shift or adjust it without looking at
    // lost hands again.
    SourceParameters rawParameters;
    Framework::SourceParametersAdjuster adjuster;
};

HandsAnalyzerSource::HandsAnalyzerSource(Settings* settings, QObject* parent)
    : AbstractTrackingSource(parent), d(std::make_unique<Private>())
{
    d->settings = settings;
    AnalyzerThreads::followAdjuster(settings, this, &d->adjuster,
                                    [this] { return qMakePair(d->analyzerName, d->cameraDeviceId); });
}

HandsAnalyzerSource::~HandsAnalyzerSource()
{
    // Lowers the display count at the worker, which may go on running for other sources.
    setDisplayInfoEnabled(false);
}

bool HandsAnalyzerSource::isValid() const
{
    return bool(d->thread);
}

std::weak_ptr<Plugin::HandsTrackingInterface> HandsAnalyzerSource::analyzer() const
{
    return d->analyzer;
}

bool HandsAnalyzerSource::setAnalyzer(std::weak_ptr<Plugin::HandsTrackingInterface> analyzer)
{
    d->analyzer = std::move(analyzer);
    const auto plugin = d->analyzer.lock();
    d->analyzerName = plugin ? plugin->pluginName() : QString();
    reset();
    return isValid();
}

QString HandsAnalyzerSource::cameraDeviceId() const
{
    return d->cameraDeviceId;
}

bool HandsAnalyzerSource::setCameraDeviceId(const QString& id)
{
    d->cameraDeviceId = id;
    reset();
    return isValid();
}

SourceParameters HandsAnalyzerSource::rawParameters() const
{
    return d->rawParameters;
}

SourceParameters HandsAnalyzerSource::shiftedParameters() const
{
    return d->adjuster.shift(d->rawParameters);
}

SourceParameters HandsAnalyzerSource::adjustedParameters() const
{
    return d->adjuster.adjust(d->rawParameters);
}

void HandsAnalyzerSource::setDisplayInfoEnabled(bool enabled)
{
    // Keeps this source's share of the count at 0 or 1, which reset() relies on when it moves that
    // share from one worker to the next.
    if (d->displayInfoEnabled == enabled)
    {
        return;
    }
    d->displayInfoEnabled = enabled;
    if (d->thread && d->thread->worker)
    {
        QMetaObject::invokeMethod(d->thread->worker,
                                  enabled ? &HandsAnalyzerWorker::incrementDisplayInfoRefCount
                                          : &HandsAnalyzerWorker::decrementDisplayInfoRefCount,
                                  Qt::QueuedConnection);
    }
}

void HandsAnalyzerSource::reset()
{
    if (d->thread)
    {
        if (d->thread->worker)
        {
            // Done while the old bundle is still held: the pointer is overwritten below, and a
            // shared worker would otherwise go on sending results of the old camera here.
            d->thread->worker->disconnect(this);
            if (d->displayInfoEnabled)
            {
                QMetaObject::invokeMethod(d->thread->worker,
                                          &HandsAnalyzerWorker::decrementDisplayInfoRefCount,
                                          Qt::QueuedConnection);
            }
        }
        d->thread->camera.disconnect(this);
    }
    // The previous camera's adjustment must not act on the new one; without settings the adjuster
    // stays cleared.
    d->adjuster.clear();
    const std::shared_ptr<Plugin::HandsTrackingInterface> plugin = d->analyzer.lock();
    if (!plugin || d->cameraDeviceId.isEmpty())
    {
        d->thread.reset();
    }
    else
    {
        const QString id = d->cameraDeviceId;
        // The assignment releases the old bundle after the new one is found, so setting the same
        // camera again need not reopen it.
        d->thread = AnalyzerThreads::shared(handsThreads(), ThreadKey(plugin->pluginName(), id),
                                            [&] { return buildThread(d->analyzer, id); });
        if (d->settings)
        {
            AnalyzerThreads::applyAdjuster(d->adjuster, d->settings->adjuster(d->analyzerName, id));
        }
    }
    // Needs the new adjustment, since fillLost() unshifts the defaults with it. It also runs
    // without a thread, so receivers see the hands go when the camera is cleared.
    setUndetected();
    if (!d->thread || !d->thread->worker)
    {
        return;
    }
    HandsAnalyzerWorker* worker = d->thread->worker;
    if (d->displayInfoEnabled)
    {
        QMetaObject::invokeMethod(worker, &HandsAnalyzerWorker::incrementDisplayInfoRefCount,
                                  Qt::QueuedConnection);
    }
    connect(worker, &HandsAnalyzerWorker::lost, this, &HandsAnalyzerSource::setUndetected);
    connect(worker, &HandsAnalyzerWorker::detected, this, &HandsAnalyzerSource::setAnalysisResult);
    connect(worker, &HandsAnalyzerWorker::displayInfoChanged, this, &HandsAnalyzerSource::setDisplayInfo);
    connect(&d->thread->camera, &CameraHandler::errorOccurred, this, &HandsAnalyzerSource::errorOccurred);
}

void HandsAnalyzerSource::setAnalysisResult(const SourceParameters& parameters)
{
    // A result queued before the worker was disconnected can still be delivered; without a thread
    // it is dropped.
    if (!d->thread)
    {
        return;
    }
    d->rawParameters = parameters;
    fillLost(d->rawParameters, d->adjuster);
    Q_EMIT parametersChanged(adjustedParameters());
}

void HandsAnalyzerSource::setDisplayInfo(const AnalyzerDisplayInfo& left, const AnalyzerDisplayInfo& right)
{
    // The worker counts for all its sources, so infos also arrive here when only another source
    // wants them, or just after this one was switched off.
    if (d->thread && d->displayInfoEnabled)
    {
        Q_EMIT displayInfoChanged(left, right);
    }
}

void HandsAnalyzerSource::setUndetected()
{
    SourceParameters lost{{handId(HandsParameters::HandLeftFound), 0.0f},
                          {handId(HandsParameters::HandRightFound), 0.0f},
                          {handId(HandsParameters::HandBothFound), 0.0f}};
    // Unlike a lost face, lost hands go to their defaults at once, with no waiting time.
    fillLost(lost, d->adjuster);
    d->rawParameters = lost;
    Q_EMIT parametersChanged(adjustedParameters());
    if (d->displayInfoEnabled)
    {
        // Empty infos replace the last landmarks, which would otherwise stay with the receiver
        // after the hands have gone.
        Q_EMIT displayInfoChanged(AnalyzerDisplayInfo(), AnalyzerDisplayInfo());
    }
}

} // namespace Tavrin::Selvo::Vevo
