// The camera context of one scene window over a hub whose trackers are the test plug-ins and whose
// cameras are stand-in videos: reads of the current model, writes to every selected model, the
// monitoring sources behind the adjuster rows, and a scene that goes away.
#include "app_environment.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "core/vevo_core.hpp"
#include "develop/media_devices.hpp"
#include "input/mobile_manager.hpp"
#include "input/phone_wire/tracker_protocol.hpp"
#include "memory_secret_store.hpp"
#include "phone_standin.hpp"
#include "plugin_folder.hpp"
#include "qml/camera/adjuster_item.hpp"
#include "qml/camera/camera_context.hpp"
#include "qml/main/main_context.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/camera.hpp"

#include <framework/base/selvo_framework.hpp>

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;
using Vevo::Qml::AdjusterItem;
using Vevo::Qml::CameraContext;

namespace
{

// VEVO_SAMPLE_MODEL_DIR must expand to a string literal, because the compiler joins it with the
// file name here.
QUrl sampleUrl()
{
    return QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"));
}

// Returns the ids in the order shown. The cast is not checked, so the list may hold nothing but
// AdjusterItem rows; any other object would give a null pointer here.
QStringList rowIds(const QList<QObject*>& rows)
{
    QStringList ids;
    for (QObject* row : rows)
    {
        ids.append(qobject_cast<AdjusterItem*>(row)->id());
    }
    return ids;
}

class CameraContextTest : public ::testing::Test
{
protected:
    // The order matters: the framework starts before the hub is built, and the plug-in folder is
    // filled before its root is handed to the hub. Both models come from the same file, so the
    // tests can tell them apart by id or pointer only.
    CameraContextTest()
    {
        // Registered so that signals carrying a model pointer can be recorded by a signal spy or
        // sent through a queued connection.
        qRegisterMetaType<Vevo::Model*>();
        EXPECT_TRUE(Framework::SelvoFramework::startUp());
        plugins.add(QStringLiteral("vevo_test_face_mesh"));
        plugins.add(QStringLiteral("vevo_test_face_other"));
        plugins.add(QStringLiteral("vevo_test_hands"));
        hub = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>(),
                                               plugins.root());
        scene = hub->addScene();
        first = scene->addModel(sampleUrl()).value();
        second = scene->addModel(sampleUrl()).value();
    }
    // Takes things down in the reverse direction: first the hub with its scenes, then the objects
    // that were only marked for deletion, then the analyzer threads, and the framework last, once
    // nothing is left that could still use it.
    ~CameraContextTest() override
    {
        hub.reset();
        // No event loop runs at this point, so objects released with deleteLater would stay alive.
        // A null receiver with this event type deletes all those pending in this thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Vevo::AnalyzerThreads::quitAndWait(10000));
        Framework::SelvoFramework::cleanUp();
    }

    // A stand-in camera: a short video in the user's cameras folder, listed once the device list
    // is read again.
    QString addCamera(const QString& name)
    {
        QDir().mkpath(Vevo::userCameraDir());
        const QString path = Vevo::userCameraDir() + u'/' + name;
        // EXPECT is used in this helper because the ASSERT macros return without a value and so do
        // not compile in a function that returns one.
        EXPECT_TRUE(vevo::testsupport::makePatternVideo(path, 2.0));
        const QString id = Vevo::standInCameraId(path);
        // The wait keeps events running while it polls for up to ten seconds. The id is returned
        // rather than the index, because an index is only a place in the current device list;
        // callers look it up when they need it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Vevo::CameraHandler::findDeviceIndex(id) >= 0; }, 10000));
        return id;
    }

    // The phone manager listening on a free port over Wi-Fi; null when no port was found.
    Vevo::MobileManager* listenForPhones()
    {
        // Binding to port 0 lets the system pick a free UDP port, so the test does not depend on a
        // fixed number being unused.
        QUdpSocket probe;
        if (!probe.bind(QHostAddress::AnyIPv4, 0))
        {
            return nullptr;
        }
        hub->settings()->setPort(probe.localPort());
        // The probe has to let go of the port before phones are enabled, or it would still hold
        // the port that the manager is to listen on.
        probe.close();
        hub->settings()->setWifiMobileEnabled(true);
        return hub->mobileNetworkManager();
    }

    // Members are destroyed from the last to the first. The hub holds a pointer to the network
    // manager and was given the plug-in folder's path, so both are declared before it and outlive
    // it.
    Testing::AppEnvironment environment;
    Testing::PluginFolder plugins;
    QNetworkAccessManager network;
    std::unique_ptr<Vevo::VevoCore> hub;
    // Plain pointers that the tests never delete. They are not to be used after the scene has been
    // removed from the hub.
    Vevo::Scene* scene = nullptr;
    Vevo::Model* first = nullptr;
    Vevo::Model* second = nullptr;
};

TEST_F(CameraContextTest, WritesReachEverySelectedModelAndReadsDescribeTheCurrentOne)
{
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const QString cameraId = addCamera(QStringLiteral("desk.avi"));
    scene->setSelection(first->id());
    // Widening the selection to both models leaves the first one current, as is asserted once the
    // context exists. Reads below therefore describe the first model, while writes have to show up
    // on both.
    scene->setSelection(QList<Framework::ModelId>{first->id(), second->id()});
    CameraContext context(scene, nullptr);
    ASSERT_EQ(scene->currentModel(), first);
    EXPECT_FALSE(context.usingWebCamera());
    EXPECT_EQ(context.webCameraIndex(), -1);
    EXPECT_TRUE(context.adjuster().isEmpty()) << "no monitoring source runs yet";
    // The index is looked up and not taken to be 0, since the machine running the test may list
    // cameras of its own.
    const int index = Vevo::CameraHandler::findDeviceIndex(cameraId);
    EXPECT_TRUE(context.webCameraNames().contains(QStringLiteral("desk.avi")));

    // Created before the camera is chosen, so that it catches the signal sent while the index is
    // being set.
    QSignalSpy lists(&context, &CameraContext::adjusterChanged);
    context.setWebCameraIndex(index);
    EXPECT_EQ(first->cameraDeviceId(), cameraId);
    EXPECT_EQ(second->cameraDeviceId(), cameraId);
    EXPECT_TRUE(context.usingWebCamera());
    EXPECT_EQ(context.webCameraIndex(), index);
    ASSERT_FALSE(lists.isEmpty()) << "the monitoring face source followed the camera";
    const QStringList faceIds = rowIds(context.adjuster());
    ASSERT_EQ(faceIds.size(), 15);
    // Later steps fetch rows by position, so this pins the order: position 3 is Roll.
    EXPECT_EQ(faceIds.at(3), QStringLiteral("Roll"));

    // A row's edit is stored under the monitoring source's plug-in and camera.
    auto* roll = qobject_cast<AdjusterItem*>(context.adjuster().at(3));
    // The edit goes through min, but what is stored is the scale derived from it. The check
    // therefore compares the stored entry with the row's own lowerScale and not with -20.
    roll->setMin(-20.0f);
    EXPECT_FLOAT_EQ(
        hub->settings()
            ->adjusterParameter(QStringLiteral("MediaPipe FaceMesh"), cameraId, QStringLiteral("Roll"))
            .lowerScale,
        roll->lowerScale());
    // The automatic range samples the chosen rows of the list shown.
    context.startSampling(QStringLiteral("Roll"));
    EXPECT_TRUE(roll->sampling());
    // Only the named row may sample; the row at position 1 stands for those left alone.
    EXPECT_FALSE(qobject_cast<AdjusterItem*>(context.adjuster().at(1))->sampling());
    context.stopSampling();
    EXPECT_FALSE(roll->sampling());

    // A plug-in change re-targets the monitoring source: the rows load the new plug-in's values.
    ASSERT_EQ(context.pluginNames().size(), 2);
    // Emptied so that the check after the switch sees only signals the plug-in change caused.
    lists.clear();
    context.setCurrentPluginIndex(1);
    EXPECT_EQ(context.currentPluginIndex(), 1);
    EXPECT_FALSE(lists.isEmpty());
    // Nothing was stored under the second plug-in, so the scale reads 1. The row pointer fetched
    // earlier is still used here: the row object survives the change and only its values are
    // loaded anew.
    EXPECT_EQ(roll->lowerScale(), 1.0f);
    context.setCurrentPluginIndex(0);
    // Going back to the first plug-in brings -20 back from the settings, which shows that the edit
    // was neither lost nor carried over to the other plug-in.
    EXPECT_FLOAT_EQ(roll->min(), -20.0f);

    // Hands: a camera for both, then "off" for both.
    context.setHandTrackingIndex(index);
    EXPECT_TRUE(first->isUsingHandTracking());
    EXPECT_TRUE(second->isUsingHandTracking());
    EXPECT_EQ(context.handTrackingIndex(), index);
    // The hand rows are added to the face rows while both sources run: 15 + 28 = 43.
    EXPECT_EQ(rowIds(context.adjuster()).size(), 15 + 28);
    // An index of -1 means no hand camera. It switches hand tracking off on both selected models
    // and leaves the face camera in use.
    context.setHandTrackingIndex(-1);
    EXPECT_FALSE(first->isUsingHandTracking());
    EXPECT_FALSE(second->isUsingHandTracking());
    EXPECT_EQ(context.handTrackingIndex(), -1);

    // Partners: a user who shares a model is not offered; an index off the list is ignored.
    EXPECT_TRUE(context.collaborationNames().isEmpty());
    hub->collaborationManager()->setUsers(
        {{3, QStringLiteral("Ann")}, {5, QStringLiteral("Bo"), true}, {7, QStringLiteral("Cy")}});
    EXPECT_EQ(context.collaborationNames(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Cy")}));
    // The index counts in the filtered list of names. Ann is 0 and Cy is 1, so 1 gives user number
    // 7; counting in the full user list would give Bo, number 5.
    context.setCollaborationIndex(1);
    EXPECT_EQ(first->collaborationUserNo(), 7);
    EXPECT_EQ(second->collaborationUserNo(), 7);
    EXPECT_TRUE(context.usingCollaborationNetwork());
    EXPECT_EQ(context.collaborationIndex(), 1);
    // The partner takes the camera's place as the tracking source, so the camera flag falls
    // without the camera being cleared first.
    EXPECT_FALSE(context.usingWebCamera());
    EXPECT_TRUE(rowIds(context.adjuster()).isEmpty()) << "the face rows went with the camera";
    // With two names offered, 2 is the first index past the end and -1 is the one before the
    // start.
    for (int outside : {2, -1})
    {
        // A new capture for each pass, so that the warning of the first index cannot satisfy the
        // check for the second.
        vevo::testsupport::LogCapture log;
        context.setCollaborationIndex(outside);
        EXPECT_TRUE(log.hasWarning(QStringLiteral("No collaboration partner at index"))) << outside;
        EXPECT_EQ(first->collaborationUserNo(), 7);
    }

    // Clearing is a write like the others and has to reach both selected models.
    context.clear();
    EXPECT_EQ(first->trackingType(), Vevo::AbstractTrackingSource::None);
    EXPECT_EQ(second->trackingType(), Vevo::AbstractTrackingSource::None);
    EXPECT_FALSE(context.calibrate()) << "nothing tracks the face";
}

// The rows of a video store where the source that plays it reads: under the video's path. A model
// that leaves the video for no input stops the monitoring video as well.
TEST_F(CameraContextTest, TheRowsOfAVideoStoreUnderItsPathAndGoWithIt)
{
    QDir().mkpath(environment.resources());
    const QString video = environment.resources() + QStringLiteral("/clip.avi");
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(video, 2.0));
    scene->setSelection(first->id());
    CameraContext context(scene, nullptr);
    QSignalSpy file(&context, &CameraContext::videoFileChanged);
    // The video is set on the model and not through the context, so the context can learn of it
    // only by following its current model.
    first->setVideoFile(video);
    ASSERT_EQ(first->trackingType(), Vevo::AbstractTrackingSource::Video);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(context.videoFile(), video);
    const QList<QObject*> rows = context.adjuster();
    ASSERT_EQ(rows.size(), 15);
    // Position 1 is the Yaw row. The settings entry read below uses the video's path in the place
    // where a camera's id stands for a live camera.
    qobject_cast<AdjusterItem*>(rows.at(1))->setDefaultValue(4.0f);
    EXPECT_EQ(hub->settings()
                  ->adjusterParameter(QStringLiteral("MediaPipe FaceMesh"), video, QStringLiteral("Yaw"))
                  .defaultValue,
              4.0f);

    first->clearTrackingSource();
    EXPECT_TRUE(context.adjuster().isEmpty());
    EXPECT_TRUE(context.videoFile().isEmpty());
}

TEST_F(CameraContextTest, ACurrentModelSwitchAnnouncesEveryChoiceOnceAndOtherModelsNothing)
{
    CameraContext context(scene, nullptr);
    scene->setSelection(first->id());
    // Partner 4 is listed before the spies start. If the context wrongly followed the first model
    // later, the partner would be found at index 0, so the final -1 shows that the context reads
    // the second model.
    hub->collaborationManager()->setUsers({{4, QStringLiteral("Di")}});
    // Signals held as meta methods can be kept in one list, so a single loop watches them all and
    // a failure can print the signal's name.
    const QList<QMetaMethod> choices = {
        QMetaMethod::fromSignal(&CameraContext::usingWebCameraChanged),
        QMetaMethod::fromSignal(&CameraContext::webCameraIndexChanged),
        QMetaMethod::fromSignal(&CameraContext::usingHandTrackingChanged),
        QMetaMethod::fromSignal(&CameraContext::handTrackingIndexChanged),
        QMetaMethod::fromSignal(&CameraContext::usingMobileNetworkChanged),
        QMetaMethod::fromSignal(&CameraContext::mobileWaitingChanged),
        QMetaMethod::fromSignal(&CameraContext::mobileIndexChanged),
        QMetaMethod::fromSignal(&CameraContext::usingCollaborationNetworkChanged),
        QMetaMethod::fromSignal(&CameraContext::isOtherUserModelChanged),
        QMetaMethod::fromSignal(&CameraContext::collaborationIndexChanged),
        QMetaMethod::fromSignal(&CameraContext::videoFileChanged),
    };
    // Signal spies can be neither copied nor moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QMetaMethod& signal : choices)
    {
        spies.push_back(std::make_unique<QSignalSpy>(&context, signal));
    }
    // Neither model has a tracking source yet, so most values stay the same across the switch.
    // Each signal is still expected exactly once: the switch itself is announced, not a difference
    // in values.
    scene->setSelection(second->id());
    ASSERT_EQ(scene->currentModel(), second);
    for (size_t i = 0; i < spies.size(); ++i)
    {
        EXPECT_EQ(spies[i]->count(), 1) << choices[int(i)].name().toStdString();
        // Back to zero, so that the second loop counts only what the first model's change causes.
        spies[i]->clear();
    }

    // The first model is no longer current: its choice changes nothing the context shows.
    first->setCollaborationUserNo(4);
    for (size_t i = 0; i < spies.size(); ++i)
    {
        EXPECT_EQ(spies[i]->count(), 0) << choices[int(i)].name().toStdString();
    }
    EXPECT_EQ(context.collaborationIndex(), -1);
}

TEST_F(CameraContextTest, AnUnpluggedCameraRefreshesTheListsAndLeavesNoIndex)
{
    const QString cameraId = addCamera(QStringLiteral("usb.avi"));
    scene->setSelection(first->id());
    CameraContext context(scene, nullptr);
    context.setWebCameraIndex(Vevo::CameraHandler::findDeviceIndex(cameraId));
    ASSERT_GE(context.webCameraIndex(), 0);

    // The spies start after the camera was chosen, so the counts below belong to the unplugging
    // alone.
    QSignalSpy names(&context, &CameraContext::webCameraNamesChanged);
    QSignalSpy index(&context, &CameraContext::webCameraIndexChanged);
    QSignalSpy hands(&context, &CameraContext::handTrackingIndexChanged);
    // The id is a prefix, a colon and the path of the video; what follows the first colon is the
    // file to remove.
    ASSERT_TRUE(QFile::remove(cameraId.mid(cameraId.indexOf(u':') + 1)));
    // The device list must have dropped the camera before the signal is sent, or the context would
    // read the old list again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Vevo::CameraHandler::findDeviceIndex(cameraId) < 0; }, 10000));
    // What the system's device watcher announces when a camera goes.
    auto* devices = context.findChild<QtEx::CameraWatch*>();
    ASSERT_NE(devices, nullptr);
    Q_EMIT devices->camerasChanged();
    ASSERT_EQ(names.count(), 1);
    EXPECT_FALSE(names.first().first().toStringList().contains(QStringLiteral("usb.avi")));
    ASSERT_EQ(index.count(), 1);
    EXPECT_EQ(index.first().first().toInt(), -1);
    // The hand index counts in the same camera list, so it is announced too, although no hand
    // camera was chosen.
    EXPECT_EQ(hands.count(), 1);
    EXPECT_TRUE(context.usingWebCamera()) << "the model keeps its choice";
}

// The phone list and the phone's face reset, over the phone tracker stand-in.
TEST_F(CameraContextTest, TheFaceResetOfAPhoneAsksThePhoneOnlyOnceItDelivers)
{
    Vevo::MobileManager* manager = listenForPhones();
    ASSERT_NE(manager, nullptr);
    scene->setSelection(first->id());
    // Set before the context is made, so the context has to read the waiting state at its start
    // and cannot rely on a signal.
    first->setMobileWaiting();
    CameraContext context(scene, nullptr);
    EXPECT_TRUE(context.mobileWaiting());
    EXPECT_FALSE(context.calibrate()) << "a waiting phone is not asked";

    StandIn phone(
        QStringLiteral(VEVO_PHONE_TRACKER_STANDIN),
        {"--udp", QString::number(manager->udpPort()), "--interval", "30", "--version", "1.1", "--name", ""});
    ASSERT_TRUE(phone.started());
    // Two things must come true together: the phone has a place in the list and the model no
    // longer waits. The long limit leaves time for the separate program to start and deliver.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return context.mobileIndex() == 0 && !context.mobileWaiting(); }, 30000));
    EXPECT_TRUE(context.usingMobileNetwork());
    EXPECT_EQ(context.mobileNames(), QStringList{QStringLiteral("127.0.0.1")})
        << "a nameless phone shows its id";
    QList<int> indexes;
    for (QObject* row : context.adjuster())
    {
        indexes.append(qobject_cast<AdjusterItem*>(row)->index());
    }
    ASSERT_EQ(indexes.size(), 19) << "the phone's rows";
    // A row's index is not its position. Positions 0 to 13 are skipped here, and the five rows
    // left of the 19 carry 15 and 23 to 26.
    EXPECT_EQ(indexes.mid(14), (QList<int>{15, 23, 24, 25, 26}));

    EXPECT_TRUE(context.calibrate());
    EXPECT_TRUE(phone.waitForCount(QStringLiteral("received ") + Mobile::OSC::Address::CameraReset, 1));
    // The wait above ends once the phone has reported a reset. Counting the lines then shows that
    // it was one, so the refused call made while waiting sent nothing.
    EXPECT_EQ(phone.linesStartingWith(QStringLiteral("received ") + Mobile::OSC::Address::CameraReset).size(),
              1);
    EXPECT_EQ(context.mobileNames(), QStringList{QStringLiteral("127.0.0.1")});
    first->clearTrackingSource();
    hub->settings()->setWifiMobileEnabled(false);
}

// The face reset key acts in every scene window: two windows on phone-tracked models ask the
// phone twice for one press.
TEST_F(CameraContextTest, OneFaceResetKeyPressResetsTheFaceInEverySceneWindow)
{
    Vevo::MobileManager* manager = listenForPhones();
    ASSERT_NE(manager, nullptr);
    // A second scene of the same hub, so both windows share one phone manager and one set of
    // actions.
    Vevo::Scene* other = hub->addScene();
    Vevo::Model* third = other->addModel(sampleUrl()).value();
    ASSERT_NE(third, nullptr);
    scene->setSelection(first->id());
    first->setMobileWaiting();
    third->setMobileWaiting();
    // Each context is tied to its window by the scene's id. Being locals, both are gone before the
    // fixture resets the hub they point to.
    Vevo::Qml::MainContext one(hub.get(), scene->id(), nullptr, nullptr);
    Vevo::Qml::MainContext two(hub.get(), other->id(), nullptr, nullptr);

    StandIn phone(
        QStringLiteral(VEVO_PHONE_TRACKER_STANDIN),
        {"--udp", QString::number(manager->udpPort()), "--interval", "30", "--version", "1.1", "--name", ""});
    ASSERT_TRUE(phone.started());
    // Both windows must have left the waiting state and be using the phone before the reset, since
    // a waiting phone is not asked and the count would fall short of two.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            return !one.cameraContext()->mobileWaiting() && !two.cameraContext()->mobileWaiting() &&
                   one.cameraContext()->usingMobileNetwork() && two.cameraContext()->usingMobileNetwork();
        },
        30000));

    // The action is triggered directly, with no key event sent, so the test does not depend on
    // which key is assigned or which window has the focus.
    hub->generalActions()->resetFace->trigger();
    const QString reset = QStringLiteral("received ") + Mobile::OSC::Address::CameraReset;
    EXPECT_TRUE(phone.waitForCount(reset, 2));
    EXPECT_EQ(phone.linesStartingWith(reset).size(), 2);
    first->clearTrackingSource();
    third->clearTrackingSource();
    hub->settings()->setWifiMobileEnabled(false);
}

TEST_F(CameraContextTest, WithItsSceneGoneReadsFallBackAndWritesChangeNothing)
{
    // Kept on the heap so that it can outlive the scene and be destroyed at a chosen moment.
    auto context = std::make_unique<CameraContext>(scene, nullptr);
    // 80 differs from the fallback of 50 and from the 10 written later, so each check below can
    // tell a stored value, a fallback and a wrong write apart.
    hub->settings()->setInputCorrectionLevel(80);
    EXPECT_EQ(context->inputCorrectionLevel(), 80);
    ASSERT_TRUE(hub->removeScene(scene));
    // Delivers the pending deletions at once, so that the scene object is really gone before the
    // context is asked again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(context->usingWebCamera());
    EXPECT_EQ(context->webCameraIndex(), -1);
    EXPECT_EQ(context->currentPluginIndex(), -1);
    EXPECT_EQ(context->inputCorrectionLevel(), 50);
    EXPECT_TRUE(context->pluginNames().isEmpty());
    context->setInputCorrectionLevel(10);
    context->setWebCameraIndex(0);
    context->setCollaborationIndex(0);
    context->clear();
    EXPECT_FALSE(context->calibrate());
    // Read from the hub's settings and not through the context, which would answer with its
    // fallback whether or not the write had gone through.
    EXPECT_EQ(hub->settings()->inputCorrectionLevel(), 80);
    // Destroyed here on purpose: the destructor, too, has to cope with a scene that no longer
    // exists.
    context.reset();

    // Made without a scene at all: the same fallbacks.
    CameraContext orphan(nullptr, nullptr);
    EXPECT_EQ(orphan.webCameraIndex(), -1);
    EXPECT_EQ(orphan.inputCorrectionLevel(), 50);
    EXPECT_TRUE(orphan.adjuster().isEmpty());
    EXPECT_FALSE(orphan.calibrate());
}

} // namespace
