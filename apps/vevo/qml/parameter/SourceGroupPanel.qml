// One category of a movement tab: a foldable header with its display name and its source
// parameters, numbered on from the category's first number.
import QtQuick
import "../controls"

Column {
    id: group

    property string category
    property string displayName: category
    property var sourceList: null
    property int beginIndex: 1
    property bool folded: false
    property bool showSourceValue: true
    property string keyword: ""
    property string selectedSourceId
    property string selectedControlId
    property string mouthCaution: ""
    property bool restored: false

    signal selected(string sourceId, string controlId)
    signal addRequested(string title, var controlList)

    function expandAll(expanded) {
        folded = !expanded
        for (let i = 0; i < rows.count; ++i)
            rows.itemAt(i).folded = !expanded
    }
    // The first control of the first source that drives any.
    function selectFirst() {
        for (let i = 0; i < rows.count; ++i) {
            if (rows.itemAt(i).selectFirst())
                return true
        }
        return false
    }

    width: 314
    spacing: 8
    // The folded state outlives the window: it is restored when the group is made.
    Component.onCompleted: {
        folded = SLSettings.isFolded("foldedCategories", category)
        restored = true
    }
    onFoldedChanged: {
        if (restored)
            SLSettings.setFolded("foldedCategories", category, folded)
    }

    Item {
        width: group.width
        height: 40

        SLText {
            anchors.verticalCenter: parent.verticalCenter
            font.bold: true
            text: group.displayName
        }
        SLText {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: group.folded ? "▸" : "▾"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: group.folded = !group.folded
        }
    }
    Repeater {
        id: rows
        model: group.folded ? null : group.sourceList
        delegate: Rectangle {
            required property int index
            required property string sourceId
            required property var controlList
            property alias folded: row.folded

            function selectFirst() {
                return row.selectFirst()
            }

            width: group.width
            height: row.height + 32
            color: "#292929"
            visible: row.matches

            SourceParameterPanel {
                id: row
                x: 12
                y: 16
                width: parent.width - 24
                controlList: parent.controlList
                number: group.beginIndex + parent.index
                cellWidth: 133
                keyword: group.keyword
                showSourceValue: group.showSourceValue
                selectedSourceId: group.selectedSourceId
                selectedControlId: group.selectedControlId
                caution: group.category === "Mouth" && (sourceId === "MouthOpen" || sourceId === "MouthSpread")
                         ? group.mouthCaution : ""
                onSelected: (source, control) => group.selected(source, control)
                onAddRequested: (title, list) => group.addRequested(title, list)
            }
        }
    }
}
