// The keyboard shortcuts.
#include "settings.hpp"
#include "settings_impl.hpp"
#include "settings_private.hpp"

namespace Tavrin::Selvo::Vevo
{

using namespace detail;

// The getters in this file return the text exactly as the record holds it. Nothing is parsed into
// a key sequence here, so whoever registers the shortcut has to interpret the string.
QString Settings::screenshotKey() const
{
    return d->ini.screenshotKey;
}

void Settings::setScreenshotKey(const QString& value)
{
    // The field and the signal must belong to the same property: changeSetting stores through the
    // one and announces through the other. The compiler checks their types, not their names, so
    // take care when copying a setter for a new shortcut.
    changeSetting(this, *d, &Ini::Settings::screenshotKey, value, &Settings::screenshotKeyChanged);
}

QString Settings::recordKey() const
{
    return d->ini.recordKey;
}

// The comparison is by exact text, case included: replacing "Ctrl+R" with "ctrl+r" is stored and
// signalled, although both may name the same keys.
void Settings::setRecordKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::recordKey, value, &Settings::recordKeyChanged);
}

QString Settings::resetModelKey() const
{
    return d->ini.resetModelKey;
}

// Clearing a shortcut takes the same path as any other text. Qt treats a null and an empty QString
// as equal, so clearing one that is already empty does nothing.
void Settings::setResetModelKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::resetModelKey, value, &Settings::resetModelKeyChanged);
}

QString Settings::resetSceneKey() const
{
    return d->ini.resetSceneKey;
}

// Shortcuts are not compared with each other. Giving this one the text that resetModelKey holds is
// accepted and leaves both in place, so a check for clashes has to happen in the caller.
void Settings::setResetSceneKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::resetSceneKey, value, &Settings::resetSceneKeyChanged);
}

QString Settings::selectNextModelKey() const
{
    return d->ini.selectNextModelKey;
}

void Settings::setSelectNextModelKey(const QString& value)
{
    // The new text is in the record before the signal goes out, so a directly connected slot may
    // call selectNextModelKey() and get the new value rather than the former one.
    changeSetting(this, *d, &Ini::Settings::selectNextModelKey, value, &Settings::selectNextModelKeyChanged);
}

QString Settings::selectNextSceneObjectKey() const
{
    return d->ini.selectNextSceneObjectKey;
}

void Settings::setSelectNextSceneObjectKey(const QString& value)
{
    // A slot that writes the received text straight back ends at the equality test in
    // changeSetting. That is what keeps a two-way link between an input field and this property
    // from looping.
    changeSetting(this, *d, &Ini::Settings::selectNextSceneObjectKey, value,
                  &Settings::selectNextSceneObjectKeyChanged);
}

QString Settings::maximizeWindowKey() const
{
    return d->ini.maximizeWindowKey;
}

void Settings::setMaximizeWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::maximizeWindowKey, value, &Settings::maximizeWindowKeyChanged);
}

QString Settings::resetFaceKey() const
{
    return d->ini.resetFaceKey;
}

// The face and the hands have separate fields. A change here sends resetFaceKeyChanged alone, and
// the hand shortcuts keep their texts.
void Settings::setResetFaceKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::resetFaceKey, value, &Settings::resetFaceKeyChanged);
}

QString Settings::resetLeftHandKey() const
{
    return d->ini.resetLeftHandKey;
}

void Settings::setResetLeftHandKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::resetLeftHandKey, value, &Settings::resetLeftHandKeyChanged);
}

QString Settings::resetRightHandKey() const
{
    return d->ini.resetRightHandKey;
}

void Settings::setResetRightHandKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::resetRightHandKey, value, &Settings::resetRightHandKeyChanged);
}

QString Settings::resetBothHandKey() const
{
    return d->ini.resetBothHandKey;
}

// This is a third text of its own, not a combination of the left and right ones. Changing it
// neither alters resetLeftHandKey and resetRightHandKey nor sends their signals.
void Settings::setResetBothHandKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::resetBothHandKey, value, &Settings::resetBothHandKeyChanged);
}

QString Settings::openModelWindowKey() const
{
    return d->ini.openModelWindowKey;
}

// Each window shortcut from here on has its own field and signal; there is no common "shortcuts
// changed" signal. Code that registers them all must connect to each one, and a new window needs
// its own getter, setter, field and signal.
void Settings::setOpenModelWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::openModelWindowKey, value, &Settings::openModelWindowKeyChanged);
}

QString Settings::openCameraWindowKey() const
{
    return d->ini.openCameraWindowKey;
}

void Settings::setOpenCameraWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::openCameraWindowKey, value,
                  &Settings::openCameraWindowKeyChanged);
}

QString Settings::openBackgroundWindowKey() const
{
    return d->ini.openBackgroundWindowKey;
}

void Settings::setOpenBackgroundWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::openBackgroundWindowKey, value,
                  &Settings::openBackgroundWindowKeyChanged);
}

QString Settings::openEffectWindowKey() const
{
    return d->ini.openEffectWindowKey;
}

void Settings::setOpenEffectWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::openEffectWindowKey, value,
                  &Settings::openEffectWindowKeyChanged);
}

QString Settings::openCollabWindowKey() const
{
    return d->ini.openCollabWindowKey;
}

void Settings::setOpenCollabWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::openCollabWindowKey, value,
                  &Settings::openCollabWindowKeyChanged);
}

QString Settings::openItemWindowKey() const
{
    return d->ini.openItemWindowKey;
}

void Settings::setOpenItemWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::openItemWindowKey, value, &Settings::openItemWindowKeyChanged);
}

QString Settings::openSceneObjWindowKey() const
{
    return d->ini.openSceneObjWindowKey;
}

void Settings::setOpenSceneObjWindowKey(const QString& value)
{
    // The text is compared and stored as given, spaces included: "Ctrl+O" and "Ctrl + O" are two
    // different values, and going from one to the other signals.
    changeSetting(this, *d, &Ini::Settings::openSceneObjWindowKey, value,
                  &Settings::openSceneObjWindowKeyChanged);
}

QString Settings::openMotionExpWindowKey() const
{
    return d->ini.openMotionExpWindowKey;
}

void Settings::setOpenMotionExpWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::openMotionExpWindowKey, value,
                  &Settings::openMotionExpWindowKeyChanged);
}

QString Settings::openParameterWindowKey() const
{
    return d->ini.openParameterWindowKey;
}

void Settings::setOpenParameterWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::openParameterWindowKey, value,
                  &Settings::openParameterWindowKeyChanged);
}

QString Settings::openAccountWindowKey() const
{
    return d->ini.openAccountWindowKey;
}

void Settings::setOpenAccountWindowKey(const QString& value)
{
    // Each changed shortcut asks for the write of settings.ini on its own. Setting several in a
    // row needs no closing call, and those that keep their text ask for nothing.
    changeSetting(this, *d, &Ini::Settings::openAccountWindowKey, value,
                  &Settings::openAccountWindowKeyChanged);
}

QString Settings::openOptionWindowKey() const
{
    return d->ini.openOptionWindowKey;
}

void Settings::setOpenOptionWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::openOptionWindowKey, value,
                  &Settings::openOptionWindowKeyChanged);
}

QString Settings::openPluginWindowKey() const
{
    return d->ini.openPluginWindowKey;
}

void Settings::setOpenPluginWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::openPluginWindowKey, value,
                  &Settings::openPluginWindowKeyChanged);
}

QString Settings::openScriptWindowKey() const
{
    return d->ini.openScriptWindowKey;
}

void Settings::setOpenScriptWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::openScriptWindowKey, value,
                  &Settings::openScriptWindowKeyChanged);
}

QString Settings::openVantorWindowKey() const
{
    return d->ini.openVantorWindowKey;
}

void Settings::setOpenVantorWindowKey(const QString& value)
{
    changeSetting(this, *d, &Ini::Settings::openVantorWindowKey, value,
                  &Settings::openVantorWindowKeyChanged);
}

QString Settings::openSceneWindowKey() const
{
    return d->ini.openSceneWindowKey;
}

void Settings::setOpenSceneWindowKey(const QString& value)
{
    // Passing the current text back in, as a dialog does when it applies unchanged fields, returns
    // at the equality test without a write or a signal.
    changeSetting(this, *d, &Ini::Settings::openSceneWindowKey, value, &Settings::openSceneWindowKeyChanged);
}
} // namespace Tavrin::Selvo::Vevo
