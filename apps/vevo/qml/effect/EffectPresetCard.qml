// One effect preset of the preset grid: its icon and name, dimmed while not downloaded, with the
// "NEW!" tag and, on hover, the download, update and delete buttons. The area decides what a
// click and each button do.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Rectangle {
    id: card

    required property int index
    required property string fileName
    required property url jsonPath
    required property url icon
    required property bool local
    required property bool newest
    required property bool newVersion
    // Set while this card's update runs; the list's rebuild makes a fresh card.
    property bool updating: false

    signal applyRequested()
    signal downloadRequested()
    signal updateRequested()
    signal deleteRequested()

    width: 113
    height: 128
    radius: 6
    color: hover.hovered ? SLStyle.controlPressedColor : SLStyle.cardColor
    opacity: local ? 1 : 0.5

    HoverHandler { id: hover }
    // Under the buttons, so that their clicks do not apply the preset too.
    MouseArea {
        anchors.fill: parent
        onClicked: if (card.local) card.applyRequested()
    }

    Image {
        id: picture
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 6 }
        width: 96
        height: 84
        fillMode: Image.PreserveAspectFit
        source: card.icon
        asynchronous: true
    }
    SLText {
        anchors { top: picture.bottom; left: parent.left; right: parent.right; margins: 4 }
        text: card.fileName
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
    Rectangle {
        objectName: "newTag"
        visible: card.newest
        anchors { left: parent.left; top: parent.top; margins: 4 }
        width: newText.width + 8
        height: newText.height + 2
        radius: 3
        color: SLStyle.runningColor
        SLText { id: newText; anchors.centerIn: parent; text: "NEW!"; font.pixelSize: 10 }
    }
    SLButton {
        objectName: "presetDownloadButton"
        visible: hover.hovered && !card.local
        anchors.centerIn: picture
        text: qsTr("ダウンロード")
        onClicked: card.downloadRequested()
    }
    SLButton {
        objectName: "presetUpdateButton"
        visible: hover.hovered && card.local && card.newVersion && !card.updating
        anchors.centerIn: picture
        text: qsTr("更新")
        onClicked: card.updateRequested()
    }
    SLButton {
        objectName: "presetDeleteButton"
        visible: hover.hovered && card.local
        anchors { right: parent.right; top: parent.top }
        width: 24
        height: 24
        text: "×"
        onClicked: card.deleteRequested()
    }
    ProgressBar {
        objectName: "presetProgress"
        visible: card.updating
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
        from: 0
        to: 1
        value: 0
        // Half-way shortly after the start; the rebuilt list ends it.
        Timer { running: card.updating; interval: 100; onTriggered: parent.value = 0.5 }
    }
}
