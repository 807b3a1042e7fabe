/*
 * Feeds numbered frames through a shared camera handler to a HandsAnalyzerSource that uses a fake
 * hands tracker, and checks the 28 values the source emits. A test first gives the source its
 * camera; analyse() then sets the tracker's hand states, sends one frame and waits for the
 * resulting set. Analysis runs on worker threads, so results arrive through the event loop and the
 * fixture stops the threads at the end of every test. The cases cover found, held and lost hands,
 * adjusters, two sources on one camera and a tracker that throws.
 */
#include "fake_trackers.hpp"
#include "settings/settings.hpp"
#include "settings/tests/memory_secret_store.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/camera.hpp"
#include "tracking/hands_analyzer_source.hpp"
#include "video_folder.hpp"

#include <QSignalSpy>
#include <QTest>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;
using Framework::HandsParameters;
using Framework::SourceParameters;
using Vevo::HandsAnalyzerSource;

namespace
{

QString id(int i)
{
    // Index order matters to the tests: 0 to 12 are the left hand, 13 to 25 the right hand, 26 is
    // HandBothFound and 27 is HandDistance.
    return HandsParameters::toString(HandsParameters::Type(i));
}

// The source keeps a pointer to the settings, so settings is declared before it and is destroyed
// after it.
class HandsAnalyzer : public ::testing::Test
{
protected:
    HandsAnalyzer() : settings(nullptr, std::make_unique<Testing::MemorySecretStore>())
    {
        source.setAnalyzer(tracker);
    }
    ~HandsAnalyzer() override
    {
        // An empty id takes the source off its camera before the worker threads are asked to quit.
        // Both happen in the destructor's body, while the tracker, the settings and the source
        // still exist.
        source.setCameraDeviceId(QString());
        EXPECT_TRUE(Vevo::AnalyzerThreads::quitAndWait(10000));
    }

    QString cameraId() const
    {
        // The running test's name is part of the id, so each test gets a camera handler of its own
        // and sees no frames of another test.
        return QStringLiteral("hands camera %1")
            .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    // Analyses one frame with the tracker's states and returns the set the source emitted.
    SourceParameters analyse(int left, int right)
    {
        tracker->leftState = left;
        tracker->rightState = right;
        // The spy is connected before the frame goes out, so the set that answers this frame
        // cannot be missed.
        QSignalSpy values(&source, &HandsAnalyzerSource::parametersChanged);
        Q_EMIT Vevo::CameraHandler::openCamera(cameraId())->update(Testing::numberedFrame(++frame));
        EXPECT_TRUE(values.wait(10000));
        // After a timeout the caller gets an empty set and fails on its own expectations, instead
        // of last() being called on an empty list.
        return values.isEmpty() ? SourceParameters() : values.last().first().value<SourceParameters>();
    }

    Testing::VideoFolder folder;
    Vevo::Settings settings;
    std::shared_ptr<Testing::FakeHandsTracker> tracker = std::make_shared<Testing::FakeHandsTracker>();
    HandsAnalyzerSource source{&settings};
    int frame = 0;
};

} // namespace

TEST_F(HandsAnalyzer, BothHandsFoundAreReadWithLeftAndRightExchanged)
{
    EXPECT_EQ(source.type(), Vevo::AbstractTrackingSource::Hands);
    ASSERT_TRUE(source.setCameraDeviceId(cameraId()));
    const SourceParameters values = analyse(2, 2);
    ASSERT_EQ(values.ids().size(), 28);
    // The tracker holds i + 0.5 at index i and the source swaps the two blocks of 13. For i = 0,
    // the first left value reads 13.5 and the first right value reads 0.5.
    for (int i = 0; i < 13; ++i)
    {
        EXPECT_EQ(values.value(id(i)), i + 13 + 0.5f) << id(i).toStdString();
        EXPECT_EQ(values.value(id(i + 13)), i + 0.5f) << id(i + 13).toStdString();
    }
    // The last two values belong to neither hand, so they keep their places: 26 + 0.5 and 27 +
    // 0.5.
    EXPECT_EQ(values.value("HandBothFound"), 26.5f);
    EXPECT_EQ(values.value("HandDistance"), 27.5f);
}

TEST_F(HandsAnalyzer, HandStatesDecideWhatEachBlockCarries)
{
    ASSERT_TRUE(source.setCameraDeviceId(cameraId()));
    // The plug-in's left hand found, its right lost: shown as the right hand.
    SourceParameters values = analyse(2, 0);
    EXPECT_EQ(values.value("HandLeftFound"), 0.0f);
    EXPECT_EQ(values.value("HandLeftAngleX"), 0.0f);
    // A lost hand is not all zeros: its found value and angles fall to 0, but openness and fingers
    // rest at 1.
    EXPECT_EQ(values.value("HandLeftOpen"), 1.0f);
    EXPECT_EQ(values.value("HandLeftFingerPinky"), 1.0f);
    EXPECT_EQ(values.value("HandRightAngleX"), 1.5f);
    // One lost hand is enough to clear the shared values too: 0 and 1 here, not the tracker's 26.5
    // and 27.5.
    EXPECT_EQ(values.value("HandBothFound"), 0.0f);
    EXPECT_EQ(values.value("HandDistance"), 1.0f);

    // Held right after found repeats the previous values exactly.
    const SourceParameters found = analyse(2, 2);
    Framework::HandsParameters changed;
    tracker->setValues(changed);
    // State 1 means held. The tracker's left hand feeds the right block, so that block must ignore
    // the values just replaced.
    values = analyse(1, 2);
    // The range runs past the right block to 27, because the two shared values are held along with
    // the hand.
    for (int i = 13; i < 28; ++i)
        EXPECT_EQ(values.value(id(i)), found.value(id(i))) << id(i).toStdString();
    EXPECT_EQ(values.value("HandLeftAngleX"), 0.0f); // the found hand has the new values
    // Held right after lost: a found value of 0 and the defaults.
    analyse(0, 2);
    values = analyse(1, 2);
    EXPECT_EQ(values.value("HandRightFound"), 0.0f);
    EXPECT_EQ(values.value("HandRightOpen"), 1.0f);
    EXPECT_EQ(values.value("HandDistance"), 1.0f);

    // Nothing found: the lost set.
    tracker->found = false;
    // process() now returns false, which outweighs the hand states: both still say found.
    values = analyse(2, 2);
    for (const char* lost : {"HandLeftFound", "HandRightFound", "HandBothFound"})
        EXPECT_EQ(values.value(lost), 0.0f) << lost;
    EXPECT_EQ(values.ids().size(), 28);
}

TEST_F(HandsAnalyzer, WithoutCameraTheSourceSendsTheLostSetOnce)
{
    QSignalSpy values(&source, &HandsAnalyzerSource::parametersChanged);
    // The call returns false for an empty id but still emits, and does so before returning: the
    // count is checked without running the event loop.
    EXPECT_FALSE(source.setCameraDeviceId(QString()));
    ASSERT_EQ(values.size(), 1);
    const SourceParameters lost = values.first().first().value<SourceParameters>();
    EXPECT_EQ(lost.ids().size(), 28);
    EXPECT_EQ(lost.value("HandDistance"), 1.0f);
    EXPECT_EQ(lost.value("HandLeftFingerThumb"), 1.0f);
    EXPECT_EQ(lost.value("HandRightAngleZ"), 0.0f);
}

TEST_F(HandsAnalyzer, AnAdjusterChangeAppliesToTheNextSetAndFilledValuesStayAtTheirDefaults)
{
    Ini::Adjuster::Parameter angle;
    angle.id = "HandLeftAngleX";
    angle.defaultValue = 10;
    // An adjuster is stored per tracker name, camera and value id, so all three must match those
    // the source uses.
    settings.setAdjusterParameter(tracker->pluginName(), cameraId(), angle);
    ASSERT_TRUE(source.setCameraDeviceId(cameraId()));
    EXPECT_EQ(analyse(2, 0).value("HandLeftAngleX"), 0.0f); // lost: the default after adjustment
    EXPECT_EQ(analyse(2, 2).value("HandLeftAngleX"), 14.5f - 10.0f);
    angle.defaultValue = 4;
    settings.setAdjusterParameter(tracker->pluginName(), cameraId(), angle);
    // The new default is picked up while the camera stays open, giving 10.5 where the set before
    // gave 4.5.
    EXPECT_EQ(analyse(2, 2).value("HandLeftAngleX"), 14.5f - 4.0f);
    // The raw set is taken before adjustment, so it still shows the tracker's own 14.5.
    EXPECT_EQ(source.rawParameters().value("HandLeftAngleX"), 14.5f);
}

TEST_F(HandsAnalyzer, TwoSourcesShareOneWorkerAndAThrowIsReportedOnce)
{
    ASSERT_TRUE(source.setCameraDeviceId(cameraId()));
    {
        HandsAnalyzerSource other(&settings);
        other.setAnalyzer(tracker);
        ASSERT_TRUE(other.setCameraDeviceId(cameraId()));
        // The pointer returned by this call is one owner, which leaves a single other owner for
        // both sources together.
        EXPECT_EQ(Vevo::CameraHandler::openCamera(cameraId()).use_count(), 2);
        QSignalSpy otherValues(&other, &HandsAnalyzerSource::parametersChanged);
        analyse(2, 2);
        // analyse() waited for the first source only; the second one's signal may still be on its
        // way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !otherValues.isEmpty(); }, 10000));
    }
    // The other one's going leaves this one analysing.
    EXPECT_EQ(analyse(2, 2).ids().size(), 28);
    // The tracker records the index passed with each frame. One distinct value shows that both
    // sources were served under the same index.
    const QList<int> indexes = tracker->indexes();
    EXPECT_EQ(QSet<int>(indexes.begin(), indexes.end()).size(), 1);

    vevo::testsupport::LogCapture log;
    // Each process() call lowers this counter, so it is below zero by now. Setting it to 1 makes
    // just the next call throw.
    tracker->throwNext = 1;
    Q_EMIT Vevo::CameraHandler::openCamera(cameraId())->update(Testing::numberedFrame(50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.warnings().isEmpty(); }, 10000));
    EXPECT_EQ(analyse(2, 2).ids().size(), 28);
    // The whole list is compared, so a second warning from the good frame after the throw would
    // fail the test.
    EXPECT_EQ(log.warnings(), QStringList({"Unknown Error Occurred in Hands Analysis: \"tracker broke\""}));
}
