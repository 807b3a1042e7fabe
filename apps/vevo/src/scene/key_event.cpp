#include "scene/key_event.hpp"

#include "scene/x11_key_event.hpp"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>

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

} // namespace

bool DefaultKeyEventHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (!isEnabled())
        return QObject::eventFilter(watched, event);
    switch (event->type())
    {
    case QEvent::KeyPress:
    {
        auto* key = static_cast<QKeyEvent*>(event);
        const quint64 id = physicalKey(key);
        if (key->isAutoRepeat() || m_pressed.contains(id))
            break;
        const auto reported = Qt::Key(key->key());
        const Qt::Key actual = KeyEventManager::getActualKey(key);
        m_pressed.insert(id, {reported, actual});
        event->setAccepted(false);
        Q_EMIT keyPressed(actual, event);
        Q_EMIT qtKeyPressed(reported);
        return event->isAccepted();
    }
    case QEvent::KeyRelease:
    {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto held = m_pressed.constFind(physicalKey(key));
        if (key->isAutoRepeat() || held == m_pressed.constEnd())
            break;
        // The release reports the key its press did, so every press gets its release.
        const Held pressed = *held;
        m_pressed.erase(held);
        event->setAccepted(false);
        Q_EMIT keyReleased(pressed.actual, event);
        Q_EMIT qtKeyReleased(Qt::Key(key->key()));
        return event->isAccepted();
    }
    case QEvent::FocusOut:
    {
        // Another application took the focus: its keys will never reach us, so what is held now
        // is let go. A focus change between our own windows releases nothing.
        if (QGuiApplication::focusWindow() != nullptr)
            break;
        event->setAccepted(false);
        const auto held = std::exchange(m_pressed, {});
        for (const Held& pressed : held)
            Q_EMIT keyReleased(pressed.actual, event);
        return event->isAccepted();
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
