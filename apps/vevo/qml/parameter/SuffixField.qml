// A number field with its unit written inside its right end.
import QtQuick
import "../controls"

SLTextField {
    id: field

    property string suffix

    implicitWidth: 72
    implicitHeight: 28
    rightPadding: unit.width + 8
    horizontalAlignment: TextInput.AlignRight

    SLText {
        id: unit
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: field.suffix
        color: SLStyle.noteTextColor
        font.pixelSize: SLStyle.fontSmall
    }
}
