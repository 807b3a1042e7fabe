#pragma once
// The screen and window capture service: each screen (by its key) and each window (by its
// description) is captured at most once, by a distributor that hands every frame, unchanged and
// in order, to all the video sinks that asked for it. The manager owns its distributors; one
// dropped from its table stops capturing and is deleted. GUI thread.
#include "effects/screen_capture.hpp"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QVideoSink>

#include <memory>

namespace Tavrin::Selvo
{

// One capture source fanned out to many sinks; a sink stands in it at most once.
class MediaDistributor : public QObject
{
    Q_OBJECT

public:
    explicit MediaDistributor(QObject* parent);

    bool isActive() const { return m_capture && m_capture->isActive(); }
    const QList<QPointer<QVideoSink>>& subscribers() const { return m_subscribers; }
    void startCapture(QVideoSink* sink);
    void stopCapture(QVideoSink* sink);
    // Stops the capture and lets every subscriber go.
    void shutDown();
    // One picture grabbed and handed out at once, as the capture's timer does; nothing before
    // the first start.
    void captureNow();
    void dumpInfo() const;

protected:
    // The capture object, made at the first start and kept for the next.
    virtual ScreenCapture* makeCapture() = 0;
    virtual QString kind() const = 0;
    virtual QString sourceName() const = 0;

private:
    void distribute(const QVideoFrame& frame);

    QPointer<ScreenCapture> m_capture;
    QPointer<QVideoSink> m_sink;
    QList<QPointer<QVideoSink>> m_subscribers;
};

class ScreenDistributor : public MediaDistributor
{
    Q_OBJECT

public:
    ScreenDistributor(QScreen* screen, QObject* parent);

protected:
    ScreenCapture* makeCapture() override;
    QString kind() const override { return QStringLiteral("screen"); }
    QString sourceName() const override;

private:
    QPointer<QScreen> m_screen;
};

class WindowDistributor : public MediaDistributor
{
    Q_OBJECT

public:
    WindowDistributor(const CapturableWindow& window, QObject* parent);

protected:
    ScreenCapture* makeCapture() override;
    QString kind() const override { return QStringLiteral("window"); }
    QString sourceName() const override { return m_window.description; }

private:
    CapturableWindow m_window;
};

class MediaManager : public QObject
{
    Q_OBJECT

public:
    explicit MediaManager(QObject* parent = nullptr);
    ~MediaManager() override;

    // The manufacturer followed by the serial number, or the name when both are empty.
    static QString screenKey(QScreen* screen);

    Q_INVOKABLE void stopCapture(QVideoSink* sink);
    Q_INVOKABLE void startScreenCapture(QVideoSink* sink, const QString& screenId);
    Q_INVOKABLE void stopScreenCapture(QVideoSink* sink);
    // Without the descriptions that begin with "Window 0x" (windows without a name).
    Q_INVOKABLE QStringList capturableWindows() const;
    Q_INVOKABLE void startWindowCapture(QVideoSink* sink, const QString& windowId);
    Q_INVOKABLE void stopWindowCapture(QVideoSink* sink);

    void dumpInfo() const;
    // The distributor of a key, or null; for tests and benchmarks.
    MediaDistributor* screenDistributor(const QString& screenId) const;
    MediaDistributor* windowDistributor(const QString& windowId) const;

private:
    // The warning (missing, then the key) and the tables to the log when there is no distributor.
    void startIn(MediaDistributor* distributor, QVideoSink* sink, const char* missing,
                 const QString& key) const;

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo
