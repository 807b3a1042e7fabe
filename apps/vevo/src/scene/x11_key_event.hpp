#pragma once
// The system-wide key capture of an X11 session: the X RECORD extension reports the key presses
// and releases of every client, listen-only (nothing is withheld from the focused application),
// on a thread of its own; the keys reach the handler on the GUI thread. Key codes are X key codes,
// translated through the keyboard map at its unshifted level.

#include "scene/key_event.hpp"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <memory>

namespace Tavrin::Selvo::KeyEvent::X11
{

class RecordCapture;

// Reports each key once between its press and its release, whichever of its physical keys (left
// and right Shift) are held; repeated presses are folded. The Qt keys follow the modifier names of
// the hotkeys: Shift, Control, Meta (the Super keys) and Alt. A press that a window of ours gets
// as well follows what became of it there: one that a menu or a field took is no hotkey here
// either, nor its release.
class NativeKeyEventHandler : public KeyEventHandler
{
    Q_OBJECT

public:
    explicit NativeKeyEventHandler(QObject* parent);
    ~NativeKeyEventHandler() override;

    // Starts the capture unless it runs; emits nativeEventStarted() when it begins. Without an
    // X11 display offering RECORD nothing starts.
    void listenKeyEvent();
    // The capture runs (started and its connection alive).
    bool isListened() const;

    // One key event as the capture saw it (an X key code and the X server's time of the event);
    // also how the tests feed the handler.
    void handleKeyCode(bool press, unsigned int code, quint32 time = 0);
    // The application's own key events, whose fate a press seen by both follows.
    void followWindows(DefaultKeyEventHandler* windows);

Q_SIGNALS:
    // The capture ended by itself (its X connection was lost).
    void captureLost();

private:
    void onCaptureEnded();
    void reportPress(unsigned int code);
    void reportRelease(unsigned int code);
    void onPressDecided(quint32 code, quint32 time, bool taken);
    void forget();

    std::unique_ptr<RecordCapture> m_capture;
    QPointer<DefaultKeyEventHandler> m_windows;
    QHash<unsigned int, Qt::Key> m_heldCodes; // X key code -> the key its press reported
    QSet<Qt::Key> m_pressedKeys;
    // A press that a window of ours is yet to decide on: its time, and whether it was let go.
    struct Undecided
    {
        quint32 time;
        bool released;
    };
    QHash<unsigned int, Undecided> m_undecided; // by X key code
    QSet<unsigned int> m_takenCodes;            // X key codes whose press a window of ours took
};

// Whether the capture may run: an X11 display that offers RECORD. Nothing asks the user here;
// the answer cannot change while the program runs.
class KeyAccessibilityHandler : public QObject
{
    Q_OBJECT

public:
    explicit KeyAccessibilityHandler(QObject* parent);

    bool checkPermission() const;
    // Says once in the log why background hotkeys cannot work.
    void requestPermission();

Q_SIGNALS:
    void accessibilityPermissionChanged();

private:
    bool m_told = false;
};

// The key an X key code gives on the current keyboard map without modifiers; Qt::Key_unknown for a
// code with no key symbol or a symbol with no Qt key.
Qt::Key toQtKey(unsigned int code);
// The first X key code that gives the key; the largest unsigned 32-bit value when none does.
unsigned int toNativeVirtualKey(Qt::Key key);
// An X11 display offering RECORD.
bool checkRecordPermission();

} // namespace Tavrin::Selvo::KeyEvent::X11
