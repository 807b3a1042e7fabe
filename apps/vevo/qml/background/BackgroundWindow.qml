// The background window ("背景設定") of one scene window: the library's pictures and videos,
// a plain colour and the two transparent underlays, with registering, removing, downloads and
// updates. A choice shows in the scene window at once; "背景に設定" keeps it, "キャンセル"
// puts back what showed when the window opened.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Qt.labs.settings
import "../controls"

Window {
    id: window
    flags: SLStyle.windowFlags

    // The background context (list, busy, progress, hasNewBackground and the operations).
    property var context: null
    // The scene window's main view, which shows the background.
    property var mainView: null
    readonly property var list: context ? context.list : null
    // The window's state: "image", "color", "transparent" or "video".
    property string backgroundState: "image"
    // The file URL shown from the library, as text; empty for a colour or an underlay.
    property string selectedPath: ""
    // Videos to remove once the scene window no longer plays them.
    property var pendingVideos: []
    property var opened: ({})
    readonly property var transparentEntries: [
        { name: qsTr("透過背景"), underlay: "" },
        { name: qsTr("キャプチャ透過"), underlay: "checkerboard" }
    ]

    objectName: "backgroundWindow"
    title: qsTr("背景設定")
    width: 520
    height: 560
    color: SLStyle.backgroundColor

    Settings {
        id: windowSettings
        category: "backgroundWindow"
        property bool visibleDownloadBackground: true
        property bool updateNotice: true
    }

    function shows(entry) {
        return entry.fileType === backgroundState && (entry.local || windowSettings.visibleDownloadBackground)
    }
    function choose(path, type) {
        selectedPath = path
        backgroundState = type
        if (!mainView)
            return
        if (type === "video")
            mainView.setBackgroundVideo(path)
        else
            mainView.setBackgroundImage(path)
        removePending()
    }
    function chooseUnderlay(type) {
        selectedPath = ""
        backgroundState = "transparent"
        if (mainView)
            mainView.setBackgroundTransparent(type)
        removePending()
    }
    function chooseColor(text) {
        selectedPath = ""
        backgroundState = "color"
        if (mainView)
            mainView.setBackgroundColor(text)
        removePending()
    }
    function removePending() {
        const videos = pendingVideos
        pendingVideos = []
        for (const path of videos)
            context.unregisterBackground(path)
    }
    // After the delete confirmation: images go at once, videos once the scene window switched
    // away; then the next background is picked.
    function remove(row) {
        const entry = list.get(row)
        const path = String(entry.path)
        const wasSelected = path === selectedPath
        if (entry.fileType === "video")
            pendingVideos = pendingVideos.concat([path])
        else
            context.unregisterBackground(path)
        if (!wasSelected) {
            removePending()
            return
        }
        for (let other = 0; other < list.rowCount(); ++other) {
            const candidate = list.get(other)
            if (String(candidate.path) !== path && candidate.fileType === entry.fileType && candidate.local) {
                choose(String(candidate.path), candidate.fileType)
                return
            }
        }
        const fallback = String(context.defaultBackground)
        for (let other = 0; other < list.rowCount(); ++other) {
            const candidate = list.get(other)
            if (String(candidate.path) === fallback && fallback !== path) {
                choose(fallback, candidate.fileType)
                return
            }
        }
        chooseColor(mainView ? mainView.backgroundColor : "#00ff00")
    }

    onVisibleChanged: {
        if (!visible || !mainView)
            return
        opened = { state: mainView.backgroundState, image: mainView.backgroundImageUrl,
                   video: mainView.backgroundVideoUrl, color: mainView.backgroundColor,
                   underlay: mainView.underlayType }
        backgroundState = mainView.backgroundState
        selectedPath = backgroundState === "image" ? String(mainView.backgroundImageUrl)
                     : backgroundState === "video" ? String(mainView.backgroundVideoUrl) : ""
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        RowLayout {
            // Each tab as wide as its own text: a bar that shares its width evenly cuts the longer
            // ones.
            TabBar {
                id: tabs
                objectName: "backgroundTabs"
                currentIndex: ["image", "color", "transparent", "video"].indexOf(window.backgroundState)
                TabButton {
                    objectName: "imageTab"
                    width: implicitWidth
                    text: qsTr("画像") + (window.context && window.context.hasNewBackground ? " ●" : "")
                    onClicked: {
                        window.backgroundState = "image"
                        if (window.context)
                            window.context.hasNewBackground = false
                    }
                }
                TabButton { objectName: "colorTab"; width: implicitWidth; text: qsTr("単色"); onClicked: window.backgroundState = "color" }
                TabButton { objectName: "transparentTab"; width: implicitWidth; text: qsTr("透過"); onClicked: window.backgroundState = "transparent" }
                TabButton { objectName: "videoTab"; width: implicitWidth; text: qsTr("動画"); onClicked: window.backgroundState = "video" }
            }
            Item { Layout.fillWidth: true }
            SLButton {
                objectName: "addButton"
                text: "+"
                visible: window.backgroundState === "image" || window.backgroundState === "video"
                onClicked: window.backgroundState === "video" ? window.context.registerVideo()
                                                             : window.context.registerBackground()
            }
            SLButton { objectName: "backgroundMenuButton"; text: "…"; onClicked: menu.popup() }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListView {
                id: listView
                objectName: "backgroundListView"
                anchors.fill: parent
                clip: true
                visible: window.backgroundState === "image" || window.backgroundState === "video"
                model: window.list
                delegate: Rectangle {
                    id: row
                    objectName: "backgroundRow"
                    required property int index
                    required property string name
                    required property url path
                    required property string fileType
                    required property bool local
                    required property bool newVersion
                    property bool downloading: false
                    // The row's own condition: `visible` follows the list and the window too.
                    readonly property bool listed: window.shows({ fileType: fileType, local: local })
                    visible: listed
                    width: listView.width
                    height: listed ? 48 : 0
                    color: String(path) === window.selectedPath ? SLStyle.controlPressedColor : SLStyle.cardColor
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 4
                        Image {
                            Layout.preferredWidth: 64
                            Layout.preferredHeight: 40
                            fillMode: Image.PreserveAspectFit
                            source: row.fileType === "image" ? row.path : ""
                            opacity: row.local ? 1 : 0.5
                        }
                        SLText { Layout.fillWidth: true; text: row.name; elide: Text.ElideRight }
                        ProgressBar { visible: row.downloading; indeterminate: true; Layout.preferredWidth: 60 }
                        SLButton {
                            objectName: "downloadButton"
                            visible: !row.local && !row.downloading
                            text: "↓"
                            onClicked: {
                                row.downloading = true
                                window.context.downloadBackground(row.index)
                            }
                        }
                        SLButton {
                            objectName: "updateButton"
                            visible: row.local && row.newVersion
                            text: "↻"
                            onClicked: {
                                if (!windowSettings.updateNotice) {
                                    window.context.updateBackground(row.index)
                                } else {
                                    updateDialog.row = row.index
                                    updateDialog.open()
                                }
                            }
                        }
                        SLButton {
                            objectName: "deleteButton"
                            visible: row.local
                            text: "×"
                            onClicked: {
                                deleteDialog.row = row.index
                                deleteDialog.open()
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        z: -1
                        enabled: row.local
                        onClicked: window.choose(String(row.path), row.fileType)
                    }
                }
            }
            Column {
                objectName: "transparentEntries"
                anchors.fill: parent
                spacing: 4
                visible: window.backgroundState === "transparent"
                Repeater {
                    model: window.transparentEntries
                    SLButton {
                        objectName: "transparentEntry"
                        required property var modelData
                        width: parent.width
                        text: modelData.name
                        onClicked: window.chooseUnderlay(modelData.underlay)
                    }
                }
            }
            RowLayout {
                objectName: "colorEntry"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                visible: window.backgroundState === "color"
                SLTextField {
                    id: colorField
                    objectName: "colorField"
                    Layout.fillWidth: true
                    // OK takes what was typed.
                    keepsTyped: true
                    externalText: window.mainView ? String(window.mainView.backgroundColor) : "#00ff00"
                }
                SLButton { text: "OK"; onClicked: window.chooseColor(colorField.text) }
            }
            Rectangle {
                objectName: "downloadOverlay"
                anchors.fill: parent
                visible: !!window.context && window.context.busy
                color: "#80000000"
                MouseArea { anchors.fill: parent; hoverEnabled: true }
                ProgressBar {
                    anchors.centerIn: parent
                    from: 0; to: 1
                    value: window.context ? window.context.progress : 0
                }
            }
        }
        RowLayout {
            Item { Layout.fillWidth: true }
            SLButton {
                objectName: "cancelButton"
                text: qsTr("キャンセル")
                onClicked: {
                    const o = window.opened
                    if (window.mainView && o.state !== undefined) {
                        if (o.state === "image")
                            window.mainView.setBackgroundImage(o.image)
                        else if (o.state === "video")
                            window.mainView.setBackgroundVideo(o.video)
                        else if (o.state === "transparent")
                            window.mainView.setBackgroundTransparent(o.underlay)
                        else
                            window.mainView.setBackgroundColor(o.color)
                    }
                    window.removePending()
                    window.close()
                }
            }
            SLButton {
                objectName: "applyButton"
                text: qsTr("背景に設定")
                onClicked: {
                    window.removePending()
                    window.close()
                }
            }
        }
    }

    SLMenu {
        id: menu
        MenuItem {
            text: qsTr("フォルダを開く")
            onTriggered: {
                const folder = String(window.context.defaultBackground)
                Qt.openUrlExternally(folder.substring(0, folder.lastIndexOf("/")))
            }
        }
        MenuItem {
            objectName: "downloadAllItem"
            text: qsTr("背景を全てダウンロード")
            enabled: !!window.context && !window.context.busy
            onTriggered: window.context.downloadAllBackgrounds()
        }
        MenuItem {
            text: windowSettings.visibleDownloadBackground ? qsTr("未ダウンロードの背景を非表示")
                                                           : qsTr("未ダウンロードの背景を表示")
            onTriggered: windowSettings.visibleDownloadBackground = !windowSettings.visibleDownloadBackground
        }
    }
    Connections {
        target: window.context
        function onSizeCheckRequired(path) {
            sizeDialog.path = path
            sizeDialog.open()
        }
    }
    SLDialog {
        id: sizeDialog
        objectName: "sizeDialog"
        property string path
        anchors.centerIn: parent
        modal: true
        title: qsTr("ファイル確認")
        standardButtons: Dialog.Ok | Dialog.Cancel
        SLText { text: qsTr("ファイルサイズが100MBを超えています。\nこのファイルを追加しますか？") }
        onAccepted: window.context.registerVideo(path)
    }
    SLDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        property int row: -1
        anchors.centerIn: parent
        modal: true
        title: qsTr("画像の削除")
        standardButtons: Dialog.Ok | Dialog.Cancel
        SLText { text: qsTr("selvo VEVOから画像を削除します。\nよろしいですか？") }
        onAccepted: window.remove(row)
    }
    SLDialog {
        id: updateDialog
        objectName: "updateDialog"
        property int row: -1
        anchors.centerIn: parent
        modal: true
        title: qsTr("背景の更新")
        standardButtons: Dialog.Ok | Dialog.Cancel
        ColumnLayout {
            SLText { text: qsTr("背景を更新します。上書きされますがよろしいですか？\n\n※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。") }
            SLCheckBox { id: noCheck; text: qsTr("次回から確認しない") }
        }
        onAccepted: {
            windowSettings.updateNotice = !noCheck.checked
            window.context.updateBackground(row)
        }
    }
}
