// A target's shader-list card: its switch, the effect picker (groups, search, a preview on a
// single click, adding on "Add" or a double click) and one card per shader layer, which can be
// dragged to another position.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import "../controls"
import "singleton"

Rectangle {
    id: card

    property var manager: null
    property string targetName
    readonly property int maximumShaderCount: 10
    readonly property var shaderEffect: manager && manager.cpp ? manager.cpp.shaderEffect : null
    // The chain entries of the shader list's layers (a preview is not one of them).
    readonly property var layerItems: manager && shaderEffect
                                      ? manager.layerList.slice(manager.offset, manager.offset + shaderEffect.list.length)
                                      : []
    property var previewItem: null
    property string pickedId: ""

    readonly property var groups: [
        { name: qsTr("新着"), ids: ["LensBlur"] },
        { name: qsTr("すべて"), ids: LayerFactory.idList().filter(function(id) { return id !== "BlendColor" }) },
        { name: qsTr("パーティクル"), ids: ["Comet", "Confetti", "Dust", "RainWindow", "Snow", "EditableParticle"] },
        { name: qsTr("カラー"), ids: ["Brightness", "Colorize", "Saturation"] }
    ]

    function offeredIn(ids) {
        const target = manager ? manager.targetType : ""
        return ids.filter(function(id) { return LayerFactory.layerTargetList(id).indexOf(target) >= 0 })
    }
    function preview(id) {
        removePreview()
        const item = manager.addLayer(id)
        if (item)
            item.targetType = manager.targetType
        previewItem = item
        pickedId = id
    }
    function removePreview() {
        if (previewItem && manager.layerList[manager.layerList.length - 1] === previewItem)
            manager.removeLayer(manager.layerList.length - 1)
        previewItem = null
    }
    function add(id) {
        picker.close()
        removePreview()
        if (!shaderEffect || layerItems.length >= maximumShaderCount || !id)
            return
        shaderEffect.addShader(layerItems.length, id)
    }
    function removeCard(index) {
        if (index < 0 || index >= layerItems.length) {
            console.warn("No matching controller found! :", index, layerItems)
            return
        }
        shaderEffect.removeShader(index)
    }
    function resetCard(item) {
        const parameters = item.cpp
        if (!parameters)
            return
        parameters.resetCurrentEffect()
        item.cpp = null
        item.cpp = parameters
    }

    objectName: "shaderController_" + (manager ? manager.targetType : "")
    color: "#2a2b30"
    radius: 6
    height: content.height + 16

    Column {
        id: content
        x: 8; y: 8
        width: card.width - 16
        spacing: 6

        SLSwitch {
            objectName: "shaderListSwitch"
            text: qsTr("特殊効果（%1）").arg(card.targetName)
            checked: card.shaderEffect ? card.shaderEffect.enabled : false
            enabled: card.shaderEffect !== null
            onToggled: card.shaderEffect.enabled = checked
        }
        Column {
            id: cards
            width: content.width
            spacing: 6
            visible: card.shaderEffect ? card.shaderEffect.enabled : false
            Repeater {
                model: card.layerItems
                LayerController {
                    width: cards.width
                    layerItem: modelData
                    index: model.index
                    onRemoveRequested: card.removeCard(index)
                    onResetRequested: card.resetCard(layerItem)
                    onMoveRequested: (from, to) => card.shaderEffect.moveShader(from, to)
                    siblings: cards
                }
            }
        }
        SLButton {
            objectName: "addEffectButton"
            text: qsTr("エフェクトを追加")
            visible: cards.visible && card.layerItems.length < card.maximumShaderCount
            onClicked: picker.open()
        }
    }

    // In the middle of the window and never larger than it: a short window shortens the list,
    // which scrolls, and keeps "Add" in sight.
    Popup {
        id: picker
        objectName: "effectPicker"
        parent: T.Overlay.overlay
        readonly property real space: 8
        width: parent ? Math.min(400, parent.width - 2 * space) : 400
        height: parent ? Math.min(420, parent.height - 2 * space) : 420
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        margins: space
        modal: true
        property int groupIndex: 1
        onAboutToShow: card.pickedId = ""
        onClosed: card.removePreview()

        ColumnLayout {
            anchors.fill: parent
            spacing: 6
            Row {
                spacing: 4
                Repeater {
                    model: card.groups
                    SLButton {
                        objectName: "effectGroup" + index
                        text: modelData.name
                        visible: card.offeredIn(modelData.ids).length > 0
                        highlighted: picker.groupIndex === index
                        onClicked: picker.groupIndex = index
                    }
                }
            }
            SLTextField { id: search; objectName: "effectSearch"; Layout.fillWidth: true; keepsTyped: true; placeholderText: qsTr("検索") }
            GridView {
                id: grid
                objectName: "effectGrid"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                ScrollBar.vertical: ScrollBar {}
                // One name a row: the names run long in some languages and two of them start alike.
                cellWidth: width
                cellHeight: 40
                model: card.offeredIn(card.groups[picker.groupIndex].ids).filter(function(id) {
                    const text = search.text.toLowerCase()
                    return id.toLowerCase().indexOf(text) >= 0
                           || LayerFactory.layerName(id).toLowerCase().indexOf(text) >= 0
                })
                delegate: SLButton {
                    objectName: "effectEntry_" + modelData
                    width: grid.cellWidth - 12
                    text: LayerFactory.layerName(modelData) + (LayerFactory.layerIsBeta(modelData) ? " (β)" : "")
                    highlighted: card.pickedId === modelData
                    onClicked: card.preview(modelData)
                    onDoubleClicked: card.add(modelData)
                    ToolTip.visible: hovered && LayerFactory.layerIsBeta(modelData)
                    ToolTip.text: qsTr("βマークのついたエフェクトは開発中です。") + "<br>"
                                  + qsTr("現在設定しているプラグインは将来 <br>使えなくなる可能性があります。")
                }
            }
            SLButton {
                objectName: "effectAddButton"
                text: qsTr("追加")
                enabled: card.pickedId !== ""
                onClicked: card.add(card.pickedId)
            }
        }
    }
}
