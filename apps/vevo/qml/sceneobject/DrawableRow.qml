// One row of the drawable editor's flat list: visibility, attach lock, colour and the name,
// marked while the drawable is among those picked on the scene view.
import QtQuick
import "../controls"

Rectangle {
    id: row

    required property int index
    required property var model
    // Drawables picked on the scene view.
    property var pickedIds: []
    readonly property bool picked: pickedIds.indexOf(model.vantorId) >= 0

    signal colourRequested(int row, var multiplyColor, var screenColor, string name)
    signal contextRequested(int row, string vantorId)

    width: ListView.view ? ListView.view.width : 300
    height: 40
    color: picked ? SLStyle.controlPressedColor : "transparent"

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 8
        spacing: 8
        SLIconButton {
            objectName: "drawableVisible"
            width: 36
            imageSource: row.model.visible ? "qrc:/qml/images/eye.svg" : "qrc:/qml/images/eye-off.svg"
            onClicked: row.model.visible = !row.model.visible
        }
        SLIconButton {
            objectName: "drawableAttach"
            width: 36
            imageSource: row.model.itemAttachEnabled ? "qrc:/qml/images/unlock.svg" : "qrc:/qml/images/lock.svg"
            onClicked: row.model.itemAttachEnabled = !row.model.itemAttachEnabled
        }
        ColorSwatch {
            anchors.verticalCenter: parent.verticalCenter
            mainColor: row.model.mainColor
            lineColor: row.model.lineColor
            MouseArea {
                anchors.fill: parent
                onClicked: row.colourRequested(row.index, row.model.multiplyColor, row.model.screenColor, row.model.display)
            }
        }
        SLText { anchors.verticalCenter: parent.verticalCenter; text: row.model.display }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: row.contextRequested(row.index, row.model.vantorId)
    }
}
