/*
 * Lists the camera devices, opens them and spreads their frames to any number of users. The static
 * device list is refreshed on reads and joins the multimedia inputs with the video files posing as
 * cameras. A handler looks its id up in a mutex-guarded table of weak references, and opens and
 * starts the camera when none is alive. From then on a timer tick in the camera either triggers a
 * still capture or takes the player's newest frame; both end in the camera's update signal, which
 * each handler stores and passes on. Changing size or rate goes through stop and start of the
 * shared camera.
 */
#include "tracking/camera.hpp"

#include "develop/media_teardown.hpp"
#include "develop/video_pipeline.hpp"
#include "settings/folders.hpp"
#include "tracking/camera_permission.hpp"

#include <QCamera>
#include <QCameraDevice>
#include <QDir>
#include <QFileInfo>
#include <QImageCapture>
#include <QMap>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMetaProperty>
#include <QMimeDatabase>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// Marks an id as a video file; the Camera constructor cuts the prefix off again to get the path to
// play.
const QString standInPrefix = QStringLiteral("file-camera:");

// The video files of a folder, described by their file names or, for the shipped samples, by
// their names without the suffix.
QList<CameraDeviceInfo> videoFiles(const QString& path, bool withSuffix)
{
    QList<CameraDeviceInfo> list;
    const QDir folder(path);
    const QMimeDatabase mime;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Readable, QDir::Name))
    {
        if (mime.mimeTypeForFile(file).name().startsWith(QLatin1String("video/")))
        {
            list.append({standInCameraId(file.absoluteFilePath()),
                         withSuffix ? file.fileName() : file.completeBaseName()});
        }
    }
    return list;
}

// The user's videos of the "cameras" folder, then the sample clips shipped with the program.
QList<CameraDeviceInfo> standInCameras()
{
    return videoFiles(userCameraDir(), true) + videoFiles(systemCameraDir(), false);
}

// The clock begins invalid, so the first update() is never held back by the 500 ms limit.
QElapsedTimer& refreshClock()
{
    static QElapsedTimer clock;
    return clock;
}

bool refreshing = false;

std::function<void()>& enumerationHook()
{
    static std::function<void()> hook;
    return hook;
}

// Filled once by roleNames() from the gadget's properties and reused by every model instance.
QHash<int, QByteArray>& roleTable()
{
    static QHash<int, QByteArray> roles;
    return roles;
}

// The weak references keep no camera open. The entry of a closed camera stays in the map, expired,
// until the same id is opened again and replaces it.
struct OpenCameras
{
    QMutex mutex;
    QMap<QString, std::weak_ptr<Camera>> cameras;
};

OpenCameras& openCameras()
{
    static OpenCameras* table = new OpenCameras; // kept to the end of the process
    return *table;
}

CameraInfoModel& deviceModel()
{
    static CameraInfoModel* model = new CameraInfoModel;
    return *model;
}

} // namespace

// The path is made absolute first, so a relative and an absolute spelling give one id: "a.mp4" in
// /clips becomes "file-camera:/clips/a.mp4".
QString standInCameraId(const QString& filePath)
{
    return standInPrefix + QFileInfo(filePath).absoluteFilePath();
}

// ---- CameraInfoModel ----

QList<CameraDeviceInfo> CameraInfoModel::m_cameras;

CameraInfoModel::CameraInfoModel(QObject* parent) : QAbstractListModel(parent) {}

void CameraInfoModel::update()
{
    QElapsedTimer& clock = refreshClock();
    // With reads at 0, 300 and 600 ms, the first and the third list the devices; the second
    // returns the cached list.
    if (clock.isValid() && clock.elapsed() < 500)
    {
        return;
    }
    clock.restart();
    // A read while the list is refreshed keeps the list as it was.
    if (refreshing)
    {
        return;
    }
    refreshing = true;
    // Clears the flag on every way out, an exception from the hook included; a flag left set would
    // block all later refreshes.
    struct Guard
    {
        ~Guard() { refreshing = false; }
    } guard;
    QList<CameraDeviceInfo> found;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
    {
        found.append({QString::fromUtf8(device.id()), device.description()});
    }
    if (enumerationHook())
    {
        enumerationHook()();
    }
    found.append(standInCameras());
    // Assigned only once the new list is complete, so a read made from within the hook sees the
    // whole previous list rather than a partial one.
    m_cameras = found;
}

void CameraInfoModel::setEnumerationHook(std::function<void()> hook)
{
    enumerationHook() = std::move(hook);
}

void CameraInfoModel::refresh()
{
    // An invalid clock lifts the 500 ms limit for the next update(). A call from within a running
    // refresh still changes nothing, since the refreshing flag stops it.
    refreshClock().invalidate();
    update();
}

QList<CameraDeviceInfo> CameraInfoModel::cameras()
{
    update();
    return m_cameras;
}

int CameraInfoModel::rowCount(const QModelIndex& parent) const
{
    update();
    // A flat list: rows exist only under the invalid root index.
    return parent.isValid() ? 0 : int(m_cameras.size());
}

QHash<int, QByteArray> CameraInfoModel::roleNames() const
{
    update();
    QHash<int, QByteArray>& roles = roleTable();
    if (roles.isEmpty())
    {
        const QMetaObject& meta = CameraDeviceInfo::staticMetaObject;
        for (int i = 0; i < meta.propertyCount(); ++i)
        {
            // Gives id the role 256 and description 257, following the order of the declared
            // properties.
            roles.insert(Qt::UserRole + i, meta.property(i).name());
        }
    }
    return roles;
}

QVariant CameraInfoModel::data(const QModelIndex& index, int role) const
{
    update();
    if (!index.isValid() || index.row() < 0 || index.row() >= m_cameras.size())
    {
        return {};
    }
    const QHash<int, QByteArray> roles = roleNames();
    // The two standard roles are translated into the model's own: display text becomes description
    // (257), status tip becomes id (256). Any other role below Qt::UserRole gives an empty
    // variant.
    if (role == Qt::DisplayRole)
    {
        role = roles.key(QByteArrayLiteral("description"));
    }
    else if (role == Qt::StatusTipRole)
    {
        role = roles.key(QByteArrayLiteral("id"));
    }
    if (role < Qt::UserRole)
    {
        return {};
    }
    const QMetaObject& meta = CameraDeviceInfo::staticMetaObject;
    // The reverse of the sum in roleNames(): role 257 reads property 1, the description.
    const int property = role - Qt::UserRole;
    if (property >= meta.propertyCount())
    {
        return {};
    }
    return meta.property(property).readOnGadget(&m_cameras[index.row()]);
}

// ---- Camera ----

class Camera::Private
{
public:
    Private(Camera* owner, const CameraDeviceInfo& info) : q(owner), info(info) {}

    // The media framework tells an error from inside its own handling of it, which goes on with
    // the player or the camera once the signal has returned. A user that hears of the failure may
    // let the camera go, so the users hear of it only after that handling is over; a camera gone
    // by then tells nothing.
    void tellFailure(const QString& text)
    {
        QMetaObject::invokeMethod(
            q, [camera = q, text] { Q_EMIT camera->cameraFailed(text); }, Qt::QueuedConnection);
    }

    Camera* q;
    CameraDeviceInfo info;
    QMediaCaptureSession session;
    QImageCapture capture;
    QCamera camera;
    QTimer timer;
    double fps = 30.0;
    // The stand-in for a video file of the "cameras" folder.
    std::unique_ptr<QtEx::VideoPipeline> player;
};

// Three cases: a listed device is wired into the capture session; an unlisted id with the file
// prefix gets a player; any other id gets neither, and its timer still asks for captures. The
// device match comes first, and nothing runs until start().
Camera::Camera(const CameraDeviceInfo& info, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>(this, info))
{
    bool attached = false;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
    {
        if (QString::fromUtf8(device.id()) == info.id)
        {
            d->camera.setCameraDevice(device);
            d->session.setCamera(&d->camera);
            d->session.setImageCapture(&d->capture);
            attached = true;
            break;
        }
    }
    if (!attached && info.id.startsWith(standInPrefix))
    {
        // The newest decoded frame waits for the capture tick, as a still capture would.
        d->player = std::make_unique<QtEx::VideoPipeline>(info.id.mid(standInPrefix.size()));
        connect(d->player.get(), &QtEx::VideoPipeline::errorOccurred, this,
                [this](const QString& text)
                {
                    qInfo() << "Camera error occurred" << text;
                    d->tellFailure(text);
                });
        connect(&d->timer, &QTimer::timeout, this,
                [this]
                {
                    // The player has no frame until the first one is decoded, and such a tick
                    // emits nothing. A tick that comes before a newer frame is decoded sends
                    // whatever newest() still returns.
                    const QImage newest = d->player->newest();
                    if (!newest.isNull())
                    {
                        Q_EMIT update(newest);
                    }
                });
    }
    else
    {
        // The tick only asks for a picture; the frame arrives later through imageCaptured,
        // connected below.
        connect(&d->timer, &QTimer::timeout, this, [this] { d->capture.capture(); });
    }
    connect(&d->capture, &QImageCapture::imageCaptured, this,
            [this](int, const QImage& preview) { Q_EMIT update(preview); });
    connect(&d->camera, &QCamera::errorOccurred, this,
            [this](QCamera::Error error, const QString& text)
            {
                qInfo() << "Camera error occurred" << error << text;
                d->tellFailure(text);
            });
}

Camera::~Camera()
{
    // The file camera's tick dereferences the player, which is null after the release below, so
    // the timer ends first.
    d->timer.stop();
    // A camera may go while the file's pipeline still starts, or from within the handling of its
    // failure: the pipeline stops once the event loop is back.
    QtEx::MediaTeardown::retire(std::unique_ptr<QObject>(d->player.release()));
}

QString Camera::id() const
{
    return d->info.id;
}

QString Camera::description() const
{
    return d->info.description;
}

QSize Camera::size() const
{
    return d->capture.resolution();
}

QList<QSize> Camera::sizeList() const
{
    QList<QSize> sizes;
    for (const QSize& size : d->camera.cameraDevice().photoResolutions())
    {
        if (!sizes.contains(size))
        {
            sizes.append(size);
        }
    }
    return sizes;
}

double Camera::fps() const
{
    return d->fps;
}

int Camera::interval() const
{
    return d->timer.isActive() ? d->timer.interval() : 0;
}

QString Camera::backendName()
{
    return QStringLiteral("Qt Multimedia");
}

// Also serves as a restart: the handlers call stop() and then start() with the new rate or size.
void Camera::start(double fps, QSize size)
{
    if (fps != 0.0)
    {
        d->fps = fps;
    }
    d->capture.setResolution(size);
    // Takes the first video format with the wanted resolution. When none matches, as with the
    // default invalid size, the camera keeps the format it has.
    for (const QCameraFormat& format : d->camera.cameraDevice().videoFormats())
    {
        if (format.resolution() == size)
        {
            d->camera.setCameraFormat(format);
            break;
        }
    }
    d->camera.start();
    if (d->player)
    {
        d->player->play();
    }
    // Whole milliseconds, rounded down: 30 frames per second give 33 ms, 60 give 16 ms, so ticks
    // come slightly faster than asked.
    d->timer.start(int(std::floor(1000.0 / d->fps)));
    qDebug() << "Start camera timer." << d->timer.interval();
}

void Camera::stop()
{
    d->timer.stop();
    d->camera.stop();
    if (d->player)
    {
        // The player is paused, not dropped, so a later start() can simply play it again.
        d->player->pause();
    }
}

// ---- CameraHandler ----

class CameraHandler::Impl
{
public:
    // The strong reference that keeps the camera open; it is null when permission was not granted,
    // and the other methods check for that.
    std::shared_ptr<Camera> camera;
    mutable QMutex mutex;
    // Guarded by the mutex, as read() may run on another thread than the one storing frames.
    QImage latest;
};

CameraHandler::CameraHandler(const QString& deviceId, QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>())
{
    switch (checkCameraPermission())
    {
    case CameraPermissionStatus::Denied:
        qWarning() << "camera permission denied!";
        return;
    case CameraPermissionStatus::Undetermined:
        qInfo() << "request camera permission";
        requestCameraPermission([](CameraPermissionStatus status)
                                { qInfo() << "request permission result:" << status; });
        // The handler stays without a camera even if the request is answered with yes; a new
        // handler has to be made to get one.
        return;
    case CameraPermissionStatus::Granted:
        break;
    }

    {
        OpenCameras& table = openCameras();
        // Held across lookup, opening and insertion, so two handlers made at once for one id
        // cannot both open the device.
        const QMutexLocker locker(&table.mutex);
        // Null both for an id never opened and for one whose camera has closed; either way a new
        // camera is made. A handler that joins a live camera leaves its rate and size alone.
        d->camera = table.cameras.value(deviceId).lock();
        if (!d->camera)
        {
            d->camera = std::make_shared<Camera>(getDeviceInfo(deviceId));
            d->camera->start(30);
            table.cameras.insert(deviceId, d->camera);
        }
    }
    // Connected before the relay to updated. Slots run in connection order, so a directly
    // connected receiver of updated already finds this frame in read().
    connect(d->camera.get(), &Camera::update, this,
            [this](const QImage& image)
            {
                const QMutexLocker locker(&d->mutex);
                d->latest = image;
            });
    connect(d->camera.get(), &Camera::update, this, &CameraHandler::updated);
    connect(d->camera.get(), &Camera::cameraFailed, this, &CameraHandler::errorOccurred);
}

CameraHandler::~CameraHandler() = default;

bool CameraHandler::isValid() const
{
    return bool(d->camera);
}

QImage CameraHandler::read() const
{
    const QMutexLocker locker(&d->mutex);
    // QImage shares its pixels, so the copy made under the lock is cheap.
    return d->latest;
}

QString CameraHandler::deviceId() const
{
    return d->camera ? d->camera->id() : QString();
}

int CameraHandler::deviceIndex() const
{
    return d->camera ? findDeviceIndex(d->camera->id()) : -1;
}

QList<QSize> CameraHandler::sizeList() const
{
    return d->camera ? d->camera->sizeList() : QList<QSize>();
}

QSize CameraHandler::size() const
{
    return d->camera ? d->camera->size() : QSize();
}

void CameraHandler::setSize(const QSize& size)
{
    // Sizes the device does not list are ignored, and setting the current size does not interrupt
    // the other users with a restart.
    if (!d->camera || !sizeList().contains(size) || size == this->size())
    {
        return;
    }
    const double rate = fps();
    d->camera->stop();
    d->camera->start(rate, size);
}

double CameraHandler::fps() const
{
    return d->camera ? d->camera->fps() : 0.0;
}

void CameraHandler::setFps(double fps)
{
    if (!d->camera || fps == this->fps())
    {
        return;
    }
    // Passed on because start() defaults to an invalid size, which would replace the chosen
    // resolution. A rate of 0 restarts the camera at its previous rate.
    const QSize current = size();
    d->camera->stop();
    d->camera->start(fps, current);
}

QList<CameraDeviceInfo> CameraHandler::deviceList()
{
    (void)deviceModel();
    QList<CameraDeviceInfo> list = CameraInfoModel::cameras();
    // Matched by exact description. Indexes from findDeviceIndex() count this shortened list, so
    // they can differ from the rows of CameraInfoModel.
    list.removeIf([](const CameraDeviceInfo& info)
                  { return info.description == QLatin1String("selvo VEVO Virtual Camera"); });
    return list;
}

int CameraHandler::findDeviceIndex(const QString& id)
{
    const QList<CameraDeviceInfo> list = deviceList();
    for (int i = 0; i < list.size(); ++i)
    {
        if (list[i].id == id)
        {
            return i;
        }
    }
    return -1;
}

CameraDeviceInfo CameraHandler::getDeviceInfo(const QString& id)
{
    for (const CameraDeviceInfo& info : deviceList())
    {
        if (info.id == id)
        {
            return info;
        }
    }
    // An id that is not listed can still be opened: one with the file prefix plays its file even
    // when that lies outside both video folders.
    return {id, id};
}

// The result is a strong reference, so the camera stays open for as long as the caller holds it.
std::shared_ptr<Camera> CameraHandler::openCamera(const QString& id)
{
    OpenCameras& table = openCameras();
    const QMutexLocker locker(&table.mutex);
    return table.cameras.value(id).lock();
}

} // namespace Tavrin::Selvo::Vevo
