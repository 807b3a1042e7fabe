// Opens the help window of one topic for the phone link's windows: made once beside the window
// that asks, centred on the screen whenever it is shown again.
import QtQuick
import QtQuick.Window

QtObject {
    id: opener

    property var helpWindow: null

    function open(parentWindow, type, headerText) {
        if (!helpWindow) {
            const component = Qt.createComponent(Qt.resolvedUrl("../about/HelpWindow.qml"))
            helpWindow = component.status === Component.Ready
                    ? component.createObject(parentWindow, { type: type, headerText: headerText }) : null
            if (!helpWindow) {
                console.warn("Failed to open the help window:", component.errorString())
                return
            }
        }
        if (!helpWindow.visible) {
            helpWindow.x = Screen.virtualX + (Screen.width - helpWindow.width) / 2
            helpWindow.y = Screen.virtualY + (Screen.height - helpWindow.height) / 2
        }
        helpWindow.show()
        helpWindow.raise()
    }
}
