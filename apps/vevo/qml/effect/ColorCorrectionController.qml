// A target's colour-correction card: its switch, the blend-colour switch of the model target, and
// the controls of its fixed layers (BlendColor in the place of Hue while blend colour is on).
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Rectangle {
    id: card

    property var manager: null
    property string targetName
    readonly property var correction: manager && manager.cpp ? manager.cpp.colorCorrection : null
    readonly property var entries: manager ? manager.correctionLayers : ({})
    readonly property bool isModel: manager ? manager.targetType === "model" : false

    color: "#2a2b30"
    radius: 6
    height: content.height + 16

    Column {
        id: content
        x: 8; y: 8
        width: card.width - 16
        spacing: 6
        SLSwitch {
            objectName: "colorCorrectionSwitch"
            text: qsTr("色調補正（%1）").arg(card.targetName)
            checked: card.correction ? card.correction.enabled : false
            enabled: card.correction !== null
            onToggled: card.correction.enabled = checked
        }
        SLSwitch {
            objectName: "blendColorSwitch"
            visible: card.isModel
            text: qsTr("ブレンドカラー")
            checked: card.correction ? card.correction.blendColorEnabled : false
            enabled: card.correction !== null
            onToggled: card.correction.blendColorEnabled = checked
        }
        Repeater {
            model: card.correction && card.correction.enabled
                   ? (card.correction.blendColorEnabled && card.isModel ? ["BlendColor", "Saturation", "Brightness"]
                                                                        : ["Colorize", "Saturation", "Brightness"])
                   : []
            LayerControls { width: content.width; layerItem: card.entries[modelData] ?? null }
        }
    }
}
