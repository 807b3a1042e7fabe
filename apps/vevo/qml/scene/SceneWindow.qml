// The scene window ("シーン設定") of one scene window: the saved scenes as panels, creating one
// from the current scene, and applying one with a click. Applying occupies the GUI thread, so the
// busy overlay is shown first and the scene is applied 10 ms later.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import SLContext 1.0
import "../controls"

Window {
    id: window

    // The scene window's main context.
    property var mainContext
    readonly property var sceneContext: mainContext ? mainContext.sceneContext : null
    readonly property var scenes: sceneContext ? sceneContext.scenes : null
    // Set from the click until the context reports busy cleared.
    property bool waiting: false
    property string pendingPath
    // Room for a file name on two lines.
    readonly property int panelHeight: 170
    readonly property int panelSpacing: 8

    // Applies the saved scene at path, after the overlay has been drawn.
    function applyScene(path) {
        if (!sceneContext)
            return
        waiting = true
        pendingPath = path
        applyTimer.restart()
    }

    // "シーン" (Japanese) or "Scene" followed by one more than the largest number of the files
    // named that way.
    function proposedName() {
        const japanese = !VevoGui.optionContext || VevoGui.optionContext.languageIndex === 0
        const prefix = japanese ? "シーン" : "Scene"
        const suffix = sceneContext ? sceneContext.suffix : ".scene.json"
        let largest = 0
        for (let r = 0; scenes && r < scenes.rowCount(); ++r) {
            const file = String(scenes.data(scenes.index(r, 0), Qt.UserRole + 1))
            if (!file.startsWith(prefix) || !file.endsWith(suffix))
                continue
            const digits = file.slice(prefix.length, file.length - suffix.length)
            if (/^[0-9]+$/.test(digits))
                largest = Math.max(largest, parseInt(digits, 10))
        }
        return prefix + (largest + 1)
    }

    function hasFile(file) {
        for (let r = 0; scenes && r < scenes.rowCount(); ++r)
            if (scenes.data(scenes.index(r, 0), Qt.UserRole + 1) === file)
                return true
        return false
    }

    function create(name) {
        if (hasFile(name + sceneContext.suffix)) {
            overwriteDialog.name = name
            overwriteDialog.open()
            return
        }
        sceneContext.exportScene(name)
        createDialog.close()
    }

    objectName: "sceneWindow"
    width: 470
    height: 500
    minimumWidth: 300
    minimumHeight: 400
    title: qsTr("シーン設定")
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    Timer {
        id: applyTimer
        interval: 10
        onTriggered: window.sceneContext.applyScene(window.pendingPath)
    }
    Connections {
        target: window.sceneContext
        function onBusyChanged(busy) {
            if (!busy)
                window.waiting = false
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8

        RowLayout {
            SLButton {
                objectName: "createButton"
                text: qsTr("シーンの作成")
                onClicked: {
                    nameField.text = window.proposedName()
                    createDialog.open()
                }
            }
            Item { Layout.fillWidth: true }
        }

        Flickable {
            id: flickable
            objectName: "sceneFlickable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: Math.max(0, repeater.count * (window.panelHeight + window.panelSpacing))
            ScrollBar.vertical: SLScrollBar {}

            Repeater {
                id: repeater
                model: window.scenes
                delegate: ScenePanel {
                    id: panel
                    width: flickable.width
                    height: window.panelHeight
                    y: index * (window.panelHeight + window.panelSpacing)
                    onApplyRequested: path => window.applyScene(path)
                    onOverwriteRequested: row => window.sceneContext.editScene(row)
                    onRemoveRequested: path => window.sceneContext.removeScene(path)
                    onDropped: (from, top) => {
                        const step = window.panelHeight + window.panelSpacing
                        const to = Math.max(0, Math.min(repeater.count - 1, Math.round(top / step)))
                        // The panel goes back to its row; a move places it anew.
                        panel.y = Qt.binding(() => panel.index * step)
                        if (to !== from)
                            window.sceneContext.moveScene(from, to)
                    }
                }
            }
        }
    }

    // Stays while the window's own flag or the context's busy is set.
    Rectangle {
        objectName: "busyOverlay"
        anchors.fill: parent
        visible: window.waiting || (window.sceneContext ? window.sceneContext.busy : false)
        color: "#80000000"
        MouseArea { anchors.fill: parent; hoverEnabled: true }
        BusyIndicator { anchors.centerIn: parent; running: parent.visible }
    }

    SLDialog {
        id: createDialog
        objectName: "createDialog"
        anchors.centerIn: parent
        width: Math.min(window.width - 20, 420)
        modal: true
        title: qsTr("シーンの作成")

        ColumnLayout {
            anchors.fill: parent
            RowLayout {
                SLTextField {
                    id: nameField
                    objectName: "nameField"
                    Layout.fillWidth: true
                    keepsTyped: true
                }
                SLText { text: window.sceneContext ? window.sceneContext.suffix : "" }
            }
            SLText {
                objectName: "savePlace"
                Layout.fillWidth: true
                color: SLStyle.noteTextColor
                text: "scenes" + "/" + nameField.text + (window.sceneContext ? window.sceneContext.suffix : "")
            }
            RowLayout {
                Item { Layout.fillWidth: true }
                SLButton {
                    objectName: "cancelButton"
                    text: qsTr("キャンセル")
                    onClicked: createDialog.close()
                }
                SLButton {
                    objectName: "confirmCreateButton"
                    text: qsTr("作成")
                    enabled: nameField.text.length > 0
                    onClicked: window.create(nameField.text)
                }
            }
        }
    }

    SLDialog {
        id: overwriteDialog
        objectName: "overwriteDialog"
        property string name
        anchors.centerIn: parent
        width: Math.min(window.width - 20, 420)
        modal: true
        title: qsTr("シーンの上書き保存")
        standardButtons: Dialog.Ok | Dialog.Cancel
        SLText {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("同名のシーンが存在します。\n上書きしてよろしいですか？")
        }
        onAccepted: {
            window.sceneContext.exportScene(name)
            createDialog.close()
        }
    }
}
