// Export: the motion record's tables for Bezier and linear curves, the number shortening of the
// file text (never inside strings), and end to end a recording saved through the real save
// dialog, read back by the SDK's motion reader and replayed on the model.
#include "recorder_fixture.hpp"

#include "opened_folders.hpp"
#include "recorder/motion_export.hpp"

#include <Id/VantorIdManager.hpp>
#include <Model/VantorModel.hpp>
#include <Motion/VantorMotion.hpp>
#include <Motion/VantorMotionData.hpp>
#include <Motion/VantorMotionManager.hpp>
#include <VantorFramework.hpp>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/save_dialog_answer.hpp>

#include <cmath>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using std::chrono::milliseconds;
using Testing::RecorderTest;
using Vantor::Framework::VantorMotionData;
using Vantor::Framework::VantorMotionSegmentType;
using vevo::testsupport::LogCapture;

constexpr int Patience = 30000;

// Answers the next save dialog with a path typed into its name field, or cancels it.
void answerSaveDialog(const QString& path, bool* answered)
{
    // The full name is needed here: without it, lookup would find this two-argument function first
    // and the call would not compile.
    vevo::testsupport::answerSaveDialog(path, answered, Patience);
}

// The recorded value at t ms, linear between the samples (the curve is sorted).
float recordedAt(const Qml::Curve& curve, double t)
{
    // The curve must hold at least one sample, as front() and back() are read without a check. A
    // time before the first sample gives the first value and one after the last gives the last
    // value.
    const QList<Qml::Point>& p = curve.points;
    if (t <= p.front().time.count())
        return p.front().value;
    for (qsizetype i = 1; i < p.size(); ++i)
    {
        if (t <= p[i].time.count())
        {
            // The divisor cannot be zero: t is past sample i - 1 and not past sample i, so their
            // times differ even if the curve repeats a time elsewhere. With samples 0 at 16 ms and
            // 0.5 at 32 ms, t = 20 gives u = 4 / 16 = 0.25 and the value 0.125.
            const double u = (t - p[i - 1].time.count()) / double((p[i].time - p[i - 1].time).count());
            return static_cast<float>(p[i - 1].value + u * (p[i].value - p[i - 1].value));
        }
    }
    return p.back().value;
}

// The SDK's id registry lives with the framework that the hub sets up.
using MotionExportTables = RecorderTest;

// Checks the flat tables against hand-counted numbers. All curves share one segment table and one
// point table, and each curve and segment finds its part by a base index, so an index that is off
// by one would make a curve play its neighbour's keys.
TEST_F(MotionExportTables, BezierAndLinearCurvesFillTheTablesCurveAfterCurve)
{
    using Qml::BezierSegment;
    Qml::Data data;
    for (const char* id : {"A", "B", "C", "Physics"})
    {
        // The index is taken before the append, so it is the row the parameter is about to get: A
        // is 0 and Physics is 3. The curves are appended in the same order, which keeps the
        // parameter and curve rows in step.
        data.parameterIndex.insert(id, static_cast<int>(data.parameters.size()));
        data.parameters.append({id, {}, -10, 10, 0, QLatin1String(id) == QLatin1String("Physics")});
        data.curves.append(Qml::Curve{id, {}});
    }
    // Samples from 100 ms to 2100 ms; C was sampled once.
    for (int i = 0; i <= 4; ++i)
    {
        data.curves[0].points.append({milliseconds(100 + 500 * i), float(i)});
        data.curves[1].points.append({milliseconds(100 + 500 * i), float(-i)});
        data.curves[3].points.append({milliseconds(100 + 500 * i), 1.0f});
    }
    data.curves[2].points.append({milliseconds(100), 3.0f});
    // A segment is four control points: start, two handles and end. It ends one above its start
    // value, so the calls below, whose v rises by one, join up: A's first segment ends at 1 where
    // its second begins. The odd 0.12345 is there to show the rounding to three decimals.
    const auto seg = [](float t0, float t1, float v)
    { return BezierSegment{t0, v, t0 + 100, v + 0.12345f, t1 - 100, v, t1, v + 1}; };
    data.bezierCurves = {{"A", {seg(100, 1100, 0), seg(1100, 2100, 1)}},
                         {"B", {seg(100, 600, 0), seg(600, 1600, 1), seg(1600, 2100, 2)}},
                         {"C", {}},
                         {"Physics", {seg(100, 2100, 0)}}};

    // The smoothing is left at its default for the first conversion, which takes the Bezier
    // curves; the second sets it to 0.
    Qml::MotionExportOptions options;
    options.checkedIds = {"A", "B", "C", "Physics"};
    options.exportPhysicsParameters = false;
    options.fps = 30;
    std::unique_ptr<VantorMotionData> bezier = Qml::convertToMotionData(data, options);
    ASSERT_TRUE(bezier);
    // Times are counted from the first sample and in seconds: (2100 - 100) / 1000 = 2.
    EXPECT_EQ(bezier->duration, 2.0f);
    EXPECT_EQ(bezier->fps, 30.0f);
    EXPECT_EQ(bezier->loop, 0);
    ASSERT_EQ(bezier->curveCount, 3); // physics-driven parameters stay out
    ASSERT_EQ(bezier->curves.GetSize(), 3);
    EXPECT_EQ(bezier->curves[0].segmentCount, 2);
    EXPECT_EQ(bezier->curves[1].segmentCount, 3);
    // The first curve holds segments 0 and 1, so the second begins at 2.
    EXPECT_EQ(bezier->curves[1].baseSegmentIndex, 2);
    EXPECT_EQ(bezier->curves[2].segmentCount, 0); // one sample: listed without keys
    // The segments add up as 2 + 3 + 0; the curve with one sample adds none.
    EXPECT_EQ(bezier->segments.GetSize(), 5);
    // A segment shares its start with the end of the one before, so n segments take 1 + 3n points:
    // 1 + 6 = 7 for A and 1 + 9 = 10 for B. C adds no point, although it was sampled once.
    EXPECT_EQ(bezier->points.GetSize(), 7 + 10);
    EXPECT_EQ(bezier->segments[2].basePointIndex, 7); // the second curve's first point
    // The base point of a segment is its start, which is the last point of the segment before: 7 +
    // 3 = 10.
    EXPECT_EQ(bezier->segments[3].basePointIndex, 10);
    EXPECT_EQ(bezier->segments[0].segmentType, VantorMotionSegmentType::Bezier);
    EXPECT_EQ(bezier->points[0].time, 0.0f);
    // The first handle lies at 200 ms, which is 0.1 s after the first sample, and its value
    // 0.12345 is rounded to 0.123.
    EXPECT_EQ(bezier->points[1].time, 0.1f);
    EXPECT_EQ(bezier->points[1].value, 0.123f);
    // Points 6 and 16 are the last ones of A and B (7 + 9 = 16). Both must meet the duration
    // exactly, with no rounding gap between the two ways of computing it.
    EXPECT_EQ(bezier->points[6].time, bezier->duration);
    EXPECT_EQ(bezier->points[16].time, bezier->duration);

    // Without the fit (smoothing 0) the export is linear through every sample.
    options.smoothing = 0.0;
    // Five samples make four segments and five points for each of A and B, so 8 and 10 in all.
    // Segment 4 is B's first and starts at point 5; point 7 is B's third sample, -2. C again adds
    // nothing.
    std::unique_ptr<VantorMotionData> linear = Qml::convertToMotionData(data, options);
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->segments.GetSize(), 8);
    EXPECT_EQ(linear->points.GetSize(), 10);
    EXPECT_EQ(linear->segments[4].basePointIndex, 5);
    EXPECT_EQ(linear->segments[4].segmentType, VantorMotionSegmentType::Linear);
    EXPECT_EQ(linear->points[4].time, 2.0f);
    EXPECT_EQ(linear->points[7].value, -2.0f);

    LogCapture log;
    // The only checked parameter is driven by physics, and those are still switched off in the
    // options, so nothing is left to export and the result is null.
    options.checkedIds = {"Physics"};
    EXPECT_FALSE(Qml::convertToMotionData(data, options));
    EXPECT_TRUE(log.hasWarning("No parameters with changing values"));
    // Now the curves are missing as well, and the warning has to name that cause.
    data.curves.clear();
    EXPECT_FALSE(Qml::convertToMotionData(data, options));
    EXPECT_TRUE(log.hasWarning("No curves to export"));
}

TEST_F(MotionExportTables, NumbersAreShortenedOutsideStringsOnly)
{
    // The cases cover rounding half up (0.0005 becomes 0.001), dropping trailing zeros and the
    // bare point, and losing the sign of a number that rounds to zero. In the last one the escaped
    // quote does not end the string, so the digits after it still belong to the Id and stay as
    // they are.
    const struct
    {
        const char* text;
        const char* shortened;
    } cases[] = {
        {"0.30000001192092896", "0.3"},
        {"2.0000000474974513", "2"},
        {"-0.1234567", "-0.123"},
        {"3.3329999446868896", "3.333"},
        {"0.0005", "0.001"},
        {"-0.0004", "0"},
        {"0.125", "0.125"},
        {"30", "30"},
        {R"({"Id": "Param1.23456", "Segments": [0, 1.23456]})",
         R"({"Id": "Param1.23456", "Segments": [0, 1.235]})"},
        {R"({"Id": "a\"1.23456", "V": 1.00001})", R"({"Id": "a\"1.23456", "V": 1})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Qml::shortenNumbers(QString::fromUtf8(c.text)), QString::fromUtf8(c.shortened)) << c.text;
}

// Records a known motion and exports it through the save dialog into a temporary folder, which is
// removed with the fixture. The requests to open a folder are collected in opened, so a test can
// tell whether an export got that far.
class MotionExportTest : public RecorderTest
{
protected:
    // Five seconds of three parameters swaying at different rates, on the test's clock.
    void recordFiveSeconds()
    {
        context->start();
        // This makes 312 frames of 16 ms, and t follows the same step.
        for (int i = 0; i < 5000 / 16; ++i)
        {
            // The values are set before frame(), because that call takes the sample.
            const float t = static_cast<float>(i) * 0.016f;
            parameter("ParamAngleX")->setValue(25.0f * std::sin(t * 1.3f));
            parameter("ParamAngleY")->setValue(15.0f * std::sin(t * 2.1f + 1.0f));
            parameter("ParamAngleZ")->setValue(10.0f * std::cos(t * 0.7f));
            frame();
        }
        context->stop();
    }

    // Exports under the given name and returns the text of the written file. The checks are EXPECT
    // and not ASSERT, since gtest's ASSERT macros need a function that returns void; if the file
    // cannot be opened the text is empty, and the caller has to check for that.
    QString exportThroughTheDialog(const QString& name)
    {
        const QString path = dir.filePath(name);
        bool answered = false;
        // The answer is arranged before the export starts, because the export does not return
        // until its dialog is closed.
        answerSaveDialog(path, &answered);
        context->exportMotionData();
        EXPECT_TRUE(vevo::testsupport::dialogsClosed());
        EXPECT_TRUE(answered);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir dir;
    Testing::OpenedFolders opened;
};

TEST_F(MotionExportTest, ARecordingSavedThroughTheDialogReplaysInTheSdkAsRecorded)
{
    recordFiveSeconds();
    const Qml::Data* data = context->data();
    const QStringList moving{"ParamAngleX", "ParamAngleY", "ParamAngleZ"};

    // One recording is exported twice with only the curve kind changed, so a difference between
    // the passes comes from the export and not from the motion.
    for (const bool bezier : {true, false})
    {
        SCOPED_TRACE(bezier ? "Bezier" : "linear");
        context->setUseBezierCurves(bezier);
        const QString text = exportThroughTheDialog(bezier ? "bezier.motion3.json" : "linear.motion3.json");
        ASSERT_FALSE(text.isEmpty());
        ASSERT_FALSE(opened.urls.isEmpty());
        // A successful export asks for the folder that holds the file to be opened.
        EXPECT_EQ(opened.urls.back(), QUrl::fromLocalFile(dir.path()));
        // No number in the text may keep four or more decimals: 0.1234 would match, 0.123 does
        // not.
        EXPECT_FALSE(QRegularExpression(QStringLiteral("\\d\\.\\d{4,}")).match(text).hasMatch());

        // Meta counts against the segment lists as the file spells them.
        const QJsonObject file = QJsonDocument::fromJson(text.toUtf8()).object();
        const QJsonObject meta = file.value("Meta").toObject();
        const QJsonArray curves = file.value("Curves").toArray();
        int segments = 0;
        int points = 0;
        int bezierSegments = 0;
        for (const QJsonValue& curve : curves)
        {
            EXPECT_EQ(curve.toObject().value("Target").toString(), "Parameter");
            const QJsonArray s = curve.toObject().value("Segments").toArray();
            // A segment list begins with the time and value of its first point, so the walk starts
            // at 2 with one point already counted. Each segment is then a type number and its
            // keys, with two numbers to a key: type 1 has three keys and takes 7 numbers, the
            // others one key and 3 numbers. A linear list of 8 numbers goes 2, 5, 8.
            qsizetype i = 2;
            ++points;
            while (i < s.size())
            {
                const int type = s.at(i).toInt();
                const int keys = type == 1 ? 3 : 1;
                bezierSegments += type == 1 ? 1 : 0;
                ++segments;
                points += keys;
                i += 1 + 2 * keys;
            }
            // Landing exactly on the end shows that no number was left over or missing; an empty
            // list would fail here too.
            EXPECT_EQ(i, s.size());
        }
        EXPECT_EQ(meta.value("Loop"), QJsonValue(false));
        EXPECT_EQ(meta.value("Fps").toDouble(), hub->settings()->animationFps());
        EXPECT_EQ(meta.value("CurveCount").toInt(), curves.size());
        EXPECT_EQ(meta.value("TotalSegmentCount").toInt(), segments);
        EXPECT_EQ(meta.value("TotalPointCount").toInt(), points);
        // Together these ask for Bezier segments throughout in the first pass and none in the
        // second. In the linear pass 0 must also differ from the total, so a file without segments
        // fails.
        EXPECT_EQ(bezierSegments > 0, bezier);
        EXPECT_EQ(bezierSegments == segments, bezier);
        // The first sample is not at time 0, so the duration is the span between first and last:
        // 312 frames run from 16 to 4992 ms, which gives 4.976 s.
        const qint64 first = data->curves.front().points.front().time.count();
        const qint64 last = data->curves.front().points.back().time.count();
        EXPECT_FLOAT_EQ(meta.value("Duration").toDouble(), Qml::round3(float(last - first) / 1000.0f));
        // Only the parameters that moved stayed checked, so only they are written.
        QStringList ids;
        for (const QJsonValue& curve : curves)
            ids << curve.toObject().value("Id").toString();
        for (const QString& id : moving)
            EXPECT_TRUE(ids.contains(id)) << qPrintable(id);

        // The SDK's reader plays the file on the model: every moving parameter follows its
        // recording within 2 % of its range.
        const QByteArray bytes = text.toUtf8();
        auto* motion = Vantor::Framework::VantorMotion::Create(
            reinterpret_cast<const vtrByte*>(bytes.constData()), static_cast<vtrUint32>(bytes.size()),
            nullptr, nullptr, true);
        ASSERT_NE(motion, nullptr);
        // A fade would blend the played values with those already on the model, and the start and
        // end would no longer match the recording.
        motion->SetFadeInTime(0.0f);
        motion->SetFadeOutTime(0.0f);
        Vantor::Framework::VantorMotionManager manager;
        // The motion is not handed over for deletion; the test deletes it itself at the end of
        // each pass.
        manager.StartMotionPriority(motion, false, 1);
        Vantor::Framework::VantorModel* sdkModel = model->vantorModel();
        ASSERT_NE(sdkModel, nullptr);
        constexpr float step = 0.05f;
        // The first update only starts the motion, so it leaves it at time 0. That is why the loop
        // skips the update for k = 0: after k further updates the motion time is k * step.
        manager.UpdateMotion(sdkModel, step); // motion time 0
        // The loop stops a step short of the end, so the moment the motion finishes is not
        // compared: for 4.976 s the last k is 98, at 4.9 s.
        for (int k = 0; k * step < (last - first) / 1000.0f - step; ++k)
        {
            if (k > 0)
                manager.UpdateMotion(sdkModel, step);
            for (const QString& id : moving)
            {
                const int index = data->parameterIndex.value(id);
                const Qml::Parameter& parameter = data->parameters[index];
                const Qml::Curve& curve = data->curves[index];
                const float played = sdkModel->GetParameterValue(sdkModel->GetParameterIndex(
                    Vantor::Framework::VantorFramework::GetIdManager()->GetId(id.toUtf8().constData())));
                // Time 0 in the file is the first sample of the recording, so its time is added
                // back: with a first sample at 16 ms, k = 10 is compared with the recording at 516
                // ms.
                const float recorded = recordedAt(curve, first + k * step * 1000.0);
                // The tolerance leaves room for the curve fit, the three decimals and the straight
                // lines between samples; a range of 60 units allows 1.2.
                EXPECT_NEAR(played, recorded, 0.02f * (parameter.max - parameter.min))
                    << qPrintable(id) << " at " << k * step << " s";
            }
        }
        Vantor::Framework::AVantorMotion::Delete(motion);
    }
}

// Goes through the ways an export can end without a file, in the order they arise: no recording, a
// cancelled dialog, nothing checked, and a path that cannot be written. All of them share one log
// and one list of opened folders.
TEST_F(MotionExportTest, FailedExportsWriteNothingAndSayWhy)
{
    LogCapture log;
    // No dialog answer is arranged, since without a recording the export gives up before it asks
    // for a path.
    context->exportMotionData();
    EXPECT_TRUE(log.hasWarning("No motion data to export"));

    recordFiveSeconds();
    // Cancelled.
    bool answered = false;
    // An empty path makes the helper cancel the dialog. That is the user's choice and no failure,
    // so it is logged as a debug message and not as a warning.
    answerSaveDialog(QString(), &answered);
    context->exportMotionData();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    EXPECT_TRUE(answered);
    EXPECT_TRUE(log.contains(QtDebugMsg, "Export cancelled"));

    // Nothing checked.
    context->parameterList()->setAllChecked(false);
    const QString unchecked = dir.filePath("unchecked.motion3.json");
    // The dialog still appears with nothing checked: the conversion runs only after a path was
    // chosen, so the answer is needed here as well. Its failure must leave no empty file behind.
    answerSaveDialog(unchecked, &answered);
    context->exportMotionData();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    EXPECT_TRUE(answered);
    EXPECT_TRUE(log.hasWarning("No parameters with changing values"));
    EXPECT_TRUE(log.hasWarning("Failed to convert motion data"));
    EXPECT_FALSE(QFile::exists(unchecked));

    // A folder that does not exist.
    context->parameterList()->setAllChecked(true);
    // The temporary folder has no subfolder of this name and the export does not create it, so
    // opening the file for writing fails.
    const QString nowhere = dir.filePath("missing/take.motion3.json");
    answerSaveDialog(nowhere, &answered);
    // The failure is shown in a box, which a person reads and closes.
    QString shown;
    bool boxShown = false;
    // Both answers are arranged before the export, which shows the save dialog and then the box
    // within one call.
    vevo::testsupport::acceptMessageBox(&shown, &boxShown);
    context->exportMotionData();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    EXPECT_TRUE(answered);
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(log.hasWarning("Failed to write file:"));
    EXPECT_FALSE(QFile::exists(nowhere));
    // The folder is opened only after a successful write, so none of the four attempts may have
    // asked for it.
    EXPECT_TRUE(opened.urls.isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
