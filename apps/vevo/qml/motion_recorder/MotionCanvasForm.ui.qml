// The graph's layout: the value axis, the horizontally scrolled plot with its time axis and
// playback indicator, and the zoom row.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Item {
    id: form

    property alias valueAxis: valueAxis
    property alias flick: flick
    property alias canvas: canvas
    property alias timeAxis: timeAxis
    property alias indicator: indicator
    property alias indicatorArea: indicatorArea
    property alias canvasArea: canvasArea
    property alias zoomRow: zoomRow
    property alias zoomSlider: zoomSlider
    property alias zoomOutButton: zoomOutButton
    property alias zoomInButton: zoomInButton
    property real contentWidth: flick.width

    Item {
        id: valueAxis
        objectName: "valueAxis"
        anchors { left: parent.left; top: parent.top; bottom: zoomRow.top; bottomMargin: 25 }
        width: 50
        property var labels: []
        Repeater {
            model: valueAxis.labels
            SLText {
                required property var modelData
                required property int index
                x: 4
                width: valueAxis.width - 8
                y: valueAxis.height - index / 5 * valueAxis.height - height / 2
                horizontalAlignment: Text.AlignRight
                font.pixelSize: 10
                color: "#888"
                text: modelData
            }
        }
    }

    Flickable {
        id: flick
        objectName: "graphFlick"
        anchors { left: valueAxis.right; right: parent.right; top: parent.top; bottom: zoomRow.top }
        contentWidth: form.contentWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.horizontal: SLScrollBar {}

        Rectangle {
            id: frame
            width: flick.contentWidth
            height: flick.height - 25
            color: "#1E1E1E"
            border.color: "#3A3A3A"
            border.width: 1
            radius: 4

            Canvas {
                id: canvas
                objectName: "canvas"
                anchors.fill: parent
            }
            MouseArea {
                id: canvasArea
                anchors.fill: parent
            }
            Item {
                id: indicator
                objectName: "indicator"
                width: 12
                height: parent.height
                Rectangle { x: 5; width: 2; height: parent.height; color: "#4A90E2" }
                Rectangle { x: 0; y: 0; width: 12; height: 12; radius: 6; color: "#4A90E2" }
                Rectangle { x: 2; y: -10; width: 8; height: 8; radius: 4; color: "red" }
                MouseArea {
                    id: indicatorArea
                    anchors.fill: parent
                    anchors.margins: -4
                }
            }
        }
        Item {
            id: timeAxis
            objectName: "timeAxis"
            y: frame.height
            width: flick.contentWidth
            height: 25
            property var labels: []
            Repeater {
                model: timeAxis.labels
                SLText {
                    required property var modelData
                    // Centred on its tick, but the first and the last one within the axis.
                    x: Math.max(0, Math.min(modelData.x - width / 2, timeAxis.width - width))
                    font.pixelSize: 10
                    color: "#888"
                    text: modelData.text
                }
            }
        }
    }

    RowLayout {
        id: zoomRow
        objectName: "zoomRow"
        anchors { left: parent.left; bottom: parent.bottom }
        width: parent.width / 2
        height: 28
        SLButton { id: zoomOutButton; objectName: "zoomOutButton"; text: "−"; ToolTip.visible: hovered; ToolTip.text: qsTr("タイムラインを縮小表示") }
        SLInputSlider { id: zoomSlider; objectName: "zoomSlider"; Layout.fillWidth: true; from: 0; to: 1; value: 0 }
        SLButton { id: zoomInButton; objectName: "zoomInButton"; text: "+"; ToolTip.visible: hovered; ToolTip.text: qsTr("タイムラインを拡大表示") }
    }
}
