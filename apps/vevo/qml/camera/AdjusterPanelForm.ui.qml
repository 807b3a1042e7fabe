// The camera window's table of adjuster rows under a header.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Rectangle {
    id: root

    // The row objects to show.
    property var adjuster: []
    property alias listView: listView

    color: SLStyle.cardColor
    radius: 8
    border.color: SLStyle.cardFrameColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            spacing: 0

            SLText {
                Layout.minimumWidth: 40
                text: "#"
                color: SLStyle.noteTextColor
                font.pixelSize: SLStyle.fontSmall
                horizontalAlignment: Text.AlignHCenter
            }
            SLText {
                Layout.preferredWidth: 160
                text: qsTr("トラッキング項目")
                color: SLStyle.noteTextColor
                font.pixelSize: SLStyle.fontSmall
            }
            SLText {
                Layout.preferredWidth: 132
                text: qsTr("最小値")
                color: SLStyle.noteTextColor
                font.pixelSize: SLStyle.fontSmall
                horizontalAlignment: Text.AlignHCenter
            }
            SLText {
                Layout.fillWidth: true
                text: qsTr("トラッキング入力範囲")
                color: SLStyle.noteTextColor
                font.pixelSize: SLStyle.fontSmall
                horizontalAlignment: Text.AlignHCenter
            }
            SLText {
                Layout.preferredWidth: 132
                Layout.rightMargin: 72
                text: qsTr("最大値")
                color: SLStyle.noteTextColor
                font.pixelSize: SLStyle.fontSmall
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: SLStyle.cardFrameColor
        }
        SLListView {
            id: listView
            objectName: "adjusterList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            model: root.adjuster
            ScrollBar.vertical: SLScrollBar {
                active: listView.scrollingY
            }
            delegate: Item {
                width: ListView.view.width
                height: 58

                AdjusterItem {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 40
                    backgroundColor: "transparent"
                    adjusterItem: modelData
                }
            }
            footer: Item {
                width: ListView.view.width
                height: 36
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }
    }
}
