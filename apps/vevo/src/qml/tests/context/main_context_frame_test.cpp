// The scene window's frames in the program's window under a display: no grab while nothing needs a
// frame, two quick screenshots answered by one grabbed frame, and the window's own answers to its
// context: the camera failure banner and the close after the user signed out.
#include "output/vcam.hpp"
#include "qml/common/vevo_gui.hpp"
#include "settings/settings.hpp"
#include "window_fixture.hpp"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

class MainContextFrameTest : public MainContextWindowTest
{
protected:
    // Frames the window has shown so far, counted on this thread.
    void countFrames(QQuickWindow* window)
    {
        QObject::connect(window, &QQuickWindow::frameSwapped, &counter, [this] { ++shown; });
    }
    // Waits until the window has shown `frames` more frames, asking for them.
    bool showFrames(QQuickWindow* window, int frames)
    {
        const int start = shown;
        return QTest::qWaitFor(
            [&]
            {
                window->update();
                return shown >= start + frames;
            },
            10000);
    }
    void updateScene()
    {
        now += std::chrono::milliseconds(16);
        hub->update(now);
    }

    QObject counter;
    int shown = 0;
};

TEST_F(MainContextFrameTest, NothingIsGrabbedWhileNoOutputNeedsAFrame)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    ASSERT_FALSE(main->vcam()->isActive());
    ASSERT_FALSE(main->isRecording());
    ASSERT_FALSE(main->isImageCaptureEnabled());
    countFrames(window);
    QSignalSpy captured(main, &Qml::MainContext::imageCaptured);

    // A grab started by the update would answer the request made right after it.
    for (int i = 0; i < 3; ++i)
    {
        updateScene();
        const int request = main->captureImage();
        ASSERT_TRUE(showFrames(window, 3));
        QCoreApplication::processEvents();
        ASSERT_EQ(captured.count(), 0) << "update " << i;
        // The next update needs a frame: it is grabbed and answers the request.
        updateScene();
        ASSERT_TRUE(QTest::qWaitFor([&] { return captured.count() == 1; }, 10000));
        EXPECT_EQ(captured.takeFirst().at(0).toInt(), request);
        EXPECT_FALSE(main->isImageCaptureEnabled());
    }
}

TEST_F(MainContextFrameTest, TwoQuickScreenshotsAreAnsweredByOneFrameAndBothSaved)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    ASSERT_NE(main->scene()->addModel(sampleUrl()).value(), nullptr);
    const QString folder = QDir::home().filePath(QStringLiteral("shots"));
    hub->settings()->setScreenshotDir(folder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictureOf(frame(window)).count > 100; }, 10000));

    // Whether the event loop ran between the answers: it does between two grabs.
    bool loopRan = false;
    QList<bool> loopRanBefore;
    QList<int> answered;
    QList<QImage> images;
    QObject::connect(main, &Qml::MainContext::imageCaptured, &counter,
                     [&](int number, const QImage& image)
                     {
                         loopRanBefore.append(loopRan);
                         answered.append(number);
                         images.append(image);
                         loopRan = false;
                         QTimer::singleShot(0, &counter, [&] { loopRan = true; });
                     });
    QStringList saved;
    QObject::connect(main, &Qml::MainContext::userMessageChanged, &counter,
                     [&](const QString& message) { saved.append(message); });

    const int first = main->quickCaptureImage();
    const int second = main->quickCaptureImage();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            updateScene();
            return answered.size() >= 2;
        },
        10000));
    EXPECT_EQ(answered, (QList<int>{first, second}));
    EXPECT_FALSE(loopRanBefore.at(1)) << "the second answer came from another frame";
    EXPECT_EQ(images.at(0), images.at(1));
    EXPECT_EQ(saved,
              (QStringList{QStringLiteral("画像が保存されました"), QStringLiteral("画像が保存されました")}));
    EXPECT_FALSE(main->isImageCaptureEnabled());

    // Both saves may fall within one millisecond and so on one name; each file holds the frame.
    const QStringList files = QDir(folder).entryList({QStringLiteral("selvo VEVO *.png")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_LE(files.size(), 2);
    for (const QString& file : files)
        EXPECT_EQ(QImage(QDir(folder).filePath(file)).convertToFormat(images.first().format()),
                  images.first())
            << file.toStdString();
}

TEST_F(MainContextFrameTest, TheWindowShowsTheCameraFailureAndClosesWhenTheUserSignsOut)
{
    auto [opened, main] = openScene();
    ASSERT_TRUE(opened && main);
    QPointer<QQuickWindow> window = opened;
    auto* area = window->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    auto* text = window->findChild<QQuickItem*>(QStringLiteral("messageText"));
    auto* link = window->findChild<QQuickItem*>(QStringLiteral("messageLinkIcon"));
    ASSERT_TRUE(area && text && link);

    Q_EMIT main->scene()->sourceErrorOccured(QStringLiteral("/dev/video0: device busy"));
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("カメラの取得に失敗しました"));
    EXPECT_FALSE(link->isVisible());

    Q_EMIT main->scene()->expired();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, 10000));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
