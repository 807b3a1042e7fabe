// One source parameter of a category: "N." and its display name over a grid of the cells of the
// control parameters it drives, with a "+" cell that opens the add popup while additions are
// allowed. The header's bar shows the normalised live value while source values are shown.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Column {
    id: panel

    property var controlList: null
    property string sourceId: controlList ? controlList.sourceId : ""
    property string displayName: SLDictionary.parameterName[sourceId] || sourceId
    property int number: -1
    property bool addable: true
    property bool deletable: true
    property bool folded: false
    property bool showSourceValue: true
    property string caution: ""
    property string keyword: ""
    property string selectedSourceId
    property string selectedControlId
    readonly property bool special: sourceId === "Physics" || sourceId === "Auto"
    readonly property bool matches: keyword.length === 0
                                    || displayName.toUpperCase().indexOf(keyword.toUpperCase()) >= 0
                                    || (controlList !== null && controlList.match(keyword))
    property real cellWidth: 137
    property bool restored: false

    signal selected(string sourceId, string controlId)
    signal addRequested(string title, var controlList)

    // Only the list's selection: the tab's detail makes it the window's current connection once
    // the tab is on screen, so a tab made behind another takes nothing from the one shown.
    function selectFirst() {
        if (!controlList || controlList.rowCount() === 0 || !cells.itemAt(0))
            return false
        panel.selected(panel.sourceId, cells.itemAt(0).controlId)
        return true
    }

    visible: matches
    spacing: 8
    // The folded state outlives the window: it is restored when the row is made.
    Component.onCompleted: {
        folded = sourceId.length > 0 && SLSettings.isFolded("foldedParameters", sourceId)
        restored = true
    }
    onFoldedChanged: {
        if (restored && sourceId.length > 0)
            SLSettings.setFolded("foldedParameters", sourceId, folded)
    }
    width: parent ? parent.width : 314

    Item {
        width: panel.width
        height: 36

        SLText {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: cautionText.left
            elide: Text.ElideRight
            color: panel.controlList ? SLStyle.textColor : SLStyle.runningColor
            text: (panel.number >= 0 ? panel.number + ". " : "") + panel.displayName
        }
        SLText {
            id: cautionText
            anchors.right: foldIcon.left
            anchors.verticalCenter: parent.verticalCenter
            color: SLStyle.waitingColor
            text: panel.caution
        }
        SLText {
            id: foldIcon
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: panel.folded ? "▸" : "▾"
        }
        Rectangle {
            visible: panel.showSourceValue && !panel.special && panel.controlList !== null
            anchors.bottom: parent.bottom
            height: 1
            width: panel.controlList ? Math.max(0, Math.min(1, panel.controlList.normalizedSourceValue)) * parent.width : 0
            color: "#00FF00"
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: panel.folded = !panel.folded
            ToolTip.visible: containsMouse
            ToolTip.text: "ID: " + panel.sourceId + (panel.special || !panel.controlList ? ""
                                 : ", value: " + panel.controlList.sourceValue.toFixed(2))
        }
    }
    Flow {
        visible: !panel.folded
        width: panel.width
        spacing: 8

        Repeater {
            id: cells
            model: panel.controlList
            delegate: ControlParameterPanel {
                required property int index
                required property string controlId
                required property string name

                // The context first: the detail then finds the clicked connection current.
                function select() {
                    panel.controlList.openDetail(index)
                    panel.selected(panel.sourceId, controlId)
                }

                objectName: "cell:" + panel.sourceId + ":" + controlId
                width: panel.cellWidth
                visible: panel.keyword.length === 0
                         || panel.displayName.toUpperCase().indexOf(panel.keyword.toUpperCase()) >= 0
                         || name.toUpperCase().indexOf(panel.keyword.toUpperCase()) >= 0
                displayName: name
                deletable: panel.deletable
                current: panel.selectedSourceId === panel.sourceId && panel.selectedControlId === controlId
                onSelectButtonClicked: select()
                onRemoveButtonClicked: {
                    if (current)
                        panel.selected("", "")
                    if (!panel.controlList.removeRow(index))
                        console.log("Failed to remove", index)
                }
            }
        }
        Rectangle {
            objectName: "addCell"
            visible: panel.addable
            width: panel.cellWidth
            height: 36
            radius: 6
            color: "transparent"
            border.color: SLStyle.cardFrameColor

            SLText {
                anchors.centerIn: parent
                text: "+"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: panel.addRequested(panel.displayName, panel.controlList)
            }
        }
    }
}
