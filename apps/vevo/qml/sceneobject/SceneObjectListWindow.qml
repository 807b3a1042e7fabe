// The item layer window ("アイテム操作") of one scene window: the scene's models and items front
// to back, their bulk switches, layer moves by dragging, and the drawable editor over the list.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import "../controls"

Window {
    id: window

    // The scene window's main context.
    property var mainContext
    readonly property var sceneObjectContext: mainContext ? mainContext.sceneObjectContext : null
    readonly property int currentModelId: mainContext ? mainContext.currentModelId : -1
    property var selectedDrawableIds: []
    property var hitDrawableIds: []

    signal addItemRequested()
    // The item windows of the model item with that id.
    signal itemParametersRequested(int modelId)
    signal itemMotionsRequested(int modelId)
    // The drawable editor opened on a model.
    signal drawableEditorOpened()
    // Whether clicks on the scene view pick drawables for the editor.
    readonly property bool drawableEditorShown: visible && editor.visible

    // The next item row after the last selected one, wrapping to the first item row.
    function selectNextSceneObject() {
        const list = sceneObjectContext.list
        const count = list.rowCount()
        if (count <= 1)
            return
        let last = -1
        for (let r = 0; r < count; ++r)
            if (list.data(list.index(r, 0), Qt.UserRole + 5) && list.data(list.index(r, 0), Qt.UserRole + 4) !== "Model")
                last = r
        for (let step = 1; step <= count; ++step) {
            const r = (last + step) % count
            const i = list.index(r, 0)
            if (list.data(i, Qt.UserRole + 4) !== "Model" && list.data(i, Qt.UserRole + 18)) {
                list.setData(i, true, Qt.UserRole + 5)
                return
            }
        }
    }

    width: 420
    height: 640
    minimumWidth: 360
    minimumHeight: 400
    title: qsTr("アイテム操作")
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    onClosing: if (editor.visible) editor.confirm()

    Connections {
        target: window.sceneObjectContext
        function onModelSelectionChanged() { editor.visible = false }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        enabled: !editor.visible

        RowLayout {
            SLIconButton {
                objectName: "allItemsVisible"
                property bool on: true
                imageSource: on ? "qrc:/qml/images/eye.svg" : "qrc:/qml/images/eye-off.svg"
                onClicked: {
                    on = !on
                    window.sceneObjectContext.setAllItemVisible(on)
                }
            }
            SLIconButton {
                objectName: "allItemsLocked"
                property bool on: false
                imageSource: on ? "qrc:/qml/images/lock.svg" : "qrc:/qml/images/unlock.svg"
                onClicked: {
                    on = !on
                    window.sceneObjectContext.setAllItemLocked(on)
                }
            }
            SLButton {
                objectName: "allExpand"
                property bool on: false
                text: on ? "▲" : "▼"
                onClicked: {
                    on = !on
                    window.sceneObjectContext.setAllExpand(on)
                }
            }
            Item { Layout.fillWidth: true }
            SLButton { objectName: "addItem"; text: "+"; onClicked: window.addItemRequested() }
            SLIconButton { objectName: "removeSelected"; imageSource: "qrc:/qml/images/trash.svg"; onClicked: window.sceneObjectContext.removeSelectedItems() }
            SLButton {
                objectName: "windowMenu"
                text: "…"
                onClicked: menu.open()
                SLMenu {
                    id: menu
                    MenuItem {
                        objectName: "removeAllItems"
                        text: qsTr("全てのアイテムを削除")
                        onTriggered: window.sceneObjectContext.removeAllItems()
                    }
                }
            }
        }
        ListView {
            id: listView
            objectName: "sceneObjectList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 2
            // Dragging a row moves its layer, so the list scrolls by wheel and scroll bar only.
            interactive: false
            ScrollBar.vertical: ScrollBar {}
            model: window.sceneObjectContext ? window.sceneObjectContext.list : null
            delegate: SceneObjectRow {
                currentModelId: window.currentModelId
                onClicked: (row, modifiers) => {
                    if (modifiers & Qt.ControlModifier)
                        window.sceneObjectContext.selectAdditional(row)
                    else if (modifiers & Qt.ShiftModifier)
                        window.sceneObjectContext.selectRangeTo(row)
                    else
                        model.selected = true
                }
                onDropped: (row, point) => {
                    const target = listView.indexAt(point.x, point.y)
                    if (target < 0 || target === row)
                        window.sceneObjectContext.reset()
                    else
                        window.sceneObjectContext.moveData(row, target)
                }
                onEditDrawables: sceneObjectId => {
                    editor.open(String(sceneObjectId))
                    editor.visible = true
                    window.drawableEditorOpened()
                }
                onSelectItemsOfModel: row => window.sceneObjectContext.selectAllItemsOfModel(row)
                onOpenItemParameters: sceneObjectId => window.itemParametersRequested(sceneObjectId)
                onOpenItemMotions: sceneObjectId => window.itemMotionsRequested(sceneObjectId)
            }
        }
    }

    DrawableEditor {
        id: editor
        objectName: "drawableEditor"
        anchors.fill: parent
        visible: false
        sceneObjectContext: window.sceneObjectContext
        selectedDrawableIds: window.selectedDrawableIds
        hitDrawableIds: window.hitDrawableIds
        onConfirmed: visible = false
        onCancelled: visible = false
        // The list beneath takes no input while the editor covers it.
        MouseArea { anchors.fill: parent; z: -1; acceptedButtons: Qt.AllButtons }
    }
}
