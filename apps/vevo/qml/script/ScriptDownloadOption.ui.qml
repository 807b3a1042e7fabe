// The download popup's layout: the catalogue's scripts as cards and the two buttons.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Rectangle {
    id: form

    property alias cardList: cardList
    property alias downloadButton: downloadButton
    property alias cancelButton: cancelButton

    color: SLStyle.cardColor
    radius: 6

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        ListView {
            id: cardList
            objectName: "downloadCardList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            SLButton { id: cancelButton; text: qsTr("キャンセル") }
            SLButton { id: downloadButton; objectName: "downloadScriptButton"; text: qsTr("ダウンロード") }
        }
    }
}
