// The model's key-bound actions on the sample character: the per-file settings of motions and
// expressions with and without a live-settings record, their toggle and mode rules, the clear and
// stop actions on their reserved records, and the 26 general shortcuts bound to the settings.

#include "scene_fixture.hpp"

#include "scene/clear_actions.hpp"
#include "scene/expression_action.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/motion_action.hpp"
#include "scene/trigger.hpp"

#include <framework/model/expression.hpp>
#include <framework/model/motion.hpp>
#include <framework/model/parameter.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QKeySequence>
#include <QSettings>
#include <QSignalSpy>

namespace scenetest
{
namespace
{

using Vevo::Model;
using Mode = Vevo::MotionAction::Mode;

// Gives each case a new scene with the sample model, the model's settings document and a hotkeys
// manager. The members are plain pointers the fixture does not delete; the manager, for one,
// belongs to owner.
class ActionTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        hotkeys = new Vevo::HotkeysManager(owner.get());
        model = newScene()->addModel(sampleUrl()).value();
        document = model->vevoSettings();
        // Every case starts from a document without action records.
        for (Vevo::MotionAction* action : model->motionActions())
        {
            if (document->hasMotionProperty(action->motion()->relativePath()))
                document->removeMotionProperty(action->motion()->relativePath());
        }
        for (Vevo::ExpressionAction* action : model->expressionActions())
        {
            if (document->hasExpressionProperty(action->expression()->relativePath()))
                document->removeExpressionProperty(action->expression()->relativePath());
        }
        model->resetUiObjects();
    }

    template <typename T> T* action() const
    {
        // Looks an action up by its type among the model's direct children, as in
        // action<Vevo::StopMotionAction>(). The result is null when there is no such child.
        return model->findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // A press, and the release, of the action's own key.
    static void press(Vevo::HotkeyAction* action) { action->hotkey()->activate(); }
    static void release(Vevo::HotkeyAction* action) { action->hotkey()->deactivate(); }

    Vevo::HotkeysManager* hotkeys = nullptr;
    Model* model = nullptr;
    Framework::VevoSettings* document = nullptr;
};

const QKeyCombination ctrlK(Qt::ControlModifier, Qt::Key_K);
// What a trigger reads as while no key is bound to it.
const QKeyCombination noKey(Qt::Key_unknown);

// Follows one record through its life: reads answer with defaults and create nothing, setName()
// creates the record, and later changes travel from action to document and back.
TEST_F(ActionTest, MotionWithoutRecordReadsDefaultsAndTheFirstSetterCreatesIt)
{
    Vevo::MotionAction* motion = model->motion(0);
    const QString key = motion->motion()->relativePath();
    EXPECT_EQ(motion->name(), QString());
    EXPECT_EQ(motion->hotkey()->keyCombination(), noKey);
    EXPECT_TRUE(motion->hotkey()->isBackgroundEnabled());
    EXPECT_TRUE(motion->isHotkeyToggle());
    EXPECT_FALSE(document->hasMotionProperty(key));
    // The event it plays by already (a scene restoring its motions) makes no record either, and
    // leaves the mapping unedited.
    document->clearEdited();
    motion->setEventName(motion->eventName());
    EXPECT_FALSE(document->hasMotionProperty(key));
    EXPECT_FALSE(document->isEdited());

    QSignalSpy names(motion, &Vevo::MotionAction::nameChanged);
    motion->setName(QStringLiteral("Wave"));
    EXPECT_TRUE(document->hasMotionProperty(key));
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(motion->name(), QStringLiteral("Wave"));
    // The same name again gives no second signal: nameChanged stands for a change, not for a call.
    motion->setName(QStringLiteral("Wave"));
    EXPECT_EQ(names.count(), 1);

    // A key set on the trigger is written once; the echo finds the same value.
    QSignalSpy written(document, &Framework::VevoSettings::motionHotkeyChanged);
    motion->hotkey()->setKeyCombination(ctrlK);
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(document->motionHotkey(key), ctrlK);
    motion->hotkey()->setBackgroundEnabled(false);
    EXPECT_FALSE(document->motionHotkeyBackground(key));
    motion->setHotkeyToggle(false);
    EXPECT_FALSE(document->motionHotkeyToggle(key));

    // A change of the document reaches the action; one for another motion's key does not.
    const QString other = model->motion(1)->motion()->relativePath();
    document->addMotionProperty(other);
    document->setMotionHotkey(other, QKeyCombination(Qt::Key_J));
    document->setMotionName(other, QStringLiteral("Other"));
    document->setMotionHotkeyToggle(other, false);
    EXPECT_EQ(motion->hotkey()->keyCombination(), ctrlK);
    EXPECT_EQ(names.count(), 1);
    // The toggle was switched off through the action above, so a true now can only have come from
    // the document.
    document->setMotionHotkeyToggle(key, true);
    EXPECT_TRUE(motion->isHotkeyToggle());
    // Motion 1 has taken the changes made under its key, which shows that motion 0 passed them
    // over and not that they were lost.
    EXPECT_EQ(model->motion(1)->hotkey()->keyCombination(), QKeyCombination(Qt::Key_J));
    EXPECT_FALSE(model->motion(1)->isHotkeyToggle());
}

// The mode is read off the event name by exact, case-sensitive match: "Idle" gives Idle, while
// "idle" and "Wave" both give Other.
TEST_F(ActionTest, MotionModesFollowTheEventName)
{
    Vevo::MotionAction* motion = model->motion(1);
    const struct
    {
        const char* event;
        Mode mode;
    } cases[] = {{"Normal", Mode::Normal},
                 {"Idle", Mode::Idle},
                 {"Loop", Mode::Loop},
                 {"Wave", Mode::Other},
                 {"idle", Mode::Other}};
    for (const auto& c : cases)
    {
        motion->motion()->setEventName(QString::fromLatin1(c.event), QString());
        EXPECT_EQ(motion->mode(), c.mode) << c.event;
    }
    // The opposite direction: setting a mode writes its name as the event, both on the action and
    // in the record.
    motion->setMode(Mode::Loop);
    EXPECT_EQ(motion->eventName(), QStringLiteral("Loop"));
    EXPECT_EQ(document->motionEvent(motion->motion()->relativePath()), QStringLiteral("Loop"));
    LogCapture log;
    // Other covers every remaining name and so has no single event name to write. The call is
    // refused with a warning and the event stays "Loop".
    motion->setMode(Mode::Other);
    EXPECT_TRUE(log.hasWarning(QStringLiteral("Invalid motion mode!!")));
    EXPECT_EQ(motion->eventName(), QStringLiteral("Loop"));
}

TEST_F(ActionTest, AFadeIsWrittenToTheRecordAndReachesTheMotion)
{
    Vevo::MotionAction* motion = model->motion(1);
    QSignalSpy fades(motion, &Vevo::MotionAction::fadeInChanged);
    motion->setFadeIn(std::chrono::milliseconds(250));
    EXPECT_EQ(motion->fadeIn(), std::chrono::milliseconds(250));
    // One signal for one change, even though the value goes into the document as well as the
    // action.
    EXPECT_EQ(fades.count(), 1);
    EXPECT_EQ(document->motionFadeIn(motion->motion()->relativePath()), std::chrono::milliseconds(250));
}

TEST_F(ActionTest, MotionKeysFollowTheToggle)
{
    Vevo::MotionAction* motion = model->motion(1);
    QSignalSpy started(motion, &Vevo::MotionAction::started);
    QSignalSpy stopped(motion, &Vevo::MotionAction::stopped);

    // Toggle on: every press starts from the beginning; the release leaves it playing.
    press(motion);
    EXPECT_TRUE(motion->running());
    release(motion);
    EXPECT_TRUE(motion->running());
    press(motion);
    // A repeat while held is no new press.
    press(motion);
    EXPECT_TRUE(motion->running());
    // Only the first press started a motion at rest. The later presses met one already playing,
    // and beginning it again emits neither started nor stopped.
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(stopped.count(), 0);
    release(motion);
    // Brings the motion to rest, or the check after trigger() below would find it still playing
    // from the toggle part.
    motion->stop();

    // Toggle off: it plays while the key is held; a trigger alone does nothing.
    motion->setHotkeyToggle(false);
    motion->trigger();
    EXPECT_FALSE(motion->running());
    press(motion);
    EXPECT_TRUE(motion->running());
    release(motion);
    EXPECT_FALSE(motion->running());
}

TEST_F(ActionTest, ExpressionKeysFollowTheToggle)
{
    Vevo::ExpressionAction* expression = model->expression(0);
    EXPECT_EQ(expression->name(), QString());
    EXPECT_EQ(expression->hotkey()->keyCombination(), noKey);
    EXPECT_TRUE(expression->hotkey()->isBackgroundEnabled());
    EXPECT_TRUE(expression->isHotkeyToggle());
    EXPECT_FALSE(expression->vevoSettingsFadeIn().has_value());
    EXPECT_FALSE(expression->vevoSettingsFadeOut().has_value());
    EXPECT_FALSE(document->hasExpressionProperty(expression->expression()->relativePath()));
    QSignalSpy changes(expression, &Vevo::ExpressionAction::activeChanged);

    // Toggle on: presses switch it over, releases change nothing.
    const struct
    {
        bool press;
        bool active;
    } toggled[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    // The four steps in turn: press switches on, release keeps it on, press switches off, release
    // keeps it off.
    for (const auto& step : toggled)
    {
        if (step.press)
            press(expression);
        else
            release(expression);
        EXPECT_EQ(expression->active(), step.active);
    }
    // Of the four steps only the first and the third change the state, hence two signals.
    EXPECT_EQ(changes.count(), 2);

    // Toggle off: on while held; switched on from the panel it stays on at the press.
    expression->setHotkeyToggle(false);
    EXPECT_FALSE(document->expressionHotkeyToggle(expression->expression()->relativePath()));
    press(expression);
    EXPECT_TRUE(expression->active());
    release(expression);
    EXPECT_FALSE(expression->active());
    // setActive() returns whether anything changed: true here, false for the repeated call below.
    EXPECT_TRUE(expression->setActive(true));
    // Drops the signals gathered so far, so that the count of 0 below speaks for the second
    // setActive() and the press alone.
    changes.clear();
    EXPECT_FALSE(expression->setActive(true));
    press(expression);
    EXPECT_TRUE(expression->active());
    EXPECT_EQ(changes.count(), 0);
    // The release switches the expression off although it was the panel call and not the key that
    // had switched it on.
    release(expression);
    EXPECT_FALSE(expression->active());
}

TEST_F(ActionTest, TriggerActionsFiresEveryActionOfTheKey)
{
    // One key on a motion and on an expression, to show that firing crosses the two kinds.
    // Expression 1 has no key and serves as the counter-check.
    model->motion(1)->hotkey()->setKeyCombination(ctrlK);
    model->expression(0)->hotkey()->setKeyCombination(ctrlK);
    model->triggerActions(ctrlK);
    EXPECT_TRUE(model->motion(1)->running());
    EXPECT_TRUE(model->expression(0)->active());
    EXPECT_FALSE(model->expression(1)->active());
}

// Both actions go through the motions in order and stop the running ones until they meet a running
// one with the event "Idle". That one and those after it are left alone, and clear then skips its
// reset of the parameters.
TEST_F(ActionTest, ClearAndStopEndAtTheFirstRunningIdleMotion)
{
    Framework::Parameter* parameter = model->parameters().first();
    // Shifts the parameter off its default so that a reset can be seen. It has to run again before
    // every check, since a reset undoes it.
    const auto moved = [&] { parameter->setValue(parameter->defaultValue() + 0.5f); };
    const auto isReset = [&] { return qFuzzyCompare(parameter->value(), parameter->defaultValue()); };
    auto* clear = action<Vevo::ClearMotionAction>();
    auto* stop = action<Vevo::StopMotionAction>();
    Vevo::MotionAction* first = model->motion(0);
    Vevo::MotionAction* second = model->motion(1);

    // Nothing running: clear still resets, stop does nothing.
    moved();
    stop->trigger();
    EXPECT_FALSE(isReset());
    clear->trigger();
    EXPECT_TRUE(isReset());

    // Normal/Loop: no idle motion, both stop, and clear resets. Idle/Normal: the first motion ends
    // the walk, so both play on. Normal/Idle: the first stops, the second ends the walk, and
    // nothing is reset.
    const struct
    {
        const char* firstEvent;
        const char* secondEvent;
        bool firstRuns;
        bool secondRuns;
        bool reset;
    } cases[] = {
        {"Normal", "Loop", false, false, true},
        {"Idle", "Normal", true, true, false},
        {"Normal", "Idle", false, true, false},
    };
    for (const auto& c : cases)
    {
        // The casts give both actions one pointer type, so that they fit in a list and can be
        // compared with clear below. Inside the loop the name action means this pointer and hides
        // the fixture's action<T>().
        for (auto* action : {static_cast<Vevo::Action*>(stop), static_cast<Vevo::Action*>(clear)})
        {
            first->motion()->setEventName(QString::fromLatin1(c.firstEvent), QString());
            second->motion()->setEventName(QString::fromLatin1(c.secondEvent), QString());
            ASSERT_TRUE(first->start());
            ASSERT_TRUE(second->start());
            moved();
            action->trigger();
            const std::string what = std::string(c.firstEvent) + "/" + c.secondEvent;
            EXPECT_EQ(first->running(), c.firstRuns) << what;
            EXPECT_EQ(second->running(), c.secondRuns) << what;
            // Only clear resets, and only when no idle motion cut the walk short: for Normal/Loop
            // that means true for clear and false for stop.
            EXPECT_EQ(isReset(), action == clear && c.reset) << what;
            // Cases with an idle motion leave something playing; both motions are stopped so that
            // the next round begins at rest.
            first->stop();
            second->stop();
        }
    }
}

TEST_F(ActionTest, ClearExpressionsSwitchesEveryExpressionOff)
{
    auto* clear = action<Vevo::ClearExpressionAction>();
    // With no expression switched on the action has nothing to do; this call only has to come
    // through.
    clear->trigger();
    model->expression(0)->setActive(true);
    // Started outside any action, it goes too.
    model->expression(1)->expression()->start();
    clear->trigger();
    for (Vevo::ExpressionAction* expression : model->expressionActions())
        EXPECT_FALSE(expression->active()) << expression->file().toStdString();
}

// The keys of these actions are kept under the names "Clear" and "Stop" beside the records of real
// files. Motions and expressions have separate records, so "Clear" can exist once in each.
TEST_F(ActionTest, ClearAndStopKeysLiveOnTheirReservedRecords)
{
    auto* clearMotion = action<Vevo::ClearMotionAction>();
    auto* stopMotion = action<Vevo::StopMotionAction>();
    auto* clearExpression = action<Vevo::ClearExpressionAction>();
    const QString clearKey = QStringLiteral("Clear");
    const QString stopKey = QStringLiteral("Stop");
    // Like a motion, the action works from defaults and has no record until a first value is set.
    EXPECT_FALSE(document->hasMotionProperty(clearKey));
    EXPECT_TRUE(clearMotion->hotkey()->isBackgroundEnabled());

    clearMotion->hotkey()->setKeyCombination(ctrlK);
    ASSERT_TRUE(document->hasMotionProperty(clearKey));
    EXPECT_EQ(document->motionHotkey(clearKey), ctrlK);
    stopMotion->hotkey()->setBackgroundEnabled(false);
    EXPECT_FALSE(document->motionHotkeyBackground(stopKey));

    // The expression record "Clear" rebinds the expression action only.
    document->addExpressionProperty(clearKey);
    document->setExpressionHotkey(clearKey, QKeyCombination(Qt::Key_L));
    EXPECT_EQ(clearExpression->hotkey()->keyCombination(), QKeyCombination(Qt::Key_L));
    EXPECT_EQ(clearMotion->hotkey()->keyCombination(), ctrlK);
    // Now from the document to the trigger. The three checks after it show that just the motion
    // record's own action follows.
    document->setMotionHotkey(clearKey, QKeyCombination(Qt::Key_M));
    EXPECT_EQ(clearMotion->hotkey()->keyCombination(), QKeyCombination(Qt::Key_M));
    EXPECT_EQ(stopMotion->hotkey()->keyCombination(), noKey);
    EXPECT_EQ(clearExpression->hotkey()->keyCombination(), QKeyCombination(Qt::Key_L));

    // A press runs the operation; the release nothing.
    model->motion(1)->start();
    press(stopMotion);
    EXPECT_FALSE(model->motion(1)->running());
    // Started again after the press has stopped it, so that the release alone is put to the test.
    model->motion(1)->start();
    release(stopMotion);
    EXPECT_TRUE(model->motion(1)->running());
}

// A private copy of the sample folder, so files can come and go.
QString copyFolder(const QString& from, const QString& to)
{
    // Creates missing parent folders too, and is content with a folder that already exists.
    QDir().mkpath(to);
    // Without NoDotAndDotDot the recursion would step into "." and ".." and not come to an end.
    // QFile::copy() does not overwrite, so the target is meant to be new.
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
    {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
    return to;
}

// Works on a copied model folder, as the case adds files to it. It covers adding from inside and
// outside the folder, a name already taken, input that fails, and removal.
TEST_F(ActionTest, FilesComeIntoTheModelFolderAndGoFromTheModel)
{
    QTemporaryDir root;
    const QString folder = copyFolder(sampleDir(), root.filePath(QStringLiteral("Foo")));
    const QString json = QDir(folder).filePath(QFileInfo(sampleJson()).fileName());
    Model* own = newScene()->addModel(QUrl::fromLocalFile(json)).value();
    Framework::VevoSettings* settings = own->vevoSettings();
    const QByteArray tap = readBytes(QDir(folder).filePath(QStringLiteral("motions/tap_body.motion3.json")));
    const QByteArray idle = readBytes(QDir(folder).filePath(QStringLiteral("motions/idle.motion3.json")));
    const QByteArray smile = readBytes(QDir(folder).filePath(QStringLiteral("expressions/Smile.exp3.json")));
    // The content checks below mean something only if the files were read and differ from one
    // another.
    ASSERT_FALSE(tap.isEmpty());
    ASSERT_NE(tap, idle);

    // A motion from a sub-folder goes to the top of the model folder, named by its base name.
    writeBytes(QDir(folder).filePath(QStringLiteral("sub/wave.motion3.json")), tap);
    const int motions = own->motionCount();
    QSignalSpy added(own, &Model::motionAdded);
    Vevo::MotionAction* wave = own->addMotion(QDir(folder).filePath(QStringLiteral("sub/wave.motion3.json")));
    ASSERT_NE(wave, nullptr);
    const QString waveTarget = QDir(folder).filePath(QStringLiteral("wave.motion3.json"));
    EXPECT_EQ(wave->path(), waveTarget);
    EXPECT_EQ(readBytes(waveTarget), tap);
    EXPECT_EQ(wave->name(), QStringLiteral("wave"));
    EXPECT_EQ(own->motionCount(), motions + 1);
    // The new motion goes to the end: its index is the count from before it was added.
    EXPECT_EQ(own->motion(motions), wave);
    EXPECT_EQ(added.count(), 1);

    // An outside file of the same name gives the same action and leaves the model's file alone.
    writeBytes(root.filePath(QStringLiteral("out/wave.motion3.json")), idle);
    // The outside file holds the idle bytes while the target still reads as tap, so nothing was
    // copied over it. With the same pointer returned, there is no second motionAdded.
    EXPECT_EQ(own->addMotion(root.filePath(QStringLiteral("out/wave.motion3.json"))), wave);
    EXPECT_EQ(readBytes(waveTarget), tap);
    EXPECT_EQ(added.count(), 1);

    // Bad input: no regular file, a file that does not load; nothing is left behind.
    EXPECT_THROW(own->addMotion(folder), std::logic_error);
    writeBytes(root.filePath(QStringLiteral("out/broken.motion3.json")), "{ not a motion");
    EXPECT_THROW(own->addMotion(root.filePath(QStringLiteral("out/broken.motion3.json"))),
                 std::runtime_error);
    // A failed load has to leave no trace in any of three places: the motion list, the settings
    // records and the model folder.
    EXPECT_EQ(own->motionCount(), motions + 1);
    EXPECT_FALSE(settings->hasMotionProperty(QStringLiteral("broken.motion3.json")));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("broken.motion3.json"))));

    // Expressions inside the folder stay where they are; a sibling folder "Foo2" is outside.
    writeBytes(QDir(folder).filePath(QStringLiteral("sub/grin.exp3.json")), smile);
    Vevo::ExpressionAction* grin =
        own->addExpression(QDir(folder).filePath(QStringLiteral("sub/grin.exp3.json")));
    EXPECT_EQ(grin->path(), QDir(folder).filePath(QStringLiteral("sub/grin.exp3.json")));
    EXPECT_EQ(grin->name(), QStringLiteral("grin"));
    EXPECT_TRUE(settings->hasExpressionProperty(QStringLiteral("sub/grin.exp3.json")));
    // The path of "Foo2" begins with that of "Foo", so comparing bare path prefixes would wrongly
    // take this file as inside. Being outside, it has to be copied to the top of the model folder.
    writeBytes(root.filePath(QStringLiteral("Foo2/beam.exp3.json")), smile);
    Vevo::ExpressionAction* beam = own->addExpression(root.filePath(QStringLiteral("Foo2/beam.exp3.json")));
    EXPECT_EQ(beam->path(), QDir(folder).filePath(QStringLiteral("beam.exp3.json")));
    EXPECT_EQ(readBytes(beam->path()), smile);
    EXPECT_THROW(own->addExpression(root.filePath(QStringLiteral("none.exp3.json"))), std::logic_error);

    // Removing keeps the file and drops the record.
    EXPECT_TRUE(own->removeMotion(waveTarget));
    // Runs the pending deferred deletions, so that the counts below are taken after the removed
    // action is really gone.
    flushDeletes();
    EXPECT_EQ(own->motionCount(), motions);
    EXPECT_EQ(own->motionActions().size(), motions);
    EXPECT_TRUE(QFileInfo::exists(waveTarget));
    EXPECT_FALSE(settings->hasMotionProperty(QStringLiteral("wave.motion3.json")));
    // A second removal of the same path finds nothing and answers false; it does not throw.
    EXPECT_FALSE(own->removeMotion(waveTarget));
    EXPECT_TRUE(own->removeExpression(grin->path()));
    EXPECT_FALSE(settings->hasExpressionProperty(QStringLiteral("sub/grin.exp3.json")));
}

TEST_F(ActionTest, MotionsByIndexAndKeysThatNameNoAction)
{
    // The two ends differ: a negative index throws, while an index one past the last motion just
    // returns false.
    EXPECT_THROW(model->startMotion(-1), std::logic_error);
    EXPECT_FALSE(model->startMotion(model->motionCount()));
    EXPECT_TRUE(model->startMotion(1));
    EXPECT_TRUE(model->motion(1)->running());
    EXPECT_TRUE(model->stopMotion(1));
    EXPECT_FALSE(model->motion(1)->running());
    EXPECT_EQ(model->clearMotionAct(), action<Vevo::ClearMotionAction>());
    EXPECT_NE(model->stopMotionAct(), nullptr);
    EXPECT_NE(model->clearExpressionAct(), nullptr);

    LogCapture log;
    // A proper key that no action uses is an ordinary case and logs nothing.
    model->triggerActions(QKeyCombination(Qt::ControlModifier, Qt::Key_Q));
    EXPECT_TRUE(log.all().isEmpty());
    // Unbound actions read as this very key, so matching on it would fire them all; it is turned
    // away with a warning.
    model->triggerActions(noKey);
    EXPECT_TRUE(log.hasWarning(QStringLiteral("trigger action with unknown key!")));

    // Held keys of the phone: activation follows the toggle rules of each action.
    model->expression(0)->setHotkeyToggle(false);
    model->expression(0)->hotkey()->setKeyCombination(ctrlK);
    // Stands for the key going down and deactivateActions() for its release: with the toggle off,
    // the expression is on just in between.
    model->activateActions(ctrlK);
    EXPECT_TRUE(model->expression(0)->active());
    model->deactivateActions(ctrlK);
    EXPECT_FALSE(model->expression(0)->active());

    // A model with nothing loaded still has a text to show, while the loaded one follows the name
    // in its document.
    Vevo::Model bare(nullptr, false, nullptr);
    EXPECT_EQ(bare.displayName(), QStringLiteral("No Name"));
    document->setModelName(QStringLiteral("Rin"));
    EXPECT_EQ(model->displayName(), QStringLiteral("Rin"));
}

TEST_F(ActionTest, GeneralShortcutsAreBoundBothWaysToTheSettings)
{
    settings->load();
    // Several combinations in a stored text: the first counts, the text stays as stored.
    settings->setOpenSceneWindowKey(QStringLiteral("Ctrl+1, Ctrl+2"));
    Vevo::GeneralActions general(settings, hotkeys, owner.get());
    EXPECT_EQ(general.openSceneWindow->hotkey()->keyCombination(),
              QKeyCombination(Qt::ControlModifier, Qt::Key_1));
    // Building the actions must not write the parsed "Ctrl+1" back, or the second combination
    // would be lost from the settings.
    EXPECT_EQ(settings->openSceneWindowKey(), QStringLiteral("Ctrl+1, Ctrl+2"));
    // Clears the row again, since the loop below expects openSceneWindow, the last entry, to have
    // no key.
    settings->setOpenSceneWindowKey(QString());
    const QList<QPointer<Vevo::HotkeyAction>> all = {
        general.screenshot,          general.record,
        general.resetModel,          general.resetScene,
        general.selectNextModel,     general.selectNextSceneObject,
        general.maximizeWindow,      general.resetFace,
        general.resetLeftHand,       general.resetRightHand,
        general.resetBothHand,       general.openModelWindow,
        general.openCameraWindow,    general.openBackgroundWindow,
        general.openEffectWindow,    general.openCollabWindow,
        general.openItemWindow,      general.openSceneObjWindow,
        general.openMotionExpWindow, general.openParameterWindow,
        general.openAccountWindow,   general.openOptionWindow,
        general.openPluginWindow,    general.openScriptWindow,
        general.openVantorWindow,    general.openSceneWindow,
    };
    // The numbers are positions in the list above: 2 is resetModel and 6 is maximizeWindow.
    // Whoever reorders that list has to renumber here. Positions not named are expected to be
    // unbound.
    const QMap<int, QKeyCombination> defaults = {
        {2, QKeyCombination(Qt::Key_Escape)},
        {3, QKeyCombination(Qt::ShiftModifier, Qt::Key_Escape)},
        {4, QKeyCombination(Qt::Key_Tab)},
        {5, QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab)},
        {6, QKeyCombination(Qt::ControlModifier | Qt::MetaModifier, Qt::Key_F)},
    };
    for (int i = 0; i < all.size(); ++i)
    {
        ASSERT_FALSE(all[i].isNull()) << i;
        // Owned by general, so the actions go when it goes.
        EXPECT_EQ(all[i]->parent(), &general);
        EXPECT_EQ(all[i]->hotkey()->keyCombination(), defaults.value(i, QKeyCombination(Qt::Key_unknown)))
            << i;
    }

    // From the trigger side into the settings; a cleared row stores the empty text.
    general.screenshot->hotkey()->setKeyCombination(QKeyCombination(Qt::ControlModifier, Qt::Key_P));
    EXPECT_EQ(settings->screenshotKey(), QStringLiteral("Ctrl+P"));
    // This row has Escape as its default, so the empty text has to count as a choice of its own
    // and must not bring the default back.
    general.resetModel->hotkey()->setKeyCombinationString(QString());
    EXPECT_EQ(settings->resetModelKey(), QString());
    EXPECT_EQ(general.resetModel->hotkey()->keyCombination(), noKey);

    // From the settings side onto the trigger.
    settings->setOpenSceneWindowKey(QStringLiteral("Alt+S"));
    EXPECT_EQ(general.openSceneWindow->hotkey()->keyCombination(),
              QKeyCombination(Qt::AltModifier, Qt::Key_S));
    // Text that gives no key combination leaves the row unbound.
    settings->setRecordKey(QStringLiteral("not a key at all"));
    EXPECT_EQ(general.record->hotkey()->keyCombination(), noKey);

    // The settings file holds the rows written from the trigger side.
    settings->save();
    QSettings ini(Vevo::Settings::path(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Shortcut"));
    EXPECT_EQ(ini.value(QStringLiteral("screenshotKey")).toString(), QStringLiteral("Ctrl+P"));
    // The fallback "absent" tells a missing entry from an empty one: the cleared row must be in
    // the file as empty text.
    EXPECT_EQ(ini.value(QStringLiteral("resetModelKey"), QStringLiteral("absent")).toString(), QString());
    ini.endGroup();

    // The same combination on two rows marks both duplicate.
    general.openItemWindow->hotkey()->setKeyCombination(QKeyCombination(Qt::ControlModifier, Qt::Key_P));
    EXPECT_TRUE(general.openItemWindow->hotkey()->isDuplicate());
    EXPECT_TRUE(general.screenshot->hotkey()->isDuplicate());
}

} // namespace
} // namespace scenetest
