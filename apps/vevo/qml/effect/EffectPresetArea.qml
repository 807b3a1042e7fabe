// The effect window's preset area: the header with its menu and the grid of preset cards, the
// save dialog over a captured picture of the scene, and the overwrite, update and delete
// questions. A click on an installed card resets every target and applies the preset.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.settings
import "../controls"

Item {
    id: area

    // The scene window's effect context (presets, busy, progress), its main context (the capture)
    // and the options context (the folder opening).
    property var context: null
    property var mainContext: null
    property var optionContext: null
    readonly property var list: context ? context.list : null
    // A save waits for the capture it asked for.
    property bool saveRequested: false

    Settings {
        id: windowSettings
        category: "effectWindow"
        property bool visibleDownloadEffect: true
        property bool updateNotice: true
    }

    function requestSave() {
        if (!context || !mainContext)
            return
        saveRequested = true
        mainContext.captureImage()
    }
    function releaseCapture() {
        if (context && mainContext && context.imagePath.length > 0)
            mainContext.removeCaptureImage(context.imagePath)
    }
    function apply(row) {
        context.resetAllEffect()
        context.loadEffect(row)
    }
    function update(card) {
        card.updating = true
        context.updateEffect(card.index)
    }
    function save() {
        if (context.existEffect()) {
            overwriteDialog.open()
            return
        }
        saveNow()
    }
    function saveNow() {
        const crop = cropFrame.crop()
        context.createEffect(crop.x, crop.y, crop.width, crop.height)
        saveDialog.close()
    }

    Connections {
        target: area.mainContext
        ignoreUnknownSignals: true
        function onScreenshotCaptured(path) {
            if (!area.saveRequested || !area.context)
                return
            area.releaseCapture()
            area.saveRequested = false
            area.context.imagePath = path
            saveDialog.open()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        RowLayout {
            Layout.fillWidth: true
            SLText { text: qsTr("プリセット"); font.bold: true }
            Item { Layout.fillWidth: true }
            SLButton {
                objectName: "presetMenuButton"
                text: "…"
                onClicked: presetMenu.popup()
            }
        }
        GridView {
            id: grid
            objectName: "presetGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: 121
            cellHeight: 136
            model: area.list
            ScrollBar.vertical: ScrollBar {}
            delegate: Item {
                id: cell
                required property int index
                required property string fileName
                required property url jsonPath
                required property url icon
                required property bool local
                required property bool newest
                required property bool newVersion
                readonly property bool shown: local || windowSettings.visibleDownloadEffect
                width: shown ? grid.cellWidth : 0
                height: shown ? grid.cellHeight : 0
                visible: shown
                EffectPresetCard {
                    objectName: "presetCard" + cell.index
                    index: cell.index
                    fileName: cell.fileName
                    jsonPath: cell.jsonPath
                    icon: cell.icon
                    local: cell.local
                    newest: cell.newest
                    newVersion: cell.newVersion
                    onApplyRequested: area.apply(index)
                    onDownloadRequested: area.context.downloadEffect(index)
                    onUpdateRequested: {
                        if (windowSettings.updateNotice) {
                            updateDialog.card = this
                            updateDialog.open()
                        } else {
                            area.update(this)
                        }
                    }
                    onDeleteRequested: {
                        deleteDialog.path = String(jsonPath)
                        deleteDialog.open()
                    }
                }
            }
        }
    }

    SLMenu {
        id: presetMenu
        objectName: "presetMenu"
        MenuItem {
            objectName: "savePresetItem"
            text: qsTr("プリセットを保存")
            onTriggered: area.requestSave()
        }
        MenuItem {
            text: qsTr("プリセットを読み込む")
            onTriggered: area.context.registerEffect()
        }
        MenuItem {
            text: qsTr("フォルダから読み込む")
            onTriggered: area.context.registerEffects()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "openPresetFolderItem"
            text: qsTr("フォルダを開く")
            onTriggered: if (area.optionContext) area.optionContext.openEffectList()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "downloadAllPresetsItem"
            text: qsTr("プリセットを全てダウンロード")
            enabled: !!area.context && !area.context.busy
            onTriggered: area.context.downloadAllEffects()
        }
        MenuItem {
            objectName: "visibleDownloadPresetItem"
            text: windowSettings.visibleDownloadEffect ? qsTr("未ダウンロードのプリセットを非表示")
                                                       : qsTr("未ダウンロードのプリセットを表示")
            onTriggered: windowSettings.visibleDownloadEffect = !windowSettings.visibleDownloadEffect
        }
    }

    SLDialog {
        id: saveDialog
        objectName: "presetSaveDialog"
        anchors.centerIn: parent
        modal: true
        title: qsTr("プリセットの保存")
        onOpened: nameField.text = ""
        onClosed: {
            area.releaseCapture()
            if (area.context) {
                area.context.imagePath = ""
                area.context.fileName = ""
            }
        }
        ColumnLayout {
            SLText { text: qsTr("エフェクトのサムネイル") }
            // The captured picture zoomed in its frame; dragging moves it, the wheel zooms. The crop
            // is what the frame shows, as fractions of the picture.
            Rectangle {
                id: cropFrame
                objectName: "presetCropFrame"
                readonly property real margin: 20
                property real zoom: 1.3
                property real offsetX: 0
                property real offsetY: 0
                Layout.preferredWidth: 260 + 2 * margin
                Layout.preferredHeight: 195 + 2 * margin
                color: SLStyle.cardColor
                clip: true
                function clampOffsets() {
                    const freeX = (thumbnail.width - 260) / 2
                    const freeY = (thumbnail.height - 195) / 2
                    offsetX = Math.max(-freeX, Math.min(freeX, offsetX))
                    offsetY = Math.max(-freeY, Math.min(freeY, offsetY))
                }
                function crop() {
                    if (thumbnail.width <= 0 || thumbnail.height <= 0)
                        return Qt.rect(0, 0, 1, 1)
                    const left = (thumbnail.width - 260) / 2 - offsetX
                    const top = (thumbnail.height - 195) / 2 - offsetY
                    return Qt.rect(left / thumbnail.width, top / thumbnail.height,
                                   260 / thumbnail.width, 195 / thumbnail.height)
                }
                Image {
                    id: thumbnail
                    objectName: "presetThumbnail"
                    readonly property bool captured: !!area.context && area.context.imagePath.length > 0
                    // The picture covers the 260 × 195 window at zoom 1.
                    readonly property real cover: implicitWidth > 0 && implicitHeight > 0
                                                  ? Math.max(260 / implicitWidth, 195 / implicitHeight) : 1
                    source: captured ? "image://ruvadovi/" + area.context.imagePath : "qrc:/qml/images/noimage.png"
                    width: implicitWidth * cover * cropFrame.zoom
                    height: implicitHeight * cover * cropFrame.zoom
                    x: (cropFrame.width - width) / 2 + cropFrame.offsetX
                    y: (cropFrame.height - height) / 2 + cropFrame.offsetY
                    fillMode: Image.Stretch
                    cache: false
                }
                Rectangle {
                    x: cropFrame.margin
                    y: cropFrame.margin
                    width: 260
                    height: 195
                    color: "transparent"
                    border.color: SLStyle.accentColor
                }
                MouseArea {
                    anchors.fill: parent
                    property point last
                    onPressed: mouse => last = Qt.point(mouse.x, mouse.y)
                    onPositionChanged: mouse => {
                        cropFrame.offsetX += mouse.x - last.x
                        cropFrame.offsetY += mouse.y - last.y
                        last = Qt.point(mouse.x, mouse.y)
                        cropFrame.clampOffsets()
                    }
                    onWheel: wheel => {
                        cropFrame.zoom = Math.max(1, Math.min(4, cropFrame.zoom * (wheel.angleDelta.y > 0 ? 1.1 : 1 / 1.1)))
                        cropFrame.clampOffsets()
                    }
                }
            }
            SLText { text: qsTr("エフェクト名") }
            SLTextField {
                id: nameField
                objectName: "presetNameField"
                Layout.fillWidth: true
                placeholderText: qsTr("エフェクト名を入力")
                keepsTyped: true
                onTextEdited: if (area.context) area.context.fileName = text
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                SLButton {
                    objectName: "presetCancelButton"
                    text: qsTr("キャンセル")
                    onClicked: saveDialog.close()
                }
                SLButton {
                    objectName: "presetSaveButton"
                    text: qsTr("保存")
                    enabled: !!area.context && area.context.fileName.length > 0
                    onClicked: area.save()
                }
            }
        }
    }
    SLDialog {
        id: overwriteDialog
        objectName: "presetOverwriteDialog"
        anchors.centerIn: parent
        modal: true
        title: qsTr("エフェクトの上書き保存")
        standardButtons: Dialog.Yes | Dialog.Cancel
        SLText { text: qsTr("同名のエフェクトプリセットが存在します。\n上書きしてよろしいですか？") }
        onAccepted: area.saveNow()
    }
    SLDialog {
        id: updateDialog
        objectName: "presetUpdateDialog"
        property var card: null
        anchors.centerIn: parent
        modal: true
        title: qsTr("エフェクトプリセットの更新")
        standardButtons: Dialog.Yes | Dialog.Cancel
        ColumnLayout {
            SLText {
                text: qsTr("エフェクトプリセットを更新します。上書きしてよろしいですか？ \n\n※オリジナルのエフェクトプリセットに表示される場合は、フォルダ名を変更してください。")
            }
            SLCheckBox { id: noMoreNotice; text: qsTr("次回から確認しない") }
        }
        onAccepted: {
            if (card)
                area.update(card)
            windowSettings.updateNotice = !noMoreNotice.checked
        }
    }
    SLDialog {
        id: deleteDialog
        objectName: "presetDeleteDialog"
        property string path
        anchors.centerIn: parent
        modal: true
        title: qsTr("エフェクトの削除")
        standardButtons: Dialog.Yes | Dialog.Cancel
        SLText { text: qsTr("selvo VEVOからエフェクトプリセットを削除します。 \nよろしいですか？") }
        onAccepted: area.context.unregisterEffect(path)
    }
}
