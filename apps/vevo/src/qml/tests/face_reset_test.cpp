// The face reset from a tracked frame to the stored adjustment and back into the source's output:
// a face source on a test camera with a plug-in that reports the frame number as its roll, the
// camera window's rows stored under the plug-in's name and the camera id.
#include "fake_trackers.hpp"
#include "qml/camera/adjuster_item.hpp"
#include "qml/camera/camera_adjuster_rows.hpp"
#include "qml/camera/camera_calibration.hpp"
#include "stored_settings.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/camera.hpp"
#include "tracking/face_analyzer_source.hpp"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Tavrin::Selvo;
using Framework::SourceParameters;
using Rows = Vevo::Qml::CameraAdjusterRows;

namespace
{

// Emits frame number until the source hands on a set with a roll, and returns that roll.
float analysed(Vevo::FaceAnalyzerSource& source, const QString& cameraId, int number)
{
    QSignalSpy values(&source, &Vevo::AbstractTrackingSource::parametersChanged);
    const std::shared_ptr<Vevo::Camera> camera = Vevo::CameraHandler::openCamera(cameraId);
    Q_EMIT camera->update(Testing::numberedFrame(number));
    const bool arrived = QTest::qWaitFor(
        [&]
        {
            return std::any_of(values.cbegin(), values.cend(),
                               [](const QList<QVariant>& signal)
                               { return signal.first().value<SourceParameters>().contains("Roll"); });
        },
        10000);
    EXPECT_TRUE(arrived);
    for (const QList<QVariant>& signal : values)
    {
        const auto set = signal.first().value<SourceParameters>();
        if (set.contains("Roll"))
        {
            return set.value("Roll");
        }
    }
    return std::nanf("");
}

} // namespace

TEST(FaceReset, TheTrackedRollBecomesTheStoredNeutralAndTheAdjustedRollZero)
{
    Testing::StoredSettings stored;
    Vevo::Settings& settings = *stored.settings;
    const auto tracker = std::make_shared<Testing::FakeFaceTracker>(QStringLiteral("Fake Face"));
    const QString cameraId = QStringLiteral("face reset camera");
    {
        Vevo::FaceAnalyzerSource source(&settings);
        source.setAnalyzer(tracker);
        ASSERT_TRUE(source.setCameraDeviceId(cameraId));
        const Rows rows(
            &settings, {},
            [&](Rows::Kind kind) -> Vevo::Qml::AdjusterStorage
            {
                if (kind != Rows::Face)
                {
                    return {};
                }
                return {&settings, QStringLiteral("Fake Face"), source.cameraDeviceId(), source.isValid()};
            },
            nullptr);

        EXPECT_EQ(analysed(source, cameraId, 12), 12.0f);
        ASSERT_TRUE(Vevo::Qml::resetFaceFromCamera(source, rows.rows(Rows::Face)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return tracker->calibrations == 1; }, 10000))
            << "the plug-in recalibrates";

        const Ini::Adjuster::Parameter roll =
            settings.adjusterParameter(QStringLiteral("Fake Face"), cameraId, QStringLiteral("Roll"));
        EXPECT_EQ(roll.id, QStringLiteral("Roll"));
        EXPECT_EQ(roll.defaultValue, 12.0f);
        EXPECT_FALSE(
            settings.adjusterParameterIds(QStringLiteral("Fake Face"), cameraId).contains("FaceFound"));
        EXPECT_EQ(analysed(source, cameraId, 12), 0.0f) << "the source shifts by the stored neutral";
        EXPECT_EQ(analysed(source, cameraId, 15), 3.0f);

        Vevo::FaceAnalyzerSource idle(&settings);
        EXPECT_FALSE(Vevo::Qml::resetFaceFromCamera(idle, rows.rows(Rows::Face)));
    }
    EXPECT_TRUE(Vevo::AnalyzerThreads::quitAndWait(10000));
}
