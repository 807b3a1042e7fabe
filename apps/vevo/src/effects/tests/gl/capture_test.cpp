// The capture service on a real X server: one capture per screen or window however many sinks
// show it, every sink fed, the capture stopped with the last sink; a window opened after the
// manager started is found on the miss; an unknown target starts nothing; a distributor dropped
// from the table stops and goes.
#include "effects/media_manager.hpp"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <memory>

using namespace Tavrin::Selvo;

namespace
{

class ColourWindow : public QRasterWindow
{
public:
    ColourWindow(const QColor& colour, const QString& title) : m_colour(colour)
    {
        setTitle(title);
        setFlag(Qt::FramelessWindowHint);
        setGeometry(0, 0, 200, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), m_colour); }

private:
    QColor m_colour;
};

std::unique_ptr<ColourWindow> showWindow(const QColor& colour, const QString& title)
{
    auto window = std::make_unique<ColourWindow>(colour, title);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), 30000));
    return window;
}

// Whether the sink receives a frame with that colour at that point; the first frames may show
// the window before its first paint reached the X server.
bool receivesColour(QVideoSink& sink, QPoint at, const QColor& colour)
{
    QColor last;
    const QMetaObject::Connection connection = QObject::connect(&sink, &QVideoSink::videoFrameChanged,
                                                                [&](const QVideoFrame& frame)
                                                                {
                                                                    const QImage image = frame.toImage();
                                                                    if (!image.isNull())
                                                                        last = image.pixelColor(at);
                                                                });
    const bool received = QTest::qWaitFor([&] { return last == colour; }, 30000);
    QObject::disconnect(connection);
    return received;
}

bool receivesFrame(QVideoSink& sink)
{
    QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
    return frames.wait(30000);
}

TEST(MediaManager, TwoSinksShareOneScreenCapture)
{
    auto window = showWindow(QColor(200, 40, 90), QStringLiteral("screen colour"));
    MediaManager manager;
    const QString key = MediaManager::screenKey(QGuiApplication::primaryScreen());
    ASSERT_FALSE(key.isEmpty());
    QVideoSink first, second;
    manager.startScreenCapture(&first, key);
    manager.startScreenCapture(&second, key);
    MediaDistributor* distributor = manager.screenDistributor(key);
    ASSERT_NE(distributor, nullptr);
    EXPECT_TRUE(distributor->isActive());
    EXPECT_EQ(distributor->subscribers().size(), 2);
    EXPECT_TRUE(receivesColour(first, {100, 100}, QColor(200, 40, 90)));
    EXPECT_TRUE(receivesColour(second, {100, 100}, QColor(200, 40, 90)));
    // Starting again where it already is: detached, then attached again; still one capture.
    manager.startScreenCapture(&first, key);
    EXPECT_EQ(distributor->subscribers().size(), 2);
    manager.stopCapture(&first);
    EXPECT_TRUE(distributor->isActive());
    manager.stopScreenCapture(&second);
    EXPECT_FALSE(distributor->isActive());
    // A sink that never started stops without effect.
    QVideoSink idle;
    manager.stopCapture(&idle);
    EXPECT_FALSE(distributor->isActive());
}

TEST(MediaManager, LateWindowIsFoundOnTheMiss)
{
    MediaManager manager;
    const QString title = QStringLiteral("late capture target");
    EXPECT_EQ(manager.windowDistributor(title), nullptr);
    auto window = showWindow(QColor(20, 180, 60), title);
    EXPECT_TRUE(manager.capturableWindows().contains(title));
    QVideoSink sink;
    manager.startWindowCapture(&sink, title);
    ASSERT_NE(manager.windowDistributor(title), nullptr);
    EXPECT_TRUE(receivesColour(sink, {50, 50}, QColor(20, 180, 60)));
    manager.stopWindowCapture(&sink);
    EXPECT_FALSE(manager.windowDistributor(title)->isActive());
}

TEST(MediaManager, UnknownTargetsStartNothing)
{
    MediaManager manager;
    QVideoSink sink;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("startWindowCapture: no window distributor found"));
    manager.startWindowCapture(&sink, QStringLiteral("no such window"));
    EXPECT_EQ(manager.windowDistributor(QStringLiteral("no such window")), nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("startScreenCapture: no screen distributor found"));
    manager.startScreenCapture(&sink, QStringLiteral("no such screen"));
    EXPECT_EQ(manager.screenDistributor(QStringLiteral("no such screen")), nullptr);
}

TEST(MediaManager, DroppedDistributorStopsAndGoes)
{
    MediaManager manager;
    const QString title = QStringLiteral("closing capture target");
    auto window = showWindow(QColor(10, 10, 250), title);
    QVideoSink sink;
    manager.startWindowCapture(&sink, title);
    QPointer<MediaDistributor> distributor = manager.windowDistributor(title);
    ASSERT_TRUE(distributor);
    EXPECT_TRUE(distributor->isActive());
    window.reset();
    // The next miss rebuilds the table without the closed window.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("startWindowCapture: no window distributor found"));
    QVideoSink other;
    manager.startWindowCapture(&other, QStringLiteral("still no such window"));
    EXPECT_EQ(manager.windowDistributor(title), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return distributor.isNull(); }, 30000));
}

TEST(MediaManager, GoneSinkIsDroppedAtTheNextFrame)
{
    MediaManager manager;
    const QString key = MediaManager::screenKey(QGuiApplication::primaryScreen());
    auto gone = std::make_unique<QVideoSink>();
    QVideoSink kept;
    manager.startScreenCapture(gone.get(), key);
    manager.startScreenCapture(&kept, key);
    gone.reset();
    QTest::ignoreMessage(QtWarningMsg, "MediaDistributor: videoSink is null, removing");
    EXPECT_TRUE(receivesFrame(kept));
    EXPECT_EQ(manager.screenDistributor(key)->subscribers().size(), 1);
    manager.stopCapture(&kept);
}

} // namespace
