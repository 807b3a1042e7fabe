#include "fake_trackers.hpp"
#include "settings/settings.hpp"
#include "settings/tests/memory_secret_store.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/camera.hpp"
#include "tracking/face_analyzer_source.hpp"
#include "video_folder.hpp"

#include "framework/pipeline/source_attributes.hpp"

#include <QSignalSpy>
#include <QTest>

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/served_events.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iterator>

using namespace Tavrin::Selvo;
using Framework::FaceParameters;
using Testing::numberedFrame;
using Vevo::FaceAnalyzerSource;

namespace
{

class FaceAnalyzer : public ::testing::Test
{
protected:
    FaceAnalyzer() : settings(nullptr, std::make_unique<Testing::MemorySecretStore>()) {}
    ~FaceAnalyzer() override { EXPECT_TRUE(Vevo::AnalyzerThreads::quitAndWait(10000)); }

    // A camera of its own for each test: the id is not a device, so frames come only from the
    // test, through the shared camera the handlers joined.
    QString cameraId(const char* name = "")
    {
        return QStringLiteral("test camera %1 %2")
            .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))
            .arg(QLatin1String(name));
    }
    static void emitFrame(const QString& id, int number)
    {
        const std::shared_ptr<Vevo::Camera> camera = Vevo::CameraHandler::openCamera(id);
        ASSERT_TRUE(camera);
        Q_EMIT camera->update(numberedFrame(number));
    }
    // The roll of the last set a source emitted that carries one.
    static bool waitForRoll(QSignalSpy& spy, float roll)
    {
        return QTest::qWaitFor(
            [&]
            {
                for (const QList<QVariant>& signal : spy)
                {
                    const auto p = signal.first().value<Framework::SourceParameters>();
                    if (p.contains("Roll") && p.value("Roll") == roll)
                        return true;
                }
                return false;
            },
            10000);
    }

    Testing::VideoFolder folder;
    Vevo::Settings settings;
    std::shared_ptr<Testing::FakeFaceTracker> tracker = std::make_shared<Testing::FakeFaceTracker>();
};

} // namespace

TEST_F(FaceAnalyzer, OfThreeFramesQueuedWhileBusyOnlyTheNewestIsAnalysed)
{
    FaceAnalyzerSource source(&settings);
    QSignalSpy values(&source, &FaceAnalyzerSource::parametersChanged);
    EXPECT_FALSE(source.setAnalyzer(tracker));
    ASSERT_TRUE(source.setCameraDeviceId(cameraId()));
    EXPECT_EQ(source.type(), Vevo::AbstractTrackingSource::WebCamera);
    EXPECT_EQ(source.typeName(), "WebCamera");

    tracker->holding = true;
    emitFrame(cameraId(), 1);
    ASSERT_TRUE(tracker->entered.tryAcquire(1, 10000));
    tracker->holding = false;
    for (int n : {2, 3, 4})
        emitFrame(cameraId(), n);
    tracker->release();
    ASSERT_TRUE(waitForRoll(values, 4));
    emitFrame(cameraId(), 5);
    ASSERT_TRUE(waitForRoll(values, 5));
    EXPECT_EQ(tracker->frames(), QList<int>({1, 4, 5}));

    // The source emits the adjusted set of all 15 ids.
    const auto last = values.last().first().value<Framework::SourceParameters>();
    EXPECT_EQ(last.ids().size(), 15);
    EXPECT_EQ(source.rawParameters().values[FaceParameters::Roll], 5.0f);
}

namespace
{

// A 4 x 4 frame of the number's red whose pixels count themselves while any image shares them.
struct CountedPixels
{
    QRgb pixels[16];
    std::atomic<int>* alive;
};

QImage countedFrame(int number, std::atomic<int>& alive)
{
    auto* counted = new CountedPixels;
    std::fill(std::begin(counted->pixels), std::end(counted->pixels), qRgb(number, 0, 0));
    counted->alive = &alive;
    ++alive;
    return QImage(
        reinterpret_cast<uchar*>(counted->pixels), 4, 4, 16, QImage::Format_RGB32,
        [](void* info)
        {
            auto* gone = static_cast<CountedPixels*>(info);
            --*gone->alive;
            delete gone;
        },
        counted);
}

} // namespace

TEST_F(FaceAnalyzer, FramesThatComeWhileTheTrackerIsBusyAreNotKept)
{
    FaceAnalyzerSource source(&settings);
    QSignalSpy values(&source, &FaceAnalyzerSource::parametersChanged);
    source.setAnalyzer(tracker);
    ASSERT_TRUE(source.setCameraDeviceId(cameraId()));
    const std::shared_ptr<Vevo::Camera> camera = Vevo::CameraHandler::openCamera(cameraId());
    ASSERT_TRUE(camera);

    std::atomic<int> alive{0};
    tracker->holding = true;
    Q_EMIT camera->update(countedFrame(1, alive));
    ASSERT_TRUE(tracker->entered.tryAcquire(1, 10000));
    tracker->holding = false;
    // A second of a 100 Hz camera while the tracker is held: the one being analysed and the newest.
    for (int n = 2; n <= 101; ++n)
        Q_EMIT camera->update(countedFrame(n, alive));
    EXPECT_LE(alive.load(), 2);
    tracker->release();
    ASSERT_TRUE(waitForRoll(values, 101));
    EXPECT_EQ(tracker->frames(), QList<int>({1, 101}));
    EXPECT_LE(alive.load(), 1);
}

TEST_F(FaceAnalyzer, SourcesOfOneCameraShareOneWorkerAndOneOpenCamera)
{
    const int threadsBefore = Vevo::AnalyzerThreads::running().size();
    FaceAnalyzerSource first(&settings);
    FaceAnalyzerSource second(&settings);
    first.setAnalyzer(tracker);
    second.setAnalyzer(tracker);
    ASSERT_TRUE(first.setCameraDeviceId(cameraId()));
    ASSERT_TRUE(second.setCameraDeviceId(cameraId()));
    EXPECT_EQ(Vevo::AnalyzerThreads::running().size(), threadsBefore + 1);
    EXPECT_EQ(Vevo::CameraHandler::openCamera(cameraId()).use_count(), 2); // the bundle's and this one

    QSignalSpy firstValues(&first, &FaceAnalyzerSource::parametersChanged);
    QSignalSpy secondValues(&second, &FaceAnalyzerSource::parametersChanged);
    emitFrame(cameraId(), 7);
    ASSERT_TRUE(waitForRoll(firstValues, 7));
    ASSERT_TRUE(waitForRoll(secondValues, 7));
    EXPECT_EQ(tracker->frames(), QList<int>({7}));

    // Display information flows while one of them still wants it.
    QSignalSpy firstInfo(&first, &FaceAnalyzerSource::displayInfoChanged);
    QSignalSpy secondInfo(&second, &FaceAnalyzerSource::displayInfoChanged);
    first.setDisplayInfoEnabled(true);
    second.setDisplayInfoEnabled(true);
    emitFrame(cameraId(), 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !firstInfo.isEmpty() && !secondInfo.isEmpty(); }, 10000));
    first.setDisplayInfoEnabled(false);
    firstInfo.clear();
    secondInfo.clear();
    emitFrame(cameraId(), 9);
    ASSERT_TRUE(secondInfo.wait(10000));
    EXPECT_EQ(secondInfo.last().first().value<Vevo::AnalyzerDisplayInfo>().imageSize, QSizeF(4, 4));
    ASSERT_TRUE(waitForRoll(firstValues, 9));
    EXPECT_TRUE(firstInfo.isEmpty());
    second.setDisplayInfoEnabled(false);
    const int calls = tracker->displayInfoCalls;
    emitFrame(cameraId(), 10);
    ASSERT_TRUE(waitForRoll(secondValues, 10));
    EXPECT_EQ(tracker->displayInfoCalls, calls);

    // Switching one source to another camera keeps the first camera's worker for the other.
    ASSERT_TRUE(first.setCameraDeviceId(cameraId("B")));
    EXPECT_EQ(Vevo::AnalyzerThreads::running().size(), threadsBefore + 2);
    emitFrame(cameraId(), 11);
    ASSERT_TRUE(waitForRoll(secondValues, 11));
    second.setCameraDeviceId(QString());
    EXPECT_FALSE(Vevo::CameraHandler::openCamera(cameraId()));
}

TEST_F(FaceAnalyzer, ALostFaceSendsOnlyFaceFoundAndLateResultsAreDropped)
{
    FaceAnalyzerSource source(&settings);
    QSignalSpy values(&source, &FaceAnalyzerSource::parametersChanged);
    // Without a camera: not valid, and one lost set.
    source.setAnalyzer(tracker);
    values.clear();
    EXPECT_FALSE(source.setCameraDeviceId(QString()));
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values.first().first().value<Framework::SourceParameters>().ids(),
              QList<QString>({"FaceFound"}));

    ASSERT_TRUE(source.setCameraDeviceId(cameraId()));
    tracker->found = false;
    values.clear();
    emitFrame(cameraId(), 3);
    ASSERT_TRUE(values.wait(10000));
    const auto lost = values.first().first().value<Framework::SourceParameters>();
    EXPECT_EQ(lost.ids(), QList<QString>({"FaceFound"}));
    EXPECT_EQ(lost.value("FaceFound"), 0.0f);
    EXPECT_EQ(source.adjustedParameters().ids().size(), 15);

    // A result still on its way when the source lets go of the camera never reaches it.
    tracker->found = true;
    tracker->holding = true;
    emitFrame(cameraId(), 4);
    ASSERT_TRUE(tracker->entered.tryAcquire(1, 10000));
    tracker->holding = false;
    source.setCameraDeviceId(QString());
    values.clear();
    tracker->release();
    QTest::qWait(200);
    for (const QList<QVariant>& signal : values)
        EXPECT_FALSE(signal.first().value<Framework::SourceParameters>().contains("Roll"));
    EXPECT_FALSE(source.isValid());
}

// A face that stays lost (the person went, or the tracker's process ended) takes its values with
// it: after half a second the source rests every id it had; a face lost for a moment does not.
// A source that is retired rests too, then goes.
TEST_F(FaceAnalyzer, AFaceThatStaysLostOrASourceThatGoesRestsItsValues)
{
    const float base = Framework::SourceAttributes::attribute(QStringLiteral("Roll")).base;
    const auto rests = [base](const QList<QVariant>& signal)
    {
        const auto p = signal.first().value<Framework::SourceParameters>();
        return p.contains("Roll") && p.value("Roll") == base && p.contains("FaceFound") &&
               p.value("FaceFound") == 0.0f && p.ids().size() == 15;
    };
    FaceAnalyzerSource source(&settings);
    QSignalSpy values(&source, &FaceAnalyzerSource::parametersChanged);
    source.setAnalyzer(tracker);
    ASSERT_TRUE(source.setCameraDeviceId(cameraId()));
    emitFrame(cameraId(), 40);
    ASSERT_TRUE(waitForRoll(values, 40.0f));

    // Lost for a moment: the pose stays.
    values.clear();
    tracker->found = false;
    emitFrame(cameraId(), 41);
    ASSERT_TRUE(values.wait(10000));
    tracker->found = true;
    emitFrame(cameraId(), 42);
    ASSERT_TRUE(waitForRoll(values, 42.0f));
    QTest::qWait(800);
    EXPECT_TRUE(std::none_of(values.cbegin(), values.cend(), rests));
    EXPECT_FALSE(source.isResting());

    // Lost for good: the values come to rest, and a face found again ends the rest.
    tracker->found = false;
    values.clear();
    emitFrame(cameraId(), 43);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::any_of(values.cbegin(), values.cend(), rests); }, 10000));
    EXPECT_EQ(values.first().first().value<Framework::SourceParameters>().ids(),
              QList<QString>({"FaceFound"}));
    EXPECT_TRUE(source.isResting());
    tracker->found = true;
    emitFrame(cameraId(), 44);
    ASSERT_TRUE(waitForRoll(values, 44.0f));
    EXPECT_FALSE(source.isResting());

    // Retired: the camera goes at once, the values rest, and the source deletes itself.
    auto* retired = new FaceAnalyzerSource(&settings);
    QSignalSpy last(retired, &FaceAnalyzerSource::parametersChanged);
    QSignalSpy gone(retired, &QObject::destroyed);
    retired->setAnalyzer(tracker);
    ASSERT_TRUE(retired->setCameraDeviceId(cameraId("retired")));
    emitFrame(cameraId("retired"), 45);
    ASSERT_TRUE(waitForRoll(last, 45.0f));
    last.clear();
    retired->retire();
    EXPECT_FALSE(retired->isValid());
    EXPECT_TRUE(std::any_of(last.cbegin(), last.cend(), rests));
    ASSERT_TRUE(gone.wait(10000));
    EXPECT_GT(last.size(), 10);
}

TEST_F(FaceAnalyzer, TheCameraIndexOfAnInputIsKeptForTheRun)
{
    int firstIndex = -1;
    {
        FaceAnalyzerSource source(&settings);
        source.setAnalyzer(tracker);
        ASSERT_TRUE(source.setCameraDeviceId(cameraId("A")));
        ASSERT_EQ(tracker->imported.size(), 1);
        firstIndex = tracker->imported.last().first;
    }
    FaceAnalyzerSource other(&settings);
    other.setAnalyzer(tracker);
    ASSERT_TRUE(other.setCameraDeviceId(cameraId("B")));
    EXPECT_NE(tracker->imported.last().first, firstIndex);
    FaceAnalyzerSource again(&settings);
    again.setAnalyzer(tracker);
    ASSERT_TRUE(again.setCameraDeviceId(cameraId("A")));
    EXPECT_EQ(tracker->imported.last().first, firstIndex);
}

TEST_F(FaceAnalyzer, CalibrationDataComesFromTheSettingsAndIsStoredWhenChanged)
{
    settings.setAdjusterPluginJson(tracker->pluginName(), cameraId(), {{"histogram", 3}});
    Ini::Adjuster::Parameter roll;
    roll.id = "Roll";
    roll.defaultValue = 2;
    settings.setAdjusterParameter(tracker->pluginName(), cameraId(), roll);

    FaceAnalyzerSource source(&settings);
    source.setAnalyzer(tracker);
    ASSERT_TRUE(source.setCameraDeviceId(cameraId()));
    ASSERT_EQ(tracker->imported.size(), 1);
    EXPECT_EQ(tracker->imported.first().second, QJsonObject({{"histogram", 3}}));

    // The stored adjustment shifts the roll; a change applies to the next set.
    QSignalSpy values(&source, &FaceAnalyzerSource::parametersChanged);
    tracker->jsonChanged = true;
    emitFrame(cameraId(), 10);
    ASSERT_TRUE(waitForRoll(values, 8));
    // The worker reports the changed data after the values, so it may arrive a little later.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            return settings.adjuster(tracker->pluginName(), cameraId()).pluginJson ==
                   QJsonObject({{"calibrated", true}});
        },
        10000));
    roll.defaultValue = 4;
    settings.setAdjusterParameter("another plug-in", cameraId(), roll);
    settings.setAdjusterParameter(tracker->pluginName(), cameraId(), roll);
    emitFrame(cameraId(), 10);
    ASSERT_TRUE(waitForRoll(values, 6));
    EXPECT_EQ(source.shiftedParameters().value("Roll"), 6.0f);
    EXPECT_EQ(source.rawParameters().values[FaceParameters::Roll], 10.0f);

    // Calibration runs on the last frame; with a null frame last there is none.
    source.calibrate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tracker->calibrations == 1; }, 10000));
    vevo::testsupport::LogCapture log;
    Q_EMIT Vevo::CameraHandler::openCamera(cameraId())->update(QImage());
    source.calibrate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.warnings().isEmpty(); }, 10000));
    EXPECT_EQ(log.warnings(), QStringList({"Face Calibration Failed: \"No Image!!\""}));
}

TEST_F(FaceAnalyzer, AThrowingTrackerIsReportedOnceAndTheNextFrameIsAnalysed)
{
    FaceAnalyzerSource source(&settings);
    source.setAnalyzer(tracker);
    ASSERT_TRUE(source.setCameraDeviceId(cameraId()));
    QSignalSpy values(&source, &FaceAnalyzerSource::parametersChanged);
    vevo::testsupport::LogCapture log;
    tracker->throwNext = 1;
    emitFrame(cameraId(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.warnings().isEmpty(); }, 10000));
    emitFrame(cameraId(), 2);
    ASSERT_TRUE(waitForRoll(values, 2));
    EXPECT_EQ(log.warnings(), QStringList({"Unknown Error Occurred in Face Analysis: \"tracker broke\""}));
}

TEST_F(FaceAnalyzer, AGoneTrackerLeavesTheSourceWithoutWorkerAndABrokenVideoIsToldLater)
{
    FaceAnalyzerSource source(&settings);
    {
        auto gone = std::make_shared<Testing::FakeFaceTracker>();
        source.setAnalyzer(gone);
    }
    EXPECT_FALSE(source.setCameraDeviceId(cameraId()));
    EXPECT_FALSE(source.isValid());

    source.setAnalyzer(tracker);
    const QString broken = folder.path("broken.avi");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    file.close();
    // Choosing the video waits for nothing (no event reaches the program inside the call): the
    // player finds out later that the file does not play, and the source says so.
    QSignalSpy failed(&source, &Vevo::AbstractTrackingSource::errorOccurred);
    EXPECT_FALSE(vevo::testsupport::servesEvents([&] { source.setVideoFile(broken); }));
    EXPECT_EQ(source.type(), Vevo::AbstractTrackingSource::Video);
    EXPECT_EQ(source.typeName(), "Video");
    EXPECT_TRUE(QTest::qWaitFor([&] { return failed.count() > 0; }, 30000));
}

TEST_F(FaceAnalyzer, TheHostWaitsForEveryWorkerBeforeThePluginsGo)
{
    auto source = std::make_unique<FaceAnalyzerSource>(&settings);
    source->setAnalyzer(tracker);
    ASSERT_TRUE(source->setCameraDeviceId(cameraId()));
    tracker->holding = true;
    emitFrame(cameraId(), 1);
    ASSERT_TRUE(tracker->entered.tryAcquire(1, 10000));
    tracker->holding = false;
    // The source goes while its worker analyses: its thread is only told to quit.
    source.reset();
    EXPECT_FALSE(Vevo::AnalyzerThreads::running().isEmpty());
    EXPECT_FALSE(Vevo::AnalyzerThreads::quitAndWait(100)); // still held inside the tracker
    tracker->release();
    EXPECT_TRUE(Vevo::AnalyzerThreads::quitAndWait(10000));
    EXPECT_TRUE(Vevo::AnalyzerThreads::running().isEmpty());
    // Only this test's hold on the tracker is left: no worker can touch it any more.
    EXPECT_EQ(tracker.use_count(), 1);
}
