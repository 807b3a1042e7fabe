// The title bar's ground, its top corners rounded; a press on it moves the window.
import QtQuick

MouseArea {
    id: area

    property color color
    property real radius: 0

    acceptedButtons: Qt.LeftButton
    onPressed: Window.window.startSystemMove()
    onDoubleClicked: {
        const window = Window.window
        window.visibility = window.visibility === Window.Maximized ? Window.Windowed : Window.Maximized
    }

    Rectangle {
        anchors.fill: parent
        radius: area.radius
        color: area.color
        // Squares the lower corners off.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: area.radius
            color: area.color
        }
    }
}
