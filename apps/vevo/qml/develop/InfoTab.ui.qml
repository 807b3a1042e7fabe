import QtQuick
import QtQuick.Controls
import QtCore
import "ToolWindows.js" as ToolWindows
import "../controls"

ScrollView {
    id: page

    readonly property bool tools: typeof devTools !== "undefined"

    Column {
        spacing: 4
        padding: 8

        Label { text: "git hash: " + (page.tools ? devTools.gitHash : undefined) }
        Label { text: "git branch: " + (page.tools ? devTools.gitBranch : undefined) }
        Button {
            text: "Qt 情報Viewer"
            onClicked: devTools.openQtInfo()
        }
        Button {
            text: "QML 情報Viewer"
            onClicked: ToolWindows.open("InfoWindow.qml", page, {})
        }
        Button {
            text: "Beam Dump(ログ)"
            onClicked: devTools.dumpBeam()
        }
        Button {
            text: "Uploader Dump(ログ）"
            onClicked: devTools.dumpUploader()
        }
        Button {
            text: "コラボ Dump(ログ)"
            onClicked: devTools.dumpCollaboration()
        }
        Button {
            text: "Beam"
            onClicked: ToolWindows.open("BeamViewer.qml", page, { beam: devTools.beamLib })
        }
        Button {
            text: "Mobile"
            onClicked: ToolWindows.open("MobileNetworkViewer.qml", page,
                                        { mobileNetworkManager: devTools.mobileNetworkManager })
        }
        SLCheckBox {
            text: "フォーカスの確認"
            checked: false
            onClicked: devTools.openFocusChecker()
        }
        SLCheckBox {
            text: "入力の可視化"
            checked: false
            onClicked: checked ? devTools.openInputEventPopup() : devTools.closeInputEventPopup()
        }
        Button {
            text: "ログの場所を開く"
            onClicked: {
                console.log("open log dir")
                ToolWindows.openLocation(StandardPaths.writableLocation(StandardPaths.AppDataLocation))
            }
        }
        Button {
            text: "一時ファイルの場所を開く"
            onClicked: {
                console.log("open tmp dir")
                ToolWindows.openLocation(StandardPaths.writableLocation(StandardPaths.TempLocation))
            }
        }
        Button {
            text: "settings.iniを開く"
            onClicked: ToolWindows.openLocation(StandardPaths.writableLocation(StandardPaths.AppDataLocation) + "/settings.ini")
        }
        Button {
            text: "selvo VEVO.iniを開く"
            onClicked: devTools.openDefaultIni()
        }
        Button {
            text: "QWidgetのハイライト"
            onClicked: devTools.openHighlighter()
        }
    }
}
