// The local user's frames in a room of the relay stand-in: a phone's values coalesced per tick, a
// camera result per frame, and a scene model found, sampled after its scene's update and sent.

#include "attached_picture.hpp"
#include "scene_fixture.hpp"

#include "collaboration/beam/frame_coding.hpp"
#include "collaboration/beam/tracking_data.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "collaboration/collaboration_send_source.hpp"
#include "collaboration/network_updater.hpp"
#include "collaboration/tavrin_data.hpp"
#include "input/mobile_manager.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "settings/folders.hpp"
#include "tracking/camera.hpp"

#include "relay_room.hpp"

#include <vevo/testsupport/test_videos.hpp>

#include <framework/model/drawable.hpp>
#include <framework/model/parameter.hpp>

#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace scenetest
{
namespace
{

using Vevo::CollaborationManager;
using Vevo::Collaboration::TrackingData;

class CollaborationSendSourceTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        relay = std::make_unique<Beam::Testing::RelayRoom>();
        ASSERT_TRUE(relay->ready());
        Vevo::NetworkUpdater::interval = std::chrono::milliseconds(10);
    }
    void TearDown() override
    {
        relay.reset();
        Vevo::NetworkUpdater::interval = std::chrono::milliseconds(33);
        SceneTest::TearDown();
    }

    // Alone in a new room; the manager shares the model at that address.
    static void enterRoom(CollaborationManager& manager, const QUrl& model)
    {
        QSignalSpy started(&manager, &CollaborationManager::started);
        manager.startSession();
        manager.startWithModel(model, {}, QStringLiteral("cat"), QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 60000));
    }

    // The slots that the frames carried; a changed value is always among them.
    static TrackingData trackingOf(const QList<QVariantList>& frames)
    {
        Vevo::Collaboration::FrameDataLoader loader;
        for (const QVariantList& frame : frames)
        {
            loader.apply(frame.at(0).value<Beam::FrameData>());
        }
        return TrackingData(loader.data());
    }

    // Decodes the frames as they are sent until the record is complete.
    static bool completeRecord(const QSignalSpy& sent, Vevo::Collaboration::FrameDataLoader& loader)
    {
        qsizetype applied = 0;
        return QTest::qWaitFor(
            [&]
            {
                bool complete = false;
                for (; applied < sent.count(); ++applied)
                {
                    complete = loader.apply(sent.at(applied).at(0).value<Beam::FrameData>());
                }
                return complete;
            },
            60000);
    }

    Vevo::Item* attachedPicture(Vevo::Scene* to, Vevo::Model* model, int n)
    {
        return scenetest::attachedPicture(to, model, home.filePath(QStringLiteral("pictures/%1.png").arg(n)));
    }

    std::unique_ptr<Beam::Testing::RelayRoom> relay;
    const QUrl elsewhere = QUrl::fromLocalFile(QStringLiteral("/tmp/shared/a.model3.json"));
};

TEST_F(CollaborationSendSourceTest, APhoneSendsOneFrameATickWithTheNewestValueOfEachId)
{
    CollaborationManager manager(nullptr, nullptr);
    enterRoom(manager, elsewhere);
    Vevo::MobileManager phones;
    const QString address = QStringLiteral("10.0.0.7");
    Vevo::CollaborationMobileSource source(&manager, &phones, nullptr);
    source.setMobileIpAddress(address);
    Vevo::CollaborationMobileSource unset(&manager, &phones, nullptr);
    EXPECT_EQ(source.type(), Vevo::CollaborationSendSource::Mobile);
    QSignalSpy sent(&manager, &CollaborationManager::frameDataSent);

    const TrackingData ids;
    const QString yaw = ids.id(TrackingData::Yaw);
    const QString pitch = ids.id(TrackingData::Pitch);
    // Another phone's values never leave, not even through the source that follows none.
    Q_EMIT phones.paramsChanged(QStringLiteral("10.0.0.8"), QStringLiteral("u"), {{yaw, 9.0f}});
    QTest::qWait(120);
    EXPECT_EQ(sent.count(), 0);

    // Two samples within one tick (no event is processed between them) make one frame.
    Q_EMIT phones.paramsChanged(address, QStringLiteral("u"), {{yaw, 10.0f}, {pitch, 3.0f}});
    QThread::msleep(2);
    Q_EMIT phones.paramsChanged(address, QStringLiteral("u"), {{yaw, 20.0f}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sent.isEmpty(); }, 60000));
    // A tick without a new sample sends nothing.
    QTest::qWait(120);
    ASSERT_EQ(sent.count(), 1);
    const TrackingData received = trackingOf(sent);
    EXPECT_FLOAT_EQ(received.value(TrackingData::Yaw), 20.0f);
    EXPECT_FLOAT_EQ(received.value(TrackingData::Pitch), 3.0f);
    manager.finish(CollaborationManager::UserOperated);
}

TEST_F(CollaborationSendSourceTest, EveryCameraResultIsOneFrame)
{
    CollaborationManager manager(nullptr, nullptr);
    enterRoom(manager, elsewhere);
    Vevo::CollaborationCameraSource source(&manager, settings, nullptr);
    EXPECT_EQ(source.type(), Vevo::CollaborationSendSource::Camera);
    QSignalSpy sent(&manager, &CollaborationManager::frameDataSent);
    const QString yaw = TrackingData().id(TrackingData::Yaw);
    // The analyser, without camera and plug-in, may report its empty result meanwhile.
    const qsizetype before = sent.count();
    for (const float value : {1.0f, 2.0f, 3.0f})
    {
        source.sendResult({{yaw, value}});
    }
    ASSERT_EQ(sent.count(), before + 3);
    EXPECT_FLOAT_EQ(trackingOf(sent).value(TrackingData::Yaw), 3.0f);
    QSignalSpy finished(&manager, &CollaborationManager::finished);
    manager.finish(CollaborationManager::UserOperated);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
    // Outside a room the result is coded but goes nowhere.
    source.sendResult({{yaw, 4.0f}});
    EXPECT_EQ(sent.count(), before + 3);
}

// The hub's manager starts with the stand-in camera: its analyser's results, through the test face
// plug-in, leave as frames.
TEST_F(CollaborationSendSourceTest, AStartWithTheStandInCameraSendsItsAnalysersResults)
{
    newTrackerScene();
    QImage blank(64, 64, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QDir().mkpath(Vevo::userCameraDir());
    const QString video = Vevo::userCameraDir() + QStringLiteral("/blank.avi");
    ASSERT_TRUE(vevo::testsupport::makeSlideVideo(video, {{blank, 1.0}}));
    const QList<Vevo::CameraDeviceInfo> devices = Vevo::CameraHandler::deviceList();
    int index = -1;
    for (int i = 0; i < devices.size(); ++i)
    {
        index = devices.at(i).id == Vevo::standInCameraId(video) ? i : index;
    }
    ASSERT_GE(index, 0);

    CollaborationManager& manager = *trackerCore->collaborationManager();
    QSignalSpy started(&manager, &CollaborationManager::started);
    QSignalSpy sent(&manager, &CollaborationManager::frameDataSent);
    manager.startSession();
    manager.startWithWebCamera(index, QStringLiteral("cat"), QString(), elsewhere);
    ASSERT_TRUE(manager.isUsedCameraDevice());
    auto* source = qobject_cast<Vevo::CollaborationCameraSource*>(manager.sendSource());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->cameraDeviceId(), Vevo::standInCameraId(video));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.count() >= 3; }, 60000));
    EXPECT_EQ(sent.at(0).at(0).value<Beam::FrameData>().type, Beam::FrameData::Tracking);
    manager.finish(CollaborationManager::UserOperated);
}

// The hub's manager shares the sample character shown in two scenes.
TEST_F(CollaborationSendSourceTest, TheModelSourceSendsTheLastMatchOnlyAfterItsSceneUpdated)
{
    Vevo::Scene* first = newTrackerScene();
    Vevo::Scene* second = trackerCore->addScene();
    Vevo::Model* early = first->addModel(sampleUrl()).value();
    Vevo::Model* late = second->addModel(sampleUrl()).value();
    ASSERT_TRUE(early && late);
    CollaborationManager& manager = *trackerCore->collaborationManager();

    // An item attached while no collaboration runs is only registered for sharing.
    {
        LogCapture log;
        Vevo::CollaborationParameterSource idle(&manager, trackerCore.get(), sampleUrl(), nullptr);
        EXPECT_EQ(idle.type(), Vevo::CollaborationSendSource::Parameter);
        EXPECT_FALSE(idle.modelId().isValid());
        attachedPicture(second, late, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return idle.modelId().isValid(); }, 60000));
        runFrames(second, 1);
        EXPECT_TRUE(log.all().join('\n').contains(QStringLiteral("Share item added")));
        EXPECT_FALSE(log.all().join('\n').contains(QStringLiteral("Share item sent")));
    }

    enterRoom(manager, sampleUrl());
    QSignalSpy sent(&manager, &CollaborationManager::frameDataSent);
    // Found: the last scene's model; nothing leaves before that scene's next update.
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.sourceModelId() == late->id(); }, 60000));
    runFrames(first, 1);
    QTest::qWait(150);
    EXPECT_EQ(sent.count(), 0);
    // No phone is connected: the model source stays.
    {
        LogCapture log;
        manager.setMobileCameraIndex(0);
        EXPECT_TRUE(log.warnings().join('\n').contains(QStringLiteral("Failed to set mobile id")));
        EXPECT_TRUE(manager.isUsedParameter());
    }

    LogCapture log;
    runFrames(second, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.count() >= 3; }, 60000));
    // While collaborating a newly attached item is shared at once.
    attachedPicture(second, late, 1);
    runFrames(second, 1);
    EXPECT_TRUE(log.all().join('\n').contains(QStringLiteral("Share item sent")));

    Vevo::Collaboration::FrameDataLoader loader;
    ASSERT_TRUE(completeRecord(sent, loader));
    const Vevo::Collaboration::TavrinData record(loader.data());
    const QList<Framework::Parameter*> parameters = late->parameters();
    ASSERT_EQ(record.modelData.parameterValues.size(), size_t(parameters.size()));
    for (qsizetype i = 0; i < parameters.size(); ++i)
    {
        const Framework::Parameter* parameter = parameters.at(i);
        EXPECT_EQ(record.modelData.parameterValues[size_t(i)],
                  Vevo::Collaboration::toInt16(parameter->value(), parameter->min(), parameter->max()))
            << i;
    }

    // The model gone, the source searches again and finds the other one.
    ASSERT_TRUE(second->removeModel(late));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.sourceModelId() == early->id(); }, 60000));

    // A source replaced from inside its own send lives until that call has returned.
    runFrames(first, 1);
    const QPointer<Vevo::CollaborationSendSource> old = manager.sendSource();
    bool aliveAfterReplacing = false;
    const QMetaObject::Connection replacing =
        QObject::connect(&manager, &CollaborationManager::frameDataSent, &manager,
                         [&]
                         {
                             if (old && manager.sendSource() == old)
                             {
                                 manager.changeModel(elsewhere);
                                 aliveAfterReplacing = !old.isNull();
                             }
                         });
    ASSERT_TRUE(QTest::qWaitFor([&] { return old.isNull(); }, 60000));
    EXPECT_TRUE(aliveAfterReplacing);
    EXPECT_TRUE(manager.isUsedParameter());
    QObject::disconnect(replacing);
    manager.finish(CollaborationManager::UserOperated);
}

} // namespace
} // namespace scenetest
