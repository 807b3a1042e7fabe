// The blend-mode choice: its position selects both the stored key and the blend shader.
import QtQuick

EffectChoice {
    name: qsTr("合成モード")
    parameter: "blendMode"
    keys: ["Mix", "Multiply", "BurninColor", "BurninLinear", "Screen", "Add", "Overlay", "SoftLight", "Colorize"]
    labels: [qsTr("通常"), qsTr("乗算"), qsTr("焼き込みカラー"), qsTr("焼き込みリニア"), qsTr("スクリーン"),
             qsTr("加算"), qsTr("オーバーレイ"), qsTr("ソフトライト"), qsTr("カラー")]
    readonly property var shaders: ["mix", "multiply", "burnincolor", "burninlinear", "screen", "add", "overlay",
                                    "softlight", "colorize"]
    readonly property url shader: "qrc:/Main/src/shader/" + shaders[currentIndex] + ".frag.qsb"
}
