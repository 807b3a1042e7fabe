// Shows what the consistency check found between the scenes' models and their display-info files.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import "../controls"

Window {
    id: window

    property string report

    title: qsTr("整合性チェック")
    width: 600
    height: 600
    minimumWidth: 480
    minimumHeight: 400
    flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    color: SLStyle.backgroundColor

    Column {
        anchors.fill: parent
        anchors.topMargin: 16
        spacing: 12
        Text {
            objectName: "consistencyHeadline"
            x: 16
            width: parent.width - 32
            wrapMode: Text.Wrap
            color: SLStyle.textColor
            font.pixelSize: SLStyle.fontNormal
            text: window.report !== "" ? qsTr("vdi3.json との不整合が検出されました。")
                                       : qsTr("vdi3.json との不整合は検出されませんでした。")
        }
        ScrollView {
            x: 16
            width: parent.width - 32
            height: parent.height - y - 16
            SLTextArea {
                objectName: "consistencyReport"
                readOnly: true
                wrapMode: TextEdit.Wrap
                text: window.report
                placeholderText: qsTr("ここには vdi3.json との不整合について表示されます。")
            }
        }
    }
}
