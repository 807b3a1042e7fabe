/*
 * Pairs each shortcut's key string with the Settings member that holds it and a default text, so
 * that one loop over the table can handle them all. A shortcut added to Settings and Key::Shortcut
 * stays out of such a loop until it has a row here. The table is a namespace-scope const, so each
 * source file that includes this header gets its own copy.
 */
#pragma once
// What the files that read and write settings.ini share: the group names, the key text and the
// shortcut fields.

#include "ini_settings.hpp"

#include <QString>

namespace Tavrin::Selvo::Ini
{

using Key = Settings::Key;

namespace detail
{

// Group names: a prefix and the position in the list, or the drawable id.
constexpr const char* modelPrefix = "Model_";
// Differs from the model prefix so that groups with the same number stay apart, as "Model_2" and
// "Item_2" do.
constexpr const char* itemPrefix = "Item_";
constexpr const char* drawablePrefix = "Drawable_";

QString k(const char* key);

// Rows are filled by position, and the first and last members share a type: swapping key and
// fallback would still compile.
struct ShortcutField
{
    const char* key;
    // Names a member, not a value: `settings.*row.field` reaches the string in a given record,
    // writable or const as the record is.
    QString Settings::*field;
    // A fresh Settings holds null strings, not these defaults: resetModelKey becomes "Esc" only
    // once code copies it in.
    const char* fallback;
};

// Field order; "recordKey" is visited separately, later in both sequences.
const ShortcutField shortcutFields[] = {
    {Key::Shortcut::screenshotKey, &Settings::screenshotKey, ""},
    {Key::Shortcut::resetModelKey, &Settings::resetModelKey, "Esc"},
    {Key::Shortcut::resetSceneKey, &Settings::resetSceneKey, "Shift+Esc"},
    {Key::Shortcut::selectNextModelKey, &Settings::selectNextModelKey, "Tab"},
    {Key::Shortcut::selectNextSceneObjectKey, &Settings::selectNextSceneObjectKey, "Shift+Tab"},
    {Key::Shortcut::maximizeWindowKey, &Settings::maximizeWindowKey, "Ctrl+Meta+F"},
    {Key::Shortcut::resetFaceKey, &Settings::resetFaceKey, ""},
    {Key::Shortcut::resetLeftHandKey, &Settings::resetLeftHandKey, ""},
    {Key::Shortcut::resetRightHandKey, &Settings::resetRightHandKey, ""},
    {Key::Shortcut::resetBothHandKey, &Settings::resetBothHandKey, ""},
    {Key::Shortcut::openModelWindowKey, &Settings::openModelWindowKey, ""},
    {Key::Shortcut::openCameraWindowKey, &Settings::openCameraWindowKey, ""},
    {Key::Shortcut::openBackgroundWindowKey, &Settings::openBackgroundWindowKey, ""},
    {Key::Shortcut::openEffectWindowKey, &Settings::openEffectWindowKey, ""},
    {Key::Shortcut::openCollabWindowKey, &Settings::openCollabWindowKey, ""},
    {Key::Shortcut::openItemWindowKey, &Settings::openItemWindowKey, ""},
    {Key::Shortcut::openSceneObjWindowKey, &Settings::openSceneObjWindowKey, ""},
    {Key::Shortcut::openMotionExpWindowKey, &Settings::openMotionExpWindowKey, ""},
    {Key::Shortcut::openParameterWindowKey, &Settings::openParameterWindowKey, ""},
    {Key::Shortcut::openAccountWindowKey, &Settings::openAccountWindowKey, ""},
    {Key::Shortcut::openOptionWindowKey, &Settings::openOptionWindowKey, ""},
    {Key::Shortcut::openPluginWindowKey, &Settings::openPluginWindowKey, ""},
    {Key::Shortcut::openScriptWindowKey, &Settings::openScriptWindowKey, ""},
    {Key::Shortcut::openVantorWindowKey, &Settings::openVantorWindowKey, ""},
    {Key::Shortcut::openSceneWindowKey, &Settings::openSceneWindowKey, ""},
};

} // namespace detail

} // namespace Tavrin::Selvo::Ini
