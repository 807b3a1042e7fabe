// The layout of the curve area: the painter's nominal size, a mouse area over all of it, and the
// two numeric fields of the selected point (above the plot), shown while an inner point is picked.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"
import "FieldRules.js" as FieldRules

Item {
    id: root

    // The detail item's curve editor, or null.
    property var curveEditor: null
    // A drag is in progress.
    property bool hold: false
    readonly property bool fieldsShown: curveEditor !== null && curveEditor.movable && curveEditor.pointSelected
    property alias mouseArea: mouseArea
    property alias xField: xField
    property alias yField: yField

    width: 346
    height: 331

    MouseArea {
        id: mouseArea
        objectName: "curveMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
    }

    SLTextField {
        id: xField
        objectName: "curveXField"
        z: 100
        visible: root.fieldsShown
        x: 53 - 23 + 256 * (root.curveEditor ? root.curveEditor.normalizedSelectedX : 0)
        y: 285
        width: 46
        height: 23
        radius: 4
        padding: 0
        rightPadding: 16
        font.pixelSize: SLStyle.fontSmall
        horizontalAlignment: TextInput.AlignHCenter
        externalText: root.curveEditor ? root.curveEditor.selectedX.toFixed(0) : ""
        validator: IntValidator {}

        SLText {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            text: "%"
            color: SLStyle.noteTextColor
            font.pixelSize: SLStyle.fontSmall
        }
    }

    SLTextField {
        id: yField
        objectName: "curveYField"
        z: 100
        visible: root.fieldsShown
        x: 8
        y: 275 - 11.5 - 256 * (root.curveEditor ? root.curveEditor.normalizedSelectedY : 0)
        width: 38
        height: 23
        radius: 4
        padding: 0
        font.pixelSize: SLStyle.fontSmall
        horizontalAlignment: TextInput.AlignHCenter
        externalText: root.curveEditor ? FieldRules.valueText(root.curveEditor.selectedY) : ""
        validator: DoubleValidator {}
    }
}
