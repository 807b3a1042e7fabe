import QtQuick
import QtQuick.Controls

// The developer window. The controller finds it by its object name; everything it shows comes
// from the global "devTools", which only a developer build defines.
ApplicationWindow {
    id: window

    objectName: "DevTools"
    visible: true
    width: 720
    height: 480
    title: "DevTools (" + Qt.application.name + Qt.application.version + ")"

    DevToolsForm {
        anchors.fill: parent
        developerWindow: window
    }
}
