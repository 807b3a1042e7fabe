// The expression editor panel over the motion window: the editable parameter rows, the physics
// rows below a bar, the fade fields, and creating, saving under another name or overwriting
// through the save dialog. It leaves by finished() after a write and by canceled() otherwise.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../controls"
import "KeyCaps.js" as KeyCaps

Rectangle {
    id: panel

    property var editor: null
    property string expName: ""
    property alias saveDialog: saveDialog
    property alias physicsVisible: physicsList.visible

    signal finished()
    signal canceled()

    width: 800
    height: 600
    color: SLStyle.backgroundColor

    MouseArea {
        anchors.fill: parent
        onClicked: panel.forceActiveFocus()
        onWheel: wheel => wheel.accepted = true
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            SLText { visible: panel.expName.length > 0; text: qsTr("表情編集") + ":" }
            SLText { objectName: "editorTitle"; text: panel.expName.length > 0 ? panel.expName : qsTr("新規表情作成") }
            SLText {
                visible: !!panel.editor && panel.editor.loadedFileName.length > 0
                text: panel.editor ? "(" + panel.editor.loadedFileName + ")" : ""
                color: SLStyle.noteTextColor
            }
            Item { Layout.fillWidth: true }
            SLButton {
                id: searchToggle
                objectName: "searchToggle"
                text: "🔍"
                checkable: true
                onCheckedChanged: if (!checked) searchField.text = ""
            }
        }
        SLTextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            visible: searchToggle.checked
            onTextChanged: {
                editableList.model = panel.editor ? panel.editor.filterEditableParamListByName(text) : []
                physicsList.model = panel.editor ? panel.editor.filterPhysicsParamListByName(text) : []
            }
        }
        ListView {
            id: editableList
            objectName: "editableList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 4
            model: panel.editor ? panel.editor.editableParamList : []
            ScrollBar.vertical: SLScrollBar {}
            delegate: EditorPanelDelegate { width: editableList.width }
        }
        SLButton {
            objectName: "physicsBar"
            Layout.fillWidth: true
            text: qsTr("物理演算パラメータを表示する") + (physicsList.visible ? " ▲" : " ▼")
            onClicked: physicsList.visible = !physicsList.visible
        }
        ListView {
            id: physicsList
            objectName: "physicsList"
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            visible: false
            clip: true
            spacing: 4
            model: panel.editor ? panel.editor.physicsParamList : []
            delegate: EditorPanelDelegate { width: physicsList.width; isPhysics: true }
        }
        RowLayout {
            SLText { text: qsTr("フェードイン") }
            FadeField {
                objectName: "editorFadeIn"
                value: !panel.editor ? 0 : panel.editor.fadeInUserMillisec !== -1 ? panel.editor.fadeInUserMillisec : panel.editor.fadeInMillisec
                onWritten: fade => panel.editor.fadeInUserMillisec = fade
            }
            SLText { text: qsTr("フェードアウト") }
            FadeField {
                objectName: "editorFadeOut"
                value: !panel.editor ? 0 : panel.editor.fadeOutUserMillisec !== -1 ? panel.editor.fadeOutUserMillisec : panel.editor.fadeOutMillisec
                onWritten: fade => panel.editor.fadeOutUserMillisec = fade
            }
            Item { Layout.fillWidth: true }
            SLButton {
                objectName: "editorCancel"
                text: qsTr("キャンセル")
                onClicked: {
                    if (panel.editor)
                        panel.editor.resetAllOutput()
                    panel.canceled()
                }
            }
            SLButton {
                objectName: "editorCreate"
                visible: panel.expName.length === 0
                text: qsTr("作成")
                onClicked: saveDialog.open()
            }
            SLButton {
                objectName: "editorSaveAs"
                visible: panel.expName.length > 0
                text: qsTr("別名で作成")
                onClicked: saveDialog.open()
            }
            SLButton {
                objectName: "editorOverwrite"
                visible: panel.expName.length > 0
                text: qsTr("上書き保存")
                onClicked: {
                    if (panel.editor && panel.editor.overwriteExpFile()) {
                        panel.finished()
                        return
                    }
                    if (panel.editor)
                        panel.editor.resetAllOutput()
                    panel.canceled()
                }
            }
        }
    }

    Popup {
        id: saveDialog
        objectName: "saveDialog"
        readonly property string resultPath: folderBox.currentText + "/" + fileNameField.text + ".exp3.json"
        readonly property bool acceptable: fileNameField.text.length > 0 && !!panel.editor && !panel.editor.existsSameFile

        width: 380
        height: 380
        anchors.centerIn: parent
        modal: true
        dim: true
        onOpened: folderBox.model = panel.editor ? panel.editor.directoryList : []

        function accept() {
            const created = panel.editor.createExpFile(resultPath)
            close()
            if (created) {
                panel.finished()
                return
            }
            panel.editor.resetAllOutput()
            panel.canceled()
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 8
            SLText { text: qsTr("保存するフォルダ") }
            SLComboBox { id: folderBox; objectName: "folderBox"; Layout.fillWidth: true }
            SLText { text: qsTr("ファイル名") }
            RowLayout {
                SLTextField {
                    id: fileNameField
                    objectName: "fileNameField"
                    Layout.fillWidth: true
                    externalText: panel.editor ? panel.editor.fileName : ""
                    onTextEdited: panel.editor.fileName = text
                    onAccepted: if (saveDialog.acceptable) saveDialog.accept()
                    background: Rectangle {
                        radius: 4
                        color: SLStyle.backgroundColor
                        border.color: !!panel.editor && panel.editor.existsSameFile ? SLStyle.runningColor : SLStyle.cardFrameColor
                    }
                }
                SLText { text: ".exp3.json" }
            }
            SLText {
                objectName: "sameFileWarning"
                visible: !!panel.editor && panel.editor.existsSameFile
                text: qsTr("※ 同じ名前のファイルが存在します")
                color: SLStyle.runningColor
            }
            SLText { text: qsTr("保存先") }
            SLText {
                objectName: "resultPath"
                Layout.fillWidth: true
                text: saveDialog.resultPath
                elide: Text.ElideLeft
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                SLButton { text: qsTr("キャンセル"); onClicked: saveDialog.close() }
                SLButton {
                    objectName: "saveAccept"
                    text: qsTr("作成")
                    enabled: saveDialog.acceptable
                    onClicked: saveDialog.accept()
                }
            }
        }
    }
}
