/*
 * Shares one capture per screen or window among several video sinks. The capture feeds the
 * distributor's own sink, whose frame signal runs distribute, which hands the frame on to the
 * living subscribers. A first subscriber starts the capture and the loss of the last one stops it.
 * MediaManager finds distributors by key in two tables: the screens' is refreshed when screens
 * change, the windows' when a requested key has no distributor. Starting a sink on a screen or
 * window first takes it off the others of that kind.
 */
#include "effects/media_manager.hpp"

#include <QDebug>
#include <QGuiApplication>
#include <QSet>

namespace Tavrin::Selvo
{

MediaDistributor::MediaDistributor(QObject* parent) : QObject(parent), m_sink(new QVideoSink(this))
{
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &MediaDistributor::distribute);
}

void MediaDistributor::startCapture(QVideoSink* sink)
{
    if (sink == nullptr)
        return;
    // Made on first use and not in the constructor, where a call to makeCapture would not reach
    // the derived class. Later starts reuse it.
    if (!m_capture)
    {
        m_capture = makeCapture();
        m_capture->setVideoSink(m_sink);
    }
    for (const QPointer<QVideoSink>& subscriber : std::as_const(m_subscribers))
    {
        if (subscriber == sink)
        {
            qWarning() << "startCapture: already capturing for" << sink;
            return;
        }
    }
    // Subscribed before the capture starts: a frame arriving while the list is empty would make
    // distribute stop the capture again.
    m_subscribers.append(sink);
    if (m_capture->isActive())
        return;
    qInfo().noquote() << "startCapture: starting" << kind() << "capture for" << sourceName();
    m_capture->start();
}

void MediaDistributor::stopCapture(QVideoSink* sink)
{
    const qsizetype index = m_subscribers.indexOf(sink);
    // MediaManager calls this on its distributors without knowing which one serves the sink, so an
    // unknown sink is normal and must not stop a capture.
    if (index < 0)
        return;
    m_subscribers.removeAt(index);
    if (m_subscribers.isEmpty() && m_capture)
    {
        qInfo().noquote() << "stopCapture: no video sinks left, stopping" << kind() << "capture for"
                          << sourceName();
        m_capture->stop();
    }
}

void MediaDistributor::shutDown()
{
    // The capture object is kept, so a later startCapture could run it again.
    m_subscribers.clear();
    if (m_capture)
        m_capture->stop();
}

void MediaDistributor::captureNow()
{
    // Before the first startCapture there is no capture, and the call does nothing.
    if (m_capture)
        m_capture->grab();
}

void MediaDistributor::dumpInfo() const
{
    for (const QPointer<QVideoSink>& subscriber : m_subscribers)
        qInfo() << "      Video Sink:" << subscriber.data();
}

void MediaDistributor::distribute(const QVideoFrame& frame)
{
    // The index moves on only after a delivery. With [A, null, B], removing entry 1 shifts B into
    // its place, and the next round serves it; advancing there as well would skip B for this
    // frame.
    for (qsizetype i = 0; i < m_subscribers.size();)
    {
        if (!m_subscribers[i])
        {
            qWarning() << "MediaDistributor: videoSink is null, removing";
            m_subscribers.removeAt(i);
            continue;
        }
        m_subscribers[i]->setVideoFrame(frame);
        ++i;
    }
    // A sink gone without a stop leaves nobody to capture for.
    if (m_subscribers.isEmpty() && m_capture)
        m_capture->stop();
}

ScreenDistributor::ScreenDistributor(QScreen* screen, QObject* parent)
    : MediaDistributor(parent), m_screen(screen)
{
}

ScreenCapture* ScreenDistributor::makeCapture()
{
    auto* capture = new ScreenCapture(this);
    capture->setScreen(m_screen);
    return capture;
}

QString ScreenDistributor::sourceName() const
{
    return m_screen ? m_screen->name() : QStringLiteral("unknown");
}

WindowDistributor::WindowDistributor(const CapturableWindow& window, QObject* parent)
    : MediaDistributor(parent), m_window(window)
{
}

ScreenCapture* WindowDistributor::makeCapture()
{
    auto* capture = new ScreenCapture(this);
    capture->setWindow(m_window);
    return capture;
}

class MediaManager::Private
{
public:
    explicit Private(MediaManager* owner) : q(owner) {}

    // Drops the entries of the keys not in keys (their distributors stop and go) and keeps the
    // others with their subscribers.
    void keepOnly(QHash<QString, QPointer<MediaDistributor>>& table, const QSet<QString>& keys)
    {
        for (auto it = table.begin(); it != table.end();)
        {
            if (it.value() && keys.contains(it.key()))
            {
                ++it;
                continue;
            }
            // deleteLater waits for the event loop, so shutDown ends the capture and the
            // deliveries at once. An entry whose distributor is already gone is just erased, which
            // lets the caller make a new one under the same key.
            if (it.value())
            {
                it.value()->shutDown();
                it.value()->deleteLater();
            }
            it = table.erase(it);
        }
    }

    void resetScreenDistributors()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QSet<QString> keys;
        for (QScreen* screen : screens)
            keys.insert(screenKey(screen));
        keepOnly(screenTable, keys);
        for (QScreen* screen : screens)
        {
            const QString key = screenKey(screen);
            // Only keys without an entry get a distributor. Replacing a kept one would cut off the
            // sinks subscribed to it.
            if (!screenTable.contains(key))
                screenTable.insert(key, new ScreenDistributor(screen, q));
        }
    }

    void resetWindowDistributors()
    {
        const QList<CapturableWindow> windows = ScreenCapture::capturableWindows();
        QSet<QString> keys;
        for (const CapturableWindow& window : windows)
            keys.insert(window.description);
        keepOnly(windowTable, keys);
        for (const CapturableWindow& window : windows)
        {
            // Windows are keyed by their description, so one whose title changes its description
            // counts as a new window, and the distributor of the old key is dropped at the next
            // refresh.
            if (!windowTable.contains(window.description))
                windowTable.insert(window.description, new WindowDistributor(window, q));
        }
    }

    using Table = QHash<QString, QPointer<MediaDistributor>>;

    static void stopIn(const Table& table, QVideoSink* sink)
    {
        // Visits the whole table, since nothing records which distributor a sink belongs to.
        for (const QPointer<MediaDistributor>& distributor : table)
        {
            if (distributor)
                distributor->stopCapture(sink);
        }
    }
    static void dump(const Table& table, const char* label)
    {
        for (auto it = table.cbegin(); it != table.cend(); ++it)
        {
            qDebug().noquote() << label << it.key();
            if (it.value())
                it.value()->dumpInfo();
            else
                qDebug() << "      Distributor is null!";
        }
    }

    MediaManager* q;
    Table screenTable;
    Table windowTable;
};

MediaManager::MediaManager(QObject* parent) : QObject(parent), d(std::make_unique<Private>(this))
{
    // Screens can be listed only under a QGuiApplication. Without one, the screen table stays
    // empty and startScreenCapture finds no distributor.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    {
        const auto reset = [this] { d->resetScreenDistributors(); };
        connect(app, &QGuiApplication::screenAdded, this, reset);
        connect(app, &QGuiApplication::screenRemoved, this, reset);
        connect(app, &QGuiApplication::primaryScreenChanged, this, reset);
        d->resetScreenDistributors();
        d->resetWindowDistributors();
    }
}

// Defaulted here, where Private is a complete type, as its deletion requires. The tables hold only
// weak pointers; the distributors are children of the manager and go with it as QObject children.
MediaManager::~MediaManager() = default;

QString MediaManager::screenKey(QScreen* screen)
{
    if (screen == nullptr)
    {
        qWarning() << "screenId: null screen provided";
        return {};
    }
    // Manufacturer "Abc" and serial number "123" give "Abc123". The name stands in only when both
    // are empty.
    const QString key = screen->manufacturer() + screen->serialNumber();
    return key.isEmpty() ? screen->name() : key;
}

void MediaManager::stopCapture(QVideoSink* sink)
{
    stopScreenCapture(sink);
    stopWindowCapture(sink);
}

void MediaManager::startScreenCapture(QVideoSink* sink, const QString& screenId)
{
    stopScreenCapture(sink);
    qDebug() << "startScreenCapture" << sink << "for screenId:" << screenId;
    startIn(d->screenTable.value(screenId), sink,
            "startScreenCapture: no screen distributor found for screenId", screenId);
}

void MediaManager::stopScreenCapture(QVideoSink* sink)
{
    qDebug() << "stopScreenCapture" << sink;
    Private::stopIn(d->screenTable, sink);
}

QStringList MediaManager::capturableWindows() const
{
    QStringList descriptions;
    for (const CapturableWindow& window : ScreenCapture::capturableWindows())
    {
        // Windows described this way are left out of the list only; they still have distributors
        // and can be started by their description.
        if (!window.description.startsWith(QLatin1String("Window 0x")))
            descriptions.append(window.description);
    }
    return descriptions;
}

void MediaManager::startWindowCapture(QVideoSink* sink, const QString& windowId)
{
    stopWindowCapture(sink);
    qDebug() << "startWindowCapture" << sink << "for windowId:" << windowId;
    // Windows give no signal here when they open, so an unknown key triggers a fresh listing. That
    // refresh also shuts down the distributors of windows no longer listed, whichever sinks they
    // serve. A key still unknown afterwards ends in the warning of startIn.
    if (!d->windowTable.value(windowId))
        d->resetWindowDistributors();
    startIn(d->windowTable.value(windowId), sink,
            "startWindowCapture: no window distributor found for windowId", windowId);
}

void MediaManager::startIn(MediaDistributor* distributor, QVideoSink* sink, const char* missing,
                           const QString& key) const
{
    // The sink has already been taken off its former source by now, so after a failed start it
    // receives nothing from this kind of source.
    if (distributor == nullptr)
    {
        qWarning() << missing << key;
        dumpInfo();
        return;
    }
    distributor->startCapture(sink);
}

void MediaManager::stopWindowCapture(QVideoSink* sink)
{
    qDebug() << "stopWindowCapture" << sink;
    Private::stopIn(d->windowTable, sink);
}

void MediaManager::dumpInfo() const
{
    qDebug() << "MediaManager Info:";
    qDebug() << "  Screen Distributors:";
    Private::dump(d->screenTable, "    Screen ID:");
    qDebug() << "  Window Distributors:";
    Private::dump(d->windowTable, "    Window ID:");
}

MediaDistributor* MediaManager::screenDistributor(const QString& screenId) const
{
    return d->screenTable.value(screenId);
}

MediaDistributor* MediaManager::windowDistributor(const QString& windowId) const
{
    return d->windowTable.value(windowId);
}

} // namespace Tavrin::Selvo
