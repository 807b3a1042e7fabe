// The update window ("アップデート情報"): the change history of the current release and, where
// the installer can update in place, the skip and update buttons; elsewhere a button that opens
// the download page. The main view keeps the skipped version and quits for an update.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import "../controls"

Window {
    id: window

    // The update window's context (VevoGui.updaterContext).
    property var context: null
    // VevoGui.versionUpdateEnabled: in-place updates, false in this build.
    property bool versionUpdateEnabled: false
    property string downloadPageUrl: "https://vevo.selvo.example/download"
    readonly property bool updateControlsVisible: Qt.platform.os === "windows" && versionUpdateEnabled
    readonly property bool available: !!context && context.latestVersionAvailable

    signal skipButtonClicked()
    signal updateButtonClicked()

    function downloadUrl() {
        return downloadPageUrl + (downloadPageUrl.indexOf("?") < 0 ? "?" : "&")
                + "utm_source=vevo&utm_medium=app&utm_campaign=update"
    }

    objectName: "updateWindow"
    title: qsTr("アップデート情報")
    flags: SLStyle.dialogFlags
    modality: Qt.ApplicationModal
    width: 600
    height: 600
    minimumWidth: 480
    minimumHeight: 400
    color: SLStyle.backgroundColor

    // The window's own close button, for desktops whose window manager draws none around a dialog.
    Button {
        id: closeButton
        objectName: "closeButton"
        z: 1
        anchors { top: parent.top; right: parent.right; margins: 8 }
        width: 28
        height: 28
        padding: 0
        hoverEnabled: true
        onClicked: window.close()
        contentItem: Item {
            Repeater {
                model: [45, -45]
                Rectangle {
                    required property int modelData
                    anchors.centerIn: parent
                    width: 14
                    height: 2
                    radius: 1
                    rotation: modelData
                    color: SLStyle.textColor
                }
            }
        }
        background: Rectangle {
            radius: 4
            color: closeButton.down ? SLStyle.controlPressedColor
                                    : closeButton.hovered ? SLStyle.controlColor : "transparent"
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: 44
        spacing: 12
        SLText {
            objectName: "statusText"
            visible: window.updateControlsVisible
            text: window.available ? qsTr("バージョン %1 への更新があります。").arg(window.context.latestVersion)
                                   : qsTr("バージョンの更新はありません。")
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            TextArea {
                objectName: "historyArea"
                readOnly: true
                textFormat: TextEdit.RichText
                wrapMode: TextEdit.Wrap
                text: window.context ? window.context.latestChangeHistory : ""
                placeholderText: qsTr("ここにはアップデート情報が表示されます。")
                placeholderTextColor: SLStyle.noteTextColor
                color: SLStyle.textColor
                font.pixelSize: SLStyle.fontNormal
                background: Rectangle { color: SLStyle.cardColor; radius: 6 }
                HoverHandler { cursorShape: Qt.ArrowCursor }
            }
        }
        RowLayout {
            visible: window.updateControlsVisible
            Layout.fillWidth: true
            SLButton {
                objectName: "skipButton"
                text: qsTr("バージョンをスキップする")
                enabled: window.available
                onClicked: window.skipButtonClicked()
            }
            Item { Layout.fillWidth: true }
            SLButton {
                objectName: "updateButton"
                text: window.available ? qsTr("今すぐ更新") : qsTr("最新バージョンです")
                enabled: window.available
                onClicked: window.updateButtonClicked()
            }
        }
        SLButton {
            objectName: "downloadButton"
            visible: !window.updateControlsVisible
            Layout.alignment: Qt.AlignRight
            text: qsTr("ダウンロードページを開く")
            onClicked: Qt.openUrlExternally(window.downloadUrl())
        }
    }
}
