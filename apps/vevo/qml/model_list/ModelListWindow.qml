// The model list window ("モデル一覧"): the registered and catalogue models as tiles, with
// registering, removing, favourites, downloads and updates, and the selected model's name, icon
// and description. Opening a model in this scene window or a new one goes through the scene
// window's context. Each opening reloads the list and selects the first model.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Qt.labs.settings
import SLContext 1.0
import "../controls"
import "../marketplace"

Window {
    id: window
    flags: SLStyle.windowFlags

    // The registered model context (list, busy, progress, hasNewModel and the operations).
    property var context: null
    // The scene window's context, for adding to or changing its model.
    property var mainContext: null
    // The marketplace context, for the marketplace tab.
    property var marketContext: null
    readonly property var list: context ? context.list : null
    property int selectedRow: -1
    readonly property var selected: list && selectedRow >= 0 && selectedRow < grid.count ? list.get(selectedRow) : null
    readonly property bool installedSelected: !!selected && selected.local
    property url pendingIcon: ""
    readonly property bool addable: !!mainContext && !!mainContext.sceneModelContext
                                    && mainContext.sceneModelContext.addable

    objectName: "modelListWindow"
    title: qsTr("モデル一覧")
    width: 1010
    height: 610
    minimumWidth: 684
    minimumHeight: 398
    color: SLStyle.backgroundColor

    Settings {
        id: windowSettings
        category: "modelWindow"
        property bool visibleDownloadModel: true
        property bool updateNotice: true
    }

    function select(row) {
        selectedRow = row
        pendingIcon = ""
        const entry = selected
        nameField.text = entry ? entry.name : ""
        descriptionArea.text = entry ? entry.description : ""
    }
    // The row of a registered model's file path, looked up by the list itself: the tiles hold URLs,
    // whose text percent-encodes characters such as '"' and '%'.
    function selectPath(path) {
        const row = list.modelIndex(path)
        select(row >= 0 && row < grid.count ? row : 0)
    }
    // The plain path of a file URL, which addScene takes.
    function localPath(url) {
        return decodeURIComponent(String(url).replace(/^file:\/\//, ""))
    }
    // The name of the folder that holds an installed model's file, without the prefix that every
    // folder of a model downloaded from the catalogue carries (it tells nothing apart).
    function folderOf(url) {
        const parts = localPath(url).split("/")
        return parts.length >= 2 ? parts[parts.length - 2].replace(/^selvo_official_/, "") : ""
    }
    // A model that cannot be opened is told in the message area of this window's scene window.
    function registerChosen(path) {
        const registered = context.registerModel(path, mainContext)
        if (registered.length > 0)
            selectPath(registered)
    }
    function save() {
        const row = selectedRow
        const src = selected.modelSrc
        if (pendingIcon.toString().length > 0) {
            const icon = list.registerIcon(row, pendingIcon)
            if (icon.length > 0)
                list.setData(list.index(row, 0), icon, 257)
        }
        list.setData(list.index(row, 0), descriptionArea.text, 262)
        list.setData(list.index(row, 0), nameField.text, 256)
        context.saveModel(String(src))
    }

    onVisibleChanged: {
        if (visible && list) {
            list.reload()
            select(0)
        }
    }
    Connections {
        target: window.list
        function onReloaded() {
            const src = window.selected ? String(window.selected.modelSrc) : ""
            const row = src.length > 0 ? window.list.modelIndex(src) : -1
            if (src.length > 0 && (row < 0 || row >= grid.count))
                console.warn("Selected model is gone; selecting the first")
            window.select(row < 0 || row >= grid.count ? 0 : row)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        RowLayout {
            // Each tab as wide as its own text: a bar that shares its width evenly cuts the longer
            // one.
            TabBar {
                id: tabs
                TabButton {
                    objectName: "modelTab"
                    width: implicitWidth
                    text: qsTr("モデル") + (window.context && window.context.hasNewModel ? " ●" : "")
                    onClicked: if (window.context) window.context.hasNewModel = false
                }
                TabButton { objectName: "marketTab"; width: implicitWidth; text: qsTr("マーケット") }
            }
            Item { Layout.fillWidth: true }
            SLButton {
                objectName: "modelMenuButton"
                text: "…"
                onClicked: menu.popup()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: tabs.currentIndex === 0
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 260
                GridView {
                    id: grid
                    objectName: "modelGrid"
                    anchors.fill: parent
                    clip: true
                    cellWidth: 130
                    cellHeight: 170
                    model: window.list
                    header: Rectangle {
                        objectName: "registerTile"
                        width: 120
                        height: 160
                        color: "transparent"
                        border.color: SLStyle.noteTextColor
                        border.width: 1
                        radius: 6
                        SLText { anchors.centerIn: parent; text: "+" }
                        MouseArea {
                            anchors.fill: parent
                            // The answer comes once the user has chosen: the click has ended by then.
                            onClicked: window.context.selectModel(function (path) {
                                if (path.length === 0)
                                    return
                                if (window.context.existModel(path)) {
                                    overwriteDialog.path = path
                                    overwriteDialog.open()
                                } else {
                                    window.registerChosen(path)
                                }
                            })
                        }
                    }
                    delegate: Rectangle {
                        id: tile
                        objectName: "modelTile"
                        required property int index
                        required property string name
                        required property url iconSrc
                        required property url modelSrc
                        required property bool local
                        required property bool newVersion
                        required property bool favorite
                        property bool downloading: false
                        // Read from the tile's own condition, not from `visible`: that follows the
                        // page too, and a tile shrunk while the marketplace tab hid the page would
                        // keep its name elided to nothing once the page shows again.
                        readonly property bool listed: local || windowSettings.visibleDownloadModel
                        visible: listed
                        width: listed ? 120 : 0
                        height: listed ? 160 : 0
                        radius: 6
                        color: window.selectedRow === index ? SLStyle.controlPressedColor : SLStyle.cardColor
                        Image {
                            id: icon
                            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 6 }
                            width: 100
                            height: 90
                            fillMode: Image.PreserveAspectFit
                            source: tile.iconSrc
                            opacity: tile.local ? 1 : 0.5
                        }
                        // A name longer than the tile is wide ("Sample character" of the catalogue)
                        // takes a second line below the icon. Below it an installed model's folder,
                        // which tells apart copies that carry one name inside their model files.
                        SLText {
                            objectName: "modelName"
                            anchors { top: icon.bottom; bottom: folderText.top; left: parent.left; right: parent.right; margins: 4; bottomMargin: 0 }
                            text: tile.name
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        SLText {
                            id: folderText
                            objectName: "modelFolder"
                            anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: 4 }
                            height: text.length > 0 ? implicitHeight : 0
                            text: tile.local ? window.folderOf(tile.modelSrc) : ""
                            color: SLStyle.noteTextColor
                            font.pixelSize: SLStyle.fontSmall
                            horizontalAlignment: Text.AlignHCenter
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: window.select(tile.index)
                            onDoubleClicked: if (tile.local) changeButton.clicked()
                        }
                        SLButton {
                            objectName: "favoriteButton"
                            visible: tile.local
                            anchors { left: parent.left; top: parent.top }
                            width: 24; height: 24
                            // The whole small square for the symbol, which the padding would cut.
                            padding: 0
                            text: tile.favorite ? "★" : "☆"
                            onClicked: window.list.setData(window.list.index(tile.index, 0), !tile.favorite, 263)
                        }
                        SLButton {
                            objectName: "removeButton"
                            visible: tile.local
                            anchors { right: parent.right; top: parent.top }
                            width: 24; height: 24
                            padding: 0
                            text: "×"
                            onClicked: {
                                removeDialog.src = String(tile.modelSrc)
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
                                window.context.downloadModel(String(tile.modelSrc))
                            }
                        }
                        BusyIndicator { anchors.centerIn: parent; running: tile.downloading; visible: running }
                        SLButton {
                            objectName: "updateButton"
                            visible: tile.local && tile.newVersion
                            anchors { right: parent.right; bottom: icon.bottom }
                            width: 24; height: 24
                            text: "↻"
                            onClicked: {
                                if (windowSettings.updateNotice) {
                                    updateDialog.row = tile.index
                                    updateDialog.open()
                                } else {
                                    window.context.updateModel(tile.index)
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
                            Layout.alignment: Qt.AlignHCenter
                            text: Math.round((window.context ? window.context.progress : 0) * 100) + "%"
                        }
                    }
                }
            }
            ColumnLayout {
                objectName: "propertyEditor"
                Layout.preferredWidth: 280
                Layout.maximumWidth: 280
                Layout.fillHeight: true
                enabled: window.installedSelected
                Image {
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 120
                    fillMode: Image.PreserveAspectFit
                    source: window.pendingIcon.toString().length > 0 ? window.pendingIcon
                                                                     : (window.selected ? window.selected.iconSrc : "")
                    MouseArea {
                        anchors.fill: parent
                        onClicked: window.context.selectImage(function (icon) {
                            if (icon.length > 0)
                                window.pendingIcon = icon
                        })
                    }
                }
                SLTextField { id: nameField; objectName: "nameField"; Layout.fillWidth: true; keepsTyped: true }
                SLTextArea { id: descriptionArea; objectName: "descriptionArea"; Layout.fillWidth: true; Layout.fillHeight: true }
                SLButton {
                    objectName: "saveButton"
                    Layout.fillWidth: true
                    text: qsTr("保存")
                    enabled: nameField.text.length > 0
                    onClicked: window.save()
                }
                SLButton {
                    objectName: "openNewWindowButton"
                    Layout.fillWidth: true
                    enabled: window.installedSelected
                    text: qsTr("新規ウィンドウで開く")
                    onClicked: {
                        if (window.context.addScene(window.localPath(window.selected.modelSrc)) >= 0)
                            window.close()
                    }
                }
                SLButton {
                    objectName: "addButton"
                    Layout.fillWidth: true
                    text: qsTr("同じウィンドウに追加")
                    enabled: window.installedSelected
                    onClicked: {
                        if (window.addable)
                            window.mainContext.addModel(window.selected.modelSrc)
                        else
                            console.log("limit for multiple models is 8.")
                    }
                }
                SLButton {
                    id: changeButton
                    objectName: "changeButton"
                    Layout.fillWidth: true
                    text: qsTr("変更")
                    enabled: window.installedSelected
                    onClicked: if (window.mainContext) window.mainContext.changeModel(window.selected.modelSrc)
                }
            }
        }
        MarketplacePage {
            objectName: "modelMarketplace"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: tabs.currentIndex === 1
            context: window.marketContext
        }
    }

    SLMenu {
        id: menu
        MenuItem {
            objectName: "downloadAllItem"
            text: qsTr("モデルを全てダウンロード")
            enabled: !!window.context && !window.context.busy
            onTriggered: window.context.downloadAllModels()
        }
        MenuItem {
            objectName: "visibleDownloadItem"
            text: windowSettings.visibleDownloadModel ? qsTr("未ダウンロードのモデルを非表示")
                                                      : qsTr("未ダウンロードのモデルを表示")
            onTriggered: windowSettings.visibleDownloadModel = !windowSettings.visibleDownloadModel
        }
        MenuItem {
            objectName: "sendToMobileItem"
            text: qsTr("モデルをiPhoneに送信")
            enabled: window.installedSelected
            onTriggered: {
                const component = Qt.createComponent("SendModelToMobile.qml")
                const popup = component.createObject(window.contentItem, {
                    modelName: window.selected.name, modelIcon: window.selected.iconSrc,
                    modelSrc: String(window.selected.modelSrc) })
                if (!popup) {
                    console.warn("Error creating object", component.errorString())
                    return
                }
                popup.closed.connect(popup.destroy)
                popup.open()
            }
        }
        MenuItem {
            objectName: "openModelFolderItem"
            text: qsTr("フォルダを開く")
            onTriggered: if (VevoGui.optionContext) VevoGui.optionContext.openModelList()
        }
    }

    SLDialog {
        id: overwriteDialog
        objectName: "overwriteDialog"
        property string path
        anchors.centerIn: parent
        modal: true
        title: qsTr("モデルの上書き保存")
        standardButtons: Dialog.Ok | Dialog.Cancel
        SLText { text: qsTr("同名のモデルフォルダが存在します。\n上書きしてよろしいですか？") }
        onAccepted: window.registerChosen(path)
    }
    SLDialog {
        id: removeDialog
        objectName: "removeDialog"
        property string src
        anchors.centerIn: parent
        modal: true
        title: qsTr("モデルの削除")
        standardButtons: Dialog.Ok | Dialog.Cancel
        SLText { text: qsTr("selvo VEVOからモデルを削除します。\nよろしいですか？") }
        onAccepted: window.context.unregisterModel(src)
    }
    SLDialog {
        id: updateDialog
        objectName: "updateDialog"
        property int row: -1
        anchors.centerIn: parent
        modal: true
        title: qsTr("モデルの更新")
        standardButtons: Dialog.Ok | Dialog.Cancel
        ColumnLayout {
            SLText {
                text: qsTr("モデルを更新します。上書きされますがよろしいですか？") + "\n\n"
                      + qsTr("※オリジナルのモデルに表示される場合は、フォルダ名を変更してください。")
            }
            SLCheckBox { id: noMoreNotice; text: qsTr("今後表示しない") }
        }
        onAccepted: {
            if (noMoreNotice.checked)
                windowSettings.updateNotice = false
            window.context.updateModel(row)
        }
    }
}
