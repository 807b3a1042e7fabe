// The script window ("スクリプトマネージャー"): the master switch, the script groups with their
// switches, creating and downloading scripts, the folders, the menu and the script log.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import SLContext 1.0
import "../controls"

Window {
    id: window
    flags: SLStyle.windowFlags

    readonly property var scriptContext: VevoGui.scriptContext
    property var logWindow: null
    // The script API documentation page.
    property string apiReferenceUrl: "https://vevo.selvo.example/script-api"
    // The panels that are folded, by group directory.
    property var folded: ({})

    function setAllFolded(on) {
        const next = {}
        for (let r = 0; r < form.groupList.count; ++r) {
            const item = form.groupList.itemAtIndex(r)
            if (item)
                next[item.groupDir] = on
        }
        folded = next
    }

    function openLog() {
        if (!logWindow) {
            const component = Qt.createComponent("qrc:/qml/script/ScriptLogWindow.qml")
            logWindow = component.createObject(window, { scriptContext: window.scriptContext })
            if (!logWindow) {
                console.warn("Error creating object", component.errorString())
                return
            }
        }
        logWindow.show()
        logWindow.raise()
    }

    title: qsTr("スクリプトマネージャー")
    width: 480
    height: 360
    minimumWidth: 390
    minimumHeight: 280
    color: SLStyle.backgroundColor

    ScriptForm {
        id: form
        anchors.fill: parent

        enableSwitch.checked: scriptContext ? scriptContext.scriptEnabled : false
        enableSwitch.onClicked: if (scriptContext) scriptContext.scriptEnabled = enableSwitch.checked
        menuButton.onClicked: scriptMenu.popup()
        logButton.onClicked: window.openLog()

        groupList.model: scriptContext ? scriptContext.dirList : null
        groupList.delegate: Rectangle {
            id: panel

            required property string scriptGroupName
            required property string scriptDir
            required property string scriptTypeName
            required property url scriptIcon
            required property var scriptListModel
            readonly property string groupDir: scriptDir
            readonly property bool open: !window.folded[scriptDir]

            width: ListView.view.width
            height: column.implicitHeight + 12
            color: SLStyle.cardColor
            radius: 6

            ColumnLayout {
                id: column
                anchors.fill: parent
                anchors.margins: 6

                RowLayout {
                    Layout.fillWidth: true
                    Image { source: panel.scriptIcon; sourceSize: Qt.size(28, 28); Layout.preferredWidth: 28; Layout.preferredHeight: 28 }
                    // The application's group is named in the window's language; a model's
                    // group by its model.
                    SLText {
                        objectName: "groupName"
                        text: panel.scriptTypeName === "ApplicationScript" ? qsTr("アプリケーション") : panel.scriptGroupName
                        font.bold: true
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                    }
                    SLText { text: panel.open ? "▾" : "▸" }
                    TapHandler {
                        onTapped: {
                            const next = Object.assign({}, window.folded)
                            next[panel.scriptDir] = panel.open
                            window.folded = next
                        }
                    }
                }
                Repeater {
                    model: panel.open ? panel.scriptListModel : null
                    delegate: RowLayout {
                        id: row
                        required property var model
                        required property string scriptName
                        required property bool scriptEnabled
                        Layout.fillWidth: true
                        SLSwitch {
                            checked: row.scriptEnabled
                            enabled: scriptContext && scriptContext.scriptEnabled
                            onClicked: row.model.scriptEnabled = checked
                        }
                        SLText {
                            id: nameText
                            text: row.scriptName
                            opacity: row.scriptEnabled ? 1.0 : 0.5
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                            ToolTip.visible: truncated && nameHover.hovered
                            ToolTip.text: row.scriptName
                            ToolTip.delay: 100
                            ToolTip.timeout: 5000
                            HoverHandler { id: nameHover }
                        }
                    }
                }
                RowLayout {
                    visible: panel.open
                    SLButton { objectName: "createScriptOpener"; text: qsTr("作成"); onClicked: createPopup.openFor(panel.scriptDir) }
                    SLButton { text: qsTr("ダウンロード"); onClicked: downloadPopup.openFor(panel.scriptDir, panel.scriptTypeName) }
                    SLButton { text: qsTr("フォルダを開く"); onClicked: scriptContext.openScriptDir(panel.scriptDir) }
                }
            }
        }
    }

    SLMenu {
        id: scriptMenu
        MenuItem { text: qsTr("再読み込み"); onTriggered: scriptContext.reload() }
        MenuItem { text: qsTr("テンプレートフォルダを開く"); onTriggered: scriptContext.openTemplateDir() }
        MenuItem { text: qsTr("すべて展開"); onTriggered: window.setAllFolded(false) }
        MenuItem { text: qsTr("すべて閉じる"); onTriggered: window.setAllFolded(true) }
        MenuItem {
            text: qsTr("APIリファレンス")
            onTriggered: if (!Qt.openUrlExternally(window.apiReferenceUrl)) console.warn("Failed to open!!")
        }
    }

    Popup {
        id: createPopup

        property string dir
        // The chosen template's name, offered in the empty field: a typed name replaces it
        // rather than being added to it.
        property string suggested: ""
        readonly property string fileName: createForm.nameField.text.length > 0 ? createForm.nameField.text : suggested

        function openFor(d) {
            dir = d
            suggested = ""
            createForm.templateBox.currentIndex = -1
            createForm.nameField.text = ""
            open()
        }
        function check() {
            createForm.nameTaken = fileName.length > 0 && scriptContext.exists(dir, fileName + ".js")
        }
        function create() {
            const row = createForm.templateBox.currentIndex
            const name = row > 0 ? createForm.templateBox.currentText : ""
            scriptContext.createScript(dir, fileName + ".js", name)
            close()
        }

        width: 380
        height: 230
        x: (window.width - width) / 2
        y: (window.height - height) / 2
        modal: true
        dim: true
        padding: 0

        ScriptCreateOption {
            id: createForm
            anchors.fill: parent
            templateBox.model: scriptContext ? scriptContext.templateList : null
            templateBox.displayText: templateBox.currentIndex < 0 ? qsTr("テンプレートを選択") : templateBox.currentText
            templateBox.onActivated: index => {
                createPopup.suggested = index > 0 ? templateBox.currentText.slice(0, -3) : ""
                createPopup.check()
            }
            nameField.placeholderText: createPopup.suggested
            nameField.onTextChanged: createPopup.check()
            nameField.onAccepted: if (createButton.enabled) createPopup.create()
            createButton.enabled: createPopup.fileName.length > 0 && !nameTaken
            createButton.onClicked: createPopup.create()
            cancelButton.onClicked: createPopup.close()
        }
    }

    Popup {
        id: downloadPopup

        property string dir
        property string typeName
        property int selected: -1

        function openFor(d, t) {
            dir = d
            typeName = t
            selected = -1
            open()
        }
        function fits(target) {
            if (target === "app")
                return typeName === "ApplicationScript"
            if (target === "model")
                return typeName === "ModelScript"
            return true
        }

        width: window.width - 64
        height: window.height - 64
        x: (window.width - width) / 2
        y: (window.height - height) / 2
        modal: true
        dim: true
        padding: 0

        ScriptDownloadOption {
            anchors.fill: parent
            cardList.model: scriptContext ? scriptContext.downloadList : null
            cardList.delegate: Rectangle {
                id: card
                required property int index
                required property string scriptName
                required property string description
                required property string target
                // The card's own condition: `visible` follows the pop-up too.
                readonly property bool listed: downloadPopup.fits(target)
                visible: listed
                width: ListView.view.width
                height: listed ? cardColumn.implicitHeight + 12 : 0
                radius: 4
                color: downloadPopup.selected === index ? SLStyle.controlPressedColor : SLStyle.controlColor
                ColumnLayout {
                    id: cardColumn
                    anchors.fill: parent
                    anchors.margins: 6
                    SLText { text: "Name: " + card.scriptName }
                    SLText { text: "Description: " + card.description; wrapMode: Text.WordWrap; Layout.fillWidth: true }
                }
                TapHandler { onTapped: downloadPopup.selected = card.index }
            }
            downloadButton.enabled: downloadPopup.selected >= 0
            downloadButton.onClicked: {
                scriptContext.downloadScript(downloadPopup.dir, downloadPopup.selected)
                downloadPopup.close()
            }
            cancelButton.onClicked: downloadPopup.close()
        }
    }
}
