// The layout of one adjuster row: number, name, the minimum's set button and field, the range
// slider with the live value, the maximum's field and set button, and the reset button. A button or
// field that does not apply to the row is hidden but keeps its place, so the columns line up.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Item {
    id: root

    property var adjusterItem: null
    property alias backgroundArea: backgroundArea
    property alias backgroundColor: background.color
    property alias resetButton: resetButton
    property alias setMinButton: setMinButton
    property alias minField: minField
    property alias slider: slider
    property alias maxField: maxField
    property alias setMaxButton: setMaxButton

    width: 800
    height: 40

    Rectangle {
        id: background
        anchors.fill: parent
        color: SLStyle.cardFrameColor
    }

    MouseArea {
        id: backgroundArea
        anchors.fill: parent
    }

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 12
        spacing: 4

        SLText {
            Layout.minimumWidth: 40
            text: root.adjusterItem ? root.adjusterItem.index : ""
            color: SLStyle.noteTextColor
            font.pixelSize: SLStyle.fontSmall
            horizontalAlignment: Text.AlignHCenter
        }
        SLText {
            objectName: "nameText"
            Layout.preferredWidth: 160
            text: root.adjusterItem ? (SLDictionary.parameterName[root.adjusterItem.id] ?? root.adjusterItem.id) : ""
        }
        Item {
            Layout.preferredWidth: 76
            Layout.preferredHeight: 24
            SLButton {
                id: setMinButton
                objectName: "setMinButton"
                anchors.fill: parent
                visible: root.adjusterItem ? root.adjusterItem.minSettable : false
                text: qsTr("セット")
                radius: 6
                font.pixelSize: SLStyle.fontSmall
            }
        }
        Item {
            Layout.preferredWidth: 56
            Layout.preferredHeight: 28
            SLTextField {
                id: minField
                objectName: "minField"
                anchors.fill: parent
                visible: root.adjusterItem ? root.adjusterItem.minSettable : false
                radius: 8
                font.pixelSize: SLStyle.fontSmall
                externalText: root.adjusterItem ? root.adjusterItem.min.toFixed(1) : ""
                placeholderText: root.adjusterItem ? root.adjusterItem.defaultMin.toFixed(1) : ""
                validator: RegularExpressionValidator {
                    regularExpression: SLDictionary.regex["float"]
                }
            }
        }
        SLOutputSlider {
            id: slider
            objectName: "slider"
            Layout.fillWidth: true
            Layout.minimumWidth: 48
            base: root.adjusterItem ? root.adjusterItem.base : 0
            min: root.adjusterItem ? root.adjusterItem.min : 0
            max: root.adjusterItem ? root.adjusterItem.max : 1
            _value: root.adjusterItem ? root.adjusterItem.value : 0
        }
        Item {
            Layout.preferredWidth: 56
            Layout.preferredHeight: 28
            SLTextField {
                id: maxField
                objectName: "maxField"
                anchors.fill: parent
                visible: root.adjusterItem ? root.adjusterItem.maxSettable : false
                radius: 8
                font.pixelSize: SLStyle.fontSmall
                externalText: root.adjusterItem ? root.adjusterItem.max.toFixed(1) : ""
                placeholderText: root.adjusterItem ? root.adjusterItem.defaultMax.toFixed(1) : ""
                validator: RegularExpressionValidator {
                    regularExpression: SLDictionary.regex["float"]
                }
            }
        }
        Item {
            Layout.preferredWidth: 76
            Layout.preferredHeight: 24
            SLButton {
                id: setMaxButton
                objectName: "setMaxButton"
                anchors.fill: parent
                visible: root.adjusterItem ? root.adjusterItem.maxSettable : false
                text: qsTr("セット")
                radius: 6
                font.pixelSize: SLStyle.fontSmall
            }
        }
        Item {
            Layout.preferredWidth: 24
        }
        SLIconButton {
            id: resetButton
            objectName: "resetButton"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            radius: 5
            imageSource: "../images/rotate-left-solid.svg"
            imageWidth: 16
            imageHeight: 16
        }
    }
}
