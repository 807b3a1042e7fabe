// A menu entry with its keyboard shortcut written at its right.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

MenuItem {
    id: item

    property string shortcutText

    contentItem: Item {
        implicitWidth: label.implicitWidth + keys.implicitWidth + 32
        implicitHeight: label.implicitHeight
        Text {
            id: label
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            font: item.font
            color: item.enabled ? SLStyle.textColor : SLStyle.noteTextColor
        }
        Text {
            id: keys
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: item.shortcutText
            font.pixelSize: SLStyle.fontSmall
            color: SLStyle.noteTextColor
        }
    }
    background: Rectangle {
        color: item.highlighted ? SLStyle.controlColor : SLStyle.cardColor
    }
}
