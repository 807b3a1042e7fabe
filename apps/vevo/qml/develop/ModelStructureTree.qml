import QtQuick
import QtQuick.Controls

// The model structure tree as a table: one row per part, offscreen or drawable, indented by
// depth, every row expanded shortly after the tree is filled.
Item {
    id: view

    property var tree: null
    readonly property var columns: [
        { title: "Type", width: 80 }, { title: "Index", width: 60 }, { title: "ID", width: 260 },
        { title: "ColorBlend", width: 90 }, { title: "AlphaBlend", width: 90 }, { title: "Culling", width: 70 },
        { title: "Texture", width: 70 }, { title: "DrawOrder", width: 90 }, { title: "RenderOrder", width: 90 },
        { title: "Visible", width: 70 }, { title: "Opacity", width: 80 }, { title: "Mask", width: 80 },
        { title: "Vertices", width: 80 }, { title: "Polygons", width: 80 }
    ]
    readonly property string mark: "✓"
    readonly property string cross: "✗"

    function expandAllNodesImmediate() {
        try {
            treeView.expandRecursively(-1, -1)
        } catch (error) {
            console.log("Error in expandAllNodesImmediate:", error)
        }
    }
    function collapseAllNodes() {
        try {
            // Bottom up, so that no row stays expanded below a collapsed one.
            for (let row = treeView.rows - 1; row >= 0; --row) {
                if (treeView.isExpanded(row))
                    treeView.collapse(row)
            }
        } catch (error) {
            console.log("Error in collapseAllNodes:", error)
        }
    }

    implicitWidth: 1240
    implicitHeight: 700

    SystemPalette { id: palette }

    onTreeChanged: expandTimer.restart()
    Component.onCompleted: {
        if (tree)
            expandTimer.restart()
    }

    Timer {
        id: expandTimer
        interval: 100
        repeat: false
        onTriggered: view.expandAllNodesImmediate()
    }
    Connections {
        target: view.tree
        function onModelReset() {
            expandTimer.restart()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: palette.base
    }

    Column {
        anchors.fill: parent

        Row {
            spacing: 4
            Button {
                text: "Expand All"
                onClicked: expandTimer.restart()
            }
            Button {
                text: "Collapse All"
                onClicked: view.collapseAllNodes()
            }
        }

        Row {
            Repeater {
                model: view.columns
                Text {
                    required property var modelData
                    width: modelData.width
                    text: modelData.title
                    font.bold: true
                    font.pixelSize: 12
                    color: palette.text
                    elide: Text.ElideRight
                }
            }
        }

        TreeView {
            id: treeView
            objectName: "structureTreeView"
            width: parent.width
            height: parent.height - y
            clip: true
            model: view.tree

            delegate: Item {
                id: row

                required property TreeView treeView
                required property bool isTreeNode
                required property bool expanded
                required property int hasChildren
                required property int depth
                required property int row
                required property int nodeType
                required property int nodeIndex
                required property string nodeId
                required property string nodeName
                required property string colorBlend
                required property string alphaBlend
                required property bool isCulling
                required property int textureIndex
                required property int drawOrder
                required property int renderOrder
                required property bool isVisible
                required property real nodeOpacity
                required property int maskCount
                required property bool isInvertedMask
                required property string maskIndices
                required property int vertexCount
                required property int polygonCount

                readonly property bool drawable: nodeType === 2
                readonly property bool rendered: nodeType === 2 || nodeType === 3
                readonly property var cells: [
                    nodeType === 1 ? "Part" : nodeType === 2 ? "Drawable" : nodeType === 3 ? "Offscreen" : "",
                    nodeIndex >= 0 ? String(nodeIndex) : "",
                    "",
                    rendered ? colorBlend : "",
                    rendered ? alphaBlend : "",
                    rendered ? (isCulling ? view.mark : view.cross) : "",
                    drawable && textureIndex >= 0 ? String(textureIndex) : "",
                    drawable ? String(drawOrder) : "",
                    rendered ? String(renderOrder) : "",
                    isVisible ? view.mark : view.cross,
                    nodeOpacity.toFixed(2),
                    rendered && maskCount > 0 ? (isInvertedMask ? "inv " : "") + maskIndices : "",
                    drawable ? String(vertexCount) : "",
                    drawable ? String(polygonCount) : ""
                ]
                readonly property string idText: nodeName !== "" ? nodeName + " (" + nodeId + ")" : nodeId

                implicitWidth: view.width
                implicitHeight: 24

                TapHandler {
                    onTapped: {
                        if (row.hasChildren)
                            row.treeView.toggleExpanded(row.row)
                    }
                }

                Row {
                    anchors.fill: parent
                    Repeater {
                        model: view.columns.length
                        Item {
                            id: cell
                            required property int index
                            readonly property bool idColumn: index === 2
                            readonly property bool markColumn: index === 5 || index === 9
                            width: view.columns[index].width
                            height: row.height

                            Text {
                                id: label
                                x: cell.idColumn ? row.depth * 20 : 0
                                width: parent.width - x
                                anchors.verticalCenter: parent.verticalCenter
                                font.pixelSize: 12
                                elide: Text.ElideRight
                                text: cell.idColumn ? (row.hasChildren ? (row.expanded ? "▼ " : "▶ ") : "") + row.idText
                                                    : row.cells[cell.index]
                                color: cell.markColumn && text !== ""
                                       ? (text === view.mark ? "#4CAF50" : "#F44336") : palette.text
                            }
                            ToolTip.visible: hover.hovered && (cell.idColumn || label.truncated)
                            ToolTip.delay: cell.idColumn ? 0 : 200
                            ToolTip.text: cell.idColumn ? row.idText : label.text
                            HoverHandler { id: hover }
                        }
                    }
                }
            }
        }
    }
}
