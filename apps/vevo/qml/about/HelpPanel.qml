// One foldable panel of a help page: its title with an arrow, opening to its paragraphs. Links in
// the paragraphs open in the browser.
import QtQuick
import "../controls"

Column {
    id: panel

    property string title: ""
    property string text: ""
    property bool separated: false
    property bool expanded: false

    Rectangle {
        visible: panel.separated
        width: panel.width
        height: 1
        color: SLStyle.cardFrameColor
    }
    Item {
        width: panel.width
        height: Math.max(56, heading.implicitHeight + 24)
        MouseArea {
            objectName: "helpPanelHeader"
            anchors.fill: parent
            onClicked: panel.expanded = !panel.expanded
        }
        Text {
            id: heading
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: arrow.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: panel.title
            wrapMode: Text.Wrap
            color: SLStyle.textColor
            font.pixelSize: SLStyle.fontExtraBig
            font.bold: true
        }
        Text {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25BC"
            color: SLStyle.noteTextColor
            rotation: panel.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
    }
    Text {
        objectName: "helpPanelText"
        visible: panel.expanded
        x: 16
        width: panel.width - 32
        bottomPadding: 16
        text: panel.text
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        color: SLStyle.textColor
        font.pixelSize: SLStyle.fontNormal
        linkColor: SLStyle.accentColor
        onLinkActivated: link => Qt.openUrlExternally(link)
    }
}
