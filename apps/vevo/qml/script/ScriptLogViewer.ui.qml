// The script log window's layout: auto scroll, wrapping, clear, and the log lines.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Rectangle {
    id: form

    property alias autoScrollBox: autoScrollBox
    property alias wrapBox: wrapBox
    property alias clearButton: clearButton
    property alias logView: logView

    color: SLStyle.backgroundColor

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 4

        RowLayout {
            SLCheckBox {
                id: autoScrollBox
                text: qsTr("自動スクロール")
                contentItem: SLText { text: autoScrollBox.text; leftPadding: autoScrollBox.indicator.width + 4; verticalAlignment: Text.AlignVCenter }
            }
            SLCheckBox {
                id: wrapBox
                checked: true
                text: qsTr("折り返し")
                contentItem: SLText { text: wrapBox.text; leftPadding: wrapBox.indicator.width + 4; verticalAlignment: Text.AlignVCenter }
            }
            Item { Layout.fillWidth: true }
            SLButton { id: clearButton; text: qsTr("クリア") }
        }
        ListView {
            id: logView
            objectName: "scriptLogView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
        }
    }
}
