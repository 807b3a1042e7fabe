// The script log window ("Script Log"): the console lines of the scripts and their errors.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import "../controls"

Window {
    id: logWindow

    property var scriptContext

    title: "Script Log"
    width: 500
    height: 300
    minimumWidth: 200
    minimumHeight: 200
    color: SLStyle.backgroundColor

    ScriptLogViewer {
        id: viewer
        anchors.fill: parent

        clearButton.onClicked: scriptContext.clearLog()
        logView.model: scriptContext ? scriptContext.logList : null
        logView.onCountChanged: if (autoScrollBox.checked) logView.positionViewAtEnd()
        logView.delegate: Rectangle {
            id: line
            required property string display
            required property string location
            required property int type
            required property bool consoleLog
            width: ListView.view.width
            height: lineColumn.implicitHeight + 4
            color: consoleLog ? "transparent" : SLStyle.cardColor
            Column {
                id: lineColumn
                width: parent.width
                TextEdit {
                    id: lineText
                    width: parent.width
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: viewer.wrapBox.checked ? TextEdit.Wrap : TextEdit.NoWrap
                    color: line.type === 1 ? "yellow" : (line.type >= 2 && line.type !== 4) ? "red" : SLStyle.textColor
                    text: line.display.length > 0 ? line.display : "---"
                }
                Text {
                    width: parent.width
                    font.italic: true
                    color: SLStyle.noteTextColor
                    elide: Text.ElideRight
                    text: line.location.length > 0 ? line.location : "---"
                }
            }
        }
        WheelHandler { target: null; onWheel: viewer.autoScrollBox.checked = false }
    }
}
