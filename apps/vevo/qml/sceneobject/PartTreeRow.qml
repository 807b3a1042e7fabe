// One row of the drawable editor's part tree: visibility, attach lock and colour of a part (its
// whole subtree) or a drawable, then its name. A part with nothing under it cannot be edited.
import QtQuick
import QtQuick.Controls
import QtQml.Models
import "../controls"

Item {
    id: row

    required property TreeView treeView
    required property bool isTreeNode
    required property bool expanded
    required property int hasChildren
    required property int depth
    required property int row
    required property var model

    // The row asks the editor for the colour picker on its own index.
    signal colourRequested(var index, var multiplyColor, var screenColor, string name)

    readonly property bool editable: !(model.isPart && !hasChildren)
    readonly property bool isCurrent: treeView.currentRow === row
    readonly property var modelIndex: treeView.modelIndex(row, 0)

    implicitWidth: treeView.width
    implicitHeight: 48

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 8 + row.depth * 20
        spacing: 8

        SLIconButton {
            objectName: "partVisible"
            width: 36
            visible: row.editable && row.model.visible !== 1
            checkable: false
            imageSource: row.model.visible === 2 ? "qrc:/qml/images/eye.svg" : "qrc:/qml/images/eye-off.svg"
            onClicked: row.model.visible = (row.model.visible === 2 ? 0 : 2)
        }
        SLText { visible: !(row.editable && row.model.visible !== 1); width: 36; text: "-" }
        SLIconButton {
            objectName: "partAttach"
            width: 36
            visible: row.editable && row.model.itemAttachEnabled !== 1
            imageSource: row.model.itemAttachEnabled === 0 ? "qrc:/qml/images/lock.svg" : "qrc:/qml/images/unlock.svg"
            onClicked: row.model.itemAttachEnabled = (row.model.itemAttachEnabled === 0 ? 2 : 0)
        }
        SLText { visible: !(row.editable && row.model.itemAttachEnabled !== 1); width: 36; text: "-" }
        ColorSwatch {
            objectName: "partColour"
            visible: row.editable
            anchors.verticalCenter: parent.verticalCenter
            mainColor: row.model.mainColor
            subColor: row.model.subColor
            lineColor: row.model.lineColor
            MouseArea {
                anchors.fill: parent
                onClicked: row.colourRequested(row.modelIndex, row.model.multiplyColor, row.model.screenColor, row.model.display)
            }
        }
        SLText { visible: !row.editable; width: 20; text: "-" }
        SLText {
            visible: row.hasChildren
            text: "▶"
            rotation: row.expanded ? 90 : 0
            anchors.verticalCenter: parent.verticalCenter
        }
        SLText {
            objectName: "partName"
            anchors.verticalCenter: parent.verticalCenter
            text: row.model.display
            font.bold: row.isCurrent
            color: row.editable ? SLStyle.textColor : SLStyle.noteTextColor
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    row.treeView.selectionModel.setCurrentIndex(row.modelIndex, ItemSelectionModel.NoUpdate)
                    row.treeView.toggleExpanded(row.row)
                }
            }
        }
    }
}
