// A field that records a key combination. A click gives it the focus; while it is shown and
// focused the hotkeys stand still and the next complete combination the user presses comes to
// select(), which shows it and emits selected(keys): the owner writes it where it belongs (for
// example a shortcut item's key). keys is what it shows when nothing is pressed, in the portable
// notation ("Shift+A").
import QtQuick

FocusScope {
    id: control

    property string keys
    property alias keysText: keysText
    property alias background: background
    readonly property bool keyboardTaken: Window.visibility !== Window.Hidden && activeFocus
    // The combination on show: keys, or the one just selected until keys changes again.
    property string shownKeys: keys

    signal selected(string keys)

    function select(comb) {
        shownKeys = comb
        selected(comb)
    }

    implicitWidth: 160
    implicitHeight: 28
    activeFocusOnTab: true
    onKeysChanged: shownKeys = keys
    onKeyboardTakenChanged: SLKeyboard.follow(control, keyboardTaken, true)

    Rectangle {
        id: background

        anchors.fill: parent
        radius: 4
        color: SLStyle.backgroundColor
        border.color: control.activeFocus ? SLStyle.accentColor
                                          : (mouseArea.containsMouse ? SLStyle.noteTextColor : SLStyle.cardFrameColor)
    }
    SLText {
        id: keysText

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        verticalAlignment: Text.AlignVCenter
        text: SLKeyboard.keyText(control.shownKeys)
    }
    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.IBeamCursor
        onClicked: control.forceActiveFocus()
    }
}
