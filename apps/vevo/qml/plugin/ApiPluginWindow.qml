// The plug-in window: the plug-in API server's switch and port, the registered plug-ins with
// approval, enabling, launch, folder, automatic start and removal, and the folded list of
// official plug-ins to download, open, update and remove. Everything is the plug-in context's.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import SLContext 1.0
import "../controls"

Window {
    id: window

    readonly property var context: VevoGui.apiPluginContext ?? null
    readonly property int defaultPort: 22022
    // How long a launched plug-in's button waits for the plug-in to connect.
    readonly property int launchCoolDownMs: 10000
    property bool downloadsOpen: false

    // The port a field's text writes: the default for an empty or non-numeric text, the
    // largest port (also put back into the field) for a larger number.
    function portValue(field) {
        const value = parseInt(field.text, 10)
        if (isNaN(value))
            return defaultPort
        if (value > 65535) {
            field.text = "65535"
            return 65535
        }
        return value
    }

    function removeAll() {
        const list = context ? context.list : null
        if (list && list.rowCount() > 0)
            list.removeRows(0, list.rowCount())
    }

    title: qsTr("プラグイン")
    width: 520
    height: 560
    minimumWidth: 480
    minimumHeight: 400
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    MouseArea {
        anchors.fill: parent
        onClicked: window.contentItem.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            color: SLStyle.cardColor

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8

                SLSwitch {
                    objectName: "listeningSwitch"
                    checked: !!context && context.listening
                    onClicked: if (context) context.listening = !context.listening
                }
                SLText { text: qsTr("ポート") }
                SLTextField {
                    id: portField
                    objectName: "portField"
                    // Room for five digits.
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 30
                    externalText: context ? String(context.port) : ""
                    placeholderText: "22022"
                    validator: RegularExpressionValidator { regularExpression: SLDictionary.regex["uint5"] }
                    enabled: !!context && !context.listening
                    onTextChanged: if (context && enabled) context.port = window.portValue(portField)
                }
                SLButton {
                    objectName: "resetButton"
                    text: qsTr("リセット")
                    enabled: !!context && !context.listening
                    onClicked: if (context) context.port = window.defaultPort
                }
                Item { Layout.fillWidth: true }
                SLButton {
                    id: menuButton
                    objectName: "menuButton"
                    text: "…"
                    onClicked: pluginMenu.popup(menuButton, 0, menuButton.height)
                }
            }
        }

        ListView {
            id: pluginList
            objectName: "pluginList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 8
            clip: true
            spacing: 6
            model: context ? context.list : null
            delegate: Rectangle {
                id: row
                required property int index
                required property var model
                readonly property bool coolingDown: coolDown.running
                objectName: "pluginRow" + index
                width: ListView.view.width
                height: rowColumn.implicitHeight + 16
                radius: 6
                color: SLStyle.cardColor

                // A launch waits for the plug-in to connect, at most the cool-down.
                Timer { id: coolDown; interval: window.launchCoolDownMs }
                readonly property bool connected: model.pluginConnected
                onConnectedChanged: if (connected) coolDown.stop()

                ColumnLayout {
                    id: rowColumn
                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 4

                    RowLayout {
                        spacing: 8
                        Image {
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 32
                            source: row.model.pluginIcon && String(row.model.pluginIcon) !== "" ? row.model.pluginIcon
                                                                                               : "qrc:/qml/images/noimage.png"
                            fillMode: Image.PreserveAspectFit
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            SLText { text: row.model.pluginName; Layout.fillWidth: true; font.bold: true }
                            SLText { text: row.model.pluginDeveloper; Layout.fillWidth: true; color: SLStyle.noteTextColor }
                        }
                        SLSwitch {
                            objectName: "enableSwitch"
                            checked: row.model.pluginEnabled
                            onClicked: {
                                if (row.model.pluginApproved) {
                                    row.model.pluginEnabled = !row.model.pluginEnabled
                                } else {
                                    checked = Qt.binding(() => row.model.pluginEnabled)
                                    approval.ask(row.index, row.model)
                                }
                            }
                        }
                    }
                    RowLayout {
                        spacing: 8
                        SLButton {
                            objectName: "launchButton"
                            text: qsTr("起動")
                            visible: row.model.hasProgramPath
                            enabled: row.model.checksumVerified && !row.coolingDown
                            onClicked: {
                                const connected = row.model.pluginConnected
                                context.launchPlugin(row.index)
                                if (!connected)
                                    coolDown.restart()
                            }
                        }
                        SLButton {
                            objectName: "folderButton"
                            text: qsTr("フォルダを開く")
                            enabled: row.model.existsProgramFile
                            onClicked: context.openParentDirectory(row.index)
                        }
                        SLCheckBox {
                            objectName: "autoStartBox"
                            text: qsTr("自動起動")
                            checked: row.model.autoStart
                            onToggled: row.model.autoStart = checked
                        }
                        Item { Layout.fillWidth: true }
                        SLButton {
                            objectName: "removeButton"
                            text: qsTr("削除")
                            onClicked: context.list.removeRows(row.index, 1)
                        }
                    }
                    SLText {
                        objectName: "changedNotice"
                        visible: row.model.hasProgramPath && !row.model.checksumVerified
                        text: qsTr("プログラムが変更されたため起動できません。")
                        color: SLStyle.waitingColor
                    }
                }
            }
        }

        SLButton {
            objectName: "downloadsToggle"
            Layout.fillWidth: true
            Layout.margins: 8
            text: (window.downloadsOpen ? "▼ " : "▶ ") + qsTr("公式プラグイン")
            onClicked: window.downloadsOpen = !window.downloadsOpen
        }

        ListView {
            objectName: "downloadList"
            Layout.fillWidth: true
            Layout.preferredHeight: window.downloadsOpen ? 180 : 0
            Layout.margins: 8
            visible: window.downloadsOpen
            clip: true
            spacing: 6
            model: context ? context.downloadList : null
            delegate: Rectangle {
                id: entry
                required property int index
                required property var model
                objectName: "downloadRow" + index
                width: ListView.view.width
                height: 48
                radius: 6
                color: SLStyle.cardColor

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 8
                    SLText {
                        objectName: "newMark"
                        text: "NEW"
                        color: SLStyle.waitingColor
                        visible: entry.model.isNew && (!entry.model.isDownloaded || entry.model.hasUpdate)
                    }
                    SLText { text: entry.model.pluginName; Layout.fillWidth: true }
                    SLButton {
                        objectName: "downloadButton"
                        text: qsTr("ダウンロード")
                        visible: !entry.model.isDownloaded
                        onClicked: context.downloadPlugin(entry.index)
                    }
                    SLButton {
                        objectName: "updateButton"
                        text: qsTr("アップデート")
                        visible: entry.model.isDownloaded && entry.model.hasUpdate
                        onClicked: context.downloadPlugin(entry.index)
                    }
                    SLButton {
                        objectName: "openButton"
                        text: qsTr("フォルダを開く")
                        visible: entry.model.isDownloaded
                        onClicked: context.openDownloadDirectory(entry.index)
                    }
                    SLButton {
                        objectName: "downloadRemoveButton"
                        text: qsTr("削除")
                        visible: entry.model.isDownloaded
                        onClicked: context.removePlugin(entry.index)
                    }
                }
            }
        }
    }

    SLMenu {
        id: pluginMenu
        MenuItem {
            objectName: "removeAllEntry"
            text: qsTr("すべてのプラグインを削除")
            onTriggered: window.removeAll()
        }
    }

    // Asks once before a plug-in that was never approved is enabled.
    Popup {
        id: approval
        objectName: "approvalPopup"
        property int row: -1
        property var rowModel: null

        function ask(row, rowModel) {
            approval.row = row
            approval.rowModel = rowModel
            open()
        }

        x: (window.width - width) / 2
        y: (window.height - height) / 2
        width: 360
        modal: true
        padding: 16
        background: Rectangle { color: SLStyle.cardColor; border.color: SLStyle.cardFrameColor; radius: 8 }

        contentItem: ColumnLayout {
            spacing: 12
            RowLayout {
                spacing: 8
                Image {
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    source: approval.rowModel && approval.rowModel.pluginIcon && String(approval.rowModel.pluginIcon) !== ""
                            ? approval.rowModel.pluginIcon : "qrc:/qml/images/noimage.png"
                    fillMode: Image.PreserveAspectFit
                }
                ColumnLayout {
                    SLText { objectName: "approvalName"; text: approval.rowModel ? approval.rowModel.pluginName : ""; font.bold: true }
                    SLText { text: approval.rowModel ? approval.rowModel.pluginDeveloper : ""; color: SLStyle.noteTextColor }
                }
            }
            SLText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("このプラグインに selvo VEVO の操作を許可しますか？")
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                SLButton {
                    objectName: "approvalCancel"
                    text: qsTr("キャンセル")
                    onClicked: approval.close()
                }
                SLButton {
                    objectName: "approvalConfirm"
                    text: qsTr("許可する")
                    onClicked: {
                        if (approval.rowModel) {
                            approval.rowModel.pluginApproved = true
                            approval.rowModel.pluginEnabled = true
                        }
                        approval.close()
                    }
                }
            }
        }
    }
}
