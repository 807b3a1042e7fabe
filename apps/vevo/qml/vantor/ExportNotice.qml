// Offers each model the editor exported in one export dialog, which a later export replaces,
// answered or not; "はい" imports the file. Only the notice whose window is current offers.
import QtQuick
import SLContext 1.0
import "../controls"

QtObject {
    id: notice

    property var context: VevoGui.vantorContext ?? null
    // Whether this notice's main window shows the current scene.
    property var isCurrent: function () { return true }
    // The window the dialog belongs to and is centred on.
    property var window: null

    function offer(filePath, overwrite) {
        if (SLSettings.vantorCopyDialog)
            SLSettings.vantorCopyDialog.destroy()
        SLSettings.vantorCopyDialog = null
        const component = Qt.createComponent("qrc:/qml/vantor/CopyDialog.qml")
        const dialog = component.createObject(window, { filePath: filePath, overwrite: overwrite })
        if (!dialog) {
            console.warn("Error creating object", component.errorString())
            return
        }
        SLSettings.vantorCopyDialog = dialog
        dialog.accepted.connect(path => { if (notice.context) notice.context.importFile(path) })
        if (window) {
            dialog.x = window.x + (window.width - dialog.width) / 2
            dialog.y = window.y + (window.height - dialog.height) / 2
        }
        dialog.show()
    }

    property Connections exports: Connections {
        target: notice.context
        function onModelExported(filePath, overwrite) {
            if (notice.isCurrent())
                notice.offer(filePath, overwrite)
        }
    }
}
