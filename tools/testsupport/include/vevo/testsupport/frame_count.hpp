#pragma once
// The frames a Qt Quick window has drawn since a test began to count them. Header-only; the users
// link Qt Quick.

#include <QObject>
#include <QQuickWindow>

namespace vevo::testsupport
{

// Counts the frames `window` swaps, on the thread that counts: the threaded render loop swaps
// frames on its own thread, whose signals come here queued, and those still on their way when the
// count ends go with it. A null window has no frames.
class FrameCount
{
public:
    explicit FrameCount(QQuickWindow* window)
    {
        if (window)
        {
            QObject::connect(
                window, &QQuickWindow::frameSwapped, &receiver, [this] { ++frames; }, Qt::QueuedConnection);
        }
    }

    int operator()() const { return frames; }

private:
    QObject receiver;
    int frames = 0;
};

} // namespace vevo::testsupport
