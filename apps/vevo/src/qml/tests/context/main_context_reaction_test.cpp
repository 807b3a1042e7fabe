// How a scene window's main context answers the objects around it: each signal of the scene, the
// settings, the shortcuts, the recorder and its own sub-contexts in, what the window is told or
// what its sub-contexts do out; the hand calibration keys in every window; a removed item's
// settings window; a peer's model expiring; a model made current again; a recording that fails on
// its folder; the context going with its scene.
#include "context_fixture.hpp"
#include "qml/camera/camera_context.hpp"
#include "qml/model_list/scene_model_context.hpp"
#include "qml/motion/expression_context.hpp"
#include "qml/motion/motion_context.hpp"
#include "qml/parameter/parameter_settings_context.hpp"
#include "qml/scene/scene_context.hpp"
#include "qml/sceneobject/scene_object_context.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkeys_manager.hpp"
#include "settings/settings.hpp"

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/zip_folder.hpp>

#include <QAbstractItemModel>
#include <QMatrix4x4>
#include <QPointer>
#include <QSignalSpy>

#include <functional>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using vevo::testsupport::LogCapture;

// Causes a change in an object around the main context, often by emitting its signal directly, and
// checks the answer with signal spies or through the getters of the context and its sub-contexts.
// No camera, video or sign-in is needed for that. Spies are created after the context and after
// any preparation, so they count only what the tested step brings about. Objects that are deleted
// later go only when flushDeletes() runs, which lets a test look at the state in between.
class MainContextReactionTest : public ContextTest
{
};

// A signal into the context's surroundings and the change it must bring about.
struct Reaction
{
    // Names the row in a failure through SCOPED_TRACE.
    const char* cause;
    std::function<void(Qml::MainContext&, Scene&, Settings&)> send;
    // The object and signal that must fire once per send.
    std::function<QObject*(Qml::MainContext&)> sender;
    // Kept as the text that SIGNAL() makes, so that signals of different classes and arguments fit
    // in one table. A wrong signature shows only at run time.
    const char* signal;
    // Gets the arguments of the signal that fired, for rows where the firing alone does not prove
    // enough.
    std::function<void(Qml::MainContext&, const QList<QVariant>&)> check;
};

QAbstractItemModel* rowsOf(QObject* context)
{
    // Returns the first item model found among the context's children at any depth, or null when
    // there is no context; the table test stops on a null sender.
    return context ? context->findChild<QAbstractItemModel*>() : nullptr;
}

TEST_F(MainContextReactionTest, EverySignalAroundTheContextBringsItsChange)
{
    auto self = [](Qml::MainContext& main) -> QObject* { return &main; };
    auto none = [](Qml::MainContext&, const QList<QVariant>&) {};
    // The rows run in this order on one context and one scene, so what a row changes, such as the
    // stay on top setting, still holds for the rows after it.
    const QList<Reaction> table = {
        {"an edited document", [](auto&, Scene& s, auto&) { Q_EMIT s.documentEdited({}); }, self,
         SIGNAL(editedDocumentChanged()), none},
        {"a renamed scene", [](auto&, Scene& s, auto&) { Q_EMIT s.nameChanged(QStringLiteral("x")); }, self,
         SIGNAL(sceneNameChanged()), none},
        {"a scene update", [](auto&, Scene& s, auto&) { Q_EMIT s.afterUpdating(); }, self,
         SIGNAL(afterSceneUpdating()), none},
        {"models removed from the list",
         [](Qml::MainContext& m, auto&, auto&) { Q_EMIT m.sceneModelContext()->modelsRemoved(); }, self,
         SIGNAL(sceneNameChanged()), none},
        {"a model replaced", [](auto&, Scene& s, auto&) { Q_EMIT s.modelChanged({}, {}); }, self,
         SIGNAL(parameterSettingsContextChanged()), none},
        {"stay on top switched on", [](auto&, auto&, Settings& settings) { settings.setStaysOnTop(true); },
         self, SIGNAL(stayOnTopChanged(bool)),
         [](auto&, const QList<QVariant>& arguments) { EXPECT_TRUE(arguments.at(0).toBool()); }},
        {"saved motions", [](Qml::MainContext& m, auto&, auto&) { Q_EMIT m.motionContextChanged(); },
         [](Qml::MainContext& m) -> QObject* { return rowsOf(m.motionContext()); }, SIGNAL(modelReset()),
         none},
        {"saved expressions", [](Qml::MainContext& m, auto&, auto&) { Q_EMIT m.expressionContextChanged(); },
         [](Qml::MainContext& m) -> QObject* { return rowsOf(m.expressionContext()); }, SIGNAL(modelReset()),
         none},
        {"an item attached", [](Qml::MainContext& m, auto&, auto&) { Q_EMIT m.itemAttachChanged(); },
         [](Qml::MainContext& m) -> QObject* { return m.sceneObjectContext(); }, SIGNAL(objectsReset()),
         none},
        {"a highlight", [](auto&, Scene& s, auto&) { Q_EMIT s.highlightObjectIdChanged(); }, self,
         SIGNAL(highlightObjectChanged()), none},
        {"a scene message",
         [](Qml::MainContext& m, auto&, auto&) {
             Q_EMIT m.sceneContext()->userMessageRequested(QStringLiteral("saved"),
                                                           QStringLiteral("file:///a"));
         },
         self, SIGNAL(userMessageChanged(QString)),
         [](Qml::MainContext& m, const QList<QVariant>&)
         {
             EXPECT_EQ(m.userMessage(), QStringLiteral("saved"));
             EXPECT_EQ(m.userMessageLink(), QStringLiteral("file:///a"));
         }},
        {"a failed tracking source, whatever its text",
         [](auto&, Scene& s, auto&) { Q_EMIT s.sourceErrorOccured(QStringLiteral("device busy")); }, self,
         SIGNAL(userMessageChanged(QString)),
         [](Qml::MainContext& m, const QList<QVariant>&)
         {
             // The window shows a fixed text; the source's own text, here "device busy", does not
             // reach the user.
             EXPECT_EQ(m.userMessage(), QStringLiteral("カメラの取得に失敗しました"));
             EXPECT_EQ(m.userMessageLink(), QString());
         }},
        {"a video file that broke, by its name",
         [](auto&, Scene& s, auto&)
         {
             // Of the path only the file name clip.mp4 appears in the message, and the stream's
             // error text is left out.
             Q_EMIT s.videoFileFailed(QStringLiteral("/videos/clip.mp4"),
                                      QStringLiteral("Internal data stream error."));
         },
         self, SIGNAL(userMessageChanged(QString)),
         [](Qml::MainContext& m, const QList<QVariant>&)
         { EXPECT_EQ(m.userMessage(), QString::fromUtf8("動画ファイル clip.mp4 を再生できませんでした")); }},
        {"a signed-out user", [](auto&, Scene& s, auto&) { Q_EMIT s.expired(); }, self,
         SIGNAL(closeRequested()), none},
    };

    auto& main = makeContext();
    for (const Reaction& row : table)
    {
        SCOPED_TRACE(row.cause);
        // Done before the spy exists, so that clearing is not counted. Without it a row could find
        // the message of an earlier row already in place.
        main.setUserMessage(QString());
        // Looked up for each row just before sending, since a sub-context's list is reached only
        // through the main context.
        QObject* sender = row.sender(main);
        ASSERT_NE(sender, nullptr);
        QSignalSpy spy(sender, row.signal);
        // A spy on an unknown signature would count nothing, which would look like a missing
        // reaction.
        ASSERT_TRUE(spy.isValid());
        row.send(main, *scene, *hub->settings());
        // No event loop runs between the sending and this check, so the reaction has to be direct.
        // Stopping here on a wrong count also guards spy.first() below.
        ASSERT_EQ(spy.count(), 1);
        row.check(main, spy.first());
    }
}

TEST_F(MainContextReactionTest, TheFlagsAndTheListsFollowModelsAndItemsComingAndGoing)
{
    auto& main = makeContext();
    QSignalSpy hasModel(&main, &Qml::MainContext::hasModelChanged);
    QSignalSpy hasItem(&main, &Qml::MainContext::hasItemChanged);
    QSignalSpy names(&main, &Qml::MainContext::modelNameChanged);
    QSignalSpy ids(&main, &Qml::MainContext::currentModelIdChanged);
    QSignalSpy addable(main.sceneModelContext(), &Qml::SceneModelContext::addableChanged);

    Model* model = addStrips();
    ASSERT_NE(model, nullptr);
    // Exactly one signal for the flag turning true, and one more at the end when it turns false.
    // The name and the id may be announced more than once, so for them only a minimum is asked.
    EXPECT_EQ(hasModel.count(), 1);
    EXPECT_GE(names.count(), 1);
    EXPECT_GE(ids.count(), 1);
    EXPECT_GE(addable.count(), 1) << "the object count changed";
    // The motion and expression lists have taken up the new model without a call from the test.
    EXPECT_EQ(main.motionContext()->model(), model);
    EXPECT_EQ(main.expressionContext()->model(), model);

    Item* picture = addPicture();
    EXPECT_EQ(hasItem.count(), 1);
    EXPECT_TRUE(main.property("hasItem").toBool());
    scene->removeItem(picture);
    EXPECT_EQ(hasItem.count(), 2);
    EXPECT_FALSE(main.property("hasItem").toBool());

    scene->removeModel(model);
    EXPECT_EQ(hasModel.count(), 2);
    EXPECT_FALSE(main.property("hasModel").toBool());
    EXPECT_FALSE(main.property("hasLocalModel").toBool());
}

TEST_F(MainContextReactionTest, TheHandKeysToggleOrStartTheCalibrationOfEveryWindow)
{
    GeneralActions* actions = hub->generalActions();
    ASSERT_NE(actions, nullptr);
    // Two contexts on two scenes share the hub and with it the one set of actions, so a single key
    // press has to reach both.
    auto& first = makeContext();
    Scene* other = hub->addScene();
    Qml::MainContext second(hub.get(), other->id(), nullptr, nullptr);
    // Checks both hands in both windows each time, so that a key acting on the wrong hand or on
    // one window only is noticed; the context's id tells which window failed.
    const auto calibrating = [&](bool left, bool right)
    {
        for (Qml::MainContext* main : {&first, &second})
        {
            EXPECT_EQ(main->cameraContext()->calibratingLeftHand(), left) << main->id();
            EXPECT_EQ(main->cameraContext()->calibratingRightHand(), right) << main->id();
        }
    };

    actions->resetLeftHand->trigger();
    calibrating(true, false);
    // The second press of the same key ends the calibration that the first one began.
    actions->resetLeftHand->trigger();
    calibrating(false, false);
    actions->resetRightHand->trigger();
    calibrating(false, true);
    actions->resetRightHand->trigger();
    calibrating(false, false);

    // Both hands only start: a hand already calibrating goes on.
    actions->resetLeftHand->trigger();
    // The left hand is already calibrating. A toggle would give left off and right on; starting
    // only gives both on, and a second press changes nothing.
    actions->resetBothHand->trigger();
    calibrating(true, true);
    actions->resetBothHand->trigger();
    calibrating(true, true);
}

TEST_F(MainContextReactionTest, ARemovedItemsSettingsWindowLosesItsContextLaterAndAPictureChangesNone)
{
    auto& main = makeContext();
    Item* item = scene->addItem(sampleUrl()).value();
    ASSERT_NE(item->model(), nullptr);
    // The id is copied now because the item and its model are gone when it is compared below.
    const Framework::ModelId itemModel = item->model()->id();
    main.setCurrentItemModelId(int(itemModel.toInt()));
    // A QPointer turns null when the object is destroyed, which is how the test tells a replaced
    // context from a deleted one.
    QPointer<Qml::ParameterSettingsContext> settings = main.itemParameterSettingsContext();
    ASSERT_NE(settings, nullptr);
    QSignalSpy changed(&main, &Qml::MainContext::itemParameterSettingsContextChanged);

    // A picture has no model and so no parameter settings; removing it must leave the open
    // settings of another item alone.
    Item* picture = addPicture();
    scene->removeItem(picture);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(main.itemParameterSettingsContext(), settings.data());

    // What QML still reads during the signal stays alive until the event loop runs.
    bool readable = false;
    // Runs inside the signal and records whether the old context could still be read at that
    // moment; had it been deleted first, the QPointer would be null and readable would stay false.
    QObject::connect(&main, &Qml::MainContext::itemParameterSettingsContextChanged, &main,
                     [&] { readable = settings && settings->modelId() == itemModel; });
    scene->removeItem(item);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(main.itemParameterSettingsContext(), nullptr);
    EXPECT_TRUE(readable);
    // The main context has already let go of the object, yet it still exists; only the flush below
    // destroys it.
    EXPECT_NE(settings, nullptr);
    flushDeletes();
    EXPECT_EQ(settings, nullptr);
}

TEST_F(MainContextReactionTest, AModelMadeCurrentAgainResetsItsSettingsWindowOncePerReload)
{
    Model* first = addStrips(QStringLiteral("first"));
    Model* second = addStrips(QStringLiteral("second"));
    ASSERT_TRUE(first && second);
    scene->setCurrentModel(first);
    auto& main = makeContext();
    // Goes away from the first model and back three times. A connection left over from each round
    // would make one reload reset the settings several times.
    for (int i = 0; i < 3; ++i)
    {
        scene->setCurrentModel(second);
        scene->setCurrentModel(first);
    }
    // Created after the switching, so that only the reload is counted.
    QSignalSpy resets(&main, &Qml::MainContext::parameterSettingsContextChanged);
    Q_EMIT first->vevoJsonLoaded();
    EXPECT_EQ(resets.count(), 1);
    ASSERT_NE(main.parameterSettingsContext(), nullptr);
    EXPECT_EQ(main.parameterSettingsContext()->modelId(), first->id());
}

TEST_F(MainContextReactionTest, ARecordingThatFailsOnItsFolderEndsStoppedWithTheErrorInTheWindow)
{
    // A folder where even root can make no file.
    hub->settings()->setRecordDir(QStringLiteral("/proc/self"));
    hub->settings()->setRecordAudioInputDeviceId({});
    auto& main = makeContext();
    QSignalSpy recording(&main, &Qml::MainContext::recordingChanged);
    QSignalSpy messages(&main, &Qml::MainContext::userMessageChanged);
    LogCapture log;
    main.startRecord();
    // Checked right after the call with no event loop in between: the failed start is already over
    // when startRecord() returns.
    EXPECT_FALSE(main.isRecording());
    EXPECT_EQ(recording.count(), 2) << "started, then stopped by the error";
    ASSERT_FALSE(messages.isEmpty());
    const QStringList lines = main.userMessage().split(QLatin1Char('\n'));
    // The first line is the fixed heading, the second the error's own text, whose wording is left
    // open. The assertion also keeps lines.at(1) within range.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("録画中にエラーが発生しました"));
    EXPECT_FALSE(lines.at(1).isEmpty());
    EXPECT_EQ(main.userMessageLink(), QString());
    EXPECT_TRUE(logged(log, "Recorder error"));
}

TEST_F(MainContextReactionTest, APeersModelExpiringClosesTheWindowWhenOnlyItemsRemain)
{
    const QByteArray archive = vevo::testsupport::zipFolder(QStringLiteral(VEVO_SAMPLE_MODEL_DIR));
    auto& main = makeContext();
    // The peer's model is the only one in the scene that does not belong to an item.
    Model* peer = scene->addCollaborationModel(archive, 3, QMatrix4x4()).value();
    ASSERT_NE(peer, nullptr);
    ASSERT_NE(addPicture(), nullptr);
    // This item brings a model of its own, which must not count as a reason to keep the window
    // open.
    ASSERT_TRUE(scene->addItem(sampleUrl()).has_value());
    QSignalSpy closeRequested(&main, &Qml::MainContext::closeRequested);
    Q_EMIT scene->collaborationExpired(peer->id());
    // The expiry removes the peer's model from the scene before the window is asked to close,
    // while the items stay.
    EXPECT_EQ(scene->model(peer->id()), nullptr);
    EXPECT_EQ(closeRequested.count(), 1);
    EXPECT_TRUE(scene->hasItem());
}

TEST_F(MainContextReactionTest, TheContextGoesSoonAfterItsScene)
{
    Scene* other = hub->addScene();
    // Created with new and never deleted by the test: the context has to go on its own once its
    // scene is removed.
    QPointer<Qml::MainContext> main = new Qml::MainContext(hub.get(), other->id(), nullptr, nullptr);
    ASSERT_TRUE(hub->removeScene(other));
    // Flushed twice so that a deletion queued only while the first round runs is carried out too.
    flushDeletes();
    flushDeletes();
    EXPECT_EQ(main, nullptr);
}

TEST_F(MainContextReactionTest, WithoutItsSceneTheContextWiresNothing)
{
    LogCapture log;
    // A default id belongs to no scene. The log capture has to exist before this line, because the
    // failure is logged during construction.
    Qml::MainContext orphan(hub.get(), Framework::SceneId(), nullptr, nullptr);
    EXPECT_TRUE(logged(log, "Failed to access scene!"));
    QSignalSpy closeRequested(&orphan, &Qml::MainContext::closeRequested);
    QSignalSpy messages(&orphan, &Qml::MainContext::userMessageChanged);
    // These signals come from the fixture's scene, and the key below from the hub that the orphan
    // was given; neither may have an effect on it.
    Q_EMIT scene->expired();
    Q_EMIT scene->sourceErrorOccured(QStringLiteral("x"));
    hub->generalActions()->resetLeftHand->trigger();
    EXPECT_EQ(closeRequested.count(), 0);
    EXPECT_EQ(messages.count(), 0);
    // The camera context exists even without a scene, so QML can still read it; the shared key
    // just does not reach it.
    EXPECT_FALSE(orphan.cameraContext()->calibratingLeftHand());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
