// A radio button in the application's colours: the chosen one is a ring with a dot in the accent
// colour, the others an empty ring, and the label takes the application's text colour (the basic
// style's dark grey label and white disc read backwards on the dark windows).
import QtQuick
import QtQuick.Controls.Basic

RadioButton {
    id: control

    palette.windowText: SLStyle.textColor

    indicator: Rectangle {
        objectName: "radioIndicator"
        implicitWidth: 20
        implicitHeight: 20
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: control.checked ? SLStyle.accentColor : SLStyle.noteTextColor
        opacity: control.enabled ? 1 : 0.5

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: SLStyle.accentColor
            visible: control.checked
        }
    }
}
