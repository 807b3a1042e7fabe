/*
 * Splits the shortcuts into two levels. GeneralShortcut exposes one fixed object pointer per
 * shortcut, and the values that change sit in the ShortcutItem behind it, with their own notify
 * signals. Editing goes from QML through an item to its hotkey, while a triggered action comes
 * back through the matching signal of GeneralShortcut. Property, getter index, constructor row and
 * itemCount describe the same list and have to be changed together.
 */
#pragma once
// The application-wide shortcuts for QML: one item per shortcut over its hotkey action, with its
// key text (which the action keeps bound to the settings), whether it also works while the
// application is in the background, and whether its key is taken by another hotkey too; and a
// signal per shortcut for the windows to act on. GUI thread.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

namespace Tavrin::Selvo::Vevo
{
class HotkeyAction;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

// One editable shortcut as QML sees it. The key and the background flag can be written; duplicate
// has no setter because the hotkey determines it and the item only reports it.
class ShortcutItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString key READ keyCombination WRITE setKeyCombination NOTIFY keyCombinationChanged)
    Q_PROPERTY(bool backgroundEnabled READ backgroundEnabled WRITE setBackgroundEnabled NOTIFY
                   backgroundEnabledChanged)
    Q_PROPERTY(bool duplicate READ duplicate NOTIFY duplicateChanged)

public:
    // Keeps no copy: every read goes to the action's hotkey, and only its signals notify. Once the
    // action is gone the item reads empty and false and ignores writes.
    explicit ShortcutItem(HotkeyAction* action, QObject* parent = nullptr);

    // Empty when the action is gone, so an empty text alone does not tell whether an action is
    // still there.
    QString keyCombination() const;
    void setKeyCombination(const QString& key);
    bool backgroundEnabled() const;
    void setBackgroundEnabled(bool enabled);
    // False also when there is no action, so false does not prove that a key is assigned and
    // unique.
    bool duplicate() const;

Q_SIGNALS:
    // These three are relayed straight from the hotkey's own signals, and no setter here emits
    // them. A change made elsewhere, such as by loading settings into the hotkey, therefore
    // reaches QML in the same way as one made through this item.
    void keyCombinationChanged();
    void backgroundEnabledChanged();
    void duplicateChanged();

private:
    // A guarded pointer, since the item does not own the action and may outlive it; it turns null
    // when the action is destroyed, which is what the accessors test.
    QPointer<HotkeyAction> m_action;
};

// The properties are CONSTANT because only the constructor fills the rows and nothing replaces
// them later. A binding such as screenshot.key still updates, through the notify signal of the
// item's key and not through this class.
class GeneralShortcut : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* screenshot READ screenshot CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* record READ record CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* resetModel READ resetModel CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* resetScene READ resetScene CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* selectNextModel READ selectNextModel CONSTANT)
    Q_PROPERTY(
        Tavrin::Selvo::Vevo::Qml::ShortcutItem* selectNextSceneObject READ selectNextSceneObject CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* maximizeWindow READ maximizeWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* resetFace READ resetFace CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* resetLeftHand READ resetLeftHand CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* resetRightHand READ resetRightHand CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* resetBothHand READ resetBothHand CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openModelWindow READ openModelWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openCameraWindow READ openCameraWindow CONSTANT)
    Q_PROPERTY(
        Tavrin::Selvo::Vevo::Qml::ShortcutItem* openBackgroundWindow READ openBackgroundWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openEffectWindow READ openEffectWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openCollabWindow READ openCollabWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openItemWindow READ openItemWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openSceneObjWindow READ openSceneObjWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openMotionExpWindow READ openMotionExpWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openParameterWindow READ openParameterWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openAccountWindow READ openAccountWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openOptionWindow READ openOptionWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openPluginWindow READ openPluginWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openScriptWindow READ openScriptWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openVantorWindow READ openVantorWindow CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* openSceneWindow READ openSceneWindow CONSTANT)

public:
    // Sizes the constructor's table and m_items and bounds the loop that links them. The highest
    // index a getter uses is 25, one less than this count, so a new shortcut at the end takes
    // index 26 and raises the count to 27.
    static constexpr int itemCount = 26;

    // Without a hub or its general actions every row reads null.
    explicit GeneralShortcut(VevoCore* core, QObject* parent = nullptr);

    // The getters use literal indices into m_items, which must equal the row of the same action in
    // the constructor's table. Nothing checks this at compile time: a swapped pair would show one
    // shortcut's key under another's name.
    ShortcutItem* screenshot() const { return m_items[0]; }
    ShortcutItem* record() const { return m_items[1]; }
    ShortcutItem* resetModel() const { return m_items[2]; }
    ShortcutItem* resetScene() const { return m_items[3]; }
    ShortcutItem* selectNextModel() const { return m_items[4]; }
    ShortcutItem* selectNextSceneObject() const { return m_items[5]; }
    ShortcutItem* maximizeWindow() const { return m_items[6]; }
    // The four resets from here to index 10 have items, so their keys can be shown and edited, but
    // no Executed signal in this class.
    ShortcutItem* resetFace() const { return m_items[7]; }
    ShortcutItem* resetLeftHand() const { return m_items[8]; }
    ShortcutItem* resetRightHand() const { return m_items[9]; }
    ShortcutItem* resetBothHand() const { return m_items[10]; }
    // The window shortcuts run from index 11 to 25, in the same order as their rows in the
    // constructor's table.
    ShortcutItem* openModelWindow() const { return m_items[11]; }
    ShortcutItem* openCameraWindow() const { return m_items[12]; }
    ShortcutItem* openBackgroundWindow() const { return m_items[13]; }
    ShortcutItem* openEffectWindow() const { return m_items[14]; }
    ShortcutItem* openCollabWindow() const { return m_items[15]; }
    ShortcutItem* openItemWindow() const { return m_items[16]; }
    ShortcutItem* openSceneObjWindow() const { return m_items[17]; }
    ShortcutItem* openMotionExpWindow() const { return m_items[18]; }
    ShortcutItem* openParameterWindow() const { return m_items[19]; }
    ShortcutItem* openAccountWindow() const { return m_items[20]; }
    ShortcutItem* openOptionWindow() const { return m_items[21]; }
    ShortcutItem* openPluginWindow() const { return m_items[22]; }
    ShortcutItem* openScriptWindow() const { return m_items[23]; }
    ShortcutItem* openVantorWindow() const { return m_items[24]; }
    ShortcutItem* openSceneWindow() const { return m_items[25]; }
    // In property order; null rows included.
    QList<ShortcutItem*> items() const;

Q_SIGNALS:
    // Emitted only through the connections made in the constructor, when the matching action is
    // triggered. They carry no arguments, and this class does none of the work itself: without a
    // listener a triggered shortcut has no effect through it.
    void screenshotExecuted();
    void recordExecuted();
    void resetModelExecuted();
    void resetSceneExecuted();
    void selectNextModelExecuted();
    void selectNextSceneObjectExecuted();
    void maximizeWindowExecuted();
    // Follows row 6 directly with row 11, since the rows between have no signal; a signal's
    // position in this list is therefore not its row number.
    void openModelWindowExecuted();
    void openCameraWindowExecuted();
    void openBackgroundWindowExecuted();
    void openEffectWindowExecuted();
    void openCollabWindowExecuted();
    void openItemWindowExecuted();
    void openSceneObjWindowExecuted();
    void openMotionExpWindowExecuted();
    void openParameterWindowExecuted();
    void openAccountWindowExecuted();
    void openOptionWindowExecuted();
    void openPluginWindowExecuted();
    void openScriptWindowExecuted();
    void openVantorWindowExecuted();
    void openSceneWindowExecuted();

private:
    QPointer<VevoCore> m_core;
    // Does not own the items: they are children of this object, which deletes them. The entries
    // start out null and stay so when the constructor finds no general actions.
    std::array<QPointer<ShortcutItem>, itemCount> m_items;
};

} // namespace Tavrin::Selvo::Vevo::Qml
