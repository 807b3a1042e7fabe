#include "scene/key_event.hpp"

#include "scene/x11_key_event.hpp"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Tavrin::Selvo::KeyEvent
{

KeyEventHandler::KeyEventHandler(QObject* parent) : QObject(parent) {}

void KeyEventHandler::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged(enabled);
}

DefaultKeyEventHandler::DefaultKeyEventHandler(QObject* parent) : KeyEventHandler(parent)
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
}

namespace
{

quint64 physicalKey(const QKeyEvent* event)
{
    // Scan codes and Qt keys live apart: bit 32 marks a scan code.
    if (event->nativeScanCode() != 0)
        return (quint64(1) << 32) | event->nativeScanCode();
    return quint32(event->key());
}

// The modifier a held key stands for, as a key event's modifiers carry it; none for other keys.
Qt::KeyboardModifier modifierOf(Qt::Key key)
{
    switch (key)
    {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

// Whether the object is one of the application's windows. Focus events reach objects that are
// being destroyed (a widget's destructor moves the focus away), so the object itself is only
// compared, never asked.
bool isWindow(const QObject* object)
{
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [object](const QWindow* window) { return window == object; });
}

// Whether an open pop-up may ask for the keys at all: a dialog (a question, a notice) never does,
// whatever it holds, and neither does a tooltip.
bool mayTakeKeys(const QObject* popup)
{
    return popup != nullptr && popup->inherits("QQuickPopup") && !popup->inherits("QQuickDialog") &&
           !popup->inherits("QQuickToolTip");
}

// Whether an open pop-up is a combo box's list; a tooltip is none, though it shows on a combo box as
// its list does.
bool isComboBoxList(const QObject* popup)
{
    if (!mayTakeKeys(popup))
        return false;
    const QObject* owner = popup->property("parent").value<QQuickItem*>();
    return (owner != nullptr && owner->inherits("QQuickComboBox")) ||
           (popup->parent() != nullptr && popup->parent()->inherits("QQuickComboBox"));
}

// Whether an open pop-up is a menu: a Menu, a combo box's list, or a pop-up that takes the keyboard
// focus, as a list or menu of our own asks for the keys; a dialog (a question, a notice) is none,
// whatever it holds, and neither is a tooltip.
bool isMenu(const QObject* popup)
{
    if (!mayTakeKeys(popup))
        return false;
    return popup->inherits("QQuickMenu") || popup->property("focus").toBool() || isComboBoxList(popup);
}

// The pop-ups open in the window: they lie in its overlay, above its content, each item a child of
// its pop-up.
QList<const QObject*> openPopups(QWindow* window)
{
    QList<const QObject*> open;
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (quick == nullptr)
        return open;
    for (const QQuickItem* layer : quick->contentItem()->childItems())
    {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (const QQuickItem* item : layer->childItems())
        {
            if (item->isVisible() && item->inherits("QQuickPopupItem"))
                open.append(item->parent());
        }
    }
    return open;
}

// Whether a combo box's list is open in the window.
bool comboBoxListOpen(QWindow* window)
{
    const QList<const QObject*> open = openPopups(window);
    return std::any_of(open.cbegin(), open.cend(), isComboBoxList);
}

bool isOneOf(int pressed, std::initializer_list<int> keys)
{
    return std::find(keys.begin(), keys.end(), pressed) != keys.end();
}

// The keys a combo box acts on, open or closed: any printable text searches its entries for one
// that begins with it, and the keys that step through them or choose one. A key held with Ctrl,
// Alt or Meta is a shortcut's, whatever text it carries (Ctrl+1 carries "1").
bool comboBoxActsOn(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    return (!text.isEmpty() && text.at(0).isPrint()) ||
           isOneOf(key->key(), {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Up, Qt::Key_Down,
                                Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Escape});
}

// Whether an open pop-up is a dialog (a question, a notice), which takes the keys that move among
// and press its buttons, and no other.
bool isDialog(const QObject* popup)
{
    return popup != nullptr && popup->inherits("QQuickDialog");
}

// The keys that move the focus among a dialog's buttons, press the focused one or close the dialog.
bool movesInADialog(const QKeyEvent* key)
{
    switch (key->key())
    {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

} // namespace

bool takesKeysFirst(QWindow* window, const QKeyEvent* key)
{
    if (window == nullptr)
        return false;
    const QList<const QObject*> open = openPopups(window);
    if (std::any_of(open.cbegin(), open.cend(),
                    [key](const QObject* popup) {
                        return isMenu(popup) || (isDialog(popup) && (key == nullptr || movesInADialog(key)));
                    }))
        return true;
    QObject* focus = window->focusObject();
    if (focus == nullptr || focus == window)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}

bool focusActsOn(QWindow* window, const QKeyEvent* key)
{
    if (window == nullptr || key == nullptr)
        return false;
    // The control around the focus: a range slider's focus lies on one of its handles.
    const QObject* control = window->focusObject();
    if (control == window)
        return false;
    for (const auto* item = qobject_cast<const QQuickItem*>(control); item != nullptr;
         item = item->parentItem())
    {
        control = item;
        if (item->inherits("QQuickControl"))
            break;
    }
    if (control == nullptr)
        return false;
    const int pressed = key->key();
    const auto isOneOf = [pressed](std::initializer_list<int> keys)
    { return KeyEvent::isOneOf(pressed, keys); };
    // A closed box passes Escape by.
    if (control->inherits("QQuickComboBox"))
        return pressed != Qt::Key_Escape && comboBoxActsOn(key);
    if (control->inherits("QQuickSpinBox"))
        return isOneOf({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
    if (control->inherits("QQuickDial"))
        return isOneOf({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End});
    if (control->inherits("QQuickSlider") || control->inherits("QQuickRangeSlider"))
    {
        if (control->property("orientation").toInt() == Qt::Vertical)
            return isOneOf({Qt::Key_Up, Qt::Key_Down});
        return isOneOf({Qt::Key_Left, Qt::Key_Right});
    }
    if (control->inherits("QQuickAbstractButton"))
        return isOneOf({Qt::Key_Space, Qt::Key_Select});
    return false;
}

bool DefaultKeyEventHandler::takenFirst(QObject* window, QKeyEvent* event)
{
    const QEvent* outer = std::exchange(m_delivering, event);
    event->setAccepted(false);
    QCoreApplication::sendEvent(window, event);
    m_delivering = outer;
    return event->isAccepted();
}

void DefaultKeyEventHandler::decided(const QKeyEvent* event, bool taken)
{
    if (event->nativeScanCode() == 0)
        return;
    // Enough for the presses the capture's thread can lag behind; older ones it has asked about.
    constexpr qsizetype kept = 16;
    const Decided press{event->nativeScanCode(), quint32(event->timestamp()), taken};
    m_decided.append(press);
    if (m_decided.size() > kept)
        m_decided.removeFirst();
    Q_EMIT pressDecided(press.scanCode, press.time, taken);
}

DefaultKeyEventHandler::Fate DefaultKeyEventHandler::fateOf(quint32 scanCode, quint32 time)
{
    const auto press = std::find_if(m_decided.cbegin(), m_decided.cend(),
                                    [&](const Decided& decided)
                                    { return decided.scanCode == scanCode && decided.time == time; });
    if (press != m_decided.cend())
    {
        const bool taken = press->taken;
        m_decided.erase(press);
        return taken ? Fate::Taken : Fate::Reported;
    }
    return takesKeysFirst(QGuiApplication::focusWindow()) ? Fate::Undecided : Fate::Reported;
}

bool DefaultKeyEventHandler::releaseHeld(QEvent* event, const QObject* window)
{
    QList<Qt::Key> released;
    for (auto it = m_pressed.begin(); it != m_pressed.end();)
    {
        if (window && it->window != window)
        {
            ++it;
            continue;
        }
        if (!it->taken)
            released.append(it->actual);
        it = m_pressed.erase(it);
    }
    for (Qt::Key key : released)
        Q_EMIT keyReleased(key, event);
    return !released.isEmpty();
}

void DefaultKeyEventHandler::releaseStaleModifiers(const QKeyEvent* event)
{
    // A modifier whose release went elsewhere (to the window manager's grab of Alt+F4, say) is
    // not down any more when the next key's modifiers lack it. The event of a modifier key
    // itself says little about that modifier: platforms differ in whether its own press counts.
    const Qt::KeyboardModifiers down = event->modifiers() | modifierOf(Qt::Key(event->key()));
    const quint64 own = physicalKey(event);
    for (auto it = m_pressed.begin(); it != m_pressed.end();)
    {
        const Qt::KeyboardModifier modifier = modifierOf(it->reported);
        if (modifier == Qt::NoModifier || down.testFlag(modifier) || it.key() == own)
        {
            ++it;
            continue;
        }
        const Held held = *it;
        it = m_pressed.erase(it);
        if (!held.taken)
            Q_EMIT keyReleased(held.actual, nullptr);
    }
}

bool DefaultKeyEventHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (!isEnabled())
        return QObject::eventFilter(watched, event);
    switch (event->type())
    {
    case QEvent::KeyPress:
    {
        if (event == m_delivering)
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        releaseStaleModifiers(key);
        const quint64 id = physicalKey(key);
        if (key->isAutoRepeat() || m_pressed.contains(id))
            break;
        const auto reported = Qt::Key(key->key());
        const Qt::Key actual = KeyEventManager::getActualKey(key);
        if (isWindow(watched) && takesKeysFirst(static_cast<QWindow*>(watched), key))
        {
            m_pressed.insert(id, {reported, actual, QGuiApplication::focusWindow(), true});
            // An open list takes the keys it acts on alone: its type-ahead acts on a letter without
            // taking the key, which would go on to fire a hotkey as well.
            const bool listActs = comboBoxListOpen(static_cast<QWindow*>(watched)) && comboBoxActsOn(key);
            const bool taken = takenFirst(watched, key) || listActs;
            // Released meanwhile (a question opened by the key ran its own loop): nothing to report.
            const auto held = m_pressed.find(id);
            decided(key, taken || held == m_pressed.end());
            if (taken || held == m_pressed.end())
                return true;
            held->taken = false;
            Q_EMIT keyPressed(actual, event);
            Q_EMIT qtKeyPressed(reported);
            return true;
        }
        m_pressed.insert(id, {reported, actual, QGuiApplication::focusWindow()});
        decided(key, false);
        event->setAccepted(false);
        Q_EMIT keyPressed(actual, event);
        Q_EMIT qtKeyPressed(reported);
        if (!event->isAccepted())
            return false;
        // Its release goes where the press went: a control that never saw the press gets no
        // lone release either.
        if (const auto held = m_pressed.find(id); held != m_pressed.end())
            held->withheld = true;
        return true;
    }
    case QEvent::KeyRelease:
    {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto held = m_pressed.constFind(physicalKey(key));
        if (key->isAutoRepeat() || held == m_pressed.constEnd())
            break;
        // The release reports the key its press did, so every press gets its release; one whose
        // press a pop-up or a field took goes to them alone, as its press did.
        const Held pressed = *held;
        m_pressed.erase(held);
        if (pressed.taken)
            break;
        event->setAccepted(false);
        Q_EMIT keyReleased(pressed.actual, event);
        Q_EMIT qtKeyReleased(Qt::Key(key->key()));
        return pressed.withheld || event->isAccepted();
    }
    case QEvent::FocusOut:
    {
        // The window the keys were pressed in lost the focus, to another application or to another
        // of our windows: their releases may go elsewhere (the window manager takes Alt+F4's), so
        // they are let go. A window's focus loss may arrive late, after keys were pressed in the
        // next one, which keep being held. A focus change between items of one window releases
        // nothing.
        const bool window = isWindow(watched);
        if (!window && QGuiApplication::focusWindow() != nullptr)
            break;
        event->setAccepted(false);
        if (!releaseHeld(event, window ? watched : nullptr))
            break;
        return event->isAccepted();
    }
    case QEvent::Close:
    {
        // A window that closes holds nothing typed into it any longer.
        if (!isWindow(watched))
            break;
        const bool accepted = event->isAccepted();
        releaseHeld(nullptr, watched);
        event->setAccepted(accepted);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

struct KeyEventManager::Impl
{
    QPointer<DefaultKeyEventHandler> defaultKeyEventHandler;
    QPointer<X11::KeyAccessibilityHandler> keyAccessibilityHandler;
    QPointer<X11::NativeKeyEventHandler> nativeKeyEventHandler;
};

KeyEventManager::KeyEventManager(QObject* parent) : QObject(parent), d(std::make_unique<Impl>())
{
    d->defaultKeyEventHandler = new DefaultKeyEventHandler(this);
    d->defaultKeyEventHandler->setEnabled(true);
    d->nativeKeyEventHandler = new X11::NativeKeyEventHandler(this);
    d->nativeKeyEventHandler->followWindows(d->defaultKeyEventHandler);
    d->keyAccessibilityHandler = new X11::KeyAccessibilityHandler(this);
    connect(d->keyAccessibilityHandler, &X11::KeyAccessibilityHandler::accessibilityPermissionChanged, this,
            [this] { Q_EMIT nativeEventPermissionChanged(nativeEventPermission()); });
    connect(d->nativeKeyEventHandler, &KeyEventHandler::nativeEventStarted, this,
            [this] { Q_EMIT nativeEventActualEnabledChanged(true); });
    connect(d->nativeKeyEventHandler, &X11::NativeKeyEventHandler::captureLost, this,
            [this] { Q_EMIT nativeEventActualEnabledChanged(false); });
}

KeyEventManager::~KeyEventManager() = default;

DefaultKeyEventHandler* KeyEventManager::defaultKeyEventHandler() const
{
    return d->defaultKeyEventHandler;
}

X11::NativeKeyEventHandler* KeyEventManager::nativeKeyEventHandler() const
{
    return d->nativeKeyEventHandler;
}

bool KeyEventManager::startNativeEvent()
{
    d->nativeKeyEventHandler->setEnabled(true);
    if (nativeEventPermission())
    {
        d->nativeKeyEventHandler->listenKeyEvent();
        return d->nativeKeyEventHandler->isListened();
    }
    d->keyAccessibilityHandler->requestPermission();
    return false;
}

void KeyEventManager::stopNativeEvent()
{
    if (d->nativeKeyEventHandler)
        d->nativeKeyEventHandler->setEnabled(false);
    Q_EMIT nativeEventActualEnabledChanged(false);
}

bool KeyEventManager::nativeEventPermission() const
{
    return d->keyAccessibilityHandler->checkPermission();
}

bool KeyEventManager::nativeEventActualEnabled() const
{
    return d->nativeKeyEventHandler && d->nativeKeyEventHandler->isEnabled() &&
           d->nativeKeyEventHandler->isListened();
}

void KeyEventManager::setMonitoredKeys(const QList<Qt::Key>& keys)
{
    Q_UNUSED(keys);
}

Qt::Key KeyEventManager::getActualKey(QKeyEvent* event)
{
    // On X11 the physical key is the scan code (the X key code); the virtual key is a key symbol.
    if (event->modifiers().testFlag(Qt::ShiftModifier) && event->nativeScanCode() != 0)
    {
        const Qt::Key unshifted = toQtKey(event->nativeScanCode());
        if (unshifted != Qt::Key_unknown)
            return unshifted;
    }
    const auto key = Qt::Key(event->key());
    // Qt names the Super keys apart; they are the Meta modifier's keys here.
    if (key == Qt::Key_Super_L || key == Qt::Key_Super_R)
        return Qt::Key_Meta;
    return key;
}

Qt::Key KeyEventManager::toQtKey(unsigned int code)
{
    return X11::toQtKey(code);
}

} // namespace Tavrin::Selvo::KeyEvent
