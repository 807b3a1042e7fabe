// A text area in the application's colours. While it takes the keyboard (shown, focused,
// editable) no hotkey fires; Enter starts a new line.
import QtQuick
import QtQuick.Controls.Basic

TextArea {
    id: control

    readonly property bool keyboardTaken: Window.visibility !== Window.Hidden && activeFocus && !readOnly

    font.pixelSize: SLStyle.fontNormal
    color: SLStyle.textColor
    placeholderTextColor: SLStyle.noteTextColor
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    onKeyboardTakenChanged: SLKeyboard.follow(control, keyboardTaken, false)
    background: Rectangle {
        radius: 4
        color: SLStyle.backgroundColor
        border.color: control.activeFocus ? SLStyle.accentColor : SLStyle.cardFrameColor
    }
}
