// Black and white by a brightness thresholdControl.
import QtQuick
import "../effect"

EffectLayer {
    id: binary
    shaderId: "Binary"
    name: qsTr("二値化")
    uiList: [
        EffectSlider { id: thresholdControl; name: qsTr("しきい値"); defaultValue: 0.5; layerItem: binary; parameter: "threshold" }
    ]
    layer.effect: ShaderEffect {
        property real threshold: thresholdControl.value
        fragmentShader: "qrc:/Main/src/shader/binary.frag.qsb"
    }
}
