// The layout of the expression editor panel: the header with its search, the editable parameter
// rows, the physics rows below their bar, the fade fields and the buttons, and the save dialog
// with its folder, file name and resulting path.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../controls"

Rectangle {
    id: panel

    // The expression editor, or null while no model is set.
    property var editor: null
    // The display name of the expression being edited; empty while creating a new one.
    property string expName: ""
    readonly property string resultPath: folderBox.currentText + "/" + fileNameField.text + ".exp3.json"
    readonly property bool saveAcceptable: fileNameField.text.length > 0 && !!editor && !editor.existsSameFile
    property alias background: background
    property alias searchToggle: searchToggle
    property alias searchField: searchField
    property alias editableList: editableList
    property alias physicsBar: physicsBar
    property alias physicsList: physicsList
    property alias fadeInField: fadeInField
    property alias fadeOutField: fadeOutField
    property alias cancelButton: cancelButton
    property alias createButton: createButton
    property alias saveAsButton: saveAsButton
    property alias overwriteButton: overwriteButton
    property alias saveDialog: saveDialog
    property alias folderBox: folderBox
    property alias fileNameField: fileNameField
    property alias saveCancelButton: saveCancelButton
    property alias saveAcceptButton: saveAcceptButton

    width: 800
    height: 600
    color: SLStyle.backgroundColor

    MouseArea {
        id: background
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            SLText {
                visible: panel.expName.length > 0
                text: qsTr("表情編集") + ":"
            }
            SLText {
                objectName: "editorTitle"
                text: panel.expName.length > 0 ? panel.expName : qsTr("新規表情作成")
            }
            SLText {
                visible: !!panel.editor && panel.editor.loadedFileName.length > 0
                text: panel.editor ? "(" + panel.editor.loadedFileName + ")" : ""
                color: SLStyle.noteTextColor
            }
            Item {
                Layout.fillWidth: true
            }
            SLIconButton {
                id: searchToggle
                objectName: "searchToggle"
                imageSource: "qrc:/qml/images/search.svg"
                checkable: true
            }
        }
        SLTextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            keepsTyped: true
            visible: searchToggle.checked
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
            delegate: EditorPanelDelegate {
                width: editableList.width
            }
        }
        SLButton {
            id: physicsBar
            objectName: "physicsBar"
            Layout.fillWidth: true
            text: qsTr("物理演算パラメータを表示する") + (physicsList.visible ? " ▲" : " ▼")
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
            delegate: EditorPanelDelegate {
                width: physicsList.width
                isPhysics: true
            }
        }
        RowLayout {
            SLText {
                text: qsTr("フェードイン")
            }
            FadeField {
                id: fadeInField
                objectName: "editorFadeIn"
                value: !panel.editor ? 0 : panel.editor.fadeInUserMillisec !== -1 ? panel.editor.fadeInUserMillisec : panel.editor.fadeInMillisec
            }
            SLText {
                text: qsTr("フェードアウト")
            }
            FadeField {
                id: fadeOutField
                objectName: "editorFadeOut"
                value: !panel.editor ? 0 : panel.editor.fadeOutUserMillisec !== -1 ? panel.editor.fadeOutUserMillisec : panel.editor.fadeOutMillisec
            }
            Item {
                Layout.fillWidth: true
            }
            SLButton {
                id: cancelButton
                objectName: "editorCancel"
                text: qsTr("キャンセル")
            }
            SLButton {
                id: createButton
                objectName: "editorCreate"
                visible: panel.expName.length === 0
                text: qsTr("作成")
            }
            SLButton {
                id: saveAsButton
                objectName: "editorSaveAs"
                visible: panel.expName.length > 0
                text: qsTr("別名で作成")
            }
            SLButton {
                id: overwriteButton
                objectName: "editorOverwrite"
                visible: panel.expName.length > 0
                text: qsTr("上書き保存")
            }
        }
    }

    Popup {
        id: saveDialog
        objectName: "saveDialog"

        width: 380
        height: 380
        anchors.centerIn: parent
        modal: true
        dim: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 8
            SLText {
                text: qsTr("保存するフォルダ")
            }
            SLComboBox {
                id: folderBox
                objectName: "folderBox"
                Layout.fillWidth: true
            }
            SLText {
                text: qsTr("ファイル名")
            }
            RowLayout {
                SLTextField {
                    id: fileNameField
                    objectName: "fileNameField"
                    Layout.fillWidth: true
                    externalText: panel.editor ? panel.editor.fileName : ""
                    background: Rectangle {
                        radius: 4
                        color: SLStyle.backgroundColor
                        border.color: !!panel.editor && panel.editor.existsSameFile ? SLStyle.runningColor : SLStyle.cardFrameColor
                    }
                }
                SLText {
                    text: ".exp3.json"
                }
            }
            SLText {
                objectName: "sameFileWarning"
                visible: !!panel.editor && panel.editor.existsSameFile
                text: qsTr("※ 同じ名前のファイルが存在します")
                color: SLStyle.runningColor
            }
            SLText {
                text: qsTr("保存先")
            }
            SLText {
                objectName: "resultPath"
                Layout.fillWidth: true
                text: panel.resultPath
                elide: Text.ElideLeft
            }
            Item {
                Layout.fillHeight: true
            }
            RowLayout {
                SLButton {
                    id: saveCancelButton
                    text: qsTr("キャンセル")
                }
                SLButton {
                    id: saveAcceptButton
                    objectName: "saveAccept"
                    text: qsTr("作成")
                    enabled: panel.saveAcceptable
                }
            }
        }
    }
}
