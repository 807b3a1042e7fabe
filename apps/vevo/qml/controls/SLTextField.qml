// A one-line text field that shows a value owned elsewhere: without focus its text follows
// externalText; while it has focus the user's typing stays. The owner takes each edit (onTextEdited,
// onEditingFinished) and writes its value back through externalText, which the field shows again
// once it loses the focus. A field whose typed text waits for a button (a name that Create takes,
// a size that Apply takes) or is a value of its own (a search) sets keepsTyped: it keeps what was
// typed when it loses the focus and follows externalText only when that changes. While it takes
// the keyboard (shown, focused, editable) no hotkey fires; Enter confirms and gives the keyboard
// back.
import QtQuick
import QtQuick.Controls.Basic

TextField {
    id: control

    property real radius: 4
    property string externalText
    property bool keepsTyped: false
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
    onActiveFocusChanged: if (!keepsTyped) follow()
    onAccepted: focus = false
    onKeyboardTakenChanged: SLKeyboard.follow(control, keyboardTaken, false)
    background: Rectangle {
        radius: control.radius
        color: SLStyle.backgroundColor
        border.color: control.activeFocus ? SLStyle.accentColor : SLStyle.cardFrameColor
    }
}
