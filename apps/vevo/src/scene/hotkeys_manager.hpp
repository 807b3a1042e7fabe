#pragma once
// The one registry of key combinations. Each key-bound action registers its combination and gets
// a Hotkey that reports presses and releases of it, from the application's own key events and,
// while the background-hotkey setting is on, from the system-wide capture; a press fires each
// hotkey once whichever sources see it. GUI thread only.

#include <QEvent>
#include <QKeyCombination>
#include <QObject>
#include <memory>

namespace Tavrin::Selvo::KeyEvent
{
class KeyEventManager;
}

namespace Tavrin::Selvo::Vevo
{

class HotkeysManager;

class Hotkey : public QObject
{
    Q_OBJECT

public:
    explicit Hotkey(QObject* parent);
    ~Hotkey() override;

    QKeyCombination combination() const;
    // Also fires from the system-wide capture.
    bool isBackgroundEnabled() const;
    bool isPressed() const;
    // Another live hotkey has exactly the same combination.
    bool isDuplicate() const;
    void setBackgroundEnabled(bool enabled);

Q_SIGNALS:
    void pressed();
    void released();
    void duplicateChanged(bool duplicate);

private:
    friend class HotkeysManager;
    struct Private;
    std::unique_ptr<Private> d;
};

class HotkeysManager : public QObject
{
    Q_OBJECT

public:
    enum Mode
    {
        NormalMode = 0,
        // A key selector records a combination: presses are reported and consumed, nothing fires.
        KeySelectorMode = 1,
        // A text field has the focus: nothing fires, keys pass on.
        TextFieldMode = 2,
    };

    explicit HotkeysManager(QObject* parent);
    ~HotkeysManager() override;

    // A new hotkey, child of parent; null for the empty combination.
    Hotkey* create(QKeyCombination combination, QObject* parent);
    // Live hotkeys with exactly this combination.
    int count(QKeyCombination combination) const;
    Mode mode() const;
    // Every change of mode lets go every held hotkey.
    void setMode(Mode mode);
    // The background-hotkey setting.
    void setNativeEventEnabled(bool enabled);
    // The system-wide capture really runs.
    bool nativeEventEnabled() const;
    bool nativeEventPermission() const;
    KeyEvent::KeyEventManager* keyEventManager() const;

    void onDefaultKeyPressed(Qt::Key key, QEvent* event);
    void onDefaultKeyReleased(Qt::Key key, QEvent* event);
    void onNativeKeyPressed(Qt::Key key, QEvent* event);
    void onNativeKeyReleased(Qt::Key key, QEvent* event);

Q_SIGNALS:
    void nativeEventPermissionChanged(bool permitted);
    void nativeEventEnabledChanged(bool enabled);
    void keySelected(QKeyCombination combination);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo
