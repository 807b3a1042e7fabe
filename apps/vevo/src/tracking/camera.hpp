#pragma once
// The cameras that feed the tracking sources. One Camera per device id, however many users it
// has: each user holds a CameraHandler, which finds the open camera through a process-wide table
// of weak references or opens it, and the camera closes with its last handler. Frames are still
// captures taken on a timer (33 ms at 30 frames per second) and handed to every handler.
//
// Beside the multimedia layer's video inputs, every video file in the user's "cameras" folder is
// one more device, described by its file name: it plays in a loop and its newest frame is taken on
// the same capture tick, so that tracking can be watched and tested without a camera. The sample
// clips shipped with the program ("Sample face", "Sample hand") follow the user's own videos.

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace Tavrin::Selvo::Vevo
{

struct CameraDeviceInfo
{
    Q_GADGET
    // The order fixes the model roles (256 + property index).
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString description MEMBER description)

public:
    QString id;
    QString description;

    friend bool operator==(const CameraDeviceInfo& a, const CameraDeviceInfo& b)
    {
        return a.id == b.id && a.description == b.description;
    }
};

// The cached device list; refreshed by every read, at most once per 500 ms.
class CameraInfoModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit CameraInfoModel(QObject* parent = nullptr);

    static void update();
    // Reads the devices now, whenever the list was last read.
    static void refresh();
    static QList<CameraDeviceInfo> cameras();
    // Runs within each refresh, once the multimedia layer has listed its devices: a test's way
    // to read the list while it is refreshed. Empty by default.
    static void setEnumerationHook(std::function<void()> hook);

    int rowCount(const QModelIndex& parent = {}) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    static QList<CameraDeviceInfo> m_cameras;
};

class Camera : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(PixelFormat pixelFormat READ pixelFormat CONSTANT)
    Q_PROPERTY(QSize size READ size CONSTANT)

public:
    enum PixelFormat
    {
        Format_Invalid,
        Format_ARGB32,
        Format_ARGB32_Premultiplied,
        Format_RGB32,
        Format_RGB24,
        Format_RGB565,
        Format_RGB555,
        Format_ARGB8565_Premultiplied,
        Format_BGRA32,
        Format_BGRA32_Premultiplied,
        Format_BGR32,
        Format_BGR24,
        Format_BGR565,
        Format_BGR555,
        Format_BGRA5658_Premultiplied,
        Format_AYUV444,
        Format_AYUV444_Premultiplied,
        Format_YUV444,
        Format_YUV420P,
        Format_YV12,
        Format_UYVY,
        Format_YUYV,
        Format_NV12,
        Format_NV21,
        Format_IMC1,
        Format_IMC2,
        Format_IMC3,
        Format_IMC4,
        Format_Y8,
        Format_Y16,
        Format_Jpeg,
        Format_CameraRaw,
        Format_AdobeDng,
        Format_ABGR32,
        Format_YUV422P,
        NPixelFormats,
        Format_User = 1000
    };
    Q_ENUM(PixelFormat)

    // Builds the capture chain for the device; does not start capturing.
    explicit Camera(const CameraDeviceInfo& info, QObject* parent = nullptr);
    ~Camera() override;

    QString id() const;
    QString description() const;
    PixelFormat pixelFormat() const { return Format_Invalid; }
    QSize size() const;
    // The device's photo resolutions, each once, in the device's order.
    QList<QSize> sizeList() const;
    double fps() const;
    bool ready() const { return true; }
    // The interval of the capture timer, in milliseconds (0 while stopped).
    int interval() const;

    // The multimedia backend the cameras are read through, for the start-up report.
    static QString backendName();

public Q_SLOTS:
    // A rate of 0 keeps the previous one; an invalid size leaves the resolution to the capture.
    void start(double fps, QSize size = QSize());
    void stop();

Q_SIGNALS:
    void update(QImage image);
    void cameraFailed(QString message);

private:
    class Private;
    std::unique_ptr<Private> d;
};

class CameraHandler : public QObject
{
    Q_OBJECT

public:
    // Joins the open camera of the id, or opens and starts it at 30 frames per second.
    explicit CameraHandler(const QString& deviceId, QObject* parent = nullptr);
    ~CameraHandler() override;

    bool isValid() const;
    // The newest frame; may be called from any thread.
    QImage read() const;
    QString deviceId() const;
    int deviceIndex() const;
    QList<QSize> sizeList() const;
    QSize size() const;
    // Both restart the shared camera, for every handler of it.
    void setSize(const QSize& size);
    double fps() const;
    void setFps(double fps);

    // The devices without the application's own virtual camera.
    static QList<CameraDeviceInfo> deviceList();
    static int findDeviceIndex(const QString& id);
    // An unknown id gives an info with the id as both id and description.
    static CameraDeviceInfo getDeviceInfo(const QString& id);
    // The open camera of an id, or null; for the tests of sharing.
    static std::shared_ptr<Camera> openCamera(const QString& id);

Q_SIGNALS:
    void updated(QImage image);
    void errorOccurred(QString message);

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

// The id under which a video file of the "cameras" folder is listed.
QString standInCameraId(const QString& filePath);

} // namespace Tavrin::Selvo::Vevo

Q_DECLARE_METATYPE(Tavrin::Selvo::Vevo::CameraDeviceInfo)
