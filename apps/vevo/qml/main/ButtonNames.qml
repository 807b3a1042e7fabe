// The names of a view's menu buttons, shown one at a time as a tooltip in one window for them all,
// made as the first name shows: in a window of its own it lies above the tool windows beside its
// button, and a press goes through it to what lies under it. A button asks for its name with
// show() and takes it back with hide().
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

QtObject {
    id: names

    // The view the window belongs to.
    property Item view: null
    // The button whose name shows, or showed last.
    property Item button: null
    property bool shown: false
    // The window, once a first name showed.
    property SLPopupWindow window: null

    function show(which) {
        button = which
        // Made hidden, so that it shows only once it has the name's size.
        if (!window)
            window = tipComponent.createObject(view)
        shown = true
    }
    function hide(which) {
        if (button === which)
            shown = false
    }

    readonly property Component tipComponent: Component {
        SLPopupWindow {
            objectName: "buttonTip"
            at: names.button
            takesKeys: false
            tooltip: true
            closePolicy: Popup.NoAutoClose
            // Where the tooltip of the window stood: centred above the button, inside the window.
            keepInsideMargin: 6
            placeX: names.button ? (names.button.width - width) / 2 : 0
            placeY: -height - 3
            padding: 6
            visible: names.shown && !!names.button
            contentItem: Text {
                objectName: "tipText"
                text: names.button ? names.button.tip : ""
                wrapMode: Text.Wrap
                color: names.button ? names.button.palette.toolTipText : "black"
            }
            background: Rectangle {
                border.color: names.button ? names.button.palette.dark : "black"
                color: names.button ? names.button.palette.toolTipBase : "white"
            }
        }
    }
}
