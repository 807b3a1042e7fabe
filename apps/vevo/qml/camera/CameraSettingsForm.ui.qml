// The tracking menu: the four inputs with their device lists, the face reset and the windows of
// the tracking settings. One device list pop-up serves the four inputs, beside the menu at the
// height of its entry.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Item {
    id: root

    component Entry: Item {
        id: entry

        property string text
        property url iconSource
        // Lit in the accent colour when on; the picture crossed out when off.
        property bool active: false
        property bool showsState: false
        property bool opensList: false
        // A state told beside the text, as a choice that waits for its device.
        property string note
        readonly property bool hovered: mouse.containsMouse

        signal clicked()
        // The pointer moved over the entry.
        signal pointerMoved()

        width: parent ? parent.width : 0
        height: 40
        opacity: enabled ? 1 : 0.4

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            radius: 4
            color: mouse.containsMouse && entry.enabled ? SLStyle.controlColor : "transparent"
        }
        Image {
            id: picture
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            sourceSize.width: 20
            sourceSize.height: 20
            source: entry.iconSource
            visible: entry.iconSource != ""
        }
        Rectangle {
            objectName: "crossedOut"
            anchors.centerIn: picture
            width: 26
            height: 2
            rotation: 45
            color: SLStyle.runningColor
            visible: entry.showsState && !entry.active && picture.visible
        }
        // The whole text beside the picture and the arrow, inside the card's margins.
        implicitWidth: (picture.visible ? 14 + picture.width + 10 : 14) + label.implicitWidth + 8
                       + (noteText.visible ? noteText.implicitWidth + 8 : 0) + arrow.implicitWidth + 14 + 8

        SLText {
            id: label
            anchors.left: picture.visible ? picture.right : parent.left
            anchors.leftMargin: picture.visible ? 10 : 14
            anchors.right: noteText.visible ? noteText.left : arrow.left
            anchors.verticalCenter: parent.verticalCenter
            text: entry.text
            color: entry.showsState && entry.active ? SLStyle.accentColor : SLStyle.textColor
        }
        SLText {
            id: noteText
            objectName: "entryNote"
            anchors.right: arrow.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: entry.note !== ""
            text: entry.note
            color: SLStyle.noteTextColor
            font.pixelSize: SLStyle.fontSmall
        }
        SLText {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: entry.opensList ? "›" : ""
            color: SLStyle.noteTextColor
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: entry.clicked()
            onPositionChanged: entry.pointerMoved()
        }
    }

    component Separator: Rectangle {
        width: parent ? parent.width - 16 : 0
        x: 8
        height: 1
        color: SLStyle.cardFrameColor
    }

    property alias faceEntry: faceEntry
    property alias handEntry: handEntry
    property alias mocopiEntry: mocopiEntry
    property alias lipSyncEntry: lipSyncEntry
    property alias resetEntry: resetEntry
    property alias cameraWindowEntry: cameraWindowEntry
    property alias mobileEntry: mobileEntry
    property alias mocopiSettingsEntry: mocopiSettingsEntry
    property alias lipSyncSettingsEntry: lipSyncSettingsEntry
    property alias listPopup: listPopup
    property alias deviceList: deviceList

    implicitWidth: Math.max(240, faceEntry.implicitWidth, handEntry.implicitWidth, mocopiEntry.implicitWidth,
                            lipSyncEntry.implicitWidth, resetEntry.implicitWidth, cameraWindowEntry.implicitWidth,
                            mobileEntry.implicitWidth, mocopiSettingsEntry.implicitWidth,
                            lipSyncSettingsEntry.implicitWidth)
    implicitHeight: column.implicitHeight + 16

    // The menu's own card, whatever the pop-up that holds it draws.
    Rectangle {
        anchors.fill: parent
        radius: 6
        color: SLStyle.cardColor
        border.color: SLStyle.cardFrameColor
    }
    Column {
        id: column
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 2

        SLText {
            x: 14
            height: 32
            verticalAlignment: Text.AlignVCenter
            text: qsTr("使用するデバイス")
            color: SLStyle.noteTextColor
            font.pixelSize: SLStyle.fontSmall
        }
        Entry {
            id: faceEntry
            objectName: "faceEntry"
            text: qsTr("フェイストラッキング")
            iconSource: "../images/tracking-face.svg"
            showsState: true
            opensList: true
        }
        Entry {
            id: handEntry
            objectName: "handEntry"
            text: qsTr("ハンドトラッキング")
            iconSource: "../images/tracking-hand.svg"
            showsState: true
            opensList: true
        }
        Entry {
            id: mocopiEntry
            objectName: "mocopiEntry"
            text: qsTr("mocopi")
            iconSource: "../images/tracking-body.svg"
            showsState: true
            opensList: true
        }
        Entry {
            id: lipSyncEntry
            objectName: "lipSyncEntry"
            text: qsTr("リップシンク")
            iconSource: "../images/device-microphone.svg"
            showsState: true
            opensList: true
        }
        Separator {}
        Entry {
            id: resetEntry
            objectName: "resetEntry"
            text: qsTr("表情リセット")
        }
        Separator {}
        Entry {
            id: cameraWindowEntry
            objectName: "cameraWindowEntry"
            text: qsTr("カメラ詳細設定")
        }
        Entry {
            id: mobileEntry
            objectName: "mobileEntry"
            text: qsTr("モバイル接続")
        }
        Entry {
            id: mocopiSettingsEntry
            objectName: "mocopiSettingsEntry"
            text: qsTr("mocopi 設定")
        }
        Entry {
            id: lipSyncSettingsEntry
            objectName: "lipSyncSettingsEntry"
            text: qsTr("リップシンク設定")
        }
    }

    // In a window of its own beside the menu's, as the menu is in one beside the main window.
    SLPopupWindow {
        id: listPopup
        objectName: "listPopup"
        at: root
        placeX: root.width + 8
        width: Math.max(294, deviceList.implicitWidth + leftPadding + rightPadding)
        // As tall as its rows, up to 212 (where it scrolls): a short list, as the hand list of one
        // camera, leaves no empty rows below its entries.
        height: Math.min(212, deviceList.listView.count * deviceList.rowHeight + topPadding + bottomPadding)
        padding: 4
        // Takes the keys while open, so that Escape closes it; a press on the menu beside it leaves it.
        closePolicy: Popup.CloseOnEscape
        background: Rectangle {
            radius: 6
            color: SLStyle.cardColor
            border.color: SLStyle.cardFrameColor
        }

        DeviceList {
            id: deviceList
            objectName: "deviceList"
            anchors.fill: parent
        }
    }
}
