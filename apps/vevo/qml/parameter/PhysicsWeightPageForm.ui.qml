// The layout of the physics tab's page for the whole physics weight: a slider from 0 to 200 % with
// its marks and a percent field.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Item {
    id: root

    property alias slider: slider
    property alias percentField: percentField

    implicitWidth: 420
    implicitHeight: 140

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        SLText {
            text: qsTr("全体倍率")
            font.bold: true
        }
        RowLayout {
            spacing: 12
            Layout.fillWidth: true

            SLInputSlider {
                id: slider
                objectName: "physicsWeightSlider"
                from: 0
                to: 2
                Layout.fillWidth: true

                ToolTip.visible: pressed
                ToolTip.text: (value * 100).toFixed(1)
            }
            SLTextField {
                id: percentField
                objectName: "physicsWeightField"
                placeholderText: "100"
                validator: RegularExpressionValidator {
                    regularExpression: /^[0-9]{0,3}$/
                }
                Layout.preferredWidth: 64
            }
            SLText {
                text: "%"
            }
        }
        RowLayout {
            Layout.fillWidth: true
            SLText {
                text: "0%"
            }
            Item {
                Layout.fillWidth: true
            }
            SLText {
                text: "100%"
            }
            Item {
                Layout.fillWidth: true
            }
            SLText {
                text: "200%"
            }
        }
    }
}
