// The live model's frame on fixed clocks: the order in which tracked, plug-in, script and
// temporary values reach the parameters, their 500 ms lifetime, the row refresh, a peer's
// received values, and the registry of rows and pushed samples.

#include "scene_fixture.hpp"

#include "scene/clear_actions.hpp"
#include "scene/model_load_profiler.hpp"
#include "scene/parameter_rows.hpp"
#include "scene/trigger.hpp"

#include <framework/model/motion.hpp>
#include <framework/model/parameter.hpp>
#include <framework/model/part.hpp>
#include <framework/model/physics.hpp>
#include <framework/pipeline/parameter_settings.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/tracking_clock.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_parameter.hpp>
#include <framework/script/script_shared_data.hpp>
#include <framework/script/script_vevo_parameter_values.hpp>

#include <QSignalSpy>

#include <algorithm>

namespace scenetest
{
namespace
{

using namespace std::chrono_literals;
using Vevo::ControlParameter;
using Vevo::Model;

// One steady and one wall clock that the test moves; the value buffers read the wall clock.
class FrameClock
{
public:
    explicit FrameClock(Model* model) : model(model) {}

    // Both clocks move before the update, so a value pushed just before a call is already one step
    // old (33 ms by default) when the model looks at it. The age sums in the tests below count
    // from there.
    void frame(std::chrono::milliseconds step = 33ms)
    {
        steady += step;
        wall.advance(step);
        model->update(steady, wall.time());
    }

    // Borrowed, not owned: frame() must not be called once the model has been removed.
    Model* model;
    std::chrono::steady_clock::time_point steady{std::chrono::seconds(100)};
    Framework::ManualTrackingClock wall{qint64(1'700'000'000'000)};
};

// Adds the connection, or replaces the one its control has.
void putConnection(Framework::VevoSettings* document,
                   const Framework::VevoSettings::TrackingConnection& connection)
{
    // Connections are told apart by control id, so a control that already has one gets it replaced
    // instead of a second one beside it.
    if (document->trackingConnection(connection.controlId))
        document->setTrackingConnection(connection);
    else
        document->addTrackingConnection(connection);
}

// Adds to the sample model the one parameter that most tests compare against, found through the
// model's own mapping so that no parameter id is written into the tests.
class ModelFrameTest : public SampleModelTest
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base only returns from the base's SetUp. Without the check after
        // this call the loop would go on with a model that may not have loaded.
        SampleModelTest::SetUp();
        if (HasFatalFailure())
            return;
        // The parameter the default mapping drives from the head's pitch.
        for (const auto& c : model->vevoSettings()->data()->parameter->trackingConnections)
        {
            // The loop does not stop at a match, so with several connections from this source the
            // last one counts. A control id that is not a model parameter leaves null, which the
            // assertion after the loop reports.
            if (c.sourceId == QLatin1String("Pitch"))
                pitchParameter = model->parameter(c.controlId);
        }
        ASSERT_NE(pitchParameter, nullptr);
    }

    // Belongs to the model and is valid only as long as the model is.
    Framework::Parameter* pitchParameter = nullptr;
};

// All cases run on one model in sequence. Each ends with its pushed values lapsed and the
// parameter back at its mapped value, so the next case starts from the same state.
TEST_F(ModelFrameTest, DirectValuesOverrideTheMappingInTheirOrderAndLapseAfter500Ms)
{
    FrameClock clock(model);
    // Lets the mapping settle before its result is read as the value to fall back to. No tracking
    // is pushed in this test, so that result stays the same throughout.
    for (int i = 0; i < 10; ++i)
        clock.frame();
    const QString id = pitchParameter->id();
    const float mapped = pitchParameter->baseValue();
    const float range = pitchParameter->max() - pitchParameter->min();
    // Three clearly different shares of the range, so the result shows which source won. With a
    // range of -30 to 30 they would be -24, -6 and 18.
    const float plugin = pitchParameter->min() + 0.1f * range;
    const float script = pitchParameter->min() + 0.4f * range;
    const float temporary = pitchParameter->min() + 0.8f * range;

    // The flags say which sources are pushed in a case; expected is the one that must win.
    struct Case
    {
        const char* name;
        bool plugin, script, temporary;
        float expected;
    };
    const Case cases[] = {
        {"plug-in alone", true, false, false, plugin},
        {"script over plug-in", true, true, false, script},
        {"temporary over plug-in", true, false, true, temporary},
        {"temporary over script", false, true, true, temporary},
    };
    // A script sets the value through the parameter's binding; it counts while scripting is on.
    Framework::ScriptParameter* scripted = nullptr;
    // The script's binding carries the parameter's id as its object name, which is the only link
    // used here between the two.
    for (Framework::ScriptParameter* parameter : model->scriptComponent().scriptModel->parameters())
    {
        if (parameter->objectName() == id)
            scripted = parameter;
    }
    ASSERT_NE(scripted, nullptr);
    // A reference to one flag shared by the whole process. Every case switches it off again after
    // its first frame, so it is off when the test ends.
    bool& scripting = Framework::Script::Private::SharedData::enabled;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        scripting = c.script;
        if (c.script)
            scripted->setValue(script);
        if (c.plugin)
            model->setPluginControlValues({{id, plugin}});
        if (c.temporary)
            model->setTemporaryControlParameterValue(id, temporary);
        clock.frame();
        EXPECT_FLOAT_EQ(pitchParameter->baseValue(), c.expected);
        // Held without being pushed again, until 500 ms after the push.
        scripting = false;
        // The pushes are now 33 + 400 = 433 ms old, still inside the 500 ms.
        clock.frame(400ms);
        // Cases with a script are left out, because scripting has just been switched off and the
        // script's value no longer counts.
        if (!c.script)
            EXPECT_FLOAT_EQ(pitchParameter->baseValue(), c.expected);
        // 433 + 200 = 633 ms: past the lifetime, so the mapping drives the parameter again.
        clock.frame(200ms);
        EXPECT_FLOAT_EQ(pitchParameter->baseValue(), mapped);
    }
}

TEST_F(ModelFrameTest, PluginSourceValuesAndScriptEditsJoinTheTrackedValues)
{
    FrameClock clock(model);
    const QString pitch = QStringLiteral("Pitch");
    const auto tracked = [&]
    {
        // The tracker keeps sending -10 in every frame, also while a script or plug-in value
        // covers it. A return to -10 therefore means that the cover is gone, not that tracking has
        // resumed.
        model->pushTrackingValues(QStringLiteral("Face0"), Framework::SourceParameters{{pitch, -10.0f}});
        clock.frame();
        return model->sourceValues().value(pitch);
    };
    // Repeated pushes bring the tracked value close to -10. It need not be hit exactly, hence the
    // tolerance of 0.5, while script and plug-in values are compared as exact floats.
    for (int i = 0; i < 20; ++i)
        tracked();
    EXPECT_NEAR(tracked(), -10.0f, 0.5f);

    // A script edit counts for its frame only; scripts still see the tracked value.
    Framework::ScriptVevoParameterValues* live = model->scriptComponent().scriptModel->vevoParameters();
    // The edit is made between frames and taken up by the next one. That frame yields 20, the
    // script side reads about -10 again straight after it, and the frame after that is back to
    // tracking.
    live->setValue(pitch, 20.0f);
    EXPECT_FLOAT_EQ(tracked(), 20.0f);
    EXPECT_NEAR(live->value(pitch), -10.0f, 0.5f);
    EXPECT_NEAR(tracked(), -10.0f, 0.5f);

    // A plug-in's source value wins over the tracking for 500 ms.
    model->setPluginSourceValues({{pitch, 15.0f}});
    // First frame after the push, at 33 ms. The 12 frames that follow and the next check make 14
    // frames, or 462 ms, so 15 still holds there.
    EXPECT_FLOAT_EQ(tracked(), 15.0f);
    for (int i = 0; i < 12; ++i)
        tracked();
    EXPECT_FLOAT_EQ(tracked(), 15.0f);
    // Four more frames and the final check make 19 in all, 627 ms after the push, so the tracked
    // value is back.
    for (int i = 0; i < 4; ++i)
        tracked();
    EXPECT_NEAR(tracked(), -10.0f, 0.5f);
}

TEST_F(ModelFrameTest, APlugInsOverwritingValuesLapseAndGiveBackWhatLayBeneath)
{
    FrameClock clock(model);
    const QString yaw = QStringLiteral("Yaw");
    const QString pitch = QStringLiteral("Pitch");
    const QString own = QStringLiteral("OnlyThePlugInSendsThis");
    // One frame has to run first, so that the yaw read next is the value the model itself gives
    // without a tracker.
    clock.frame();
    const float yawBefore = model->sourceValues().value(yaw);
    ASSERT_FALSE(model->sourceValues().contains(own));
    Framework::ScriptVevoParameterValues* live = model->scriptComponent().scriptModel->vevoParameters();

    // No tracker gives the yaw; a tracker gives the pitch all along.
    const auto frame = [&]
    {
        model->pushTrackingValues(QStringLiteral("Face0"), Framework::SourceParameters{{pitch, -10.0f}});
        clock.frame();
    };
    for (int i = 0; i < 20; ++i)
        frame();
    // Three situations in one push: a source with a value but no tracker, a source that is tracked
    // all along, and a source the model did not have before.
    model->setPluginSourceValues({{yaw, 12.5f}, {pitch, 15.0f}, {own, 3.0f}});
    frame();
    EXPECT_FLOAT_EQ(model->sourceValues().value(yaw), 12.5f);
    EXPECT_FLOAT_EQ(model->sourceValues().value(pitch), 15.0f);
    EXPECT_FLOAT_EQ(model->sourceValues().value(own), 3.0f);
    // Scripts see a plug-in's source value too, unlike a script's own edit, which is not visible
    // to them after its frame.
    EXPECT_FLOAT_EQ(live->value(yaw), 12.5f);

    // A second later, nothing sent again: the plug-in's values act no more.
    for (int i = 0; i < 30; ++i)
        frame();
    // The push is 31 frames old, 1023 ms. The untracked yaw must return to exactly its earlier
    // value and not stay at the last one the plug-in sent.
    EXPECT_FLOAT_EQ(model->sourceValues().value(yaw), yawBefore);
    EXPECT_NEAR(model->sourceValues().value(pitch), -10.0f, 0.5f);
    // A source that only the plug-in sent disappears from the values altogether; it does not stay
    // behind as zero.
    EXPECT_FALSE(model->sourceValues().contains(own));
    EXPECT_FLOAT_EQ(live->value(yaw), yawBefore);

    // Sent again within each 500 ms, they hold.
    for (int i = 0; i < 40; ++i)
    {
        // A push every 10 frames means that no value gets older than 330 ms, so it holds over all
        // 40 frames, 1320 ms in total.
        if (i % 10 == 0)
            model->setPluginSourceValues({{own, 4.0f}});
        frame();
        ASSERT_FLOAT_EQ(model->sourceValues().value(own), 4.0f) << i;
    }
}

TEST_F(ModelFrameTest, FirstFrameHasNoStepAndTheWindDecaysByTheSetShare)
{
    Framework::Physics* physics = model->physics();
    ASSERT_NE(physics, nullptr);
    FrameClock clock(model);
    physics->setWind(QVector2D(1.0f, 0.0f));
    // With no earlier update there is no time step, so the wind keeps its full strength.
    clock.frame();
    EXPECT_FLOAT_EQ(physics->wind().x(), 1.0f);
    clock.frame();
    // Each later frame leaves the wind times one minus the decay share: 1.0 * (1 - 0.1) = 0.9 with
    // the share set at this point.
    EXPECT_FLOAT_EQ(physics->wind().x(), 0.9f);
    // The share is static and so common to every model in the process. It is put back below, and
    // the checks in between are EXPECTs, which do not return early and skip that.
    const float decay = Model::devPhysicsWindDecay;
    Model::devPhysicsWindDecay = 0.0f;
    clock.frame();
    // A share of 0 takes nothing away, so 0.9 stays; a share of 1 takes everything in a single
    // frame.
    EXPECT_FLOAT_EQ(physics->wind().x(), 0.9f);
    Model::devPhysicsWindDecay = 1.0f;
    clock.frame();
    EXPECT_FLOAT_EQ(physics->wind().x(), 0.0f);
    Model::devPhysicsWindDecay = decay;

    // After clearLastUpdatedTime the next frame is a first one again.
    physics->setWind(QVector2D(1.0f, 0.0f));
    // Without this call the next frame would be an ordinary step and reduce the new wind before
    // the check.
    model->clearLastUpdatedTime();
    clock.frame();
    EXPECT_FLOAT_EQ(physics->wind().x(), 1.0f);
}

TEST_F(ModelFrameTest, RowsRefreshAtMostEvery33Ms)
{
    Vevo::SourceParameter* row = model->sourceParameter(QStringLiteral("Pitch"));
    ASSERT_NE(row, nullptr);
    ControlParameter* control =
        model->controlParameter(pitchParameter->id(), ControlParameter::ModelParameter);
    ASSERT_NE(control, nullptr);
    // The spies are attached before the first frame because that frame already emits and is
    // counted.
    QSignalSpy source(row, &Vevo::SourceParameter::valueChanged);
    QSignalSpy controlled(control, &ControlParameter::valueChanged);
    FrameClock clock(model);
    clock.frame();
    EXPECT_EQ(source.count(), 1);
    // Only 20 ms since the last refresh, so the rows stay silent although the model itself is
    // updated.
    clock.frame(20ms);
    EXPECT_EQ(source.count(), 1);
    // 20 + 14 = 34 ms since the last refresh, which is enough. The time adds up over skipped
    // frames and does not start again with each one.
    clock.frame(14ms);
    EXPECT_EQ(source.count(), 2);
    EXPECT_EQ(controlled.count(), 2);
    // The signal carries the parameter's final value, not the base value that the other tests
    // read.
    EXPECT_FLOAT_EQ(controlled.last().first().toFloat(), pitchParameter->value());
}

TEST_F(ModelFrameTest, PositionControlsMappedAcrossTheirShareAndDirectAsGiven)
{
    Framework::VevoSettings* document = model->vevoSettings();
    const Framework::SourceAttributes::Attribute mouse =
        Framework::SourceAttributes::attribute(QStringLiteral("MouseX"));
    // The mapping below needs a source with a known min and max, since the control follows the
    // source's place between them.
    ASSERT_TRUE(mouse.normalizable());
    putConnection(document,
                  Framework::VevoSettings::TrackingConnection::create(mouse.id, QStringLiteral("<X>")));

    FrameClock clock(model);
    for (int i = 0; i < 30; ++i)
    {
        // The middle of the source's range has to land on 0, the middle of the position control,
        // whatever the two limits are.
        model->pushTrackingValues(QStringLiteral("Mouse"),
                                  Framework::SourceParameters{{mouse.id, (mouse.min + mouse.max) / 2.0f}});
        clock.frame();
    }
    EXPECT_NEAR(model->positionXParameter(), 0.0f, 1e-3f);
    // A direct value skips that conversion: 0.5 arrives as 0.5 and is not read as a share of the
    // range.
    model->setPluginControlValues({{QStringLiteral("<X>"), 0.5f}});
    clock.frame();
    EXPECT_FLOAT_EQ(model->positionXParameter(), 0.5f);
}

TEST_F(ModelFrameTest, APeersModelTakesReceivedValuesByIndex)
{
    model->setCollaborationModel(4, QMatrix4x4());
    const QList<Framework::Parameter*> parameters = model->parameters();
    const qsizetype count = parameters.size();
    // With a single parameter, a mix-up of indexes could not show.
    ASSERT_GE(count, 2);
    // Two values more than the model has parameters: the surplus is not used.
    std::vector<float> values;
    for (qsizetype i = 0; i < count + 2; ++i)
    {
        // The two surplus entries have no parameter of their own and borrow the first one's range.
        const Framework::Parameter* p = i < count ? parameters[i] : parameters[0];
        // Every index gets its own share, strictly between min and max, so a limit cannot alter
        // it. With 2 parameters the shares are 1/5 and 2/5, then 3/5 and 4/5 for the surplus.
        values.push_back(p->min() + (p->max() - p->min()) * float(i + 1) / float(count + 3));
    }
    FrameClock clock(model);
    model->setDirectTavrinParameterValues(values, clock.wall.time());
    const qsizetype partCount = model->parts().size();
    // Unlike the parameter values, opacities are taken only when there is exactly one for each
    // part.
    model->setDirectTavrinOpacities(std::vector<float>(std::size_t(partCount), 0.25f), clock.wall.time());
    clock.frame();
    for (qsizetype i = 0; i < count; ++i)
        EXPECT_FLOAT_EQ(parameters[i]->baseValue(), values[std::size_t(i)]) << i;
    for (const Framework::Part* part : model->parts())
        EXPECT_FLOAT_EQ(part->overrideOpacity(), 0.25f);
    // An opacity list of another length is passed over.
    model->setDirectTavrinOpacities(std::vector<float>(std::size_t(partCount) + 1, 0.75f), clock.wall.time());
    // The longer list is not used in part either: the parts keep the 0.25 of the earlier list, now
    // 66 ms old.
    clock.frame();
    for (const Framework::Part* part : model->parts())
        EXPECT_FLOAT_EQ(part->overrideOpacity(), 0.25f);
}

TEST_F(ModelFrameTest, PushesKeepOneInputPerKeyAndATwoArgumentPushResetsTheWindow)
{
    Model::TrackingOptions options;
    options.correctionDuration = 50;
    options.weight = 0.5f;
    model->pushTrackingValues(QStringLiteral("Hands1"),
                              Framework::SourceParameters{{QStringLiteral("HandLeftX"), 0.1f}}, options);
    model->pushTrackingValues(QStringLiteral("Hands1"),
                              Framework::SourceParameters{{QStringLiteral("HandRightX"), 0.2f}}, options);
    // A reference to the live inputs, so the checks after later pushes see the new state without
    // fetching it again.
    auto& inputs = model->estimator().inputs;
    // Checked first because operator[] on a map that can be changed would create a missing entry
    // and hide that the push stored nothing.
    ASSERT_TRUE(inputs.contains(QStringLiteral("Hands1")));
    EXPECT_EQ(inputs[QStringLiteral("Hands1")].correctionDurationOverride, std::optional<qint64>(50));
    EXPECT_TRUE(inputs[QStringLiteral("Hands1")].samples.contains(QStringLiteral("HandLeftX")));
    EXPECT_TRUE(inputs[QStringLiteral("Hands1")].samples.contains(QStringLiteral("HandRightX")));
    model->pushTrackingValues(QStringLiteral("Hands1"),
                              Framework::SourceParameters{{QStringLiteral("HandLeftX"), 0.3f}});
    // A push without options clears the override left by earlier ones, so a caller that wants the
    // 50 ms window has to pass it every time.
    EXPECT_FALSE(inputs[QStringLiteral("Hands1")].correctionDurationOverride.has_value());
    // An empty push stores nothing but still sets the window.
    model->pushTrackingValues(QStringLiteral("Mouse"), Framework::SourceParameters(), options);
    EXPECT_EQ(inputs[QStringLiteral("Mouse")].correctionDurationOverride, std::optional<qint64>(50));
    EXPECT_TRUE(inputs[QStringLiteral("Mouse")].samples.isEmpty());
}

TEST_F(ModelFrameTest, RowsAreFoundByIdAndKind)
{
    const QString x = QStringLiteral("<X>");
    // The id exists, but as a transform row: id and kind must both match unless Any is asked for.
    EXPECT_EQ(model->controlParameter(x, ControlParameter::ModelParameter), nullptr);
    ControlParameter* transform = model->controlParameter(x, ControlParameter::Transform);
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(model->controlParameter(x, ControlParameter::Any), transform);
    const QString id = pitchParameter->id();
    ControlParameter* row = model->controlParameter(id, ControlParameter::ModelParameter);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(model->controlParameter(id, ControlParameter::Any), row);
    EXPECT_EQ(model->controlParameter(id, ControlParameter::ParameterType(7)), nullptr);
    EXPECT_TRUE(model->hasVantorParameter(id));
    EXPECT_FALSE(model->hasVantorParameter(x));
    // One row for each model parameter, plus three that are not model parameters, <X> among them.
    EXPECT_EQ(model->controlParameters().size(), model->parameters().size() + 3);

    // Rows made on demand: the first of one id is the one found.
    const QString custom = QStringLiteral("CustomSource");
    EXPECT_EQ(model->sourceParameter(custom), nullptr);
    model->createSourceParameter(custom);
    Vevo::SourceParameter* first = model->sourceParameter(custom);
    // Creating does not look for an existing row. The second call adds another child with the same
    // name, and lookups keep returning the first.
    model->createSourceParameter(custom);
    EXPECT_EQ(model->sourceParameter(custom), first);
    EXPECT_EQ(model->findChildren<Vevo::SourceParameter*>(custom).size(), 2);

    // A connection to a position id without a row is left out of the related rows.
    Framework::VevoSettings* document = model->vevoSettings();
    // This connection is made before the valid one, so the check below also shows that an id
    // without a row does not end the search.
    putConnection(document,
                  Framework::VevoSettings::TrackingConnection::create(custom, QStringLiteral("<W>")));
    putConnection(document, Framework::VevoSettings::TrackingConnection::create(custom, x));
    EXPECT_EQ(model->relatedControlParameters(custom), QList<ControlParameter*>{transform});

    // Every physics row names a physics output.
    const QList<QString> outputs = model->physics()->outputIds();
    for (const ControlParameter* physicsRow : model->physicsControlParameters())
        EXPECT_TRUE(outputs.contains(physicsRow->id())) << physicsRow->id().toStdString();
}

TEST_F(ModelFrameTest, ADocumentLoadReplacesEveryRowAndActionLater)
{
    // Guarded pointers are collected before the load because they turn null when an object is
    // deleted, which lets the test tell a detached row from a deleted one.
    const QList<QPointer<QObject>> before = [this]
    {
        QList<QPointer<QObject>> objects;
        for (QObject* o : model->controlParameters())
            objects << o;
        for (QObject* o : model->findChildren<Vevo::SourceParameter*>())
            objects << o;
        for (QObject* o : model->actions())
            objects << o;
        return objects;
    }();
    ASSERT_FALSE(before.isEmpty());
    QSignalSpy motions(model, &Model::motionCountChanged);
    Framework::VevoSettings* document = model->vevoSettings();
    // Loading the document's own JSON changes no content, yet it still rebuilds the rows and
    // actions.
    document->fromJson(document->toJson());
    EXPECT_EQ(motions.count(), 1);
    for (const QPointer<QObject>& old : before)
    {
        // Right after the load the old objects are still alive but have no parent. They go only
        // when deferred deletes run, so a raw row pointer kept across a load dangles later, not at
        // once.
        ASSERT_FALSE(old.isNull());
        EXPECT_EQ(old->parent(), nullptr);
    }
    EXPECT_EQ(model->controlParameters().size(), model->parameters().size() + 3);
    // One action for each motion and expression, plus the three model-wide ones whose types the
    // next test checks.
    EXPECT_EQ(model->actions().size(), model->motionCount() + model->expressionCount() + 3);
    flushDeletes();
    for (const QPointer<QObject>& old : before)
        EXPECT_TRUE(old.isNull());
}

TEST_F(ModelFrameTest, APeersModelHasRowsAndTheModelWideActionsOnly)
{
    // Makes sure there were motion actions to lose; otherwise the empty list below would prove
    // nothing.
    ASSERT_GT(model->motionActions().size(), 0);
    model->setCollaborationModel(2, QMatrix4x4());
    EXPECT_TRUE(model->motionActions().isEmpty());
    EXPECT_TRUE(model->expressionActions().isEmpty());
    const QList<Vevo::Action*> actions = model->actions();
    // Must be fatal, as the three index accesses that follow rely on it. They also fix the order
    // of the actions.
    ASSERT_EQ(actions.size(), 3);
    EXPECT_NE(qobject_cast<Vevo::ClearMotionAction*>(actions[0]), nullptr);
    EXPECT_NE(qobject_cast<Vevo::StopMotionAction*>(actions[1]), nullptr);
    EXPECT_NE(qobject_cast<Vevo::ClearExpressionAction*>(actions[2]), nullptr);
    EXPECT_FALSE(model->controlParameters().isEmpty());
    EXPECT_NE(model->sourceParameter(QStringLiteral("Pitch")), nullptr);
}

TEST_F(ModelFrameTest, RecordEditsReachTheMotionTheyName)
{
    const QList<Framework::Motion*> motions = model->motions();
    ASSERT_FALSE(motions.isEmpty());
    Framework::Motion* motion = motions.first();
    EXPECT_EQ(motion->eventName(), QStringLiteral("Normal"));
    Framework::VevoSettings* document = model->vevoSettings();
    // Records are keyed by the motion's relative path, and this string alone ties an edit to its
    // motion.
    const QString key = motion->relativePath();
    // The sample may already have a record for this motion, so one is added only if it is absent.
    if (!document->hasMotionProperty(key))
        document->addMotionProperty(key);
    document->setMotionEvent(key, QStringLiteral("Loop"));
    EXPECT_EQ(motion->eventName(), QStringLiteral("Loop"));
    document->setMotionFadeIn(key, 700ms);
    EXPECT_EQ(motion->fadeIn(), std::optional<std::chrono::milliseconds>(700ms));
    // A record of a file the model does not have changes nothing.
    document->addMotionProperty(QStringLiteral("motions/none.motion3.json"));
    document->setMotionEvent(QStringLiteral("motions/none.motion3.json"), QStringLiteral("Idle"));
    EXPECT_EQ(motion->eventName(), QStringLiteral("Loop"));
}

TEST_F(ModelFrameTest, OneProfilerPerLoadNamedByWhatWasLoaded)
{
    // Profilers are children of the model they measured, so the peer loaded below has its own and
    // this count stays per model.
    const auto profilers = model->findChildren<Vevo::ModelLoadSimpleProfiler*>();
    ASSERT_EQ(profilers.size(), 1);
    EXPECT_EQ(profilers.first()->name(), sampleJson());
    // A peer is loaded from zipped bytes and has no file path, so its profiler gets a fixed name.
    const Vevo::Scene::ModelResult peer =
        scene->addCollaborationModel(zipFolder(sampleDir()), 3, QMatrix4x4());
    ASSERT_TRUE(peer.has_value());
    const auto peerProfilers = peer.value()->findChildren<Vevo::ModelLoadSimpleProfiler*>();
    ASSERT_EQ(peerProfilers.size(), 1);
    EXPECT_EQ(peerProfilers.first()->name(), QStringLiteral("bytearray"));
}

// A source trigger made on the model follows each frame's tracking values and dies with the model.
TEST_F(ModelFrameTest, ASourceTriggerOfTheModelFollowsEachFramesValues)
{
    FrameClock clock(model);
    const QString pitch = QStringLiteral("Pitch");
    // The model becomes the trigger's parent and owns it, so the test does not delete it. The
    // guarded pointer shows when it is gone.
    QPointer<Vevo::SourceTrigger> trigger = new Vevo::SourceTrigger(model, {{pitch, 10.0f, 20.0f}});
    EXPECT_EQ(trigger->parent(), model);
    QSignalSpy changes(trigger.data(), &Vevo::Trigger::activeChanged);
    struct Case
    {
        float value;
        bool active;
    };
    // Both limits belong to the range: 20 and 10 are active, 25 is not.
    for (const Case& c : {Case{15.0f, true}, Case{20.0f, true}, Case{25.0f, false}, Case{10.0f, true}})
    {
        // Plug-in source values arrive exactly as sent, so the limits can be tested without
        // tolerance. Each push replaces the one before.
        model->setPluginSourceValues({{pitch, c.value}});
        clock.frame();
        EXPECT_EQ(trigger->active(), c.active) << c.value;
    }
    // The trigger starts inactive: 15 turns it on, 20 changes nothing, 25 turns it off and 10
    // turns it on again, which makes 3 signals for 4 frames.
    EXPECT_EQ(changes.count(), 3);
    ASSERT_TRUE(scene->removeModel(model));
    // The fixture's pointer is cleared so that nothing run after this uses the removed model.
    model = nullptr;
    // Removal leaves the deletion pending; the trigger is gone only after the deferred deletes
    // have run.
    flushDeletes();
    EXPECT_TRUE(trigger.isNull());
}

} // namespace
} // namespace scenetest
