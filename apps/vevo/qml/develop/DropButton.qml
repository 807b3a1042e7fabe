import QtQuick
import QtQuick.Controls

// A white button that files can also be dropped on.
Rectangle {
    id: button

    signal clicked
    signal dropped(var drop)
    signal entered(var drag)
    signal exited

    implicitWidth: 160
    implicitHeight: 80
    color: "white"
    border.color: "#ff778f"
    border.width: 2

    Column {
        anchors.centerIn: parent
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "↓"
            color: "#ff778f"
            font.pixelSize: 24
        }
        Text {
            text: "Drop Here!"
            color: "#ff778f"
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
    DropArea {
        anchors.fill: parent
        onDropped: drop => button.dropped(drop)
        onEntered: drag => button.entered(drag)
        onExited: button.exited()
    }
}
