// One shader layer's card: its name, its switch, remove and reset, and its controls; dragged up or
// down by its title and let go, it asks to move to the position it was dropped at.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Rectangle {
    id: layerCard

    property var layerItem: null
    property int index: 0
    property Item siblings: null

    signal removeRequested()
    signal resetRequested()
    signal moveRequested(int from, int to)

    objectName: "layerController" + index
    color: "#34353b"
    radius: 4
    height: column.height + 12
    z: dragArea.drag.active ? 1 : 0
    transform: Translate { id: shift }

    Column {
        id: column
        x: 6; y: 6
        width: layerCard.width - 12
        spacing: 4
        Row {
            spacing: 6
            SLText {
                id: title
                objectName: "layerName"
                width: column.width - 190
                elide: Text.ElideRight
                text: layerCard.layerItem ? layerCard.layerItem.name + (layerCard.layerItem.beta ? " (β)" : "") : ""
                MouseArea {
                    id: dragArea
                    anchors.fill: parent
                    cursorShape: Qt.SizeVerCursor
                    property real startY: 0
                    onPressed: (mouse) => startY = mouse.y
                    onPositionChanged: (mouse) => layerCard.moveBy(mouse.y - startY)
                    onReleased: layerCard.dropped()
                }
            }
            SLSwitch {
                objectName: "layerSwitch"
                checked: layerCard.layerItem ? (layerCard.layerItem.cpp ? layerCard.layerItem.cpp.enabled
                                                                        : layerCard.layerItem.layerEnabled) : false
                onToggled: {
                    if (layerCard.layerItem.cpp)
                        layerCard.layerItem.cpp.enabled = checked
                    else
                        layerCard.layerItem.layerEnabled = checked
                }
            }
            SLButton { objectName: "layerReset"; text: qsTr("リセット"); onClicked: layerCard.resetRequested() }
            SLButton { objectName: "layerRemove"; text: "×"; onClicked: layerCard.removeRequested() }
        }
        LayerControls { width: column.width; layerItem: layerCard.layerItem }
    }

    function moveBy(dy) { shift.y += dy }
    // The new position is the number of other cards whose middle lies above this card's middle.
    function dropped() {
        const middle = y + shift.y + height / 2
        shift.y = 0
        if (!siblings)
            return
        let to = 0
        for (let i = 0; i < siblings.children.length; ++i) {
            const other = siblings.children[i]
            if (other === layerCard || !(other instanceof Rectangle) || !other.visible)
                continue
            if (other.y + other.height / 2 < middle)
                ++to
        }
        if (to !== index)
            moveRequested(index, to)
    }
}
