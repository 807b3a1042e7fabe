// The item list window ("アイテム一覧"): the registered and catalogue items of one kind at a time
// (model items, animations, still pictures) as tiles, with registering, removing, favourites,
// search, downloads and updates, the selected item's properties, loading and saving its
// settings, and placing it in the current scene. Each kind remembers its last selected item.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Qt.labs.settings
import "../controls"
import "../marketplace"

Window {
    id: window
    flags: SLStyle.windowFlags

    // The registered item context (list, busy, progress, the new-entry flags and the operations).
    property var context: null
    property var marketContext: null
    // The scene window's main view, asked to show the scene object list after an item is placed.
    property var mainView: null
    // Opens the user item folder ("フォルダを開く").
    property var optionContext: null
    readonly property var list: context ? context.list : null
    // The kind the tiles show: "Tavrin", "animated" or "still".
    property string kind: "Tavrin"
    property int selectedRow: -1
    // The selected row's values, read when it is selected; null when nothing is.
    property var selected: null
    readonly property bool installedSelected: !!selected && selected.local
    // The icon copied into the item's folder, stored on saving.
    property string pendingIcon: ""
    // Each kind's last selected item, by path.
    property var lastPaths: ({})

    objectName: "itemListWindow"
    title: qsTr("アイテム一覧")
    width: 851
    height: 524
    minimumWidth: 644
    minimumHeight: 302
    color: SLStyle.backgroundColor

    Settings {
        id: windowSettings
        category: "itemWindow"
        property bool visibleDownloadItem: true
        property bool updateNotice: true
    }

    function shows(entry) {
        if (entry.type !== kind || !(entry.local || windowSettings.visibleDownloadItem))
            return false
        const search = searchField.text.trim().toLowerCase()
        return search.length === 0 || entry.name.toLowerCase().indexOf(search) >= 0
               || entry.description.toLowerCase().indexOf(search) >= 0
    }
    function select(row) {
        const entry = list && row >= 0 && row < list.rowCount() ? list.get(row) : null
        selectedRow = entry ? row : -1
        selected = entry
        pendingIcon = ""
        if (entry) {
            const copy = Object.assign({}, lastPaths)
            copy[kind] = String(entry.path)
            lastPaths = copy
        }
        nameField.text = entry ? entry.name : ""
        descriptionArea.text = entry ? entry.description : ""
        fpsField.text = entry ? String(entry.fps) : ""
        smoothingSlider.value = entry ? 1 - entry.effectorWeight : 0
    }
    // Selects the kind's last item again, or nothing when the kind has none; when that item is
    // gone the selection stays as it was.
    function reselect() {
        const path = lastPaths[kind] ?? ""
        if (path.length === 0) {
            select(-1)
            return
        }
        const row = list.itemIndex(path)
        if (row < 0) {
            console.warn("Selected item is gone:", path)
            return
        }
        select(row)
    }
    function showKind(next) {
        kind = next
        kindTabs.currentIndex = ["Tavrin", "animated", "still"].indexOf(next)
        if (context) {
            if (next === "Tavrin")
                context.hasNewTavrinItem = false
            else if (next === "animated")
                context.hasNewAnimatedItem = false
            else
                context.hasNewStillItem = false
        }
        reselect()
    }
    function placeSelected() {
        if (!installedSelected)
            return
        context.addItem(String(selected.path))
        if (mainView)
            mainView.openWindow("sceneObject", { mainContext: mainView.mainContext })
    }
    function save() {
        const row = selectedRow
        const path = String(selected.path)
        const at = list.index(row, 0)
        if (pendingIcon.length > 0)
            list.setData(at, pendingIcon, 258)
        list.setData(at, descriptionArea.text, 261)
        if (selected.type === "animated")
            list.setData(at, parseInt(fpsField.text), 264)
        list.setData(at, 1 - smoothingSlider.value, 268)
        // Renaming re-sorts the list, so the name goes last.
        list.setData(at, nameField.text, 256)
        context.saveItem(path)
        reselect()
    }
    function update(row) {
        if (windowSettings.updateNotice) {
            updateDialog.row = row
            updateDialog.open()
        } else {
            context.updateItem(row)
        }
    }

    onVisibleChanged: {
        if (visible && list)
            reselect()
    }
    Connections {
        target: window.list
        function onReloaded() { window.reselect() }
    }
    Connections {
        target: window.context
        function onItemLoaded() { saveLoadedDialog.open() }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        RowLayout {
            // The library's kinds and the marketplace, whose page replaces the tiles while it is
            // selected.
            TabBar {
                id: kindTabs
                objectName: "kindTabs"
                TabButton {
                    objectName: "tavrinTab"
                    width: implicitWidth
                    text: qsTr("Tavrinアイテム") + (window.context && window.context.hasNewTavrinItem ? " ●" : "")
                    onClicked: window.showKind("Tavrin")
                }
                TabButton {
                    objectName: "animatedTab"
                    width: implicitWidth
                    text: qsTr("アニメーションアイテム") + (window.context && window.context.hasNewAnimatedItem ? " ●" : "")
                    onClicked: window.showKind("animated")
                }
                TabButton {
                    objectName: "stillTab"
                    width: implicitWidth
                    text: qsTr("静止画アイテム") + (window.context && window.context.hasNewStillItem ? " ●" : "")
                    onClicked: window.showKind("still")
                }
                TabButton {
                    objectName: "marketTab"
                    width: implicitWidth
                    text: qsTr("マーケット")
                }
            }
            SLTextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                keepsTyped: true
                placeholderText: qsTr("検索")
            }
            SLButton {
                objectName: "itemMenuButton"
                text: "…"
                onClicked: menu.popup()
            }
        }
        RowLayout {
            visible: kindTabs.currentIndex !== 3
            Layout.fillWidth: true
            Layout.fillHeight: true
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 260
                Flickable {
                    anchors.fill: parent
                    clip: true
                    contentHeight: tiles.height
                    ScrollBar.vertical: ScrollBar {}
                    Flow {
                        id: tiles
                        width: parent.width
                        spacing: 10
                        Rectangle {
                            objectName: "registerTile"
                            width: 120
                            height: 140
                            color: "transparent"
                            border.color: SLStyle.noteTextColor
                            border.width: 1
                            radius: 6
                            ColumnLayout {
                                anchors.centerIn: parent
                                SLButton {
                                    objectName: "registerFileButton"
                                    Layout.alignment: Qt.AlignHCenter
                                    text: window.kind === "animated" ? qsTr("ファイル") : "+"
                                    onClicked: window.context.registerItem(window.kind, false)
                                }
                                SLButton {
                                    objectName: "registerFolderButton"
                                    Layout.alignment: Qt.AlignHCenter
                                    visible: window.kind === "animated"
                                    text: qsTr("フォルダ")
                                    onClicked: window.context.registerItem(window.kind, true)
                                }
                            }
                        }
                        Repeater {
                            id: repeater
                            objectName: "itemRepeater"
                            model: window.list
                            delegate: Rectangle {
                                id: tile
                                objectName: "itemTile"
                                required property int index
                                required property string name
                                required property url path
                                required property url icon
                                required property string type
                                required property string description
                                required property bool local
                                required property bool newVersion
                                required property bool favorite
                                property bool downloading: false
                                visible: window.shows({ name: name, type: type, description: description, local: local })
                                width: 120
                                height: 140
                                radius: 6
                                color: window.selectedRow === index ? SLStyle.controlPressedColor : SLStyle.cardColor
                                Image {
                                    anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 6 }
                                    width: 100
                                    height: 100
                                    fillMode: Image.PreserveAspectFit
                                    source: tile.icon
                                    opacity: tile.local ? 1 : 0.5
                                }
                                SLText {
                                    anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: 4 }
                                    text: tile.name
                                    horizontalAlignment: Text.AlignHCenter
                                }
                                MouseArea {
                                    objectName: "tileArea"
                                    anchors.fill: parent
                                    onClicked: window.select(tile.index)
                                    onDoubleClicked: {
                                        window.select(tile.index)
                                        window.placeSelected()
                                    }
                                }
                                SLButton {
                                    objectName: "favoriteButton"
                                    visible: tile.local
                                    anchors { left: parent.left; top: parent.top }
                                    width: 24; height: 24
                                    text: tile.favorite ? "★" : "☆"
                                    onClicked: window.list.setData(window.list.index(tile.index, 0), !tile.favorite, 260)
                                }
                                SLButton {
                                    objectName: "removeButton"
                                    visible: tile.local
                                    anchors { right: parent.right; top: parent.top }
                                    width: 24; height: 24
                                    text: "×"
                                    onClicked: {
                                        removeDialog.path = String(tile.path)
                                        removeDialog.open()
                                    }
                                }
                                SLButton {
                                    objectName: "downloadButton"
                                    visible: !tile.local && !tile.downloading
                                    anchors.centerIn: parent
                                    text: "↓"
                                    onClicked: {
                                        tile.downloading = true
                                        window.context.downloadItem(String(tile.path), window.kind)
                                    }
                                }
                                BusyIndicator { anchors.centerIn: parent; running: tile.downloading; visible: running }
                                SLButton {
                                    objectName: "updateButton"
                                    visible: tile.local && tile.newVersion
                                    anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 20 }
                                    width: 24; height: 24
                                    text: "↻"
                                    onClicked: window.update(tile.index)
                                }
                            }
                        }
                    }
                }
                Rectangle {
                    objectName: "downloadOverlay"
                    anchors.fill: parent
                    visible: !!window.context && window.context.busy
                    color: "#80000000"
                    MouseArea { anchors.fill: parent; hoverEnabled: true }
                    ColumnLayout {
                        anchors.centerIn: parent
                        ProgressBar { from: 0; to: 1; value: window.context ? window.context.progress : 0 }
                        SLText {
                            objectName: "progressText"
                            Layout.alignment: Qt.AlignHCenter
                            text: Math.round((window.context ? window.context.progress : 0) * 100) + "%"
                        }
                    }
                }
            }
            ColumnLayout {
                objectName: "propertyEditor"
                Layout.preferredWidth: 260
                Layout.maximumWidth: 260
                Layout.fillHeight: true
                enabled: window.installedSelected
                Image {
                    objectName: "iconImage"
                    Layout.preferredWidth: 100
                    Layout.preferredHeight: 100
                    fillMode: Image.PreserveAspectFit
                    source: window.pendingIcon.length > 0 ? "file://" + window.pendingIcon
                                                          : (window.selected ? window.selected.icon : "")
                    MouseArea {
                        anchors.fill: parent
                        onClicked: window.list.registerIcon(window.selectedRow, function (icon) {
                            if (icon.length > 0)
                                window.pendingIcon = icon
                        })
                    }
                }
                SLTextField { id: nameField; objectName: "nameField"; Layout.fillWidth: true; keepsTyped: true }
                SLTextArea {
                    id: descriptionArea
                    objectName: "descriptionArea"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                RowLayout {
                    visible: !!window.selected && window.selected.type === "animated"
                    SLText { text: qsTr("アニメーションFPS") }
                    SLTextField {
                        id: fpsField
                        objectName: "fpsField"
                        Layout.preferredWidth: 60
                        keepsTyped: true
                        maximumLength: 3
                        // Below 1 becomes 1; an empty or non-numeric entry goes back to the stored rate.
                        onEditingFinished: {
                            const value = parseInt(text)
                            if (isNaN(value))
                                text = window.selected ? String(window.selected.fps) : ""
                            else
                                text = String(Math.max(1, value))
                        }
                    }
                }
                RowLayout {
                    SLText { text: qsTr("スムージング") }
                    SLInputSlider {
                        id: smoothingSlider
                        objectName: "smoothingSlider"
                        Layout.fillWidth: true
                    }
                    SLTextField {
                        id: smoothingField
                        objectName: "smoothingField"
                        Layout.preferredWidth: 50
                        maximumLength: 3
                        externalText: String(Math.round(smoothingSlider.value * 100))
                        onEditingFinished: {
                            const value = parseInt(text)
                            if (!isNaN(value))
                                smoothingSlider.value = Math.min(100, Math.max(0, value)) / 100
                            text = String(Math.round(smoothingSlider.value * 100))
                        }
                    }
                    SLText { text: "%" }
                }
                SLButton {
                    objectName: "saveButton"
                    Layout.fillWidth: true
                    text: qsTr("保存")
                    enabled: nameField.text.length > 0
                    onClicked: window.save()
                }
            }
        }
        RowLayout {
            visible: kindTabs.currentIndex !== 3
            Layout.alignment: Qt.AlignRight
            SLButton {
                objectName: "addButton"
                text: qsTr("アイテムを置く")
                enabled: window.installedSelected
                onClicked: window.placeSelected()
            }
            SLButton {
                objectName: "cancelButton"
                text: qsTr("キャンセル")
                onClicked: window.close()
            }
        }
        MarketplacePage {
            objectName: "itemMarketplace"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: kindTabs.currentIndex === 3
            itemPage: true
            context: window.marketContext
        }
    }

    SLMenu {
        id: menu
        MenuItem {
            objectName: "loadItem"
            text: qsTr("アイテム設定の読込")
            enabled: window.installedSelected
            onTriggered: window.context.loadItem(String(window.selected.path))
        }
        MenuItem {
            objectName: "downloadAllItem"
            text: qsTr("アイテムを全てダウンロード")
            enabled: !!window.context && !window.context.busy
            onTriggered: window.context.downloadAllItems()
        }
        MenuItem {
            objectName: "openFolderItem"
            text: qsTr("フォルダを開く")
            enabled: !!window.optionContext
            onTriggered: window.optionContext.openItemList()
        }
        MenuItem {
            objectName: "visibleDownloadItem"
            text: windowSettings.visibleDownloadItem ? qsTr("未ダウンロードのアイテムを非表示")
                                                     : qsTr("未ダウンロードのアイテムを表示")
            onTriggered: windowSettings.visibleDownloadItem = !windowSettings.visibleDownloadItem
        }
    }

    SLDialog {
        id: removeDialog
        objectName: "removeDialog"
        property string path
        anchors.centerIn: parent
        modal: true
        title: qsTr("アイテムの削除")
        standardButtons: Dialog.Ok | Dialog.Cancel
        SLText { text: qsTr("selvo VEVOからアイテムを削除します。\nよろしいですか？") }
        onAccepted: window.context.unregisterItem(path)
    }
    SLDialog {
        id: updateDialog
        objectName: "updateDialog"
        property int row: -1
        anchors.centerIn: parent
        modal: true
        title: qsTr("アイテムの更新")
        standardButtons: Dialog.Ok | Dialog.Cancel
        ColumnLayout {
            SLText {
                text: qsTr("アイテムを更新します。上書きされますがよろしいですか？") + "\n\n"
                      + qsTr("※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。")
            }
            SLCheckBox { id: noMoreNotice; text: qsTr("今後表示しない") }
        }
        onAccepted: {
            if (noMoreNotice.checked)
                windowSettings.updateNotice = false
            window.context.updateItem(row)
        }
    }
    SLDialog {
        id: saveLoadedDialog
        objectName: "saveLoadedDialog"
        anchors.centerIn: parent
        modal: true
        title: qsTr("アイテム設定の保存")
        standardButtons: Dialog.Ok | Dialog.Cancel
        SLText { text: qsTr("読み込んだ設定を保存しますか？") }
        onAccepted: {
            if (window.selected)
                window.context.saveItem(String(window.selected.path))
        }
    }
}
