#pragma once
// A local video file decoded by a GStreamer pipeline the program drives itself (file source,
// decoder, colour conversion, application sink), in place of a media player whose own handlers
// run on the decoder's streaming threads: here those threads only link the decoder to the
// conversion and hand over frames. States are set on the GUI thread; the bus is read from the GUI
// thread's event loop, so errors are told from there, never from inside GStreamer, and at the end
// the file plays again from its start. The destructor takes the pipeline down to NULL on a thread
// of its own and waits a bounded time for it: a pipeline held up in its streaming threads is let go
// once it is down, with the state those threads write into, which they own a share of. Frames
// play at the file's rate; the newest is kept (as QImage::Format_RGB32) and can be read from any
// thread. GUI thread.

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace Tavrin::Selvo::QtEx
{

class VideoPipeline : public QObject
{
    Q_OBJECT

public:
    // Builds the pipeline for the file and starts loading it (paused at the first frame). A file
    // that cannot be opened or decoded is told through errorOccurred.
    explicit VideoPipeline(const QString& path, QObject* parent = nullptr);
    ~VideoPipeline() override;

    void play();
    void pause();
    // The newest decoded frame; null before the first. Any thread.
    QImage newest() const;

Q_SIGNALS:
    // Once, with GStreamer's text ("Internal data stream error." for a stream that breaks).
    void errorOccurred(const QString& message);

private:
    struct Private;
    std::shared_ptr<Private> d;
    QTimer m_busTimer;
};

} // namespace Tavrin::Selvo::QtEx
