// One movement tab: the categories of a source tree on the left, the detail of the chosen
// connection on the right. The tab keeps its own selection, which becomes the window's current
// connection whenever the tab is on screen.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

SplitView {
    id: tab

    property var tree: null
    property var context: null
    property var categoryNames: ({})
    property bool searchVisible: false
    property alias keyword: searchField.text
    property bool showSourceValue: true
    property string mouthCaution: ""
    property string selectedSourceId
    property string selectedControlId
    // Where the detail panel of the chosen connection goes.
    property alias detailArea: detailArea

    signal addRequested(string title, var controlList)

    function expandAll(expanded) {
        for (let i = 0; i < groups.count; ++i)
            groups.itemAtIndex(i) && groups.itemAtIndex(i).expandAll(expanded)
    }
    function clearSelection() {
        selectedSourceId = ""
        selectedControlId = ""
    }

    handle: Rectangle {
        implicitWidth: 8
        color: SLStyle.backgroundColor
    }

    ColumnLayout {
        SplitView.preferredWidth: 367
        spacing: 8

        SLTextField {
            id: searchField
            objectName: "searchField"
            keepsTyped: true
            visible: tab.searchVisible
            placeholderText: qsTr("検索")
            Layout.fillWidth: true
        }
        ListView {
            id: groups
            objectName: "groups"
            clip: true
            spacing: 8
            model: tab.tree
            Layout.fillWidth: true
            Layout.fillHeight: true
            delegate: SourceGroupPanel {
                // The roles, under a name of their own: the group's properties take them.
                required property var model

                width: groups.width
                category: model.category
                sourceList: model.sourceList
                beginIndex: model.beginIndex
                displayName: tab.categoryNames[category] || category
                keyword: tab.keyword
                showSourceValue: tab.showSourceValue
                selectedSourceId: tab.selectedSourceId
                selectedControlId: tab.selectedControlId
                mouthCaution: tab.mouthCaution
                onSelected: (source, control) => {
                    tab.selectedSourceId = source
                    tab.selectedControlId = control
                }
                onAddRequested: (title, list) => tab.addRequested(title, list)
                // The tab opens on the first connection it lists, once the rows exist.
                Component.onCompleted: Qt.callLater(() => {
                    // The tab may be gone by then.
                    if (tab && tab.selectedControlId.length === 0)
                        selectFirst()
                })
            }
        }
    }
    Item {
        id: detailArea
        objectName: "detailArea"
        visible: tab.selectedSourceId.length > 0 && tab.selectedControlId.length > 0
                 && detail.detailItem !== null
        SplitView.fillWidth: true

        ConnectionDetail {
            id: detail
            objectName: "connectionDetail"
            anchors.fill: parent
            visible: parent.visible && tab.visible
            context: tab.context
            controlId: tab.selectedControlId
            shown: tab.visible && tab.selectedSourceId.length > 0
            inputParamId: tab.selectedSourceId
            inputParamName: SLDictionary.parameterName[tab.selectedSourceId] || tab.selectedSourceId
        }
    }
}
