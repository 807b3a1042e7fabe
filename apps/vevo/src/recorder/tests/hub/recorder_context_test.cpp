// The recorder context inside a real hub with the sample character: the scene's current model is
// selected at construction, the settings clamp and refit, the sampler keeps the ends of each run
// of equal values, and start, stop and model selection announce their steps in order.
#include "recorder_fixture.hpp"

#include "settings/settings.hpp"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>

#include <cmath>
#include <limits>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using std::chrono::milliseconds;
using Testing::RecorderTest;
using vevo::testsupport::LogCapture;

// Upper bound in milliseconds for the waits on the event loop. A wait returns as soon as its
// condition holds, so the size only matters when a test is failing.
constexpr int Patience = 30000;

// Flattens a curve into pairs of milliseconds and value, so that a whole curve compares with a
// literal list in one expectation. The pointer is dereferenced unchecked, while the fixture's
// curve() returns null for an id without a curve, so ask only for parameters that were sampled.
std::vector<std::pair<qint64, float>> pointsOf(const Qml::Curve* curve)
{
    std::vector<std::pair<qint64, float>> points;
    for (const Qml::Point& p : curve->points)
        points.emplace_back(p.time.count(), p.value);
    return points;
}

TEST_F(RecorderTest, TheScenesCurrentModelIsSelectedAtConstruction)
{
    EXPECT_EQ(context->selectedModelId(), static_cast<int>(model->id().toInt()));
    const Qml::Data* data = context->data();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->parameters.size(), model->parameterCount());
    for (int i = 0; i < model->parameterCount(); ++i)
    {
        const Framework::Parameter* source = model->parameter(i);
        const Qml::Parameter& copied = data->parameters[i];
        EXPECT_EQ(copied.id, source->id());
        EXPECT_EQ(copied.name, source->name());
        EXPECT_EQ(copied.min, source->min());
        EXPECT_EQ(copied.max, source->max());
        EXPECT_EQ(copied.defaultValue, source->defaultValue());
        EXPECT_EQ(copied.isPhysicsOutput, source->isPhysicsOutput());
        // The fallback of -1 keeps a missing id from passing as index 0, which a plain lookup
        // would return for the first parameter.
        EXPECT_EQ(data->parameterIndex.value(source->id(), -1), i);
    }
    EXPECT_TRUE(data->curves.isEmpty());
    EXPECT_TRUE(data->bezierCurves.isEmpty());
    EXPECT_FALSE(context->hasData());
    EXPECT_FALSE(context->recording());

    Qml::ModelList* models = context->modelList();
    ASSERT_EQ(models->rowCount(), 1);
    // 256 is Qt::UserRole, the first number Qt leaves to applications. QML delegates reach the
    // values by these names, so renaming a role breaks them without a compile error.
    EXPECT_EQ(models->roleNames(), (QHash<int, QByteArray>{{256, "name"}, {257, "modelId"}}));
    EXPECT_EQ(models->data(models->index(0), 256).toString(), model->name());
    const QVariant id = models->data(models->index(0), 257);
    // The stored type is checked by itself because toULongLong() would also convert an int or a
    // string and hide a change of type.
    EXPECT_EQ(id.typeId(), QMetaType::ULongLong);
    EXPECT_EQ(id.toULongLong(), model->id().toInt());
    EXPECT_FALSE(models->data(models->index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(models->data(models->index(1), 256).isValid());

    // A scene without models selects nothing; an invalid scene id lists the current scene.
    Scene* empty = hub->addScene();
    Qml::MotionRecorderContext nothing(hub.get(), empty->id(), nullptr);
    EXPECT_EQ(nothing.selectedModelId(), -1);
    EXPECT_EQ(nothing.data(), nullptr);
    EXPECT_EQ(nothing.modelList()->rowCount(), 0);
    // Makes the fixture's scene current explicitly, so the next check doesn't depend on what
    // adding the empty scene did to the current one.
    hub->setCurrentSceneId(scene->id());
    Qml::MotionRecorderContext current(hub.get(), Framework::SceneId(), nullptr);
    EXPECT_EQ(current.modelList()->rowCount(), 1);
    // Listing and selecting are separate here: with an invalid scene id the model appears in the
    // list, yet the selection stays at -1, the value for no model.
    EXPECT_EQ(current.selectedModelId(), -1);
}

TEST_F(RecorderTest, SettingsClampAndTheRefitIsInPlaceBeforeTheSmoothingIsAnnounced)
{
    // A short recording of a moving parameter, fitted at the default 0.5.
    Framework::Parameter* angle = parameter("ParamAngleX");
    context->start();
    // Forty frames of 16 ms give samples from 16 to 640 ms. The sine repeats about every 15.7
    // frames, so the curve swings through some two and a half periods, too much for a single
    // segment at the default smoothing.
    for (int i = 0; i < 40; ++i)
    {
        angle->setValue(20.0f * std::sin(static_cast<float>(i) * 0.4f));
        frame();
    }
    context->stop();
    const int row = context->data()->parameterIndex.value("ParamAngleX");
    // Looks the fit up anew at each call, so it reports the curves as they are at that moment. For
    // a row outside the list, value() gives a default curve instead of failing.
    const auto segments = [&] { return context->data()->bezierCurves.value(row).segments.size(); };
    EXPECT_GT(segments(), 1);

    QList<std::pair<float, qsizetype>> announced;
    // The lambda runs inside setSmoothing(), while the signal is being emitted, and so records the
    // segment count a listener would see. If the refit came after the signal, the first entry
    // would carry the old count, which is above 1.
    QObject::connect(context.get(), &Qml::MotionRecorderContext::smoothingChanged,
                     [&](float s) {
                         announced.append({s, segments()});
                     });
    const struct
    {
        float given;
        float stored;
    } cases[] = {{1.7f, 1.0f},
                 {1.0f, 1.0f},
                 {-0.2f, 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 1.0f},
                 {0.0f, 0.0f}};
    // Five calls give four announcements, starting from 0.5: 1.7 is stored as 1, the second 1
    // changes nothing, -0.2 is stored as 0, NaN as 1, and the last 0 is a change again.
    for (const auto& c : cases)
    {
        context->setSmoothing(c.given);
        EXPECT_EQ(context->smoothing(), c.stored) << c.given;
    }
    // Smoothing 1 leaves the two ends, one segment; 0 makes no fit and keeps the last one.
    EXPECT_EQ(announced, (QList<std::pair<float, qsizetype>>{{1.0f, 1}, {0.0f, 1}, {1.0f, 1}, {0.0f, 1}}));
    // The finer fit comes back without a new recording, so the refits work from the kept samples
    // and not from the previous fit.
    context->setSmoothing(0.5f);
    EXPECT_GT(segments(), 1);

    QSignalSpy bezier(context.get(), &Qml::MotionRecorderContext::useBezierCurvesChanged);
    QSignalSpy physics(context.get(), &Qml::MotionRecorderContext::exportPhysicsParametersChanged);
    EXPECT_TRUE(context->useBezierCurves());
    EXPECT_TRUE(context->exportPhysicsParameters());
    // Both settings start out true, so of these four values only the first false and the last true
    // are changes. That makes two signals each and leaves both settings as they were.
    for (bool on : {true, false, false, true})
    {
        context->setUseBezierCurves(on);
        context->setExportPhysicsParameters(on);
    }
    EXPECT_EQ(bezier.count(), 2);
    EXPECT_EQ(physics.count(), 2);

    QSignalSpy fps(context.get(), &Qml::MotionRecorderContext::animationFpsChanged);
    // Picks a rate that differs from the current one whatever the settings hold, so that the call
    // is a real change.
    const int other = hub->settings()->animationFps() == 30 ? 60 : 30;
    hub->settings()->setAnimationFps(other);
    EXPECT_EQ(fps.count(), 1);
    EXPECT_EQ(context->animationFps(), other);
}

TEST_F(RecorderTest, TheSamplerKeepsTheEndsOfEachRunOfEqualValues)
{
    Framework::Parameter* angle = parameter("ParamAngleX");
    Framework::Parameter* held = parameter("ParamAngleY");
    held->setValue(3.0f);
    QSignalSpy hasData(context.get(), &Qml::MotionRecorderContext::hasDataChanged);
    context->start();
    EXPECT_EQ(hasData.count(), 0);

    // Every parameter is sampled on the first frame, which brings the data.
    angle->setValue(1.0f);
    frame();
    EXPECT_EQ(context->data()->curves.size(), context->data()->parameters.size());
    for (const Qml::Curve& c : context->data()->curves)
        EXPECT_EQ(c.points.size(), 1) << qPrintable(c.id);
    ASSERT_EQ(hasData.count(), 1);
    // takeFirst() also empties the spy, so the count of 0 further down means that later frames
    // announce no data again.
    EXPECT_TRUE(hasData.takeFirst().at(0).toBool());

    for (float v : {1.0f, 1.0f, 2.0f, 2.0f, 2.0f})
    {
        angle->setValue(v);
        frame();
    }
    // The six frames fall at 16, 32, 48, 64, 80 and 96 ms with the values 1, 1, 1, 2, 2, 2. The
    // inner samples at 32 and 80 are dropped. The one at 48 has to stay: without it a line from 16
    // to 64 would turn the step into a slow ramp.
    EXPECT_EQ(pointsOf(curve("ParamAngleX")),
              (std::vector<std::pair<qint64, float>>{{16, 1.0f}, {48, 1.0f}, {64, 2.0f}, {96, 2.0f}}));
    EXPECT_EQ(pointsOf(curve("ParamAngleY")),
              (std::vector<std::pair<qint64, float>>{{16, 3.0f}, {96, 3.0f}}));
    EXPECT_EQ(hasData.count(), 0);

    // Frames while the model is not found are skipped; the recording goes on.
    context->stop();
    EXPECT_FALSE(context->recording());
    const qsizetype before = curve("ParamAngleX")->points.size();
    frame();
    EXPECT_EQ(curve("ParamAngleX")->points.size(), before);
}

TEST_F(RecorderTest, StartAndStopAnnounceTheirStepsInOrder)
{
    // The three signals write into one list, because separate spies would show how often each was
    // sent but not their order among each other.
    QStringList events;
    QObject::connect(context.get(), &Qml::MotionRecorderContext::recordingChanged,
                     [&](bool on) { events << QStringLiteral("recording %1").arg(on); });
    QObject::connect(context.get(), &Qml::MotionRecorderContext::hasDataChanged,
                     [&](bool on) { events << QStringLiteral("data %1").arg(on); });
    QObject::connect(context.get(), &Qml::MotionRecorderContext::recordingElapsedTimeMsChanged,
                     [&](int ms) { events << QStringLiteral("elapsed %1").arg(ms); });

    // Stopping while nothing is being recorded must stay silent.
    context->stop();
    EXPECT_TRUE(events.isEmpty());

    context->start();
    EXPECT_EQ(events, (QStringList{"recording 1", "elapsed 0"}));
    frame();
    frame();
    events.clear();

    // A restart discards the samples.
    context->start();
    // Starting during a recording first ends it, which announces its data, and only then begins
    // the new one. The old samples are reported gone last, after the elapsed time is back at 0.
    EXPECT_EQ(events, (QStringList{"recording 0", "data 1", "recording 1", "elapsed 0", "data 0"}));
    EXPECT_TRUE(context->data()->curves.isEmpty());

    // Stopping with smoothing 0 makes no fit: the last one stays.
    frame();
    frame();
    frame();
    context->stop();
    // A copy of the list, so it keeps the first fit for comparison whatever the next recording
    // does to the context's own data.
    const QList<Qml::BezierCurve> fitted = context->data()->bezierCurves;
    ASSERT_EQ(fitted.size(), context->data()->parameters.size());
    context->setSmoothing(0.0f);
    context->start();
    // A single frame is enough: a fit of one point per curve would have no segments, so a fit made
    // by mistake would show in the counts below.
    frame();
    context->stop();
    EXPECT_EQ(context->data()->bezierCurves.size(), fitted.size());
    EXPECT_EQ(context->data()->bezierCurves.front().segments.size(), fitted.front().segments.size());

    // Without a model nothing starts and nothing is announced.
    Scene* empty = hub->addScene();
    Qml::MotionRecorderContext nothing(hub.get(), empty->id(), nullptr);
    QSignalSpy recording(&nothing, &Qml::MotionRecorderContext::recordingChanged);
    LogCapture log;
    nothing.start();
    EXPECT_FALSE(nothing.recording());
    EXPECT_EQ(recording.count(), 0);
    EXPECT_TRUE(log.contains(QtDebugMsg, "No model selected"));
}

TEST_F(RecorderTest, TheElapsedTimeIsShownEveryTenthOfASecondOnlyWhenItChanged)
{
    QSignalSpy elapsed(context.get(), &Qml::MotionRecorderContext::recordingElapsedTimeMsChanged);
    context->start();
    // The start itself announces 0 ms, so the counts below begin at 1.
    ASSERT_EQ(elapsed.count(), 1);
    // Only the test's clock jumps; the wait below runs in real time until the display's next tick
    // reads it. The reported value is therefore exactly 250, however slow the machine is.
    now += milliseconds(250);
    ASSERT_TRUE(QTest::qWaitFor([&] { return elapsed.count() == 2; }, Patience));
    EXPECT_EQ(elapsed.last().at(0).toInt(), 250);
    EXPECT_EQ(context->recordingElapsedTimeMs(), 250);
    // The clock stands still: the display ticks on without announcing anything.
    QTest::qWait(350);
    EXPECT_EQ(elapsed.count(), 2);
    // One millisecond is enough for a new announcement: the time is checked at intervals but not
    // rounded to them.
    now += milliseconds(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return elapsed.count() == 3; }, Patience));
    EXPECT_EQ(elapsed.last().at(0).toInt(), 251);
    context->stop();
}

TEST_F(RecorderTest, ModelSelectionTable)
{
    const int first = context->selectedModelId();
    QSignalSpy selected(context.get(), &Qml::MotionRecorderContext::selectedModelIdChanged);
    QSignalSpy hasData(context.get(), &Qml::MotionRecorderContext::hasDataChanged);
    LogCapture log;

    // The same model again: an empty recording.
    context->start();
    frame();
    context->stop();
    // Drops the announcement the recorded frame caused, so the next one counted comes from
    // selectModel().
    hasData.clear();
    context->selectModel(first);
    // Selecting the model that is already selected is still announced, as it discards the
    // recording.
    EXPECT_EQ(selected.count(), 1);
    ASSERT_EQ(hasData.count(), 1);
    EXPECT_FALSE(hasData.first().at(0).toBool());
    EXPECT_TRUE(context->data()->curves.isEmpty());
    EXPECT_TRUE(context->data()->bezierCurves.isEmpty());

    // A missing model, or any while recording, is refused and keeps the recording.
    context->selectModel(19999);
    EXPECT_TRUE(log.contains(QtDebugMsg, "Model not found: 19999"));
    context->start();
    frame();
    const Scene::ModelResult added = scene->addModel(Testing::sampleUrl());
    ASSERT_TRUE(added.has_value());
    Model* second = added.value();
    EXPECT_EQ(context->modelList()->rowCount(), 2);
    context->selectModel(static_cast<int>(second->id().toInt()));
    EXPECT_TRUE(log.contains(QtDebugMsg, "Cannot change model while recording"));
    // Still the one announcement from above: neither refused selection sent a signal.
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(context->selectedModelId(), first);
    EXPECT_TRUE(context->recording());
    EXPECT_TRUE(context->hasData());

    // Removing the recorded model stops the recording and selects the scene's current model.
    scene->setCurrentModel(second);
    ASSERT_TRUE(scene->removeModel(model));
    // The fixture's parameter() goes through this pointer, so it must not be called from here on.
    model = nullptr;
    EXPECT_FALSE(context->recording());
    EXPECT_EQ(context->selectedModelId(), static_cast<int>(second->id().toInt()));
    EXPECT_EQ(context->modelList()->rowCount(), 1);
    frame();
    EXPECT_FALSE(context->hasData());
}

TEST_F(RecorderTest, TheGraphGettersAnswerBadRowsWithAnEmptyListAndOneDebugLine)
{
    for (bool physics : {true, false})
    {
        context->setExportPhysicsParameters(physics);
        for (int row : {-1, 1000000})
        {
            // A fresh capture for each row, so that exactly one line per getter can be expected.
            LogCapture log;
            EXPECT_TRUE(context->getParameterDataOriginal(row).isEmpty());
            EXPECT_TRUE(context->getParameterDataBezier(row).isEmpty());
            const QStringList lines = log.lines(QtDebugMsg);
            ASSERT_EQ(lines.size(), 2) << row;
            EXPECT_TRUE(lines[0].startsWith("getParameterDataOriginal: invalid")) << qPrintable(lines[0]);
            EXPECT_TRUE(lines[1].startsWith("getParameterDataBezier: invalid")) << qPrintable(lines[1]);
        }
    }
    context->setExportPhysicsParameters(true);
    // A valid row this time, but nothing has been recorded yet: the getters then give another
    // message than for a bad row.
    const int row = context->data()->parameterIndex.value("ParamAngleX");
    {
        LogCapture log;
        EXPECT_TRUE(context->getParameterDataOriginal(row).isEmpty());
        EXPECT_TRUE(context->getParameterDataBezier(row).isEmpty());
        EXPECT_EQ(
            log.lines(QtDebugMsg),
            (QStringList{
                QStringLiteral("getParameterDataOriginal: no curve or points for parameter %1").arg(row),
                "getParameterDataBezier: no bezier curves"}));
    }

    // One frame: one point per curve, so the fit has no segments and says nothing of it.
    context->start();
    parameter("ParamAngleX")->setValue(4.0f);
    frame();
    context->stop();
    {
        LogCapture log;
        const QVariantList points = context->getParameterDataOriginal(row);
        ASSERT_EQ(points.size(), 1);
        const QVariantMap point = points.first().toMap();
        EXPECT_EQ(point.value("time").typeId(), QMetaType::LongLong);
        EXPECT_EQ(point.value("time").toLongLong(), 16);
        EXPECT_EQ(point.value("value").typeId(), QMetaType::Float);
        EXPECT_EQ(point.value("value").toFloat(), 4.0f);
        EXPECT_TRUE(context->getParameterDataBezier(row).isEmpty());
        // Curves without segments are a normal result and stay silent, unlike the missing curves
        // above, which are logged.
        EXPECT_TRUE(log.lines(QtDebugMsg).isEmpty());
    }

    parameter("ParamAngleX")->setValue(-4.0f);
    // This frame comes before the start and isn't recorded. It moves the clock on, yet the first
    // sample below is again at 16 ms, since times count from the start of the recording.
    frame();
    context->start();
    frame();
    parameter("ParamAngleX")->setValue(8.0f);
    // The second sample falls at 16 + 300 = 316 ms. Two points give exactly one segment, from -4
    // at 16 ms to 8 at 316 ms.
    frame(milliseconds(300));
    context->stop();
    const QVariantList segments = context->getParameterDataBezier(row);
    ASSERT_EQ(segments.size(), 1);
    const QVariantMap segment = segments.first().toMap();
    // QVariantMap keeps its keys sorted, so the expected names are in alphabetical order.
    EXPECT_EQ(segment.keys(), (QStringList{"controlTime1", "controlTime2", "controlValue1", "controlValue2",
                                           "endTime", "endValue", "startTime", "startValue"}));
    EXPECT_EQ(segment.value("startTime").toFloat(), 16.0f);
    EXPECT_EQ(segment.value("startValue").toFloat(), -4.0f);
    // The first control point lies a third of the way along the segment: 16 + (316 - 16) / 3 =
    // 116.
    EXPECT_EQ(segment.value("controlTime1").toFloat(), 116.0f);
    EXPECT_EQ(segment.value("endTime").toFloat(), 316.0f);
    EXPECT_EQ(segment.value("endValue").toFloat(), 8.0f);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
