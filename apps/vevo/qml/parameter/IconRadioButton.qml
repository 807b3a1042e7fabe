// A radio button drawn as a button with a picture and a text; the checked one is lit.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

SLRadioButton {
    id: control

    property url imageSource

    // The checked state follows the object the view shows; a click only reports itself.
    checkable: false
    autoExclusive: false
    padding: 4
    spacing: 4
    indicator: null
    contentItem: Row {
        spacing: control.spacing
        leftPadding: 4
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: control.imageSource
            sourceSize: Qt.size(16, 16)
            opacity: control.enabled ? 1 : 0.4
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: control.enabled ? SLStyle.textColor : SLStyle.noteTextColor
            font.pixelSize: SLStyle.fontSmall
        }
    }
    background: Rectangle {
        radius: 4
        color: control.checked ? SLStyle.accentColor : SLStyle.controlColor
        opacity: control.enabled ? 1 : 0.5
    }
}
