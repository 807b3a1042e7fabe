// A scrollable list of the devices a tracking input can follow: "OFF" first, then the phones, the
// collaboration partners, the cameras and the microphones the caller hands in, in that order. The
// row of the caller's selection is framed; a click tells which row was chosen.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Item {
    id: root

    property var mobileNames: []
    property var collaborationNames: []
    property var webCameraNames: []
    property var microphoneNames: []
    // A list of microphones: its "OFF" row shows a crossed-out microphone instead of a camera.
    property bool microphone: false
    // The selection: "off" (index 0), "mobile", "collab", "webcam" or "mic" with its index.
    property string selectedType: "off"
    property int selectedIndex: 0
    readonly property int rowHeight: 36
    readonly property alias contentHeight: listView.contentHeight
    readonly property alias listView: listView

    signal selected(string type, int index)

    // One entry per row: its kind, its index among the names of its kind, its name and picture.
    function rows() {
        const result = [{
                "type": "off",
                "index": 0,
                "name": qsTr("OFF"),
                "icon": microphone ? "../images/device-microphone-off.svg" : "../images/device-camera-off.svg"
            }]
        const add = (type, names, icon) => {
            for (let i = 0; i < (names ? names.length : 0); ++i)
                result.push({
                                "type": type,
                                "index": i,
                                "name": String(names[i]).replace(/[\r\n]+/g, ""),
                                "icon": icon
                            })
        }
        add("mobile", mobileNames, "../images/device-phone.svg")
        add("collab", collaborationNames, "../images/device-partner.svg")
        add("webcam", webCameraNames, "../images/device-camera.svg")
        add("mic", microphoneNames, "../images/device-microphone.svg")
        return result
    }

    // The longest name whole, beside its picture, inside its row's frame and the scroll bar.
    implicitWidth: Math.ceil(widestName) + 10 + 18 + 8 + 10 + 4 + 8
    readonly property real widestName: {
        void nameMetrics.font
        return rows().reduce((widest, row) => Math.max(widest, nameMetrics.advanceWidth(row.name)), 0)
    }

    FontMetrics {
        id: nameMetrics
        font.pixelSize: SLStyle.fontNormal
    }
    implicitHeight: listView.contentHeight

    ListView {
        id: listView
        objectName: "deviceListView"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.rows()
        ScrollBar.vertical: SLScrollBar {}

        delegate: Item {
            id: row

            required property var modelData
            required property int index
            readonly property bool framed: modelData.type === root.selectedType
                                           && (modelData.type === "off" || modelData.index === root.selectedIndex)
            readonly property alias nameText: name

            objectName: "deviceRow" + index
            width: ListView.view.width
            height: root.rowHeight

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: 4
                color: mouse.containsMouse ? SLStyle.controlColor : "transparent"
                border.width: row.framed ? 1 : 0
                border.color: SLStyle.accentColor
            }
            Image {
                id: icon
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                sourceSize.width: 18
                sourceSize.height: 18
                source: row.modelData.icon
            }
            SLText {
                id: name
                objectName: "deviceName"
                anchors.left: icon.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.name
            }
            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.selected(row.modelData.type, row.modelData.index)
            }
            ToolTip.visible: mouse.containsMouse && name.truncated
            ToolTip.delay: 500
            ToolTip.text: name.text
        }
    }
}
