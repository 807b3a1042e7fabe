#include "scene/hotkeys_manager.hpp"

#include "scene/key_event.hpp"
#include "scene/x11_key_event.hpp"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMultiHash>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{

struct Hotkey::Private
{
    QKeyCombination combination = QKeyCombination(Qt::Key_unknown);
    bool backgroundEnabled = true;
    bool pressed = false;
    bool duplicate = false;
};

Hotkey::Hotkey(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

Hotkey::~Hotkey() = default;

QKeyCombination Hotkey::combination() const
{
    return d->combination;
}

bool Hotkey::isBackgroundEnabled() const
{
    return d->backgroundEnabled;
}

bool Hotkey::isPressed() const
{
    return d->pressed;
}

bool Hotkey::isDuplicate() const
{
    return d->duplicate;
}

void Hotkey::setBackgroundEnabled(bool enabled)
{
    d->backgroundEnabled = enabled;
}

namespace
{

Qt::KeyboardModifiers modifierOf(Qt::Key key)
{
    switch (key)
    {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

} // namespace

struct HotkeysManager::Private
{
    HotkeysManager* q = nullptr;
    QPointer<KeyEvent::KeyEventManager> keyEventManager;
    QMultiHash<Qt::Key, QPointer<Hotkey>> hotkeys;
    Qt::KeyboardModifiers modifiers;
    Mode mode = NormalMode;
    bool nativeEventRequested = false;

    bool nativeCapturing() const { return keyEventManager && keyEventManager->nativeEventActualEnabled(); }

    // Which source a hotkey takes its keys from. A foreground-only hotkey ignores the capture; a
    // background hotkey takes them from the capture alone while it really runs, since a key
    // pressed in our own window reaches both sources. While the capture does not run (no X11,
    // no RECORD, connection lost), background hotkeys fire from our own key events.
    bool counts(const Hotkey& hotkey, bool native) const
    {
        if (!hotkey.isBackgroundEnabled())
            return !native;
        return native == nativeCapturing();
    }

    int count(QKeyCombination combination) const
    {
        int n = 0;
        for (auto it = hotkeys.constFind(combination.key());
             it != hotkeys.constEnd() && it.key() == combination.key(); ++it)
        {
            if (*it && (*it)->combination() == combination)
                ++n;
        }
        return n;
    }

    void onHotkeysChanged(QKeyCombination combination)
    {
        keyEventManager->setMonitoredKeys(hotkeys.uniqueKeys());
        const bool duplicate = count(combination) > 1;
        for (auto it = hotkeys.constFind(combination.key());
             it != hotkeys.constEnd() && it.key() == combination.key(); ++it)
        {
            Hotkey* hotkey = *it;
            if (hotkey == nullptr || hotkey->combination() != combination ||
                hotkey->d->duplicate == duplicate)
                continue;
            hotkey->d->duplicate = duplicate;
            Q_EMIT hotkey->duplicateChanged(duplicate);
        }
    }

    // What became of a press.
    enum class Press
    {
        Passed,   // no hotkey has it: it goes on as ever
        Hotkey,   // it is a hotkey's, fired from this source or from the other one
        Consumed, // a key selector recorded it
    };

    Press onKeyPressed(bool native, Qt::Key key)
    {
        modifiers |= modifierOf(key);
        const QKeyCombination combination(modifiers, key);
        switch (mode)
        {
        case NormalMode:
        {
            bool hotkey = false;
            // A copy: a pressed() handler may register or destroy hotkeys.
            for (const QPointer<Hotkey>& entry : hotkeys.values(key))
            {
                if (entry == nullptr)
                {
                    qWarning() << "Hotkey is null!";
                    continue;
                }
                if (entry->combination() != combination)
                    continue;
                hotkey = true;
                if (!counts(*entry, native) || entry->d->pressed)
                    continue;
                entry->d->pressed = true;
                Q_EMIT entry->pressed();
            }
            return hotkey ? Press::Hotkey : Press::Passed;
        }
        case KeySelectorMode:
            Q_EMIT q->keySelected(combination);
            return Press::Consumed;
        case TextFieldMode:
            return Press::Passed;
        }
        return Press::Passed;
    }

    bool onKeyReleased(bool native, Qt::Key key)
    {
        modifiers &= ~modifierOf(key);
        switch (mode)
        {
        case NormalMode:
            // Whatever modifiers are held now: Ctrl let go before A still releases Ctrl+A.
            for (const QPointer<Hotkey>& entry : hotkeys.values(key))
            {
                if (entry == nullptr)
                {
                    qWarning() << "Hotkey is null!!";
                    continue;
                }
                if (!counts(*entry, native) || !entry->d->pressed)
                    continue;
                entry->d->pressed = false;
                Q_EMIT entry->released();
            }
            return false;
        case KeySelectorMode:
            return true;
        case TextFieldMode:
            return false;
        }
        return false;
    }
};

HotkeysManager::HotkeysManager(QObject* parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->q = this;
    d->keyEventManager = new KeyEvent::KeyEventManager(this);
    KeyEvent::KeyEventManager* keys = d->keyEventManager;
    connect(keys, &KeyEvent::KeyEventManager::nativeEventPermissionChanged, this,
            &HotkeysManager::nativeEventPermissionChanged);
    connect(keys, &KeyEvent::KeyEventManager::nativeEventActualEnabledChanged, this,
            &HotkeysManager::nativeEventEnabledChanged);
    connect(keys->defaultKeyEventHandler(), &KeyEvent::KeyEventHandler::keyPressed, this,
            &HotkeysManager::onDefaultKeyPressed);
    connect(keys->defaultKeyEventHandler(), &KeyEvent::KeyEventHandler::keyReleased, this,
            &HotkeysManager::onDefaultKeyReleased);
    connect(keys->nativeKeyEventHandler(), &KeyEvent::KeyEventHandler::keyPressed, this,
            &HotkeysManager::onNativeKeyPressed);
    connect(keys->nativeKeyEventHandler(), &KeyEvent::KeyEventHandler::keyReleased, this,
            &HotkeysManager::onNativeKeyReleased);
}

HotkeysManager::~HotkeysManager() = default;

Hotkey* HotkeysManager::create(QKeyCombination combination, QObject* parent)
{
    if (combination.toCombined() == 0)
        return nullptr;
    auto* hotkey = new Hotkey(parent);
    hotkey->d->combination = combination;
    d->hotkeys.insert(combination.key(), hotkey);
    d->onHotkeysChanged(combination);
    connect(hotkey, &QObject::destroyed, this,
            [this, combination]
            {
                d->hotkeys.remove(combination.key(), QPointer<Hotkey>());
                d->onHotkeysChanged(combination);
            });
    return hotkey;
}

int HotkeysManager::count(QKeyCombination combination) const
{
    return d->count(combination);
}

HotkeysManager::Mode HotkeysManager::mode() const
{
    return d->mode;
}

void HotkeysManager::setMode(Mode mode)
{
    if (mode == d->mode)
        return;
    d->mode = mode;
    if (d->nativeEventRequested)
    {
        if (mode == KeySelectorMode)
            d->keyEventManager->stopNativeEvent();
        else if (!d->keyEventManager->nativeKeyEventHandler()->isEnabled())
            d->keyEventManager->startNativeEvent();
    }
    for (const QPointer<Hotkey>& hotkey : d->hotkeys.values())
    {
        if (hotkey && hotkey->d->pressed)
        {
            hotkey->d->pressed = false;
            Q_EMIT hotkey->released();
        }
    }
}

void HotkeysManager::setNativeEventEnabled(bool enabled)
{
    d->nativeEventRequested = enabled;
    if (d->mode == KeySelectorMode)
        return;
    if (!enabled)
        d->keyEventManager->stopNativeEvent();
    else if (!d->keyEventManager->nativeKeyEventHandler()->isEnabled())
        d->keyEventManager->startNativeEvent();
}

bool HotkeysManager::nativeEventEnabled() const
{
    return d->nativeCapturing();
}

bool HotkeysManager::nativeEventPermission() const
{
    return d->keyEventManager->nativeEventPermission();
}

KeyEvent::KeyEventManager* HotkeysManager::keyEventManager() const
{
    return d->keyEventManager;
}

void HotkeysManager::onDefaultKeyPressed(Qt::Key key, QEvent* event)
{
    // A hotkey's key does one thing: the control with the focus, which would act on it as well
    // (a closed combo box's type-ahead turning a stored choice, a slider's arrows), does not get it.
    // Asked before the hotkeys fire, which may move the focus or remove the control.
    const bool focusActs =
        event != nullptr && event->type() == QEvent::KeyPress &&
        KeyEvent::focusActsOn(QGuiApplication::focusWindow(), static_cast<QKeyEvent*>(event));
    const Private::Press press = d->onKeyPressed(false, key);
    if (event != nullptr &&
        (press == Private::Press::Consumed || (press == Private::Press::Hotkey && focusActs)))
        event->accept();
}

void HotkeysManager::onDefaultKeyReleased(Qt::Key key, QEvent* event)
{
    if (d->onKeyReleased(false, key) && event != nullptr)
        event->accept();
}

void HotkeysManager::onNativeKeyPressed(Qt::Key key, QEvent* event)
{
    if (d->onKeyPressed(true, key) == Private::Press::Consumed && event != nullptr)
        event->accept();
}

void HotkeysManager::onNativeKeyReleased(Qt::Key key, QEvent* event)
{
    if (d->onKeyReleased(true, key) && event != nullptr)
        event->accept();
}

} // namespace Tavrin::Selvo::Vevo
