// A video file that breaks while the motion recorder records from it, in the signed-in program's
// first window: the recorder is opened from the extra menu, the video chosen with its file button
// in the file dialog, the recording started with its button, all with clicks; the file's stream
// breaks while it plays (GStreamer's push out of its demuxer fails through the hold-ups of
// tools/gststall, which this executable exports in place of GStreamer's own), and the main window
// tells that file's failure with its name; the same file chosen again plays to its end.
#include "core/vevo_core.hpp"
#include "recorder/motion_recorder_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "signed_in_window_fixture.hpp"
#include "tracking/face_analyzer_source.hpp"
#include "tracking/tests/plugin_folder.hpp"

#include <vevo/gststall/gst_stall.hpp>
#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using Tavrin::Selvo::Vevo::Testing::activated;
using Tavrin::Selvo::Vevo::Testing::clickSettled;
using Tavrin::Selvo::Vevo::Testing::findItem;
using Tavrin::Selvo::Vevo::Testing::shown;
using Tavrin::Selvo::Vevo::Testing::waitForItem;
using vevo::testsupport::windowPatienceMs;

namespace
{

constexpr int clipSeconds = 6;

QString faceTrackerFolder()
{
    static Tavrin::Selvo::Testing::PluginFolder folder;
    static const QString root = []
    {
        folder.add(QStringLiteral("vevo_test_face_mesh"));
        return folder.root();
    }();
    return root;
}

class VideoFailureWindowTest : public Vevo::Testing::SignedInWindowTest
{
protected:
    VideoFailureWindowTest() : SignedInWindowTest(faceTrackerFolder()) {}

    void SetUp() override
    {
        // A GStreamer call on an object already gone tells a critical: it ends the test at once.
        ASSERT_TRUE(vevo::gststall::failOnCriticals());
        // A test picture with a tone, as a phone records it: an .mp4 of video and sound.
        ASSERT_TRUE(vevo::testsupport::makeToneVideo(clip(), QString::number(clipSeconds),
                                                     QStringLiteral("320x240"), 48000));
    }
    void TearDown() override { vevo::gststall::release(); }

    QString clip() const { return media.filePath(QStringLiteral("clip.mp4")); }

    // The motion recorder window, opened with clicks on the extra menu's entry.
    QQuickWindow* openTheRecorder()
    {
        QList<QQuickWindow*> before;
        for (QQuickWindow* child : main->findChildren<QQuickWindow*>())
        {
            if (child->isVisible())
                before.append(child);
        }
        clickSettled(main, waitForItem(main, QStringLiteral("extraMenuButton")));
        QQuickItem* entry = waitForItem(main, QStringLiteral("motionRecorderEntry"));
        if (!entry)
            return nullptr;
        clickSettled(main, entry);
        QQuickWindow* opened = nullptr;
        (void)QTest::qWaitFor(
            [&]
            {
                for (QQuickWindow* child : main->findChildren<QQuickWindow*>())
                {
                    if (child->isVisible() && child->isExposed() && !before.contains(child) &&
                        findItem(child->contentItem(), QStringLiteral("fileButton")))
                        opened = child;
                }
                return opened != nullptr;
            },
            windowPatienceMs);
        return opened;
    }

    // The clip chosen with the recorder's file button, its path typed into the file dialog; a
    // success once the window describes it.
    ::testing::AssertionResult chooseTheClip(QQuickWindow* recorder)
    {
        bool answered = false;
        vevo::testsupport::answerModal<QFileDialog>(
            [this](QFileDialog& dialog)
            {
                if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(clip());
                static_cast<QDialog&>(dialog).accept();
            },
            &answered, windowPatienceMs);
        QQuickItem* button = waitForItem(recorder, QStringLiteral("fileButton"));
        if (!button || !QTest::qWaitFor([button] { return button->isEnabled(); }, windowPatienceMs))
            return ::testing::AssertionFailure() << "the file button cannot be pressed";
        clickSettled(recorder, button);
        if (!QTest::qWaitFor([&] { return answered; }, windowPatienceMs))
            return ::testing::AssertionFailure() << "no file dialog";
        QQuickItem* description = findItem(recorder->contentItem(), QStringLiteral("videoDescription"));
        if (!description || !QTest::qWaitFor(
                                [description] {
                                    return description->property("text").toString().startsWith(
                                        QStringLiteral("clip.mp4 (6.00"));
                                },
                                windowPatienceMs))
            return ::testing::AssertionFailure()
                   << "the window describes "
                   << (description ? description->property("text").toString().toStdString() : std::string())
                   << " instead of the clip";
        return ::testing::AssertionSuccess();
    }

    QTemporaryDir media;
};

} // namespace

TEST_F(VideoFailureWindowTest, AVideoThatBreaksWhileItIsRecordedIsToldWithItsNameAndPlaysWhenChosenAgain)
{
    signIn();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Model* model = hub->scenes().first()->currentModel();
    ASSERT_NE(model, nullptr);
    QQuickItem* area = main->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    QQuickItem* text = main->findChild<QQuickItem*>(QStringLiteral("messageText"));
    QQuickItem* cross = main->findChild<QQuickItem*>(QStringLiteral("messageCloseArea"));
    ASSERT_TRUE(area && text && cross);
    const QString told = QCoreApplication::translate("Tavrin::Selvo::Vevo::Qml::MainContext",
                                                     "動画ファイル %1 を再生できませんでした")
                             .arg(QStringLiteral("clip.mp4"));

    QQuickWindow* recorder = openTheRecorder();
    ASSERT_NE(recorder, nullptr);
    auto* context = qobject_cast<Qml::MotionRecorderContext*>(recorder->property("ctx").value<QObject*>());
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(chooseTheClip(recorder));
    QQuickItem* record = findItem(recorder->contentItem(), QStringLiteral("recordButton"));
    ASSERT_NE(record, nullptr);
    clickSettled(recorder, record);
    ASSERT_TRUE(QTest::qWaitFor([context] { return context->recording(); }, windowPatienceMs));

    // Once the face has tracked a few of its pictures, the file's stream breaks.
    auto* face = model->findChild<FaceAnalyzerSource*>();
    ASSERT_NE(face, nullptr);
    QSignalSpy faceValues(face, &AbstractTrackingSource::parametersChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return faceValues.count() >= 3; }, windowPatienceMs));
    vevo::gststall::failPushAfter("qtdemux", 5);
    QStringList seen;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            const QString now = shown(area) ? text->property("text").toString() : QString();
            if (!now.isEmpty() && !seen.contains(now))
                seen << now;
            return now == told;
        },
        windowPatienceMs))
        << "the window told: " << seen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(vevo::gststall::failedPushes(), 1);
    EXPECT_EQ(area->state(), QStringLiteral("failure"));
    EXPECT_TRUE(QTest::qWaitFor([context] { return !context->recording(); }, windowPatienceMs));
    // The recording ended with the break, well before the clip's end.
    EXPECT_LT(context->recordingElapsedTimeMs(), (clipSeconds - 1) * 1000);
    main->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, windowPatienceMs));
    clickSettled(main, cross);
    ASSERT_TRUE(QTest::qWaitFor([area] { return !shown(area); }, windowPatienceMs));
    vevo::gststall::release();

    // Chosen again, the same file is opened afresh and recorded to its end.
    ASSERT_TRUE(activated(recorder));
    ASSERT_TRUE(chooseTheClip(recorder));
    clickSettled(recorder, record);
    ASSERT_TRUE(QTest::qWaitFor([context] { return context->recording(); }, windowPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor([context] { return !context->recording(); }, 3 * windowPatienceMs));
    EXPECT_GE(context->recordingElapsedTimeMs(), (clipSeconds - 1) * 1000);
    EXPECT_FALSE(shown(area)) << text->property("text").toString().toStdString();
}
