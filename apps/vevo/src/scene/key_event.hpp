#pragma once
// Keyboard input as two streams of presses and releases for the hotkeys: the application's own
// key events (while one of its windows has focus) and the system-wide capture (also while another
// application has focus). GUI thread only.

#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class QKeyEvent;

namespace Tavrin::Selvo::KeyEvent
{

namespace X11
{
class KeyAccessibilityHandler;
class NativeKeyEventHandler;
} // namespace X11

// The enabled flag and the signals both key sources share.
class KeyEventHandler : public QObject
{
    Q_OBJECT

public:
    explicit KeyEventHandler(QObject* parent);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void keyPressed(Qt::Key key, QEvent* event = nullptr);
    void keyReleased(Qt::Key key, QEvent* event = nullptr);
    void nativeEventStarted();
    void enabledChanged(bool enabled);

private:
    bool m_enabled = false;
};

// Watches every event of the application through an application-wide filter. Each physical press
// and release is reported once, however far Qt propagates the event, and auto-repeat is dropped.
// Held keys are let go when the window of ours they were pressed in loses the focus or closes, or
// when the focus leaves the application, and a held modifier that the next key's modifiers lack is
// let go before that key. While the window a key goes to shows a pop-up (a menu, a list, a
// question) or has a field one types into in focus, the key goes to them first: one they take is
// neither reported nor its release.
class DefaultKeyEventHandler : public KeyEventHandler
{
    Q_OBJECT

public:
    explicit DefaultKeyEventHandler(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The key exactly as Qt reported it, after the keyPressed or keyReleased it belongs to.
    bool qtKeyPressed(Qt::Key key);
    void qtKeyReleased(Qt::Key key);

private:
    // Reports the release of every held key, or of those pressed in that window, and forgets them.
    // Whether any was held.
    bool releaseHeld(QEvent* event, const QObject* window = nullptr);
    // Forgets, with a release, the held modifier keys that the event's modifiers say are up.
    void releaseStaleModifiers(const QKeyEvent* event);
    // Delivers the press to `window` before it is reported; whether a receiver took it.
    bool takenFirst(QObject* window, QKeyEvent* event);

    struct Held
    {
        Qt::Key reported;      // as Qt reported it on the press
        Qt::Key actual;        // as keyPressed carried it
        const QObject* window; // the window with the focus at the press; only compared
        bool taken = false;    // a pop-up or a field took the press, which was not reported
    };
    // Keyed by the physical key (its scan code) where the event has one, else by the reported key:
    // a release may carry another key than its press did (Shift let go first), and still belongs
    // to that press.
    QHash<quint64, Held> m_pressed;
    // The press being delivered before it is reported, which passes the filter unseen meanwhile.
    const QEvent* m_delivering = nullptr;
};

// Owns one source of each kind and decides which key a Qt key event counts as.
class KeyEventManager : public QObject
{
    Q_OBJECT

public:
    explicit KeyEventManager(QObject* parent);
    ~KeyEventManager() override;

    DefaultKeyEventHandler* defaultKeyEventHandler() const;
    X11::NativeKeyEventHandler* nativeKeyEventHandler() const;

    // Enables the native source; true when the capture listens at once.
    bool startNativeEvent();
    void stopNativeEvent();
    // Whether the system-wide capture may run here.
    bool nativeEventPermission() const;
    // The native source is enabled and really captures.
    bool nativeEventActualEnabled() const;
    // The keys hotkeys are registered on; the capture reports every key regardless.
    void setMonitoredKeys(const QList<Qt::Key>& keys);

    // With Shift held, the unshifted key of the same physical key (Shift+1 counts as 1, not "!"),
    // so that a combination recorded as Shift plus a key matches however the layout shifts it.
    static Qt::Key getActualKey(QKeyEvent* event);
    // The key a native key code gives on the current layout without modifiers.
    static Qt::Key toQtKey(unsigned int code);

Q_SIGNALS:
    void nativeEventPermissionChanged(bool permitted);
    void nativeEventActualEnabledChanged(bool enabled);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::KeyEvent
