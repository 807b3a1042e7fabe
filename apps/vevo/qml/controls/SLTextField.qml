// A one-line text field that shows a value owned elsewhere: without focus its text follows
// externalText; while it has focus the user's typing stays. While it takes the keyboard (shown,
// focused, editable) no hotkey fires; Enter confirms and gives the keyboard back.
import QtQuick
import QtQuick.Controls.Basic

TextField {
    id: control

    property real radius: 4
    property string externalText
    readonly property bool keyboardTaken: Window.visibility !== Window.Hidden && activeFocus && !readOnly

    function follow() {
        if (!activeFocus && !readOnly)
            text = externalText
    }

    text: externalText
    font.pixelSize: SLStyle.fontNormal
    color: SLStyle.textColor
    placeholderTextColor: SLStyle.noteTextColor
    selectByMouse: true
    onExternalTextChanged: follow()
    onActiveFocusChanged: follow()
    onAccepted: focus = false
    onKeyboardTakenChanged: SLKeyboard.follow(control, keyboardTaken, false)
    background: Rectangle {
        radius: control.radius
        color: SLStyle.backgroundColor
        border.color: control.activeFocus ? SLStyle.accentColor : SLStyle.cardFrameColor
    }
}
