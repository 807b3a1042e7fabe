/*
 * Keeps one FaceTracker per index and answers every query from what that tracker's last frame left
 * behind. process() holds the plug-in mutex and then the tracker's mutex for the whole frame; the
 * readers take the plug-in mutex only to look the tracker up, release it, then lock the tracker.
 * Code that needs both must keep that order, or two threads can deadlock. setPath() only stores
 * the folder, so it has to come before init(), which passes it on. Trackers come into being in
 * process() or importJson(); until then the getters return defaults.
 */
#include "facetrace/media_pipe_face_mesh.hpp"

#include "face_mesh.hpp"
#include "tracking_plugin.hpp"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>

#include <map>

Q_LOGGING_CATEGORY(CMediaPipeFaceMesh, "selvo.plugin.facetrace", QtInfoMsg)

namespace Tavrin::Selvo::Plugin::MediaPipe
{

namespace
{

struct FaceTracker
{
    // Guards both fields below, so a reader never pairs landmarks with the size of another frame.
    QMutex mutex;
    Selvo::MediaPipe::FaceMesh mesh;
    QSizeF imageSize;

    // The last frame produced landmarks; the caller holds the mutex.
    bool ok() const { return mesh.landmarkSize() != 0; }
};

// Turns open eyes that one side of a turned head hides into the other side's.
void setEyes(Framework::FaceParameters& parameters, float yaw, float openLeft, float openRight)
{
    // Degrees, and strict: at exactly ±30 both eyes keep their own values. With yaw −40, left 0.9
    // and right 0.2, both become 0.9.
    if (yaw < -30.0f)
    {
        openRight = openLeft;
    }
    else if (yaw > 30.0f)
    {
        openLeft = openRight;
    }
    parameters.values[Framework::FaceParameters::EyeOpenLeft] = openLeft;
    parameters.values[Framework::FaceParameters::EyeOpenRight] = openRight;
}

Framework::FaceParameters toParameters(const Selvo::MediaPipe::FaceMesh& mesh)
{
    using P = Framework::FaceParameters;
    P parameters;
    parameters.values[P::FaceFound] = mesh.detected() ? 1.0f : 0.0f;
    parameters.values[P::Pitch] = degrees(mesh.pitch());
    parameters.values[P::Yaw] = degrees(mesh.yaw());
    parameters.values[P::Roll] = degrees(mesh.roll());
    // Moves the origin to the image centre and flips the axis: x = 0.2 gives 0.3, x = 1 gives
    // −0.5.
    parameters.values[P::PositionX] = float(0.5 - double(mesh.x()));
    parameters.values[P::PositionY] = float(0.5 - double(mesh.y()));
    parameters.values[P::PositionZ] = -mesh.z();
    parameters.values[P::BrowYLeft] = mesh.browYLeft();
    parameters.values[P::BrowYRight] = mesh.browYRight();
    // Blink counts closure, the parameters count openness: a blink of 0.25 becomes 0.75.
    const float openLeft = 1.0f - mesh.blinkLeft();
    const float openRight = 1.0f - mesh.blinkRight();
    // Reads the yaw back in degrees, so it has to follow the Yaw assignment above.
    setEyes(parameters, parameters.values[P::Yaw], openLeft, openRight);
    parameters.values[P::EyeLookX] = -mesh.eyeLookX();
    parameters.values[P::EyeLookY] = -mesh.eyeLookY();
    parameters.values[P::MouthOpen] = mesh.mouthOpen();
    parameters.values[P::MouthSpread] = mesh.mouthSpread();
    return parameters;
}

} // namespace

struct MediaPipeFaceMesh::Impl
{
    // Guards the map and the path; mutable so that the const find() can lock it.
    mutable QMutex mutex;
    std::map<int, std::unique_ptr<FaceTracker>> trackers;
    std::string path;

    // Null when `index` has no tracker; the tracker stays valid, as entries are never removed.
    FaceTracker* find(int index) const
    {
        QMutexLocker lock(&mutex);
        const auto it = trackers.find(index);
        return it == trackers.end() ? nullptr : it->second.get();
    }

    // The caller holds the plug-in mutex.
    FaceTracker& obtain(int index)
    {
        // Indexing inserts a null entry for a new index. Should construction throw, the null
        // stays: find() reports it as no tracker and the next call here tries again.
        std::unique_ptr<FaceTracker>& tracker = trackers[index];
        if (!tracker)
        {
            tracker = std::make_unique<FaceTracker>();
        }
        return *tracker;
    }
};

MediaPipeFaceMesh::MediaPipeFaceMesh() : impl(std::make_unique<Impl>())
{
    logPluginStart(CMediaPipeFaceMesh(), metaObject());
}

// Defaulted here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares it.
MediaPipeFaceMesh::~MediaPipeFaceMesh() = default;

Version MediaPipeFaceMesh::version() const
{
    return pluginVersion;
}

QString MediaPipeFaceMesh::pluginName() const
{
    return QStringLiteral("MediaPipe FaceMesh");
}

bool MediaPipeFaceMesh::init()
{
    try
    {
        std::string path;
        {
            // Copies the path so that the mutex is free again before the library is called.
            QMutexLocker lock(&impl->mutex);
            path = impl->path;
        }
        // An unset path is only warned about: init() still succeeds, but no data folder is passed
        // on.
        if (path.empty())
        {
            qWarning() << "MediaPipe path is empty!!";
            return true;
        }
        setDataFolderAbove(path);
        return true;
    }
    catch (const std::exception& error)
    {
        qDebug() << "MediaPipe Init Error:" << error.what();
    }
    catch (...)
    {
        qDebug() << "Unknown MediaPipe Error!!";
    }
    return false;
}

bool MediaPipeFaceMesh::process(const QImage& image, int index)
{
    QMutexLocker lock(&impl->mutex);
    try
    {
        // Inside the try block, so an exception from building a new tracker also ends as false
        // instead of leaving the plug-in.
        FaceTracker& tracker = impl->obtain(index);
        QMutexLocker trackerLock(&tracker.mutex);
        tracker.imageSize = QSizeF(image.size());
        tracker.mesh.update(image);
        // True means that landmarks were found, not just that the update ran.
        return tracker.ok();
    }
    catch (const std::exception& error)
    {
        qDebug() << "MediaPipe Update Error:" << error.what();
    }
    catch (...)
    {
        qDebug() << "Unknown MediaPipe Error!!";
    }
    return false;
}

int MediaPipeFaceMesh::getState(int index) const
{
    FaceTracker* tracker = impl->find(index);
    if (!tracker)
    {
        return 0;
    }
    QMutexLocker lock(&tracker->mutex);
    // 3 with landmarks, 2 without; 0 above means that the index has no tracker yet. A tracker made
    // by importJson() alone already counts as present.
    return tracker->ok() ? 3 : 2;
}

bool MediaPipeFaceMesh::calibrate(const QImage& image, int index)
{
    (void)image;
    // Works on the mesh's present state, not on the image, and creates no tracker. True says only
    // that one exists.
    FaceTracker* tracker = impl->find(index);
    if (!tracker)
    {
        return false;
    }
    QMutexLocker lock(&tracker->mutex);
    tracker->mesh.calibrate();
    return true;
}

void MediaPipeFaceMesh::setPath(const std::string& path)
{
    QMutexLocker lock(&impl->mutex);
    impl->path = path;
}

QObject* MediaPipeFaceMesh::object()
{
    return this;
}

Framework::FaceParameters MediaPipeFaceMesh::getParameters(int index) const
{
    FaceTracker* tracker = impl->find(index);
    if (!tracker)
    {
        return {};
    }
    QMutexLocker lock(&tracker->mutex);
    return tracker->ok() ? toParameters(tracker->mesh) : Framework::FaceParameters{};
}

Vevo::AnalyzerDisplayInfo MediaPipeFaceMesh::getDisplayInfo(int index) const
{
    FaceTracker* tracker = impl->find(index);
    if (!tracker)
    {
        return {};
    }
    QMutexLocker lock(&tracker->mutex);
    if (!tracker->ok())
    {
        return {};
    }
    Vevo::AnalyzerDisplayInfo info;
    info.imageSize = tracker->imageSize;
    const std::uint64_t count = tracker->mesh.landmarkSize();
    info.points.reserve(qsizetype(count));
    for (std::uint64_t i = 0; i < count; ++i)
    {
        const QVector3D landmark = tracker->mesh.landmark(int(i));
        // Scales normalised coordinates to pixels and drops the depth: (0.5, 0.25) on a 640×480
        // frame becomes (320, 120).
        info.points.append(QPointF(double(landmark.x()) * info.imageSize.width(),
                                   double(landmark.y()) * info.imageSize.height()));
    }
    return info;
}

void MediaPipeFaceMesh::importJson(const QJsonObject& json, int index)
{
    FaceTracker* tracker = nullptr;
    {
        QMutexLocker lock(&impl->mutex);
        // Creates the tracker if need be, so calibration data can be loaded before the first
        // frame. The inner scope frees the plug-in mutex before the wait for the tracker.
        tracker = &impl->obtain(index);
    }
    QMutexLocker lock(&tracker->mutex);
    tracker->mesh.importJson(json);
}

QJsonObject MediaPipeFaceMesh::exportJson(int index) const
{
    FaceTracker* tracker = impl->find(index);
    if (!tracker)
    {
        return {};
    }
    QMutexLocker lock(&tracker->mutex);
    return tracker->mesh.exportJson();
}

bool MediaPipeFaceMesh::isJsonChanged(int index) const
{
    FaceTracker* tracker = impl->find(index);
    if (!tracker)
    {
        return false;
    }
    QMutexLocker lock(&tracker->mutex);
    return tracker->mesh.isJsonChanged();
}

} // namespace Tavrin::Selvo::Plugin::MediaPipe
