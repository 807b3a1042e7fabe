import QtQuick
import QtQuick.Controls
import "ToolWindows.js" as ToolWindows

Item {
    id: page

    property var developerWindow: null
    readonly property bool tools: typeof devTools !== "undefined"

    Column {
        spacing: 4
        padding: 8

        Label { text: "git hash: " + (page.tools ? devTools.gitHash : undefined) }
        Label { text: "git branch: " + (page.tools ? devTools.gitBranch : undefined) }
        Button {
            text: "ファイルを開く"
            onClicked: devTools.open()
        }
        Button {
            text: "コラボ強制切断"
            onClicked: devTools.forceDisconnect()
        }
        Button {
            text: "テキストエディタ"
            onClicked: devTools.openTextEditor()
        }
        Button {
            text: "コンソール"
            onClicked: ToolWindows.open("DeveloperConsole.qml", page.developerWindow, {})
        }
        Button {
            text: "クラッシュさせる"
            onClicked: devTools.abort()
        }
        Rectangle {
            width: 300
            height: 300
            color: "transparent"

            ListView {
                anchors.right: parent.right
                width: 180
                height: parent.height
                interactive: false
                model: page.tools ? devTools.logModel : null
                delegate: Label {
                    required property string display
                    text: display
                    color: "#70303030"
                }
            }
        }
    }
}
