// The scene window's strip of model icons, in draw order, shown while the scene holds more than
// one model. Click selects one model, Ctrl-click toggles it in the selection, Shift-click selects
// a range; dragging an icon onto another reorders, a drag released elsewhere puts the icons back;
// right-click opens a menu that deletes the selected models (not while the scene is locked).
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Item {
    id: strip

    // The scene's model strip context (list, moveData, selectAdditional, ...).
    property var context: null
    property bool locked: false
    readonly property int iconSize: 52
    readonly property alias count: listView.count

    // The model after the last selected one, back to the first after the last; nothing with one
    // model.
    function selectNext() {
        if (listView.count < 2)
            return
        let last = -1
        for (let row = 0; row < listView.count; ++row) {
            const cell = listView.itemAtIndex(row)
            if (cell && cell.selected)
                last = row
        }
        const next = listView.itemAtIndex((last + 1) % listView.count)
        if (next)
            next.select()
    }

    visible: listView.count > 1
    implicitWidth: listView.contentWidth
    implicitHeight: iconSize + 8

    ListView {
        id: listView
        objectName: "sceneModelStripList"
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(contentWidth, strip.width)
        orientation: ListView.Horizontal
        spacing: 6
        interactive: false
        model: strip.context ? strip.context.list : null

        delegate: Item {
            id: cell

            required property int index
            required property string iconSrc
            required property bool selected
            required property var userName
            required property var model

            function select() { cell.model.selected = true }

            objectName: "sceneModelIcon" + index
            width: strip.iconSize
            height: strip.iconSize
            y: 4

            Rectangle {
                id: icon
                width: strip.iconSize
                height: strip.iconSize
                radius: 10
                color: SLStyle.cardColor
                border.width: 2
                border.color: cell.selected ? SLStyle.lightThemeColor : SLStyle.cardFrameColor
                Drag.active: iconArea.drag.active
                Drag.hotSpot: Qt.point(width / 2, height / 2)

                Image {
                    anchors { fill: parent; margins: 4 }
                    source: cell.iconSrc
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
            }

            Rectangle {
                objectName: "userNameTip"
                visible: iconArea.containsMouse && !!cell.userName
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 4 }
                width: userNameText.implicitWidth + 12
                height: userNameText.implicitHeight + 6
                radius: 4
                color: SLStyle.cardColor
                Text {
                    id: userNameText
                    anchors.centerIn: parent
                    text: cell.userName ? cell.userName : ""
                    color: SLStyle.textColor
                    font.pixelSize: SLStyle.fontSmall
                }
            }

            MouseArea {
                id: iconArea
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: true
                drag.target: icon
                drag.axis: Drag.XAxis
                property bool dragged: false

                onPressed: dragged = false
                onPositionChanged: if (drag.active) dragged = true
                onReleased: (mouse) => {
                    if (dragged) {
                        const centre = icon.mapToItem(listView.contentItem, icon.width / 2, icon.height / 2)
                        const target = listView.indexAt(centre.x, listView.contentItem.height / 2)
                        if (strip.context) {
                            if (target >= 0 && target !== cell.index)
                                strip.context.moveData(cell.index, target)
                            else
                                strip.context.reset()
                        }
                        return
                    }
                    if (!strip.context)
                        return
                    if (mouse.button === Qt.RightButton) {
                        if (!cell.selected)
                            cell.select()
                        contextMenu.popup()
                    } else if (mouse.modifiers & Qt.ControlModifier) {
                        strip.context.selectAdditional(cell.index)
                    } else if (mouse.modifiers & Qt.ShiftModifier) {
                        strip.context.selectRangeTo(cell.index)
                    } else {
                        cell.select()
                    }
                }
            }
        }
    }

    SLMenu {
        id: contextMenu
        objectName: "sceneModelMenu"
        MenuItem {
            objectName: "deleteModelsItem"
            text: qsTr("削除")
            enabled: !strip.locked
            onTriggered: if (strip.context) strip.context.removeSelectedModels()
        }
    }
}
