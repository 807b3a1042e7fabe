/*
 * Exposes the application's keyboard shortcuts as a fixed row of items, each reading and writing
 * one key of the settings through a pair of member function pointers. The settings stay the only
 * store of a key as long as they are present; an item without them keeps its own text. Every key
 * change runs through the item's change signal into a pass over all items, which marks those that
 * share a combination. The same pass runs once at the end of construction, so the marks are right
 * before the first edit.
 */
#include "qml/general_shortcut.hpp"

#include "settings/settings.hpp"

#include <algorithm>

namespace Tavrin::Selvo::Vevo::Qml
{

ShortcutItem::ShortcutItem(Settings* settings, KeyReader read, KeyWriter write, QObject* parent)
    : QObject(parent), m_settings(settings), m_read(read), m_write(write)
{
}

QString ShortcutItem::keyCombination() const
{
    // Reads the settings at every call and keeps no copy; m_key serves just an item that lacks the
    // settings or the reader.
    return m_settings && m_read ? (m_settings->*m_read)() : m_key;
}

void ShortcutItem::setKeyCombination(const QString& key)
{
    // Compares with what the getter returns, so the signal and the duplicate pass behind it are
    // skipped when nothing changes.
    if (key == keyCombination())
        return;
    // Reader and writer have to be given together: with a reader alone, the new key would go to
    // m_key while the getter went on reading the settings.
    if (m_settings && m_write)
        (m_settings->*m_write)(key);
    else
        m_key = key;
    // Has to follow the store, because markDuplicates runs from this signal and reads the key back
    // through the getter.
    Q_EMIT keyCombinationChanged();
}

bool ShortcutItem::backgroundEnabled() const
{
    return m_backgroundEnabled;
}

void ShortcutItem::setBackgroundEnabled(bool enabled)
{
    if (enabled == m_backgroundEnabled)
        return;
    m_backgroundEnabled = enabled;
    Q_EMIT backgroundEnabledChanged();
}

bool ShortcutItem::duplicate() const
{
    return m_duplicate;
}

void ShortcutItem::setDuplicate(bool duplicate)
{
    // markDuplicates calls this for each item on every key change; the comparison limits the
    // signal to items whose mark really flips.
    if (duplicate == m_duplicate)
        return;
    m_duplicate = duplicate;
    Q_EMIT duplicateChanged();
}

GeneralShortcut::GeneralShortcut(Settings* settings, QObject* parent) : QObject(parent)
{
    struct Keys
    {
        ShortcutItem::KeyReader read;
        ShortcutItem::KeyWriter write;
    };
    // The position in this table is the item's index in m_items, so reordering rows reorders what
    // items() returns. The table holds no object, just member pointers, and can therefore be
    // shared by all instances. A row left out would leave null pointers at the end, and the last
    // item would fall back to its own m_key.
    static const std::array<Keys, itemCount> keys{{
        {&Settings::screenshotKey, &Settings::setScreenshotKey},
        {&Settings::recordKey, &Settings::setRecordKey},
        {&Settings::resetModelKey, &Settings::setResetModelKey},
        {&Settings::resetSceneKey, &Settings::setResetSceneKey},
        {&Settings::selectNextModelKey, &Settings::setSelectNextModelKey},
        {&Settings::selectNextSceneObjectKey, &Settings::setSelectNextSceneObjectKey},
        {&Settings::maximizeWindowKey, &Settings::setMaximizeWindowKey},
        {&Settings::resetFaceKey, &Settings::setResetFaceKey},
        {&Settings::resetLeftHandKey, &Settings::setResetLeftHandKey},
        {&Settings::resetRightHandKey, &Settings::setResetRightHandKey},
        {&Settings::resetBothHandKey, &Settings::setResetBothHandKey},
        {&Settings::openModelWindowKey, &Settings::setOpenModelWindowKey},
        {&Settings::openCameraWindowKey, &Settings::setOpenCameraWindowKey},
        {&Settings::openBackgroundWindowKey, &Settings::setOpenBackgroundWindowKey},
        {&Settings::openEffectWindowKey, &Settings::setOpenEffectWindowKey},
        {&Settings::openCollabWindowKey, &Settings::setOpenCollabWindowKey},
        {&Settings::openItemWindowKey, &Settings::setOpenItemWindowKey},
        {&Settings::openSceneObjWindowKey, &Settings::setOpenSceneObjWindowKey},
        {&Settings::openMotionExpWindowKey, &Settings::setOpenMotionExpWindowKey},
        {&Settings::openParameterWindowKey, &Settings::setOpenParameterWindowKey},
        {&Settings::openAccountWindowKey, &Settings::setOpenAccountWindowKey},
        {&Settings::openOptionWindowKey, &Settings::setOpenOptionWindowKey},
        {&Settings::openPluginWindowKey, &Settings::setOpenPluginWindowKey},
        {&Settings::openScriptWindowKey, &Settings::setOpenScriptWindowKey},
        {&Settings::openVantorWindowKey, &Settings::setOpenVantorWindowKey},
        {&Settings::openSceneWindowKey, &Settings::setOpenSceneWindowKey},
    }};
    for (int i = 0; i < itemCount; ++i)
    {
        m_items[i] = new ShortcutItem(settings, keys[i].read, keys[i].write, this);
        // One item's change can set or clear the mark of another, so the slot looks at all items
        // and not just at the sender.
        connect(m_items[i], &ShortcutItem::keyCombinationChanged, this, &GeneralShortcut::markDuplicates);
    }
    markDuplicates();
}

QList<ShortcutItem*> GeneralShortcut::items() const
{
    QList<ShortcutItem*> list;
    for (const auto& item : m_items)
        list.append(item);
    return list;
}

void GeneralShortcut::markDuplicates()
{
    const QList<ShortcutItem*> all = items();
    for (ShortcutItem* item : all)
    {
        if (!item)
            continue;
        const QString key = item->keyCombination();
        // The count includes the item itself, hence more than one. With the keys "F1", "F1", "F2"
        // and two empty ones, the first two are marked: "F2" counts 1, and empty keys are left out
        // because unassigned shortcuts do not clash.
        const bool taken = !key.isEmpty() && std::count_if(all.cbegin(), all.cend(),
                                                           [&key](const ShortcutItem* other) {
                                                               return other && other->keyCombination() == key;
                                                           }) > 1;
        // Emits duplicateChanged at most, which is not connected to this method, so the pass
        // cannot start itself again.
        item->setDuplicate(taken);
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
