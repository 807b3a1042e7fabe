#include "tracking/camera.hpp"
#include "tracking/tracking_source.hpp"
#include "video_folder.hpp"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <vevo/testsupport/test_videos.hpp>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;
using Vevo::Camera;
using Vevo::CameraHandler;
using Vevo::CameraInfoModel;

namespace
{

// Waits past the device list's refresh interval, so that the next read enumerates again.
void letTheListRefresh()
{
    QTest::qWait(550);
}

} // namespace

TEST(TrackingSource, TheBaseIsOfNoKindAndNamesItsKind)
{
    Vevo::AbstractTrackingSource plain;
    EXPECT_EQ(plain.type(), Vevo::AbstractTrackingSource::None);
    EXPECT_EQ(plain.typeName(), QStringLiteral("None"));

    struct Kind : Vevo::AbstractTrackingSource
    {
        Type kind = Video;
        Type type() const override { return kind; }
    } source;
    EXPECT_EQ(source.typeName(), QStringLiteral("Video"));
    source.kind = Vevo::AbstractTrackingSource::Mocopi;
    EXPECT_EQ(source.typeName(), QStringLiteral("Mocopi"));
    source.kind = Vevo::AbstractTrackingSource::Type(42);
    EXPECT_EQ(source.typeName(), QString());
}

TEST(CameraDevices, EveryVideoFileOfTheCamerasFolderIsOneMoreDevice)
{
    Testing::VideoFolder folder;
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(folder.cameras() + "/desk.avi", 1.0));
    QFile::copy(folder.cameras() + "/desk.avi", folder.cameras() + "/selvo VEVO Virtual Camera");
    QFile::copy(folder.cameras() + "/desk.avi", folder.cameras() + "/selvo VEVO Virtual Camera 2.avi");
    QFile notes(folder.cameras() + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a video");
    notes.close();
    letTheListRefresh();

    // The application's own virtual camera is left out, a name that merely contains it stays.
    const QList<Vevo::CameraDeviceInfo> list = CameraHandler::deviceList();
    QStringList names;
    for (const Vevo::CameraDeviceInfo& info : list)
        names << info.description;
    EXPECT_EQ(names, QStringList({"desk.avi", "selvo VEVO Virtual Camera 2.avi"}));
    EXPECT_EQ(list[0].id, Vevo::standInCameraId(folder.cameras() + "/desk.avi"));
    EXPECT_EQ(CameraHandler::findDeviceIndex(list[1].id), 1);
    EXPECT_EQ(CameraHandler::findDeviceIndex("no such camera"), -1);
    const Vevo::CameraDeviceInfo unknown = CameraHandler::getDeviceInfo("no such camera");
    EXPECT_EQ(unknown.id, "no such camera");
    EXPECT_EQ(unknown.description, "no such camera");

    // A file put in is seen only by a read 500 ms after the last refresh.
    QFile::copy(folder.cameras() + "/desk.avi", folder.cameras() + "/window.avi");
    EXPECT_EQ(CameraHandler::deviceList().size(), 2);
    letTheListRefresh();
    EXPECT_EQ(CameraHandler::deviceList().size(), 3);

    CameraInfoModel model;
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
    const QModelIndex first = model.index(0);
    EXPECT_EQ(model.data(first, Qt::DisplayRole).toString(), "desk.avi");
    EXPECT_EQ(model.data(first, Qt::StatusTipRole).toString(), list[0].id);
    EXPECT_EQ(model.data(first, 256).toString(), list[0].id);
    EXPECT_EQ(model.data(first, 257).toString(), "desk.avi");
    EXPECT_FALSE(model.data(first, Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.data(model.index(9), 256).isValid());
    EXPECT_EQ(model.roleNames().value(256), "id");
    EXPECT_EQ(model.roleNames().value(257), "description");
}

TEST(CameraDevices, AReadWhileTheListIsRefreshedSeesTheListAsItWas)
{
    Testing::VideoFolder folder;
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(folder.cameras() + "/desk.avi", 1.0));
    letTheListRefresh();
    const QList<Vevo::CameraDeviceInfo> before = CameraInfoModel::cameras();
    ASSERT_FALSE(before.isEmpty());

    // A read from within the refresh, late enough to refresh again itself.
    letTheListRefresh();
    QList<QList<Vevo::CameraDeviceInfo>> during;
    CameraInfoModel::setEnumerationHook(
        [&]
        {
            letTheListRefresh();
            during.append(CameraInfoModel::cameras());
        });
    const QList<Vevo::CameraDeviceInfo> after = CameraInfoModel::cameras();
    CameraInfoModel::setEnumerationHook({});
    ASSERT_EQ(during.size(), 1);
    EXPECT_EQ(during.first(), before);
    EXPECT_EQ(after, before);
}

TEST(CameraDevices, TheShippedSampleClipsFollowTheUsersVideosByTheirNamesAndARefreshReadsAtOnce)
{
    Testing::VideoFolder folder;
    const QString shipped = folder.path("share");
    ASSERT_TRUE(QDir().mkpath(shipped + "/cameras"));
    Vevo::overrideResourceDir(shipped);
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(folder.cameras() + "/zoo.avi", 1.0));
    for (const char* name : {"Sample hand.avi", "Sample face.avi"})
        ASSERT_TRUE(QFile::copy(folder.cameras() + "/zoo.avi", shipped + "/cameras/" + name));
    CameraInfoModel::refresh();

    const QList<Vevo::CameraDeviceInfo> list = CameraHandler::deviceList();
    QStringList names;
    for (const Vevo::CameraDeviceInfo& info : list)
        names << info.description;
    EXPECT_EQ(names, QStringList({"zoo.avi", "Sample face", "Sample hand"}));
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1].id, Vevo::standInCameraId(shipped + "/cameras/Sample face.avi"));

    // A file put in is read at once by a refresh, however short ago the last read was.
    QFile::copy(folder.cameras() + "/zoo.avi", folder.cameras() + "/attic.avi");
    CameraInfoModel::refresh();
    names.clear();
    for (const Vevo::CameraDeviceInfo& info : CameraHandler::deviceList())
        names << info.description;
    EXPECT_EQ(names, QStringList({"attic.avi", "zoo.avi", "Sample face", "Sample hand"}));
    Vevo::overrideResourceDir({});
    CameraInfoModel::refresh();
}

TEST(CameraDevices, HandlersOfOneDeviceShareOneCameraWhichClosesWithTheLast)
{
    Testing::VideoFolder folder;
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(folder.cameras() + "/desk.avi", 1.0));
    letTheListRefresh();
    const QString id = Vevo::standInCameraId(folder.cameras() + "/desk.avi");

    auto first = std::make_unique<CameraHandler>(id);
    ASSERT_TRUE(first->isValid());
    EXPECT_EQ(first->deviceId(), id);
    EXPECT_EQ(first->deviceIndex(), 0);
    const std::shared_ptr<Camera> camera = CameraHandler::openCamera(id);
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->interval(), 33);
    EXPECT_EQ(camera->description(), "desk.avi");
    QSignalSpy firstFrames(first.get(), &CameraHandler::updated);
    ASSERT_TRUE(firstFrames.wait(10000));
    EXPECT_EQ(first->read().size(), QSize(64, 64));

    // A rate change restarts the camera for every user; a second handler joins at that rate.
    first->setFps(15);
    EXPECT_EQ(camera->interval(), 66);
    CameraHandler second(id);
    EXPECT_EQ(CameraHandler::openCamera(id), camera);
    EXPECT_EQ(second.fps(), 15);
    QSignalSpy secondFrames(&second, &CameraHandler::updated);
    ASSERT_TRUE(secondFrames.wait(10000));

    // The loop goes on past the file's end, for the one that is left.
    first.reset();
    secondFrames.clear();
    QTest::qWait(1500);
    EXPECT_GT(secondFrames.size(), 10);
}

TEST(CameraDevices, TheLastHandlerClosesTheCameraAndANewOneOpensAFreshOne)
{
    Testing::VideoFolder folder;
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(folder.cameras() + "/desk.avi", 1.0));
    letTheListRefresh();
    const QString id = Vevo::standInCameraId(folder.cameras() + "/desk.avi");
    std::weak_ptr<Camera> old;
    {
        CameraHandler handler(id);
        old = CameraHandler::openCamera(id);
        handler.setFps(10);
    }
    EXPECT_TRUE(old.expired());
    EXPECT_FALSE(CameraHandler::openCamera(id));
    CameraHandler again(id);
    EXPECT_EQ(again.fps(), 30);
}

TEST(CameraDevices, AStandInWhoseFileIsSpoiltOrGoneFailsAndDeliversNothing)
{
    Testing::VideoFolder folder;
    QFile spoilt(folder.cameras() + "/spoilt.avi");
    ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly));
    spoilt.write(QByteArray(64 * 1024, 'x'));
    spoilt.close();
    for (const QString& name : {QStringLiteral("spoilt.avi"), QStringLiteral("gone.avi")})
    {
        SCOPED_TRACE(name.toStdString());
        CameraHandler handler(Vevo::standInCameraId(folder.cameras() + "/" + name));
        QSignalSpy failed(&handler, &CameraHandler::errorOccurred);
        ASSERT_TRUE(failed.wait(10000));
        EXPECT_FALSE(failed.first().first().toString().isEmpty());
        EXPECT_TRUE(handler.read().isNull());
    }
}

TEST(CameraDevices, StartKeepsTheRateForZeroAndAnUnknownDeviceDeliversNothing)
{
    Camera camera({"no such camera", "no such camera"});
    camera.start(30);
    EXPECT_EQ(camera.interval(), 33);
    camera.start(0);
    EXPECT_EQ(camera.interval(), 33);
    camera.start(15);
    camera.start(0);
    EXPECT_EQ(camera.interval(), 66);
    EXPECT_EQ(camera.fps(), 15);
    camera.stop();
    EXPECT_EQ(camera.interval(), 0);
    EXPECT_EQ(camera.pixelFormat(), Camera::Format_Invalid);
    EXPECT_EQ(Camera::backendName(), "Qt Multimedia");

    // An unknown id still makes a valid handler, which never delivers a frame.
    CameraHandler handler("no such camera");
    EXPECT_TRUE(handler.isValid());
    EXPECT_EQ(handler.deviceIndex(), -1);
    EXPECT_TRUE(handler.sizeList().isEmpty());
    handler.setSize(QSize(640, 480)); // not offered: nothing happens
    QSignalSpy frames(&handler, &CameraHandler::updated);
    EXPECT_FALSE(frames.wait(300));
    EXPECT_TRUE(handler.read().isNull());
}
