#pragma once
// Screen and window pictures as video frames, in the start/stop/active shape of a capture object:
// a screen is grabbed with QScreen::grabWindow(0), a window of the X server by its id, on a timer
// while active, each picture handed to the video sink as an RGBA frame. Also lists the X server's
// top-level windows by name. GUI thread (grabbing needs the platform's connection).
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QVideoSink>

namespace Tavrin::Selvo
{

// A window that can be captured: its X id and the description offered to the user (its name,
// or "Window 0x…" for a window without one).
struct CapturableWindow
{
    quint64 id = 0;
    QString description;

    bool isValid() const { return id != 0; }
};

class ScreenCapture : public QObject
{
    Q_OBJECT

public:
    // Ten pictures a second: the layers that use them average them into a light colour.
    static constexpr int intervalMs = 100;

    explicit ScreenCapture(QObject* parent = nullptr);

    QScreen* screen() const { return m_screen; }
    void setScreen(QScreen* screen);
    const CapturableWindow& window() const { return m_window; }
    void setWindow(const CapturableWindow& window);
    void setVideoSink(QVideoSink* sink) { m_sink = sink; }

    bool isActive() const { return m_timer.isActive(); }
    void setActive(bool active);
    void start() { setActive(true); }
    void stop() { setActive(false); }

    // The X server's top-level windows in stacking order, bottom first; empty off X11.
    static QList<CapturableWindow> capturableWindows();

    // One picture to the sink now, while active.
    void grab();

Q_SIGNALS:
    void activeChanged(bool active);

private:
    QPointer<QScreen> m_screen;
    CapturableWindow m_window;
    QPointer<QVideoSink> m_sink;
    QTimer m_timer;
};

} // namespace Tavrin::Selvo
