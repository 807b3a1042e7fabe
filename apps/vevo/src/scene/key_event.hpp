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
class QWindow;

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

// Whether the keys typed in the window go to what is open or focused there before the hotkeys:
// while a menu is open there (a Menu, a combo box's list, or another pop-up that takes the
// keyboard focus, as the menus of our own do), or a field one types into (one that takes the input
// method) has the focus. An open question or notice comes first for the keys that move among and
// press its buttons (Tab, Return, Space, Escape, the arrows), for no other; tips and tooltips for
// none. Without a key: whether something there may take a key first. A field that records a key
// combination takes every key through the hotkeys' key selection mode instead. The one rule of both
// key sources.
bool takesKeysFirst(QWindow* window, const QKeyEvent* key = nullptr);

// Whether the control with the focus in the window acts on the key itself when it gets it: a
// closed combo box on a letter (its type-ahead) and on the keys that step through its entries, a
// slider, dial or spin box on the arrows that move its value, a button on Space. The hotkeys keep
// a key that fires one from such a control, so that one press does one thing; a focused item that
// does nothing with the key (Tab moves the focus on, Escape passes a closed box by) still gets it.
bool focusActsOn(QWindow* window, const QKeyEvent* key);

// Watches every event of the application through an application-wide filter. Each physical press
// and release is reported once, however far Qt propagates the event, and auto-repeat is dropped.
// Held keys are let go when the window of ours they were pressed in loses the focus or closes, or
// when the focus leaves the application, and a held modifier that the next key's modifiers lack is
// let go before that key. While the window a key goes to takes keys first (takesKeysFirst), the key
// goes to what is open or focused there first: one that takes it is neither reported nor its
// release, and an open combo box's list takes the keys it acts on (a letter of its type-ahead, the
// keys that step through it), whether its type-ahead found an entry or not. Otherwise a press that a receiver
// of keyPressed accepts is kept from the window, and so is its release.
class DefaultKeyEventHandler : public KeyEventHandler
{
    Q_OBJECT

public:
    explicit DefaultKeyEventHandler(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // What became of a press that the system-wide capture saw as well, known by its scan code (the
    // X key code) and its time, which the X server gives both reports of one press alike.
    enum class Fate
    {
        Reported, // reported here, or never coming here: no window of ours takes keys first
        Taken,    // a menu or a field of ours took it
        Undecided // yet to come to a window of ours that takes keys first: see pressDecided
    };
    Fate fateOf(quint32 scanCode, quint32 time);

Q_SIGNALS:
    // The key exactly as Qt reported it, after the keyPressed or keyReleased it belongs to.
    bool qtKeyPressed(Qt::Key key);
    void qtKeyReleased(Qt::Key key);
    // A press with a scan code was reported (taken false) or taken by what comes first.
    void pressDecided(quint32 scanCode, quint32 time, bool taken);

private:
    // Reports the release of every held key, or of those pressed in that window, and forgets them.
    // Whether any was held.
    bool releaseHeld(QEvent* event, const QObject* window = nullptr);
    // Forgets, with a release, the held modifier keys that the event's modifiers say are up.
    void releaseStaleModifiers(const QKeyEvent* event);
    // Delivers the press to `window` before it is reported; whether a receiver took it.
    bool takenFirst(QObject* window, QKeyEvent* event);
    // Keeps what became of the press for fateOf and tells it.
    void decided(const QKeyEvent* event, bool taken);

    struct Held
    {
        Qt::Key reported;      // as Qt reported it on the press
        Qt::Key actual;        // as keyPressed carried it
        const QObject* window; // the window with the focus at the press; only compared
        bool taken = false;    // a pop-up or a field took the press, which was not reported
        bool withheld = false; // reported and accepted there, so kept from the window
    };
    // Keyed by the physical key (its scan code) where the event has one, else by the reported key:
    // a release may carry another key than its press did (Shift let go first), and still belongs
    // to that press.
    QHash<quint64, Held> m_pressed;
    // The press being delivered before it is reported, which passes the filter unseen meanwhile.
    const QEvent* m_delivering = nullptr;
    struct Decided
    {
        quint32 scanCode;
        quint32 time;
        bool taken;
    };
    // The last presses decided, newest last, until the capture asks for them.
    QList<Decided> m_decided;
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
