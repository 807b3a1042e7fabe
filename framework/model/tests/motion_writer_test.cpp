#include "framework/model/motion_writer.hpp"

#include "model_fixture.hpp"

#include <Motion/VantorMotion.hpp>
#include <Motion/VantorMotionData.hpp>

#include <QJsonArray>

#include <stdexcept>

using namespace Tavrin::Selvo::Framework;
using namespace Vantor::Framework;

namespace
{

class MotionWriterTest : public fwtest::UserModelTest
{
protected:
    void TearDown() override
    {
        for (VantorMotion* motion : m_motions)
            AVantorMotion::Delete(motion);
        m_motions.clear();
        fwtest::UserModelTest::TearDown();
    }

    // One curve over points, its segments of the given types starting at the given points.
    static VantorMotionData curveData(std::vector<VantorMotionPoint> points,
                                      std::vector<std::pair<VantorMotionSegmentType, vtrInt32>> segments,
                                      VantorMotionCurveTarget target = VantorMotionCurveTarget::Parameter)
    {
        VantorMotionData data;
        data.duration = 2.0f;
        data.fps = 30.0f;
        data.curveCount = 1;
        VantorMotionCurve curve;
        curve.type = target;
        curve.id = VantorFramework::GetIdManager()->GetId("ParamA");
        curve.segmentCount = static_cast<vtrInt32>(segments.size());
        data.curves.PushBack(curve);
        for (const auto& [type, base] : segments)
        {
            VantorMotionSegment segment;
            segment.segmentType = type;
            segment.basePointIndex = base;
            data.segments.PushBack(segment);
        }
        for (const VantorMotionPoint& point : points)
            data.points.PushBack(point);
        return data;
    }

    static QJsonArray segmentsOf(const QJsonObject& file)
    {
        return file.value("Curves").toArray().at(0).toObject().value("Segments").toArray();
    }

    // The SDK's reading of written text; owned by the test.
    VantorMotion* read(const QByteArray& text)
    {
        VantorMotion* motion =
            VantorMotion::Create(reinterpret_cast<const vtrByte*>(text.constData()),
                                 static_cast<vtrUint32>(text.size()), nullptr, nullptr, true);
        if (motion != nullptr)
            m_motions.push_back(motion);
        return motion;
    }

    std::vector<VantorMotion*> m_motions;
};

TEST_F(MotionWriterTest, DataWithoutCurvesWritesTheHeaderOnly)
{
    VantorMotionData data;
    data.duration = 0.1f;
    const QJsonObject file = toJsonObject(data, 1.0f, 1.0f, {});
    EXPECT_EQ(QJsonDocument(file).toJson(QJsonDocument::Indented), QByteArray(R"({
    "Curves": [
    ],
    "Meta": {
        "CurveCount": 0,
        "Duration": 0.10000000149011612,
        "Fps": 0,
        "Loop": false,
        "TotalPointCount": 0,
        "TotalSegmentCount": 0,
        "TotalUserDataSize": 0
    },
    "Version": 3
}
)"));
}

TEST_F(MotionWriterTest, TheFileTextKeepsTheToolkitsNameOrder)
{
    VantorMotionData data =
        curveData({{0, 0}, {0.3f, 0}, {0.7f, 1}, {1, 1}}, {{VantorMotionSegmentType::Bezier, 0}});
    VantorMotionEvent event;
    event.fireTime = 0.25f;
    event.value = vtrString("wave");
    data.events.PushBack(event);
    data.eventCount = 1;
    EXPECT_EQ(QJsonDocument(toJsonObject(data, 0.5f, 1.0f, "take")).toJson(QJsonDocument::Indented),
              QByteArray(R"({
    "Curves": [
        {
            "Id": "ParamA",
            "Segments": [
                0,
                0,
                1,
                0.30000001192092896,
                0,
                0.699999988079071,
                1,
                1,
                1
            ],
            "Target": "Parameter"
        }
    ],
    "Description": "take",
    "Meta": {
        "CurveCount": 1,
        "Duration": 2,
        "FadeInTime": 0.5,
        "Fps": 30,
        "Loop": false,
        "TotalPointCount": 4,
        "TotalSegmentCount": 1,
        "TotalUserDataSize": 1,
        "UserDataCount": 1
    },
    "UserData": [
        {
            "Time": 0.25,
            "Value": "wave"
        }
    ],
    "Version": 3
}
)"));
}

TEST_F(MotionWriterTest, SegmentsAreTheFlatEncodingOfSharedPoints)
{
    const VantorMotionData linear =
        curveData({{0, 0}, {1, 0.5f}, {2, 1}},
                  {{VantorMotionSegmentType::Linear, 0}, {VantorMotionSegmentType::Linear, 1}});
    EXPECT_EQ(segmentsOf(toJsonObject(linear, 1, 1, {})), (QJsonArray{0, 0, 0, 1, 0.5, 0, 2, 1}));

    const VantorMotionData bezier =
        curveData({{0, 0}, {0.3f, 0}, {0.7f, 1}, {1, 1}}, {{VantorMotionSegmentType::Bezier, 0}});
    EXPECT_EQ(segmentsOf(toJsonObject(bezier, 1, 1, {})),
              (QJsonArray{0, 0, 1, static_cast<double>(0.3f), 0, static_cast<double>(0.7f), 1, 1, 1}));

    const VantorMotionData steps =
        curveData({{0, 1}, {1, 0}, {2, 1}},
                  {{VantorMotionSegmentType::Stepped, 0}, {VantorMotionSegmentType::InverseStepped, 1}},
                  VantorMotionCurveTarget::PartOpacity);
    const QJsonObject file = toJsonObject(steps, 1, 1, {});
    EXPECT_EQ(segmentsOf(file), (QJsonArray{0, 1, 2, 1, 0, 3, 2, 1}));
    EXPECT_EQ(file.value("Curves").toArray().at(0).toObject().value("Target").toString(), "PartOpacity");
    EXPECT_EQ(file.value("Curves").toArray().at(0).toObject().value("Id").toString(), "ParamA");

    const VantorMotionData none = curveData({{0, 0}}, {});
    EXPECT_EQ(segmentsOf(toJsonObject(none, 1, 1, {})), QJsonArray());
}

TEST_F(MotionWriterTest, FadesOfOneAndAnEmptyDescriptionAreLeftOut)
{
    const VantorMotionData data = curveData({{0, 0}, {1, 1}}, {{VantorMotionSegmentType::Linear, 0}});
    const QJsonObject plain = toJsonObject(data, 1.0f, 1.0f, {});
    EXPECT_FALSE(plain.value("Meta").toObject().contains("FadeInTime"));
    EXPECT_FALSE(plain.value("Meta").toObject().contains("FadeOutTime"));
    EXPECT_FALSE(plain.contains("Description"));
    EXPECT_EQ(plain.keys(), (QStringList{"Curves", "Meta", "Version"}));

    const QJsonObject faded = toJsonObject(data, 0.5f, 0.0f, "take 2");
    EXPECT_EQ(faded.value("Meta").toObject().value("FadeInTime"), QJsonValue(0.5));
    EXPECT_EQ(faded.value("Meta").toObject().value("FadeOutTime"), QJsonValue(0));
    EXPECT_EQ(faded.value("Description").toString(), "take 2");
}

TEST_F(MotionWriterTest, LoopIsABooleanAndEventsAreWrittenWhenThereAreAny)
{
    VantorMotionData data = curveData({{0, 0}, {1, 1}}, {{VantorMotionSegmentType::Linear, 0}});
    data.loop = 1;
    QJsonObject meta = toJsonObject(data, 1, 1, {}).value("Meta").toObject();
    EXPECT_EQ(meta.value("Loop"), QJsonValue(true));
    EXPECT_FALSE(meta.contains("UserDataCount"));

    VantorMotionEvent event;
    event.fireTime = 0.5f;
    event.value = vtrString("wave");
    data.events.PushBack(event);
    data.eventCount = 1;
    const QJsonObject file = toJsonObject(data, 1, 1, {});
    meta = file.value("Meta").toObject();
    EXPECT_EQ(meta.value("TotalUserDataSize"), QJsonValue(1));
    EXPECT_EQ(meta.value("UserDataCount"), QJsonValue(1));
    EXPECT_EQ(file.value("UserData"), QJsonValue(QJsonArray{QJsonObject{{"Time", 0.5}, {"Value", "wave"}}}));
}

TEST_F(MotionWriterTest, PointsOutsideTheListAreRefusedExceptAFinalOne)
{
    const auto refuses = [](const VantorMotionData& data)
    {
        try
        {
            toJsonObject(data, 1, 1, {});
        }
        catch (const std::runtime_error& error)
        {
            return std::string(error.what()) == "Invalid motion point!";
        }
        return false;
    };
    EXPECT_TRUE(refuses(curveData({}, {{VantorMotionSegmentType::Linear, 0}})));
    EXPECT_TRUE(refuses(curveData({}, {}))); // a curve, no points
    EXPECT_TRUE(refuses(curveData({{0, 0}, {1, 1}}, {{VantorMotionSegmentType::Linear, 5}}))); // first point
    EXPECT_TRUE(
        refuses(curveData({{0, 0}, {1, 1}}, {{VantorMotionSegmentType::Bezier, 0}}))); // control points
    EXPECT_TRUE(refuses(curveData({{0, 0}, {1, 1}}, {{VantorMotionSegmentType::Linear, -1}})));

    VantorMotionData segmentMissing = curveData({{0, 0}, {1, 1}}, {{VantorMotionSegmentType::Linear, 0}});
    segmentMissing.curves[0].segmentCount = 3;
    EXPECT_TRUE(refuses(segmentMissing));
    VantorMotionData curveMissing = curveData({{0, 0}, {1, 1}}, {{VantorMotionSegmentType::Linear, 0}});
    curveMissing.curveCount = 2;
    EXPECT_TRUE(refuses(curveMissing));

    // A final point past the list is left out.
    const VantorMotionData shortEnd = curveData({{0, 0}, {1, 1}}, {{VantorMotionSegmentType::Linear, 1}});
    EXPECT_EQ(segmentsOf(toJsonObject(shortEnd, 1, 1, {})), (QJsonArray{1, 1, 0}));

    VantorMotionData noCurves;
    noCurves.curveCount = -3;
    EXPECT_EQ(toJsonObject(noCurves, 1, 1, {}).value("Curves").toArray().size(), 0);
}

TEST_F(MotionWriterTest, TinyAndHugeValuesReadBackInTheIndentedAndTheOneLineForm)
{
    VantorMotionData data = curveData({{0, 1e-5f}, {1e-6f, -1e30f}, {0.5f, 3e-39f}, {2, 2.5e20f}},
                                      {{VantorMotionSegmentType::Linear, 0},
                                       {VantorMotionSegmentType::Linear, 1},
                                       {VantorMotionSegmentType::Linear, 2}});
    data.duration = 2.0f;
    const QJsonObject file = toJsonObject(data, 1e-5f, 0.0f, {});
    for (const auto layout : {QJsonDocument::Indented, QJsonDocument::Compact})
    {
        const QByteArray text = QJsonDocument(file).toJson(layout);
        VantorMotion* back = read(text); // with the consistency check
        ASSERT_NE(back, nullptr) << text.toStdString();
        const VantorMotionData& b = *back->GetMotionData();
        ASSERT_EQ(b.points.GetSize(), data.points.GetSize()) << text.toStdString();
        for (vtrInt32 p = 0; p < data.points.GetSize(); ++p)
        {
            EXPECT_EQ(b.points[p].time, data.points[p].time) << p;
            EXPECT_EQ(b.points[p].value, data.points[p].value) << p;
        }
        EXPECT_EQ(back->GetFadeInTime(), 1e-5f);
        EXPECT_EQ(back->GetFadeOutTime(), 0.0f);
        EXPECT_EQ(b.duration, 2.0f);
    }
}

TEST_F(MotionWriterTest, AWrittenMotionReadsBackWithEqualCurvesFadesAndEvents)
{
    const QJsonObject meta{
        {"Duration", 3.0},        {"Fps", 60.0},           {"Loop", true},       {"CurveCount", 3},
        {"TotalSegmentCount", 5}, {"TotalPointCount", 10}, {"UserDataCount", 2}, {"TotalUserDataSize", 9},
        {"FadeInTime", 0.3},      {"FadeOutTime", 0.0}};
    const QJsonArray curves{
        QJsonObject{{"Target", "Model"}, {"Id", "Opacity"}, {"Segments", QJsonArray{0, 1, 0, 3, 0.25}}},
        QJsonObject{{"Target", "Parameter"},
                    {"Id", "ParamA"},
                    {"Segments", QJsonArray{0, -1, 1, 0.4, -1, 0.8, 1, 1.2, 1, 2, 2, 0.1, 3, 3, 0}}},
        QJsonObject{{"Target", "PartOpacity"}, {"Id", "PartArm"}, {"Segments", QJsonArray{0, 0, 0, 3, 1}}}};
    const QJsonArray events{QJsonObject{{"Time", 0.5}, {"Value", "wave"}},
                            QJsonObject{{"Time", 2.25}, {"Value", "bow"}}};
    const QByteArray source = fwtest::jsonText(
        QJsonObject{{"Version", 3}, {"Meta", meta}, {"Curves", curves}, {"UserData", events}});

    VantorMotion* original = read(source);
    ASSERT_NE(original, nullptr);
    const VantorMotionData& a = *original->GetMotionData();
    const QByteArray written =
        QJsonDocument(toJsonObject(a, original->GetFadeInTime(), original->GetFadeOutTime(), "recorded"))
            .toJson(QJsonDocument::Indented);
    VantorMotion* back = read(written); // with the consistency check
    ASSERT_NE(back, nullptr) << written.toStdString();
    const VantorMotionData& b = *back->GetMotionData();

    EXPECT_EQ(b.duration, a.duration);
    EXPECT_EQ(b.fps, a.fps);
    EXPECT_EQ(b.loop, 1);
    EXPECT_EQ(back->GetFadeInTime(), original->GetFadeInTime());
    EXPECT_EQ(back->GetFadeOutTime(), original->GetFadeOutTime());
    ASSERT_EQ(b.curveCount, a.curveCount);
    for (vtrInt32 c = 0; c < a.curveCount; ++c)
    {
        EXPECT_EQ(b.curves[c].type, a.curves[c].type);
        EXPECT_EQ(b.curves[c].id, a.curves[c].id);
        EXPECT_EQ(b.curves[c].segmentCount, a.curves[c].segmentCount);
        EXPECT_EQ(b.curves[c].baseSegmentIndex, a.curves[c].baseSegmentIndex);
    }
    ASSERT_EQ(b.segments.GetSize(), a.segments.GetSize());
    for (vtrInt32 s = 0; s < a.segments.GetSize(); ++s)
    {
        EXPECT_EQ(b.segments[s].segmentType, a.segments[s].segmentType);
        EXPECT_EQ(b.segments[s].basePointIndex, a.segments[s].basePointIndex);
    }
    ASSERT_EQ(b.points.GetSize(), a.points.GetSize());
    for (vtrInt32 p = 0; p < a.points.GetSize(); ++p)
    {
        EXPECT_EQ(b.points[p].time, a.points[p].time) << p;
        EXPECT_EQ(b.points[p].value, a.points[p].value) << p;
    }
    ASSERT_EQ(b.eventCount, 2);
    ASSERT_EQ(b.events.GetSize(), 2);
    for (vtrInt32 e = 0; e < 2; ++e)
    {
        EXPECT_EQ(b.events[e].fireTime, a.events[e].fireTime);
        EXPECT_STREQ(b.events[e].value.GetRawString(), a.events[e].value.GetRawString());
    }
}

} // namespace
