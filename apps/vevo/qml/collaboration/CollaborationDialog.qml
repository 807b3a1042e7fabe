// The collaboration windows' message dialog: an error with a single OK, or a question with a
// cancel and an accept button. Accepting emits accepted; closing it any way emits closed.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

SLDialog {
    id: dialog

    property string text
    property string code
    property string acceptText: "OK"
    property string rejectText: ""

    modal: true
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(parent ? parent.width - 20 : 360, 360)
    closePolicy: Popup.CloseOnEscape
    background: Rectangle {
        color: SLStyle.cardColor
        border.color: SLStyle.cardFrameColor
        radius: 4
    }
    header: Text {
        text: dialog.title
        color: SLStyle.textColor
        font.pixelSize: SLStyle.fontNormal
        font.bold: true
        padding: 12
    }
    contentItem: Text {
        objectName: "dialogText"
        text: dialog.text
        color: SLStyle.textColor
        font.pixelSize: SLStyle.fontNormal
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
    }
    footer: Row {
        layoutDirection: Qt.RightToLeft
        spacing: 8
        padding: 12
        SLButton {
            objectName: "dialogAccept"
            text: dialog.acceptText
            onClicked: dialog.accept()
        }
        SLButton {
            objectName: "dialogReject"
            visible: dialog.rejectText.length > 0
            text: dialog.rejectText
            onClicked: dialog.reject()
        }
    }
}
