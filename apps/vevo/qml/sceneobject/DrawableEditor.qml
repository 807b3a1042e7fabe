// The drawable editor over the item layer window: one model's drawables by part ("パーツ") or as
// a flat, searchable list ("アートメッシュ"). Every edit reaches the model at once; "確定" keeps
// them, "キャンセル" brings back the state the editor opened on.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import "../controls"

Rectangle {
    id: editor

    property var sceneObjectContext
    // Drawables picked and hit by clicks on the scene view.
    property var selectedDrawableIds: []
    property var hitDrawableIds: []
    readonly property bool partTab: tabs.currentIndex === 0
    readonly property var pickedIds: mergedIds(selectedDrawableIds, hitDrawableIds)

    // Which rows the open colour picker writes: a tree index, a list row, or every shown row.
    property var pickerIndex: null
    property int pickerRow: -1

    signal confirmed()
    signal cancelled()

    color: SLStyle.backgroundColor

    function mergedIds(a, b) {
        const ids = []
        for (const id of (a || []).concat(b || []))
            if (ids.indexOf(id) < 0)
                ids.push(id)
        return ids
    }
    function escaped(text) {
        return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
    }
    // "|" makes alternatives; other text is a case-insensitive fixed string.
    function applySearch(text) {
        const proxy = sceneObjectContext.filterDrawableList
        proxy.filterRole = 0
        let pattern = new RegExp(escaped(text), "i")
        if (text.indexOf("|") >= 0) {
            // An expression that does not parse searches as typed.
            try {
                pattern = new RegExp(text)
            } catch (error) {
                pattern = new RegExp(escaped(text))
            }
        }
        proxy.filterRegularExpression = pattern
    }
    // Exactly these ids; none clears the filter.
    function searchIds(ids) {
        const proxy = sceneObjectContext.filterDrawableList
        if (ids.length === 0) {
            search.text = ""
            proxy.filterRole = 0
            proxy.filterRegularExpression = new RegExp("")
            return
        }
        search.text = ids.join("|")
        proxy.filterRole = Qt.UserRole
        proxy.filterRegularExpression = new RegExp("^" + ids.map(escaped).join("$|^") + "$")
    }
    function refresh() {
        sceneObjectContext.updateDrawableListDisplay()
        sceneObjectContext.updatePartTreeDisplay()
    }
    function open(sceneObjectId) {
        sceneObjectContext.updateDrawableList(sceneObjectId)
        searchIds([])
        tabs.currentIndex = 0
    }
    function writeShown(value, role) {
        if (partTab) {
            const tree = sceneObjectContext.partTree
            for (let r = 0; r < treeView.rows; ++r)
                tree.setData(treeView.modelIndex(r, 0), value, role)
            sceneObjectContext.updatePartTreeDisplay()
        } else {
            const proxy = sceneObjectContext.filterDrawableList
            for (let r = 0; r < proxy.rowCount(); ++r)
                proxy.setData(proxy.index(r, 0), value, role)
        }
    }
    function writeColour(value, mode) {
        const role = Qt.UserRole + (mode === 0 ? 3 : 4)
        if (pickerIndex !== null)
            sceneObjectContext.partTree.setData(pickerIndex, value, role)
        else if (pickerRow >= 0) {
            const proxy = sceneObjectContext.filterDrawableList
            proxy.setData(proxy.index(pickerRow, 0), value, role)
        } else
            writeShown(value, role)
    }
    function openPicker(index, row, multiplyColor, screenColor, name) {
        pickerIndex = index
        pickerRow = row
        const hasMultiply = multiplyColor !== undefined && multiplyColor !== null && multiplyColor.valid !== false
        const hasScreen = screenColor !== undefined && screenColor !== null
        if (index !== null || row >= 0) {
            if (hasMultiply && !hasScreen) {
                picker.mode = 0
                picker.colour = multiplyColor
            } else if (hasScreen && !hasMultiply) {
                picker.mode = 1
                picker.colour = screenColor
            } else
                picker.colour = "white"
        }
        picker.targetName = name
        sceneObjectContext.storeColor()
        picker.open()
    }
    // Hiding the editor with the picker open counts as a dismissal; confirming, as "変更".
    function confirm() {
        if (picker.opened) {
            picker.accepted = true
            picker.close()
        }
        confirmed()
    }
    function cancel() {
        picker.close()
        sceneObjectContext.undoDrawableList()
        cancelled()
    }
    onVisibleChanged: if (!visible) picker.close()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        RowLayout {
            TabBar {
                id: tabs
                objectName: "editorTabs"
                Layout.fillWidth: true
                onCurrentIndexChanged: editor.refresh()
                TabButton { text: qsTr("パーツ") }
                TabButton { text: qsTr("アートメッシュ") }
            }
            SLButton {
                objectName: "editorMenu"
                text: "…"
                onClicked: menu.open()
                SLMenu {
                    id: menu
                    MenuItem {
                        objectName: "resetDrawables"
                        text: qsTr("リセット")
                        onTriggered: {
                            const list = editor.sceneObjectContext.drawableList
                            for (let r = 0; r < list.rowCount(); ++r) {
                                const i = list.index(r, 0)
                                list.setData(i, true, Qt.UserRole + 1)
                                list.setData(i, true, Qt.UserRole + 2)
                                list.setData(i, null, Qt.UserRole + 3)
                                list.setData(i, null, Qt.UserRole + 4)
                            }
                            editor.sceneObjectContext.updatePartTreeDisplay()
                        }
                    }
                    MenuItem {
                        objectName: "searchHidden"
                        text: qsTr("非表示のアートメッシュを検索")
                        onTriggered: {
                            const list = editor.sceneObjectContext.drawableList
                            const ids = []
                            for (let r = 0; r < list.rowCount(); ++r) {
                                const i = list.index(r, 0)
                                if (!list.data(i, Qt.UserRole + 1))
                                    ids.push(list.data(i, Qt.UserRole))
                            }
                            tabs.currentIndex = 1
                            editor.searchIds(ids)
                        }
                    }
                }
            }
        }
        RowLayout {
            SLIconButton {
                objectName: "allVisible"
                imageSource: "qrc:/qml/images/eye.svg"
                property bool on: true
                onClicked: {
                    on = !on
                    editor.writeShown(on, Qt.UserRole + 1)
                }
            }
            SLIconButton {
                objectName: "allAttach"
                imageSource: "qrc:/qml/images/lock.svg"
                ToolTip.text: qsTr("アイテムの接着可能を変更")
                property bool on: true
                onClicked: {
                    on = !on
                    editor.writeShown(on, Qt.UserRole + 2)
                }
            }
            SLIconButton {
                objectName: "allColour"
                imageSource: "qrc:/qml/images/palette.svg"
                ToolTip.text: qsTr("乗算/スクリーン色を変更")
                onClicked: editor.openPicker(null, -1, undefined, undefined,
                                             !editor.partTab && search.text.length > 0 ? search.text : qsTr("全体"))
            }
            SLTextField {
                id: search
                objectName: "drawableSearch"
                keepsTyped: true
                visible: !editor.partTab
                Layout.fillWidth: true
                placeholderText: qsTr("アートメッシュを選択して検索")
                onTextEdited: editor.applySearch(text)
            }
        }
        TreeView {
            id: treeView
            objectName: "partTree"
            visible: editor.partTab
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: editor.sceneObjectContext ? editor.sceneObjectContext.partTree : null
            selectionModel: ItemSelectionModel { model: treeView.model }
            delegate: PartTreeRow {
                onColourRequested: (index, multiplyColor, screenColor, name) =>
                    editor.openPicker(index, -1, multiplyColor, screenColor, name)
            }
        }
        ListView {
            id: drawableView
            objectName: "drawableList"
            visible: !editor.partTab
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: editor.sceneObjectContext ? editor.sceneObjectContext.filterDrawableList : null
            delegate: DrawableRow {
                pickedIds: editor.pickedIds
                onColourRequested: (row, multiplyColor, screenColor, name) =>
                    editor.openPicker(null, row, multiplyColor, screenColor, name)
                onContextRequested: (row, vantorId) => {
                    const ids = search.text.split("|")
                    if (ids.indexOf(vantorId) >= 0) {
                        rowMenu.vantorId = vantorId
                        rowMenu.popup()
                    }
                }
            }
            SLMenu {
                id: rowMenu
                property string vantorId
                MenuItem {
                    text: qsTr("検索解除")
                    onTriggered: {
                        const ids = search.text.split("|").filter(id => id !== rowMenu.vantorId && id.length > 0)
                        editor.searchIds(ids)
                    }
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            SLButton { objectName: "cancelEditor"; text: qsTr("キャンセル"); onClicked: editor.cancel() }
            SLButton { objectName: "confirmEditor"; text: qsTr("確定"); onClicked: editor.confirm() }
        }
    }

    // Ids picked on the scene view become the search.
    onPickedIdsChanged: if (pickedIds.length > 0) {
        tabs.currentIndex = 1
        searchIds(pickedIds)
    }

    DrawableColorPicker {
        id: picker
        objectName: "colourPicker"
        anchors.centerIn: parent
        onColourPicked: (colour, mode) => editor.writeColour(colour, mode)
        onColourCleared: editor.writeColour(null, 1)
        onDismissed: editor.sceneObjectContext.restoreColor()
    }
}
