// A pop-up of a window (a menu, its lists, a tooltip, the message area) shown in a small window of
// its own that stays above the program's other windows, raised again whenever one of them takes
// the keys (keptAbove). Drawn inside the main window, it would lie under the tool windows the
// window manager keeps above the main window. The pop-up keeps its interface
// (open(), close(), visible, its contents, background and close policy); where it shows is given
// in the coordinates of the item it belongs to (`at`), as its x and y were in its parent's.
//
// A pop-up that takes the keys has the keyboard while it shows, as the pop-up had in its window,
// and gives it back to the window it belongs to when it closes with the keys. Its "press outside"
// is the keyboard going to a window that is neither its own nor one of the pop-ups opened from it
// (`opensFrom`): a press on another window gives that window the keys.
//
// While the window it belongs to is minimised the pop-up's window does not show: a pop-up that
// closes by itself (a menu, a list) closes, and one shown for as long as what it tells lasts (a
// name, a message) shows again once the window is back. The window the pop-up shows in holds no
// native window while hidden, nor, but for a tooltip's, a render thread or graphics context
// (QtEx::releaseWhileHidden, which the shown-window watch calls for it by `popupWindow`).
import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic

Popup {
    id: popup

    // The item the pop-up belongs to; placeX and placeY are in its coordinates.
    property Item at: null
    property real placeX: 0
    property real placeY: 0
    // Kept inside the window of `at`, this far from its edges, as a tooltip keeps inside its window.
    property real keepInsideMargin: -1
    // Whether the keyboard comes to the pop-up while it shows (a menu and its lists), or stays where
    // it is (a tooltip, a message).
    property bool takesKeys: true
    // A tooltip: a window the window manager leaves alone, which a press goes through to the
    // window under it.
    property bool tooltip: false
    // The pop-up this one is opened from, as a menu's list from the menu: either having the
    // keyboard keeps both open.
    property var opensFrom: null
    // The pop-ups opened from this one, as they tell it.
    property var openedFromHere: []

    // The window it belongs to.
    readonly property var ownerWindow: at ? at.Window.window : null
    readonly property bool ownerMinimised: !!ownerWindow && ownerWindow.visibility === Window.Minimized
    onOwnerMinimisedChanged: {
        if (ownerMinimised && closePolicy !== Popup.NoAutoClose)
            close()
    }
    // The window the pop-up is shown in.
    readonly property Window host: Window {
        id: host
        objectName: popup.objectName + "Window"
        // Told apart from the tool windows by those who look at the windows of the program.
        readonly property bool popupWindow: true
        readonly property bool keptAbove: true
        // A tooltip shows at every hover: its window keeps its graphics while hidden, rather than
        // make them anew each time.
        readonly property bool keepsGraphicsWhileHidden: popup.tooltip
        transientParent: popup.ownerWindow
        // A tooltip carries the hint to stay on top, as Qt gives it one: a window whose hint changes
        // is made anew as it shows, and Qt 6.4 makes it so without emptying its input region again,
        // which would then take a press and give it to no one.
        flags: (popup.tooltip ? Qt.ToolTip | Qt.WindowTransparentForInput | Qt.WindowStaysOnTopHint : Qt.Tool)
               | Qt.FramelessWindowHint | Qt.NoDropShadowWindowHint
               | (popup.takesKeys ? 0 : Qt.WindowDoesNotAcceptFocus)
        color: "transparent"
        width: Math.max(1, Math.ceil(popup.width))
        height: Math.max(1, Math.ceil(popup.height))
        visible: popup.visible && !popup.ownerMinimised
        // Set while it has the keyboard, for its close to give it back.
        property bool hadKeys: false

        onVisibleChanged: {
            if (visible) {
                popup.place()
                raise()
                if (popup.takesKeys)
                    requestActivate()
                return
            }
            // Not to a minimised window, which the window manager would bring back.
            if (hadKeys && popup.ownerWindow && popup.ownerWindow.visible && !popup.ownerMinimised)
                popup.ownerWindow.requestActivate()
            hadKeys = false
        }
        // Only the window with the keys holds an item with the active focus; `active` would also
        // be true while the window it belongs to has them.
        onActiveFocusItemChanged: {
            if (activeFocusItem) {
                hadKeys = true
                return
            }
            hadKeys = false
            Qt.callLater(popup.closeWhenKeysLeft)
        }
        onWidthChanged: if (visible) popup.place()
        onHeightChanged: if (visible) popup.place()
        // The window manager's close is the pop-up closed.
        onClosing: (close) => {
            close.accepted = false
            popup.close()
        }
    }

    // Whether the keyboard is in this pop-up's window or in one opened from it.
    function hasKeys() {
        if (host.activeFocusItem)
            return true
        for (const sub of openedFromHere) {
            if (sub.visible && sub.hasKeys())
                return true
        }
        return false
    }
    function closeWhenKeysLeft() {
        if (visible && !hasKeys()
                && (closePolicy & (Popup.CloseOnPressOutside | Popup.CloseOnPressOutsideParent)))
            close()
        if (opensFrom)
            opensFrom.closeWhenKeysLeft()
    }

    // Puts the window where the pop-up shows, on the screen.
    function place() {
        if (!at || !ownerWindow)
            return
        const point = at.mapToItem(null, placeX, placeY)
        let x = point.x
        let y = point.y
        if (keepInsideMargin >= 0) {
            x = Math.max(keepInsideMargin, Math.min(x, ownerWindow.width - host.width - keepInsideMargin))
            y = Math.max(keepInsideMargin, Math.min(y, ownerWindow.height - host.height - keepInsideMargin))
        }
        host.x = ownerWindow.x + Math.round(x)
        host.y = ownerWindow.y + Math.round(y)
    }
    onPlaceXChanged: if (visible) place()
    onPlaceYChanged: if (visible) place()
    // It goes with its window when that moves.
    Connections {
        target: popup.visible ? popup.ownerWindow : null
        function onXChanged() { popup.place() }
        function onYChanged() { popup.place() }
    }
    function tellOpensFrom() {
        if (opensFrom && opensFrom.openedFromHere.indexOf(popup) < 0)
            opensFrom.openedFromHere.push(popup)
    }
    onOpensFromChanged: tellOpensFrom()
    Component.onCompleted: tellOpensFrom()

    parent: host.contentItem
    x: 0
    y: 0
    focus: takesKeys
}
