// Tints the models towards the mean colour of the processed background (the manager's copy
// "background"); the model target's blend-colour entry.
import QtQuick
import "../effect"

EffectLayer {
    id: blendColor
    shaderId: "BlendColor"
    name: qsTr("ブレンドカラー（モデル）")
    copyRequestList: ["background"]
    inputs: [average]
    uiList: [
        EffectSlider { id: opacityControl; name: qsTr("不透明度"); defaultValue: 0.15; layerItem: blendColor; parameter: "opacity" },
        BlendModeComboBox { id: blendModeControl; layerItem: blendColor }
    ]

    // The background's picture shrunk to 100 by 100, then averaged in two passes.
    property Item average: AveragePicture {
        width: 100; height: 100
        opacity: 0
        layer.enabled: true
        sourceItem: blendColor.copyList.length > 0 ? blendColor.copyList[0] : null
    }

    function clear() { copyList = [] }

    layer.effect: BlendPass {
        reference: blendColor.average
        blendOpacity: opacityControl.value
        fragmentShader: blendModeControl.shader
    }
}
